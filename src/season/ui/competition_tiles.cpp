/*
 * Drives the competition tiles on the mode list: whether one is open, what its bottom band says,
 * and when its badge and its shine appear. Setup works out the state, Show refreshes what may have
 * changed since, and Update counts down to the next shine. The base class decides between the
 * cases and asks the derived tiles for their unlock key, condition, news and progress text.
 * `interactable` governs the badge, the text and clicks, so it must be set before they are
 * refreshed.
 */
#include "season/ui/competition_tiles.h"

#include "career/model/career_progress.h"
#include "challenges/model/achievement_database.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/effects.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/windows/modes_ui.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/ui/competition.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds to a shine: after an unlock, after the list has opened, and after the last one.
constexpr float kShineAfterUnlock = 0.5f;
constexpr float kShortestFirstWait = 4, kShortestWait = 3, kLongestWait = 6;

}  // namespace

int CompetitionTile::Team() const { return mainMenu->SelectedTeamID(type); }

void CompetitionTile::Setup() {
  if (!modeWindow) modeWindow = mainMenu->GetBaseModeByType(type);
  // A preference that was never written reads as 0 and does not lock the tile. CanOpen is asked
  // only when the preference is not 1.
  interactable = Preferences::GetInt(UnlockKey(), 0) != 1 && CanOpen();
  shineEffect = interactable && Team() == 0;
  serpa->SetActive(shineEffect);
  UpdateNotify();
  UpdateBottomText();
  SetState(interactable);
}

void CompetitionTile::Show() {
  CareerMode::Show();
  UpdateNotify();
  UpdateBottomText();
  UpdateHeaderHeight();
  // Setup decides whether the tile shines but starts no countdown; that happens here, when the
  // list opens.
  if (shineEffect) StartShine(Random::Range(kShortestFirstWait, kLongestWait));
}

void CompetitionTile::UnlockEndEvent() {
  StartShine(kShineAfterUnlock);
  parent->SetBlockInput(false);
  UpdateNotify();
}

void CompetitionTile::StartShine(float delay) {
  shineEffect = true;
  shineTimer = delay;
  serpa->Get<Effects>()->SetScalePingPong(true);
}

void CompetitionTile::Update() {
  CareerMode::Update();
  // While the list is hidden the countdown stands still and goes on from the same value
  // afterwards.
  if (!shineEffect || parent->IsHidden()) return;
  shineTimer -= Time::UnscaledDelta();
  if (shineTimer > 0) return;
  // The new wait replaces what is left instead of adding to it. With a wait of 0.5 and frames of
  // 0.2 seconds, the shine comes on the third frame, at -0.1, and that remainder is dropped.
  shineTimer = Random::Range(kShortestWait, kLongestWait);
  ShineAnimation();
}

void CompetitionTile::OnPointerClick(const PointerEvent& pointer) {
  // A locked tile drops the click before the base class sees it.
  if (interactable) CareerMode::OnPointerClick(pointer);
}

void CompetitionTile::ShowNotify(bool shown) {
  exclamationMark->node->SetActive(shown);
  exclamationMark->SetEnabled(shown);
}

void CompetitionTile::UpdateBottomText() {
  // A locked tile shows the hint even if it has a team. An open one shows its progress once a team
  // is chosen, and without a text the band and its label are both switched off.
  std::optional<std::string> text;
  if (!interactable) {
    text = Loc::Fill("complete_mode_unlock", Utils::WhiteBold(Loc::Get("complete_mode_unlock_basics")));
  } else if (Team() > 0) {
    text = ProgressText();
  }
  bottomGradient->SetEnabled(text.has_value());
  bottomText->SetEnabled(text.has_value());
  if (text) bottomText->SetText(*text);
}

bool SeasonCareerMode::CanOpen() const {
  auto* basics = mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  // Without any progress in the basics the season stays closed.
  return basics && basics->LastTrophyIsClaimed();
}

std::optional<std::string> SeasonCareerMode::ProgressText() const {
  const SeasonProgress* standings = mainMenu->GetSeasonProgress();
  SeasonSchedule* schedule = mainMenu->GetSeasonSchedule();
  // The schedule has to be loaded before it can be asked whether the season has ended, so a failed
  // load leaves the band out.
  if (!standings || !schedule || !schedule->LoadProgress(false)) return std::nullopt;
  if (schedule->SeasonEnded()) return Loc::Get("label_completed");
  const std::string firstMatch = Loc::Get("career_match_1");
  // The word is cut from the text for the first match: "Match 1" in week 5 becomes "Match 5". A
  // text without a space is used whole, as find then returns npos.
  return fmt::format("{} {}", firstMatch.substr(0, firstMatch.find(' ')), standings->GetWeek(Team()));
}

std::optional<std::string> TournamentCareerMode::ProgressText() const {
  const TournamentProgress* progress = mainMenu->GetTournamentProgress();
  if (!progress) return std::nullopt;
  return NextStageName(*progress, Team());
}

void CupCareerMode::Setup() {
  CompetitionTile::Setup();
  NewLabelActive(Team() == 0);
}

// `type` must be a mode for which CupOf has an entry, since the result is used without a check.
const char* CupCareerMode::UnlockKey() const { return CupOf(type)->unlockKey; }

CupProgress* CupCareerMode::Progress() const { return mainMenu->GetGameModeProgress<CupProgress>(type); }

AchievementCategoryType CupCareerMode::Category() const {
  switch (type) {
    case GameModeType::Copa: return AchievementCategoryType::Copa;
    case GameModeType::Euro: return AchievementCategoryType::Euro;
    case GameModeType::LOC: return AchievementCategoryType::Champions;
    // A cup without a case of its own is counted under this category, so a new one needs its own
    // line above.
    default: return AchievementCategoryType::Qatar;
  }
}

bool CupCareerMode::HasNews() const {
  const CupProgress* cup = Progress();
  if (!cup) return false;
  // The badge calls for something to do: start the cup, choose a team or claim the trophy. After
  // that it returns only if the trophy is claimed and achievements are still open, so a cup under
  // way has none.
  if (!cup->Save() || Team() == 0 || cup->TrophyIsOpenNotClaimed()) return true;
  return cup->TrophyIsClaimed() && !mainMenu->AchievementsInCategoryComplete(Category());
}

std::optional<std::string> CupCareerMode::ProgressText() const {
  CupProgress* cup = Progress();
  if (!cup) return std::nullopt;
  // The finished cup is tested first, because the line below can name only one of the two stages.
  // Its texts serve every cup, whatever their keys say.
  if (cup->PlayoffStageIsDone()) return Loc::Get("label_completed");
  return Loc::Get(cup->IsQualified() ? "copa_stage_tournament" : "copa_stage_qualify");
}

}  // namespace Torvesk::Kestrova
