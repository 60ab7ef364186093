/*
 * Tells the player how a competition ended, or that a mode has been renewed, and counts the
 * achievements that an ending earns. `OpenWindow` chooses between the two: a finish goes through
 * `CountAndSetTexts` and a renewal through `EventUpdateTexts`, and either returns false when it
 * has nothing to show. `ContinueClicked` starts the closing animation, and `CloseEvent` reports
 * the end to the menu. A stored mark of the finish being shown, read into `_counts`, keeps a
 * repeated showing from counting twice.
 */
#include "menus/windows/cup_finished.h"

#include "core/audio/audio_manager.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "cups/model/cup_progress.h"
#include "engine/animation/animator.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "season/model/season_progress.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// The years of the club cup's present edition.
constexpr int kEditionFrom = 2024, kEditionTo = 2025;
/// The type of the finish whose achievements are counted, until it is closed.
constexpr const char* kCountedKey = "finishedCounted";

}  // namespace

void CupFinished::OpenWindow(int type, bool eventUpdate) {
  _popupType = type;
  _isEventUpdate = eventUpdate;
  // Without this, `ContinueClicked` would ignore the button from the second opening on.
  _closing = false;
  if (!(eventUpdate ? EventUpdateTexts(type) : CountAndSetTexts(type))) return CloseEvent();
  // Takes back a "close" that may still be pending from last time, so that it cannot act on this
  // opening.
  node->Get<Animator>()->ResetTrigger("close");
  node->Get<Animator>()->SetTrigger("open");
  PlaySound(SoundType::CupFinished);
}

void CupFinished::ContinueClicked() {
  // Lets the first click through and drops further ones while the window closes.
  if (std::exchange(_closing, true)) return;
  // Comes before the click sound, so that it cannot cut that off.
  AudioManager::Instance()->Stop();
  PlaySound(SoundType::ButtonClick);
  node->Get<Animator>()->SetTrigger("close");
}

bool CupFinished::CountAndSetTexts(int type) {
  // A finish shows until it is closed, and again at the next start when a kill came first: what it counts, the team
  // that it remembers and the mark that it has counted are saved as one, so that it counts once.
  const SaveStep step(SaveSteps::kCompetitionFinish);
  // The cup's map saves as it comes back, just before its finish shows (a qualification opens the first match): a
  // save that the disk refused goes with the finish, or the finish would land without it.
  if (const MenuCup* cup = CupOfType(type)) {
    CupProgress& progress = *CupProgress::Of(cup->gameType);
    if (progress.IsDirty()) progress.SaveProgress();
  }
  // Has to be read before the next line overwrites the mark. A finish shown again finds its own
  // type there and does not count, but its texts are still built.
  _counts = Preferences::GetInt(kCountedKey) != type;
  Preferences::SetInt(kCountedKey, type);
  return SetTexts(type);
}

void CupFinished::CloseEvent() {
  // A renewal leaves the mark alone, because it counts nothing and the mark may belong to a finish
  // that is not closed yet.
  if (_isEventUpdate) return mainMenu->CupFinishedEventUpdateEnd(_popupType);
  // Cleared before the menu is told: should the menu open another finish in reply, clearing it
  // afterwards would erase the new mark. With 0 stored, a later finish of the same nonzero type
  // counts again.
  Preferences::SetInt(kCountedKey, 0);
  mainMenu->CupFinishedEnd();
}

void CupFinished::ShowNotice(Picture picture, const char* titleKey, const std::string& main,
                             const std::string& detail) {
  fansImg->sprite = fansSprites[picture];
  title->SetText(Loc::Get(titleKey));
  mainText->SetText(main);
  finalPos->SetText(detail);
  // Both are off by default, so `ShowPlace` and `ShowNumberedPlace` turn on what they need after
  // this has run. This way nothing is left over from an earlier showing.
  position->SetEnabled(false);
  affix->SetEnabled(false);
}

void CupFinished::ShowWin(const char* titleKey, const char* wonKey) {
  ShowNotice(kDefault, titleKey, Loc::Get("endgame_congrats"), Loc::Get(wonKey));
}

void CupFinished::ShowPlace(const char* titleKey, const std::string& place) {
  ShowNotice(kDefault, titleKey, Loc::Get("endgame_nexttime"), Loc::Get("season_finish_prefix"));
  position->SetText(place);
  position->SetEnabled(true);
}

void CupFinished::ShowNumberedPlace(const char* titleKey, int place) {
  const std::string word = Loc::Get("season_finish_affix", "");
  ShowPlace(titleKey, Loc::FinalPlace(place));
  affix->SetText(word);
  affix->SetEnabled(true);
}

bool CupFinished::SetTexts(int gameType) {
  if (gameType == Core::TypeSeason) return SetSeasonTexts();
  if (gameType == Core::TypeTournament) return SetTournamentTexts();
  if (gameType == Core::TypePratcise) {
    ShowWin("career_complete", "career_won");
    return true;
  }
  const MenuCup* cup = CupOfType(gameType);
  // The same cup ends in two ways: its playoff type means that the cup is won, and its other types
  // that the qualification is.
  if (cup) SetCupTexts(*cup, gameType == CupProgress::Of(cup->gameType)->Rules().typePlayoff);
  return cup != nullptr;
}

bool CupFinished::SetSeasonTexts() {
  const SeasonProgress* season = mainMenu->GetSeasonProgress();
  if (!season) return false;
  const int place = season->GetPosition(mainMenu->SelectedSeasonTeamID());
  place == 1 ? ShowWin("season_complete", "season_won") : ShowNumberedPlace("season_complete", place);

  Count(Core::AchievementSeasonCompleteId);
  // The achievements add up: third place counts all three, fourth place the first two, and sixth
  // place just the completion.
  if (place <= 5) Count(Core::AchievementSeasonFinishTop5Id);
  if (place <= 3) Count(Core::AchievementSeasonFinishTop3Id);
  return true;
}

bool CupFinished::SetTournamentTexts() {
  constexpr const char* kTitle = "tournament_complete";
  const TournamentProgress* tournament = mainMenu->GetTournamentProgress();
  if (!tournament) return false;
  const int team = mainMenu->SelectedTournamentTeamID();
  const TournamentProgressMatch* last = tournament->GetMatch(tournament->GetStage(team, false), team, false);
  // A last match that is missing or not played yet gives stage 0, which takes its wording from
  // `tournament_stage0`.
  const int stage = last && last->WasPlayed() ? last->stage : 0;

  if (stage != TournamentProgressMatch::kFinalStage) {
    ShowPlace(kTitle, Loc::Get(fmt::format("tournament_stage{}", stage)));
  } else if (last->WinnerID() == team) {
    ShowWin(kTitle, "tournament_won");
  } else {
    // The final was played and lost, which is second place.
    ShowNumberedPlace(kTitle, 2);
  }

  Count(Core::AchievementTournamentCompleteId);
  if (Preferences::GetInt(kTournamentMatchLostKey) == 0) Count(Core::AchievementTournamentNoLossId);
  CountDifferentTeam("tournamentPreviousTeam", team, Core::AchievementTournamentDifferentTeamId);
  return true;
}

void CupFinished::SetCupTexts(const MenuCup& cup, bool wonPlayoff) {
  if (wonPlayoff) {
    ShowWin("tournament_complete", cup.wonText);
    // Winning the playoff counts an achievement when the team has changed; a qualification neither
    // counts nor remembers a team.
    CountDifferentTeam(cup.previousTeamKey, mainMenu->SelectedTeamID(cup.mode), cup.differentTeamId);
  } else {
    ShowWin("copa_qualify_complete", "copa_qualify_won");
  }
  // Has to follow the texts, since `ShowWin` sets the default picture.
  fansImg->sprite = fansSprites[kWon];
}

void CupFinished::CountDifferentTeam(const char* previousTeamKey, int teamId, int achievementId) {
  // Compares before the new team is stored. Finishing with team 4, again with 4 and then with 7
  // counts nothing for the second finish but counts the third.
  if (Preferences::GetInt(previousTeamKey) != teamId) Count(achievementId);
  Preferences::SetInt(previousTeamKey, teamId);
}

void CupFinished::Count(int achievementId) {
  // The achievements of a finish all pass through here, so this one check covers a repeated
  // showing.
  if (_counts) mainMenu->AchievementUpdate(achievementId);
}

bool CupFinished::EventUpdateTexts(int gameType) {
  const std::string reset = Loc::Get("gamemode_progress_reset");
  const GameModeType mode = ModeOfType(gameType);
  if (gameType == Core::TypeSwipeUpdate) {
    ShowNotice(kSwipeUpdate, "swipe_update_title", Loc::Get("swipe_update_main"), Loc::Get("swipe_update_desc"));
  } else if (mode == GameModeType::Copa) {
    ShowNotice(kCopaUpdate, "gamemode_copa", Loc::Get("gamemode_copa_update"), reset);
  } else if (mode == GameModeType::Euro) {
    ShowNotice(kEuroUpdate, "gamemode_euro", Loc::Get("gamemode_euro_update"), reset);
  } else if (mode == GameModeType::LOC) {
    ShowNotice(kLoCUpdate, "gamemode_loc", Loc::Fill("gamemode_loc_num", kEditionFrom, kEditionTo),
               Format("{0}\n{1}", Loc::Fill("gamemode_loc_update", kEditionFrom, kEditionTo), reset));
  } else {
    // Other types have no notice, and `OpenWindow` then reports the end to the menu straight away.
    return false;
  }
  return true;
}

}  // namespace Torvesk::Kestrova
