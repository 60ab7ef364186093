#pragma once

#include "core/progress/base_career_progress_item.h"
#include "core/progress/versioned_progress.h"
#include "players/catalogues/slots.h"

namespace Torvesk::Kestrova {

enum class CupMatchStage { Unknown, Group, PlayOff, Trophy };

/// One qualification node of a cup's map.
struct CupProgressNode : BaseCareerProgressItem {
  using BaseCareerProgressItem::BaseCareerProgressItem;
  void Describe(Archive& a);

  int NumStars() const override { return stars; }
  void SetStars(int value) override { stars = value; }

  int stars = 0;
};

/// A group match, a play-off match or the trophy.
struct CupMatchProgressNode : CupProgressNode {
  explicit CupMatchProgressNode(int levelId = 0, CupMatchStage stage = CupMatchStage::Unknown, int enemyTeamId = 0)
      : CupProgressNode(levelId), stage(stage), enemyTeamId(enemyTeamId) {}
  void Describe(Archive& a);

  CupMatchStage Stage() const { return stage; }
  int EnemyTeamId() const { return enemyTeamId; }
  int MyScore() const { return myScore; }
  int TheirScore() const { return theirScore; }
  bool WasShootout() const { return wasShootout; }

  void SetEnemy(int teamId) { enemyTeamId = teamId; }
  /// Keeps the latest result. Whether it completes the node is for the caller to say.
  void SetScore(int mine, int theirs, bool shootout);

  CupMatchStage stage;
  /// 0 until the opponent is known.
  int enemyTeamId;
  int myScore = 0;
  int theirScore = 0;
  bool wasShootout = false;
};

/// The state of one cup's map. Lookups give null for "none".
struct CupProgressSave : KitChoice {
  void Describe(Archive& a);

  int Version() const { return version; }
  /// Counting the empty places.
  int NumItems() const { return static_cast<int>(nodes.size()); }
  std::vector<CupProgressNode*> Items() const { return Filled(nodes); }
  std::vector<CupMatchProgressNode*> Matches() const { return Filled(matchNodes); }
  /// A node of either kind.
  CupProgressNode* GetItem(int levelId) const;
  CupMatchProgressNode* GetMatchById(int levelId) const;
  CupMatchProgressNode* GetMatch(int index) const { return SlotAt(matchNodes, index); }
  CupMatchProgressNode* FirstMatch() const { return GetMatch(0); }

  /// The first node is open from the start. False when there is no room.
  bool AddItem(int levelId);
  /// Leaves empty places for that many matches and the trophy.
  void CreateOrClearMatches(int numMatches) { matchNodes = Slots<CupMatchProgressNode>(numMatches + 1); }
  /// False when there is no room, or the stage has `maxMatches` already.
  bool AddTournamentMatch(int levelId, int enemyTeam, CupMatchStage stage, int maxMatches);

  Slots<CupProgressNode> nodes;
  Slots<CupMatchProgressNode> matchNodes;
  int version = 0;
  /// The one difference between the cups' files. Not saved.
  bool versionBeforeKit = false;
};

}  // namespace Torvesk::Kestrova
