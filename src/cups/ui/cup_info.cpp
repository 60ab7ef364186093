/*
 * Fills a cup map's side panel for the selected node. Setup picks one of four contents by the
 * node's type, lets DescribeMatch or DescribeLevel write the details of a match or a level, and
 * sets the button's words, energy cost and state last. The same widgets serve node after node, so
 * what a path doesn't write stays from the node before. Update then makes the button of a playable
 * node shine at random intervals.
 */
#include "cups/ui/cup_info.h"

#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/text/localized_text.h"
#include "core/util/utils.h"
#include "core/widgets/coins_button.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/catalogues/team_database.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFontSize = 50, kTeamFontSize = 44;
constexpr int kFullTime = 90;  // minutes
constexpr float kUndecidedAlpha = 0.5f;
/// Seconds to the play button's first shine, and between the next ones.
constexpr float kFirstShineMin = 3, kFirstShineMax = 5, kShinePauseMin = 4, kShinePauseMax = 6;

struct ChallengeWords {
  const char* type;
  const char* description;
};

// The Goals flag is tested first because it decides whatever Type says: such a level is labelled
// as attempts but described by its goals. Types without words give null, which DescribeLevel turns
// into empty text.
ChallengeWords WordsOf(const CupDefinition& level) {
  if (level.HasType(LevelChallengeTypeFlag::Goals)) return {"challenge_type_attempts", "challenge_goals_desc"};
  switch (level.Type()) {
    case LevelChallengeType::Time: return {"challenge_type_time", "challenge_time_desc"};
    case LevelChallengeType::Attempts: return {"challenge_type_attempts", "challenge_attempt_desc"};
    case LevelChallengeType::Score: return {"challenge_type_score", "challenge_score_desc"};
    default: return {nullptr, nullptr};
  }
}

bool IsMatch(GameType cup, CupNodeType type) {
  // LoC's group matches don't count as matches here, so Setup describes them as ordinary levels.
  return type == CupNodeType::PlayoffMatch || (type == CupNodeType::GroupMatch && cup != GameType::LoC);
}

}  // namespace

void CupInfo::Setup(const CupMap& map, const CupDefinition& level, const CupProgressNode& record,
                    const CupBaseNode& mapNode) {
  const CupNodeType type = level.LevelType();
  bool canPlay = true;
  std::string button = "pratcise_play";
  float fontSize = kFontSize;
  if (IsMatch(map.Rules().gameType, type)) {
    if (!DescribeMatch(map, level, record, mapNode, canPlay)) return;
    button = "match_preview";
  } else if (type == CupNodeType::Trophy) {
    title->SetText(level.Title());
    ShowContent(rewardModeCanvas);
    button = "mainmenu_reward_claim";
    canPlay = !record.Completed();
    // The black tint leaves only the picture's outline until the trophy's record is completed.
    rewardImage->color = record.Completed() ? Color::kWhite : Color::kBlack;
  } else if (type == CupNodeType::Interactive) {
    title->SetText(Loc::Get("label_pickteam"));
    ShowContent(teamModeCanvas);
    button = map.Rules().teamButtonKey;
    fontSize = kTeamFontSize;
    const TeamDefinition* team =
        map.SelectedTeamId() > 0 ? Database::Teams().GetTeamById(map.SelectedTeamId()) : nullptr;
    // The empty icon goes in first, so that it remains when no team is picked or the id isn't
    // found.
    teamLogo->sprite = emptyTeamIcon;
    if (team) ShowTeamFlag(*teamLogo, team);
    if (teamDesc) {
      // The panel may still be out of sight, so the words are written here and kept in the language from then on.
      // Only a qualified cup plays its matches again for a new team, and only then does its choice ask first; before
      // that a change costs nothing.
      const bool restarts = map.Progress() && map.Progress()->IsQualified();
      const char* key = restarts ? "copa_restart_desc" : "copa_pick_desc";
      teamDesc->node->GetOrAdd<LocalizedUIText>()->SetLocalizationKey(key);
      teamDesc->SetText(Loc::Get(key));
    }
  } else {
    title->SetText(level.LocalizedTitle());
    ShowContent(normalModeCanvas);
    DescribeLevel(level);
  }

  // Replaying a completed level that has stars costs twice the energy; the other node types stay
  // at the single cost.
  const bool replay = type == CupNodeType::NormalMode && record.Completed() && record.NumStars() > 0;
  coinsButton->SetState(canPlay && record.Open(), type == CupNodeType::NormalMode, Loc::Get(button),
                        static_cast<int>(fontSize), Core::LevelEnergyCost * (replay ? 2 : 1));
  playButtonAnimator->SetTrigger("default");
  playButtonAnimation = canPlay && record.Open();
  // Each Setup of a playable node draws a new wait; for one that can't be played, Update leaves
  // before it reads the timer.
  if (playButtonAnimation) gradientTimer = MapDice(kFirstShineMin, kFirstShineMax);
}

void CupInfo::ShowContent(const Ref<Node>& content) {
  for (const Ref<Node>& each : {normalModeCanvas, teamModeCanvas, matchModeCanvas, rewardModeCanvas})
    each->SetActive(each == content);
}

void CupInfo::DescribeLevel(const CupDefinition& level) {
  if (level.PratciseId() > 0) {
    // A mini-game that is still to come has no picture yet.
    const PratciseDefinition* practice = Database::Pratcises().GetPratciseById(level.PratciseId());
    image->sprite = practice && Assets::Exists(practice->ImagePath()) ? practice->Image() : nullptr;
  }
  const ChallengeWords words = WordsOf(level);
  gameMode->SetText(Format("{0}: {1}", Loc::Get("challenge_type_label"),
                           Utils::WhiteBold(words.type ? Loc::Get(words.type) : std::string())));
  // The rows are filled by index, so a level with any other number of ranks leaves them untouched.
  if (level.NumRanks() != static_cast<int>(ranks.size())) return;
  for (int i = 0; i < static_cast<int>(ranks.size()); ++i) {
    const LevelChallengeRank* rank = level.GetRank(i);
    if (!rank) continue;
    // A reward of 0 stands for the base reward of that rank's place.
    const int reward = rank->Reward() > 0 ? rank->Reward() : BaseChallengeDefinition::GetBaseReward(i);
    ranks[i].reward->SetText(Format("{0:n0}", reward));
    const std::string goal =
        words.description ? Loc::Fill(words.description, Format(Core::WhiteRichText, rank->Threshold())) : "";
    // One line, as the daily challenges' goals: a long one shrinks rather than leave its figure under its words.
    ranks[i].label->SetWrap(false);
    ranks[i].label->SetText(Format("- {0}", goal));
  }
}

bool CupInfo::DescribeMatch(const CupMap& map, const CupDefinition& level, const CupProgressNode& record,
                            const CupBaseNode& mapNode, bool& canPlay) {
  const auto* match = dynamic_cast<const CupMatchProgressNode*>(&record);
  const auto* matchNode = dynamic_cast<const CupMatchNode*>(&mapNode);
  // These checks come before the first write, and Setup's early return relies on that to keep the
  // panel whole. A match id of 0 means the level has no match, and the casts fail for nodes that
  // carry no opponent or match number.
  if (level.MatchId() == 0 || !match || !matchNode) return false;
  title->SetText(CupMatchTitle(map.Rules().gameType, mapNode.Type(), matchNode->Num()));
  ShowContent(matchModeCanvas);
  matchDesc->SetText(Loc::Get("copa_match_desc"));

  // In LoC the player is away in every second leg.
  const bool playerHome = !map.Rules().twoLegs || matchNode->Num() % 2 == 0;
  UiImage& myFlag = playerHome ? *homeFlag : *awayFlag;
  UiText& myName = playerHome ? *homeTeamName : *awayTeamName;
  UiImage* myShadow = playerHome ? homeTien.Get() : awayTien.Get();
  UiImage& theirFlag = playerHome ? *awayFlag : *homeFlag;
  UiText& theirName = playerHome ? *awayTeamName : *homeTeamName;
  UiImage* theirShadow = playerHome ? awayTien.Get() : homeTien.Get();

  const TeamDefinition* mine = map.SelectedTeamId() > 0 ? Database::Teams().GetTeamById(map.SelectedTeamId()) : nullptr;
  // A match that isn't open names neither side, even when a team is picked.
  if (record.Open() && mine) {
    ShowSide(myFlag, myName, myShadow, mine);
  } else {
    ShowNoSide(myFlag, myName, myShadow);
  }
  if (!record.Open()) {
    ShowNoSide(theirFlag, theirName, theirShadow);
    canPlay = false;
  } else if (const TeamDefinition* theirs = Database::Teams().GetTeamById(match->EnemyTeamId())) {
    ShowSide(theirFlag, theirName, theirShadow, theirs);
  }

  // Without a time widget the score isn't written, and canPlay remains true for an open match,
  // completed or not.
  if (!matchTime) return true;
  const PratciseMatchDefinition* scenario = Database::Pratcises().GetPratciseMatchById(level.MatchId());
  // A closed or completed match shows a faint "vs" in place of a score, and only an open one that
  // isn't completed can be played.
  if (!record.Open() || record.Completed()) {
    matchTime->node->SetActive(false);
    matchScore->SetText("vs");
    matchScore->color = Color::kWhite.WithAlpha(kUndecidedAlpha);
    canPlay = record.Open() && !record.Completed();
  } else if (scenario) {
    // A start at 75 shows 75', while a start at 90 or later hides the minute. The score reads home
    // first, whichever side the player has.
    matchTime->node->SetActive(scenario->StartTime() < kFullTime);
    matchTime->SetText(Format("{0}'", scenario->StartTime()));
    matchScore->SetText(Format("{0} : {1}", scenario->HomeScore(), scenario->AwayScore()));
    matchScore->color = Color::kWhite;
  }
  return true;
}

// Sets again what ShowNoSide changes, and the other way round, because the same flag and name pass
// between the two as nodes change.
void CupInfo::ShowSide(UiImage& flag, UiText& name, UiImage* shadow, const TeamDefinition* team) {
  name.node->SetActive(true);
  name.SetText(ToUpper(team->ShortName()));
  ShowTeamFlag(flag, team);
  flag.color = Color::kWhite;
  if (shadow) shadow->node->SetActive(true);
}

void CupInfo::ShowNoSide(UiImage& flag, UiText& name, UiImage* shadow) {
  name.node->SetActive(false);
  flag.sprite = emptyTeamIcon;
  flag.color = Color::kWhite;
  if (shadow) shadow->node->SetActive(false);
}

void CupInfo::Update() {
  // The base comes before the early returns, so that it runs on every frame, with or without a
  // shine.
  SlidingPanel::Update();
  if (!playButtonAnimation) return;
  gradientTimer -= Time::Delta();
  if (gradientTimer > 0) return;
  playButtonAnimator->SetTrigger("gradient");
  gradientTimer = MapDice(kShinePauseMin, kShinePauseMax);
}

}  // namespace Torvesk::Kestrova
