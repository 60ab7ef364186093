/*
 * Applies a finished level to the map. `CompleteProgress` turns the reward into stars, then a
 * first win goes through `CompleteNode`, which opens the next levels, and a better replay through
 * `RaiseStars`. Both paths then check for qualification and save, leaving the result flags in
 * `GameInfo` for the menu.
 */
#include "core/progress/game_mode_progress.h"

#include "core/game_info.h"
#include "core/levels/level_definitions.h"

namespace Torvesk::Kestrova {

std::vector<int> NodeLadder::ContinueProgress(int current) {
  std::vector<int> opened;
  for (const int id : NextNodeIds(current)) {
    BaseCareerProgressItem* node = FindNode(id);
    // Ids without a node, such as the default -1, are skipped.
    if (!node || node->Open()) continue;
    node->SetOpen(true);
    opened.push_back(node->LevelId());
  }
  return opened;
}

bool NodeLadder::CompleteProgress(const BaseChallengeDefinition& dDef, int myTeam, bool win, int reward,
                                  int& starsBefore) {
  BaseCareerProgressItem* node = FindNode(dDef.Id());
  if (!node || !node->Open()) return false;

  const bool isReplay = node->Completed();
  if (isReplay && win && Client()) Client()->AfterOpenAlreadyComplete(gameType);
  const int stars = BaseChallengeDefinition::GetRankByScore(dDef, reward);
  // Left untouched when the node is missing or closed.
  starsBefore = node->NumStars();

  if (isReplay) {
    // Going from 2 stars to 3 is saved, yet the call still returns false; 2 again changes nothing.
    if (stars <= starsBefore) return false;
    RaiseStars(*node, stars);
  } else {
    if (!win) return false;
    CompleteNode(*node, dDef, stars);
  }
  // Runs before the save so that the qualifying node is stored with the level.
  QualifyIfDue(myTeam);
  SaveProgress();
  return !isReplay;
}

void NodeLadder::RaiseStars(BaseCareerProgressItem& node, int stars) {
  GameInfo& info = *GameInfo::Instance();
  info.SetWasQualified(CanQualify() && !OpenButCantQualify());
  info.SetNewStars(stars);
  // Read before `SetStars` below overwrites the old count.
  info.SetOldStars(node.NumStars());
  info.SetNodeUpdate(true);
  node.SetStars(stars);
}

void NodeLadder::CompleteNode(BaseCareerProgressItem& node, const BaseChallengeDefinition& dDef, int stars) {
  GameInfo& info = *GameInfo::Instance();
  node.SetCompleted(true);
  // Asked once the level counts as completed, but before its stars are set.
  info.SetWasQualified(CanQualify() && !OpenButCantQualify());
  node.SetStars(stars);
  ContinueProgress(dDef.Id());
  info.SetCareerAnim(true);
  info.SetNewStars(stars);
  info.SetOldStars(0);
  if (Client()) Client()->AfterCompleteProgress(dDef, gameType);
}

void NodeLadder::QualifyIfDue(int myTeam) {
  // `IsQualified` is tested first, so a ladder that has already qualified does not advance again.
  BaseCareerProgressItem* node = !IsQualified() && CanQualify() ? QualifyNode() : nullptr;
  if (!node) return;
  node->SetCompleted(true);
  if (myTeam > 0) ProceedToNextStage(myTeam);
  if (Client()) Client()->AfterContinueProgress(gameType);
}

}  // namespace Torvesk::Kestrova
