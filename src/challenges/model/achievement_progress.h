#pragma once

#include "challenges/model/achievement_database.h"
#include "core/progress/versioned_progress.h"
#include "engine/data/ordered_map.h"

namespace Torvesk::Kestrova {

/// How far one achievement has come. The operations answer whether they changed anything.
struct AchievementProgressItem {
  explicit AchievementProgressItem(int id = 0) : id(id) {}
  void Describe(Archive& a);

  int Id() const { return id; }
  /// The last stage has been reached, and counting has stopped.
  bool Completed() const { return completed; }
  int CurrentProgress() const { return currentProgress; }
  float FCurrentProgress() const { return fCurrentProgress; }
  int ClaimedProgress() const { return claimedProgress; }
  int SeenProgress() const { return seenProgress; }

  void Reset() { *this = AchievementProgressItem(id); }
  bool UnclaimProgress() { return std::exchange(claimedProgress, 0) > 0; }
  /// Up to that value of the counter, or for a negative one all of it.
  bool ClaimProgress(int claimed);
  bool SetAsSeen() { return std::exchange(seenProgress, currentProgress) != currentProgress; }
  /// Takes the counter back to that value or, failing that, to what was claimed.
  bool ResetStageProgress(int prevStageProgress);
  bool CompleteStage(int maxStageProgress);

  int id;
  /// This and `currentStage` are only kept for the file's format.
  int stagesToClaim = 0;
  bool completed = false;
  int currentStage = 0;
  int currentProgress = 0;
  /// 0 or a threshold.
  int claimedProgress = 0;
  int seenProgress = 0;
  /// The sum of fractional updates, from which each of them derives the counter.
  float fCurrentProgress = 0;
};

/// An achievement's definition with its item in the record: the rules of counting and claiming. It never saves.
class AchievementWrapper {
 public:
  AchievementWrapper(const AchievementDefinition& def, AchievementProgressItem& progressItem)
      : def(&def), progressItem(&progressItem) {}

  const AchievementDefinition& Def() const { return *def; }
  AchievementProgressItem& ProgressItem() const { return *progressItem; }

  /// These count one event, or an amount. True when that reaches or passes a threshold.
  bool Update() { return UpdateByValue(false, 0); }
  bool UpdateF(float value) { return UpdateByValue(true, value); }
  bool UpdateByValue(bool isFloat, float value);
  /// Breaks a streak: back to the start of the counter's stage. Whether that changed anything.
  bool ResetStage();
  /// Marks the next stage as claimed. Testing `IsClaimable`, and paying, is for the caller.
  bool Claim();
  bool SetAsSeen() { return progressItem->SetAsSeen(); }

 private:
  const AchievementDefinition* def;
  AchievementProgressItem* progressItem;
};

struct AchievementProgressSave {
  void Describe(Archive& a);

  int Version() const { return version; }
  AchievementProgressItem* GetItem(int id) { return progress.Find(id); }
  /// Of an item that is there already, only `completed` and the counter are overwritten.
  void AddItem(int achievementId, const AchievementProgressItem& item);

  IntMap<AchievementProgressItem> progress;
  int version = 0;
};

/// The progress of every achievement. An unknown or inactive id makes an operation answer false.
class AchievementProgress : public VersionedProgress<AchievementProgressSave, IGameModeProgress> {
 public:
  AchievementProgress();

  /// An item at 0 for every active achievement. Not saved.
  void Create();
  void Clear();
  /// Reads the bare map that early releases wrote; the record then has version 0.
  bool LoadOldProgress(bool force);

  /// Null for "none".
  AchievementProgressItem* GetProgressById(int achievementId) const {
    return save ? save->GetItem(achievementId) : nullptr;
  }
  /// Nothing unless the achievement is active and has an item.
  std::optional<AchievementWrapper> Wrap(int achievementId) const;
  void SetProgress(int achievementId, const AchievementProgressItem& item);

  /// These count one event, or an amount. True when a stage was reached.
  bool UpdateProgress(int achievementId, bool doSave);
  bool UpdateProgress(const AchievementDefinition* def, bool doSave) {
    return UpdateProgressByValue(def, false, 0, doSave);
  }
  bool UpdateProgressF(int achievementId, float value, bool doSave);
  bool UpdateProgressF(const AchievementDefinition* def, float value, bool doSave) {
    return UpdateProgressByValue(def, true, value, doSave);
  }
  bool UpdateProgressByValue(const AchievementDefinition* def, bool isFloat, float value, bool doSave);

  /// These two save when they change anything, the first only when asked.
  bool ResetStageProgress(int achievementId, bool doSave = true);
  bool ClaimProgress(int achievementId);
  bool ClaimProgress(const AchievementDefinition* def, bool doSave);
  /// Lets every reward be claimed once more. Not saved.
  bool UnclaimAllProgress();
};

}  // namespace Torvesk::Kestrova
