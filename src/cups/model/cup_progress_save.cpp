/*
 * Holds the saved state of a cup's map in two slot lists, qualification nodes and match nodes, and
 * defines how they are written and looked up. Places are reserved first and then filled by AddItem
 * and AddTournamentMatch, which return false when nothing was added.
 */
#include "cups/model/cup_progress_save.h"

#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kMaxStars = 3;

}  // namespace

void CupProgressNode::Describe(Archive& a) {
  BaseCareerProgressItem::Describe(a);
  DescribeCount(a, "stars", stars, kMaxStars);
}

void CupMatchProgressNode::Describe(Archive& a) {
  CupProgressNode::Describe(a);
  a("stage", stage);
  DescribeTeamId(a, "enemyTeamId", enemyTeamId);
  DescribeCount(a, "myScore", myScore);
  DescribeCount(a, "theirScore", theirScore);
  a("wasShootout", wasShootout);
}

void CupMatchProgressNode::SetScore(int mine, int theirs, bool shootout) {
  myScore = mine;
  theirScore = theirs;
  wasShootout = shootout;
  // Tells a kept 0:0 from a match that was never played.
  wasPlayed = true;
}

void CupProgressSave::Describe(Archive& a) {
  RequireMembers(a, {"nodes", "matchNodes", "version"});
  a("nodes", nodes)("matchNodes", matchNodes);
  if (versionBeforeKit) a("version", version);
  DescribeKit(a);
  if (!versionBeforeKit) a("version", version);
}

CupProgressNode* CupProgressSave::GetItem(int levelId) const {
  // Qualification nodes are searched first, so an id present in both lists yields that one.
  CupProgressNode* node = FindInSlots(nodes, [=](const CupProgressNode& item) { return item.levelId == levelId; });
  return node ? node : GetMatchById(levelId);
}

CupMatchProgressNode* CupProgressSave::GetMatchById(int levelId) const {
  return FindInSlots(matchNodes, [=](const CupMatchProgressNode& match) { return match.levelId == levelId; });
}

bool CupProgressSave::AddItem(int levelId) {
  CupProgressNode* node = FillSlot(nodes, levelId);
  if (node) node->open = node == SlotAt(nodes, 0);
  return node != nullptr;
}

bool CupProgressSave::AddTournamentMatch(int levelId, int enemyTeam, CupMatchStage stage, int maxMatches) {
  // The limit counts this stage alone and is tested first, so a full stage leaves the slots
  // untouched.
  return std::ranges::count(Matches(), stage, &CupMatchProgressNode::stage) < maxMatches &&
         FillSlot(matchNodes, levelId, stage, enemyTeam);
}

}  // namespace Torvesk::Kestrova
