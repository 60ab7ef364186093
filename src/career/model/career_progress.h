#pragma once

#include "career/model/career_database.h"
#include "core/progress/game_mode_progress.h"
#include "core/progress/versioned_progress.h"
#include "engine/data/ordered_map.h"

namespace Torvesk::Kestrova {

/// The state of one node. Its id is its key in the record; `levelId` stays 0.
class CareerProgressNode : public BaseCareerProgressItem {
 public:
  CareerProgressNode() = default;
  CareerProgressNode(bool isOpen, bool isCompleted) {
    open = isOpen;
    completed = isCompleted;
  }
};

struct CareerProgressSave : KitChoice {
  static CareerProgressSave LoadFromOldSave(IntMap<CareerProgressNode> nodes) { return {{}, std::move(nodes)}; }
  void Describe(Archive& a);

  int Version() const { return version; }
  CareerProgressNode* GetItem(int id) { return progress.Find(id); }
  /// Of a node that is there already, only `completed` is overwritten.
  void AddItem(int id, const CareerProgressNode& item);

  IntMap<CareerProgressNode> progress;
  int version = 0;
};

/// The state of the basics career. Its nodes also record every mode's trophies and the unlocked special modes.
class CareerProgress : public ProgressWithKit<CareerProgressSave, GameModeProgress<CareerProgressNode>> {
 public:
  CareerProgress();

  /// A fresh record, with only the first node open. Not saved.
  void Create();
  void Clear();
  /// Reads the first file as early releases wrote it: a bare map of nodes, or with `oldFormat` the binary form.
  bool LoadOldProgress(bool force, bool oldFormat);
  /// Whether the files are known to hold records of this shape, which the releases of the bare map never marked.
  static bool IsStamped();
  /// Marks them so. A preference, on disk with the open step or else with the next save of the preferences.
  void Stamp() const;

  /// Brings a record of another version up to date and saves it; does nothing to a current one.
  void Upgrade();
  /// Completes every node of the map.
  void CompleteNodesUpdate(bool doSave);
  /// Completes the nodes before the furthest one reached, in catalogue order, and closes those after it.
  void PartialNodesUpdate(bool doSave);

  CareerProgressNode* GetProgressById(int careerId) override { return save ? save->GetItem(careerId) : nullptr; }
  void SetProgress(int careerId, const CareerProgressNode& node);
  /// Completes an open node, or adds a completed one, and saves. False for one that is closed or completed.
  bool AddAndCompleteNode(int id);
  /// Opens the nodes whose predecessors are now all completed, and returns their ids.
  std::vector<int> ContinueProgress(int current) override;

  bool LastTrophyIsClaimed();
  bool IsTrophyClaimed(int id);
  bool IsSpecialModeOpen(SpecialMode mode);
  /// The map asks for no attention through this.
  bool IsNodeOfTypeOpen(CareerNodeType /*type*/, int /*skipID*/, bool /*specialSeenOnly*/) const { return false; }
  /// Counts the levels; true when all are completed.
  bool GetStats(int& total, int& completed);

 private:
  /// Whether that changed anything.
  bool SetNodeState(int id, bool open, bool completed);
  bool IsWon(int id);
};

}  // namespace Torvesk::Kestrova
