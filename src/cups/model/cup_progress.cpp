/*
 * Keeps a cup's qualification state and decides when its tournament moves on. Stars are summed
 * over the won nodes of the save and compared with the rules; once the gate node is won, the first
 * match can open. CompleteMatch drives the rest: the last group match starts the play-offs, and
 * the last play-off match reports the end of the competition. Star totals and node lookups give 0
 * or null without a save.
 */
#include "cups/model/cup_progress.h"

#include "core/progress/competition_end.h"
#include "core/progress/progress_manager.h"
#include "cups/copa/model/copa_progress.h"
#include "cups/euro/model/euro_progress.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/qatar/model/qatar_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kStarsPerLevel = 3;

bool IsWon(const CupProgressNode* node) { return node && node->open && node->completed; }

bool IsPending(const CupProgressNode* node) { return node && node->open && !node->completed; }

}  // namespace

CupProgress* CupProgress::Of(GameType type) {
  ProgressManager& manager = *ProgressManager::Instance();
  switch (type) {
    case GameType::Copa: return manager.Get<CopaProgress>();
    case GameType::Euro: return manager.Get<EuroProgress>();
    case GameType::LoC: return manager.Get<LoCProgress>();
    case GameType::Qatar: return manager.Get<QatarProgress>();
    default: return nullptr;
  }
}

// The rules are kept by reference, so they must outlive this object, as constants in static
// storage do.
CupProgress::CupProgress(const CupRules& rules) : ProgressWithKit(rules.format), _rules(rules) {
  gameType = rules.gameType;
}

void CupProgress::Create() {
  save = std::make_unique<CupProgressSave>();
  UpdateVersion();
  // AddItem only fills existing places, so they are made first. The LoC has 10 places for 8
  // levels, and two stay empty.
  save->nodes.resize(_rules.nodeSlots);
  for (const int level : _rules.qualificationLevels) save->AddItem(level);
  CreateGroupStage(0, false);
}

std::string CupProgress::Flaw(const CupProgressSave& record) const {
  // The cups' records differ only in these, so that another cup's record copied over this one's is told apart too.
  if (record.version > CurrentVersion()) return fmt::format("the version {} is still to come", record.version);
  if (record.NumItems() != _rules.nodeSlots) return fmt::format("{} places for levels", record.NumItems());
  for (const CupProgressNode* node : record.Items()) {
    if (!Levels().GetLevelDataById(node->levelId)) return fmt::format("the level {} is unknown", node->levelId);
  }
  for (const CupMatchProgressNode* match : record.Matches()) {
    if (!Levels().GetLevelDataById(match->levelId)) return fmt::format("the match {} is unknown", match->levelId);
  }
  return {};
}

bool CupProgress::SaveProgress() {
  // The flag is not part of the saved data, yet Describe places the version field by it, so it is
  // set before each write.
  if (save) save->versionBeforeKit = _rules.versionBeforeKit;
  return ProgressWithKit::SaveProgress();
}

std::vector<int> CupProgress::NextNodeIds(int current) {
  std::vector<int> ids;
  for (const CupDefinition& level : Levels().AllLevels()) {
    // A previousNode of 0 marks levels that the cup's own rules open; without the `current > 0`
    // check, a call with 0 would return them all.
    if (current > 0 && level.PreviousNode() == current && level.Id() != current) ids.push_back(level.Id());
  }
  return ids;
}

bool CupProgress::IsOfType(const CupProgressNode& node, CupNodeType type) const {
  const CupDefinition* level = Levels().GetLevelDataById(node.levelId);
  return level && level->LevelType() == type;
}

std::vector<CupProgressNode*> CupProgress::WonLevels() const {
  if (!save) return {};
  std::vector<CupProgressNode*> nodes = save->Items();
  std::erase_if(nodes, std::not_fn(IsWon));
  return nodes;
}

int CupProgress::TotalStars() const {
  int stars = 0;
  for (const CupProgressNode* node : WonLevels()) stars += node->stars;
  return stars;
}

// Drops the stars of the won node in the last slot, whenever it was won: 3, 2 and 1 stars give 6 -
// 1 = 5.
int CupProgress::TotalStarsOld() const {
  const std::vector<CupProgressNode*> won = WonLevels();
  return won.empty() ? 0 : TotalStars() - won.back()->stars;
}

int CupProgress::MaxStars() const {
  if (!save) return 0;
  const auto isChallenge = [this](const CupProgressNode* node) { return IsOfType(*node, CupNodeType::NormalMode); };
  return kStarsPerLevel * static_cast<int>(std::ranges::count_if(save->Items(), isChallenge));
}

// TotalStars sums won nodes of any type, while MaxStars counts challenge nodes, hence the cap:
// with six challenges, 20 stars count as 18.
bool CupProgress::HasEnoughStars() const { return std::min(TotalStars(), MaxStars()) >= _rules.starsToQualify; }

CupProgressNode* CupProgress::QualifyNode() {
  if (!save) return nullptr;
  return FindInSlots(save->nodes,
                     [this](const CupProgressNode& node) { return IsOfType(node, CupNodeType::QualifyFinal); });
}

bool CupProgress::IsQualified() { return IsWon(QualifyNode()); }

bool CupProgress::CanQualify() { return QualifyNode() && QualifyNode()->open && HasEnoughStars(); }

// The stars play no part here: even with enough of them, this stays true until the open gate node
// is completed.
bool CupProgress::OpenButCantQualify() { return IsPending(QualifyNode()); }

void CupProgress::ProceedToNextStage(int /*myTeamId*/) { PromoteToTournament(false); }

// IsQualified is false without a save, so testing it first keeps OpenFirstMatch from dereferencing
// null.
bool CupProgress::PromoteToTournament(bool seen) { return IsQualified() && OpenFirstMatch(seen); }

bool CupProgress::OpenFirstMatch(bool seen) {
  CupMatchProgressNode* first = save->FirstMatch();
  if (!first) return false;
  first->open = true;
  first->seen = seen;
  return true;
}

void CupProgress::CompleteMatch(CupMatchProgressNode& match) {
  // Marked first because the stage checks below read it from the save.
  match.completed = true;
  ContinueProgress(match.levelId);
  int myTeamId = 0;
  GameData::GetInt(_rules.selectedTeamKey, myTeamId);
  if (myTeamId <= 0) return;
  if (match.stage == CupMatchStage::PlayOff && IsInPlayoff() && PlayoffStageIsDone()) {
    ReportCompetitionEnd(_rules.typePlayoff, false);
  } else if (match.stage == CupMatchStage::Group && !IsInPlayoff() && GroupStageIsDone()) {
    // Replaying a group match once a play-off match is open does not get here, so the opponents
    // already settled are kept.
    ProceedToPlayoff(myTeamId);
  }
}

void CupProgress::MarkMatchLost() const { Preferences::SetInt(_rules.matchLostKey, 1); }

// Levels of another type and levels without a node count as won, so this is true without a save;
// PlayoffStageIsDone therefore checks the save itself.
bool CupProgress::AllAreWon(CupNodeType type) const {
  return std::ranges::all_of(Levels().AllLevels(), [&](const CupDefinition& level) {
    const CupProgressNode* node = save && level.LevelType() == type ? save->GetItem(level.Id()) : nullptr;
    return !node || IsWon(node);
  });
}

bool CupProgress::IsInPlayoff() const {
  return save && FindInSlots(save->matchNodes, [](const CupMatchProgressNode& match) {
           return match.stage == CupMatchStage::PlayOff && match.open;
         });
}

CupProgressNode* CupProgress::TrophyNode() const {
  return save && Levels().GetLevelDataById(_rules.trophyLevel) ? save->GetItem(_rules.trophyLevel) : nullptr;
}

bool CupProgress::TrophyIsOpenNotClaimed() const { return IsPending(TrophyNode()); }

bool CupProgress::TrophyIsClaimed() const { return IsWon(TrophyNode()); }

}  // namespace Torvesk::Kestrova
