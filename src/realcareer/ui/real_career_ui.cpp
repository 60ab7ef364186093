/*
 * Runs the career hub: it switches between its pages, orders the next match and turns one season
 * into the next. Setup hands the progress and the schedule to the hub before the popups, the guide
 * and the pages are set up; Show then picks the season-end popup or the remembered page and
 * resumes an unfinished guide over it. Page changes go through OpenSubscene, which refuses them
 * while the buttons are blocked, except at a button step of the guide. The last page opened is
 * remembered in the main menu, so it outlives hiding the hub.
 */
#include "realcareer/ui/real_career_ui.h"

#include "core/audio/sound_type.h"
#include "core/constants/preference_keys.h"
#include "core/core.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "engine/data/preferences.h"
#include "engine/render/camera.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/model/season_objective_judge.h"
#include "realcareer/ui/real_career_main.h"
#include "realcareer/ui/real_career_my_team.h"
#include "realcareer/ui/real_career_popups.h"
#include "realcareer/ui/real_career_statistics.h"
#include "realcareer/ui/real_career_team_management.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kStadium = 1;
constexpr float kRewardsDelay = 0.5f;  // seconds
/// The customization layer of the match preview, as the menu remembers it.
constexpr int kCustomizationLayer = 2;

const char* HeaderKey(RealCareerSubscenes page) {
  switch (page) {
    case RealCareerSubscenes::Main: return "label_career";
    case RealCareerSubscenes::TeamManagement: return "label_myteam";
    case RealCareerSubscenes::Statistics: return "label_statistics";
    case RealCareerSubscenes::SeasonObjectives: return "label_season_objectives";
    default: return nullptr;
  }
}

}  // namespace

// The background is set only on opening, so closing one page does not disturb the picture that the
// next one brings.
void RealCareerSubsceneUI::CanvasActive(bool active, bool /*backFromShop*/) {
  if (canvas) canvas->SetEnabled(active);
  if (raycaster) raycaster->SetEnabled(active);
  if (active && _realCareerUI) _realCareerUI->SetBgSprite(bgSprite);
}

void RealCareerUI::OnFirstFrame() {
  GameMode::OnFirstFrame();
  ChangeAspect(false);
  if (seasonEndedDebugButton) seasonEndedDebugButton->SetActive(false);
  if (resetTutorialDebugButton && tutorialManager) resetTutorialDebugButton->SetActive(false);
}

void RealCareerUI::Update() {
  GameMode::Update();
  // A window that changes its shape gets the match of the page on show.
  const Camera* camera = Camera::Main();
  // ChangeAspect records the aspect it worked with, so the scaler is matched again only after the
  // camera's aspect differs from that.
  if (camera && camera->Aspect() != _aspect) ChangeAspect(currentSubscene == RealCareerSubscenes::TeamManagement);
}

void RealCareerUI::GoToShop() {
  if (auto* myTeam = dynamic_cast<RealCareerMyTeamUI*>(PageOf(RealCareerSubscenes::TeamManagement));
      myTeam && myTeam->teamManagementUI)
    myTeam->teamManagementUI->GoToShop();
}

void RealCareerUI::SetupMode() {
  GameMode::SetupMode();
  mainMenu->SetupRealCareerMode(this);
}

void RealCareerUI::Setup(RealCareerProgress* progress, RealCareerSchedule* schedule) {
  _progress = progress;
  _schedule = schedule;
  _logoDb = mainMenu->teamLogoDatabase;
  // Objectives are judged once the progress and the schedule are in place and before the pages are
  // set up, so the pages start from current states.
  CheckCurrentSeasonObjectives();
  if (aboutPopup) aboutPopup->Setup(this);
  if (seasonEndedPopup) seasonEndedPopup->SetupDefault(this);
  if (rewardsPopup) rewardsPopup->SetupDefault(this);
  if (tutorialManager) tutorialManager->Setup(this);
  for (RealCareerSubsceneUI* page : subscenes)
    if (page) page->Setup(this);
  CheckSeasonEnd();
}

// Only raises a flag. Show consumes it, so the season-end popup comes up once for each time the
// stored key is found to name the career.
void RealCareerUI::CheckSeasonEnd() { _isSeasonEnd = Preferences::GetInt(Core::FinishedKey) == Core::TypeRealCareer; }

// Gives 0 when there is no menu; NextMatchClicked takes 0 as no club chosen.
int RealCareerUI::MyTeamId() const { return mainMenu ? mainMenu->SelectedRealCareerTeamID() : 0; }

RealCareerSubsceneUI* RealCareerUI::PageOf(RealCareerSubscenes type) const {
  for (RealCareerSubsceneUI* page : subscenes)
    if (page && page->Type() == type) return page;
  return nullptr;
}

bool RealCareerUI::TutorialRuns() const { return tutorialManager && !tutorialManager->IsTutorialFinished(); }

// At a button step the guide blocks the hub but also raises the real button's events, and those
// must still be able to open a page.
bool RealCareerUI::AcceptsInput() const {
  return !_blockButtons || (TutorialRuns() && tutorialManager->TutorialCurrentType() == RealCareerTutorialType::Button);
}

void RealCareerUI::OpenSubscene(RealCareerSubscenes subscene) {
  if (!AcceptsInput()) return;
  // Read before the id is overwritten below; both the page that closes and the one that opens are
  // told whether they are the remembered one.
  const auto remembered = static_cast<RealCareerSubscenes>(mainMenu->PreviousSelectedContext.id);
  // Closing everything leaves the remembered id untouched, which is how Show can return to the
  // same page after Hide.
  if (subscene == RealCareerSubscenes::None) {
    currentSubscene = RealCareerSubscenes::None;
    for (RealCareerSubsceneUI* page : subscenes)
      if (page) page->CanvasActive(false, false);
    return;
  }
  if (RealCareerSubsceneUI* open = PageOf(currentSubscene)) open->CanvasActive(false, open->Type() == remembered);
  currentSubscene = subscene;
  ChangeAspect(subscene == RealCareerSubscenes::TeamManagement);
  if (RealCareerSubsceneUI* page = PageOf(subscene)) page->CanvasActive(true, subscene == remembered);
  if (const char* header = HeaderKey(subscene)) mainMenu->ChangeHeader(Loc::Get(header), true);
  mainMenu->PreviousSelectedContext.id = static_cast<int>(subscene);
}

void RealCareerUI::ChangeStatisticsSubscene(RealCareerStatisticsSubsceneType type) {
  // The page may not have opened if the hub was blocked, so the tab changes only when the
  // statistics are really on show.
  if (currentSubscene != RealCareerSubscenes::Statistics) return;
  if (auto* statistics = dynamic_cast<RealCareerStatisticsUI*>(PageOf(RealCareerSubscenes::Statistics)))
    statistics->ChangeSubscene(type, true);
}

void RealCareerUI::Show() {
  GameMode::Show();
  if (mainRaycaster) mainRaycaster->SetEnabled(true);
  if (_isSeasonEnd) {
    ShowSeasonEndedPopup(0);
    _isSeasonEnd = false;
  } else {
    // A copy, because OpenSubscene writes the page's id into the same context and the match
    // preview opened below may change it too.
    const MainMenu::PreviousContext previous = mainMenu->PreviousSelectedContext;
    // Another screen may have left an id of its own there.
    const bool isPage = previous.id > 0 && previous.id <= static_cast<int>(RealCareerSubscenes::SeasonObjectives);
    // An id of 3 reopens the statistics, for example, while 0 or 7 falls back to the main page.
    OpenSubscene(isPage ? static_cast<RealCareerSubscenes>(previous.id) : RealCareerSubscenes::Main);
    // A remembered layer above 0 means that the match preview was open over the hub, so it is
    // ordered again, with its customization on top if that was the layer.
    if (previous.modeLayer > 0) {
      NextMatchClicked();
      auto* preview = mainMenu->GetModeByType<QuickMatchScreen>(GameModeType::QuickMatch);
      if (previous.modeLayer == kCustomizationLayer && preview) preview->ShowCustomization(false);
    }
  }
  if (!TutorialRuns()) return;
  const int current = tutorialManager->TutorialCurrentId();
  constexpr int kFirstMatchStep = 8, kAfterFirstMatch = 2, kAboutStep = 13;
  const bool played = _progress && _progress->Save() && _progress->Save()->GetWeek(MyTeamId()) > 1;
  // A guide left at step 8 goes on at step 10 once the club's week is past 1, as the match that
  // step 8 waited for has been played. Other ids resume where they stand.
  tutorialManager->SetTutorial(current == kFirstMatchStep && played ? current + kAfterFirstMatch : current, true);
  tutorialManager->Show();
  // The id is asked for again because a forced resume may have moved on to a later step.
  if (tutorialManager->TutorialCurrentId() == kAboutStep) ShowAboutPopup();
}

void RealCareerUI::Hide() {
  if (mainRaycaster) mainRaycaster->SetEnabled(false);
  OpenSubscene(RealCareerSubscenes::None);
  GameMode::Hide();
}

// Unlike Show, it always asks for the main page and looks at neither the season-end flag, the
// remembered page nor the guide.
void RealCareerUI::ShowWithoutReset() {
  GameMode::Show();
  if (mainRaycaster) mainRaycaster->SetEnabled(true);
  OpenSubscene(RealCareerSubscenes::Main);
}

void RealCareerUI::ResetWindow() {
  GameMode::ResetWindow();
  if (RealCareerSubsceneUI* myTeam = PageOf(RealCareerSubscenes::TeamManagement)) myTeam->OnReset();
}

const SeasonScheduleGame* RealCareerUI::NextMatch() const { return _nextMatch ? &*_nextMatch : nullptr; }

// Keeps a copy of its own, so the caller's game need not outlive the call; null clears the match.
void RealCareerUI::SetNextMatch(const SeasonScheduleGame* game) {
  _nextMatch.reset();
  if (game) _nextMatch = *game;
}

void RealCareerUI::NextMatchClicked() {
  const bool tutorialButton =
      _blockButtons && TutorialRuns() && tutorialManager->TutorialCurrentType() == RealCareerTutorialType::Button;
  // A blocked hub still lets the match be ordered at a button step, since the guide itself may be
  // pressing this button.
  if (!_nextMatch || MyTeamId() == 0 || (_blockButtons && !tutorialButton)) return;
  const int myTeam = MyTeamId();
  GameInfo& order = *GameInfo::Instance();
  // The old order is wiped first, so that nothing of an earlier match mixes with the teams and the
  // round set next. The flag passed with each team marks the side that is the user's club.
  order.ResetGame();
  order.SetHomeTeamId(_nextMatch->HomeTeamId(), _nextMatch->HomeTeamId() == myTeam, KitType::Home, 0);
  order.SetAwayTeamId(_nextMatch->AwayTeamId(), _nextMatch->AwayTeamId() == myTeam, KitType::Away, 0);
  order.SetCareerGame(_nextMatch->Round());
  mainMenu->ShowMatchPreview(GameType::RealCareer, _nextMatch->HomeTeamId(), _nextMatch->AwayTeamId(),
                             Loc::Fill("match_num", _nextMatch->Round()), kStadium,
                             TutorialRuns() ? 0 : Core::MatchEnergyCost, TutorialRuns());
}

// Closes the season and opens the next: it settles the league, rebuilds the schedule, pays the
// objectives and then shows the result. The block doubles as a guard, so a second tap cannot run
// the change twice.
void RealCareerUI::StartNewSeason() {
  if (!_progress || !_progress->Save() || !_schedule || !_schedule->Save() || _blockButtons) return;
  _blockButtons = true;
  mainMenu->SetBlockButtons(true);
  const int team = MyTeamId();
  RealCareerProgressSave& career = *_progress->Save();

  // The final position and the old league are read now because NewSeasonReset below changes the
  // career; the old league is needed again for the rewards and the popup.
  const int position = _progress->GetPosition(team), oldLeague = career.MyLeagueId();
  const int leagues = career.LeaguesLength();
  constexpr int kLastPromoted = RealCareerProgressLeague::kClubsExchanged;
  // The last places go down, as many as are exchanged. With 20 clubs and 3 exchanged this would be
  // 20 - 3 + 1 = 18, so places 18 to 20 are relegated.
  const int firstRelegated = MainMenu::RealCareerMaxTeams - RealCareerProgressLeague::kClubsExchanged + 1;
  int newLeague = oldLeague;
  // League 1 is the top, so promotion lowers the number. A club promoted from league 3 lands in 2,
  // while the winner of league 1 stays there, as does a club relegated from the lowest league.
  if (position <= kLastPromoted && oldLeague > 1) {
    newLeague = oldLeague - 1;
  } else if (position >= firstRelegated && oldLeague < leagues) {
    newLeague = oldLeague + 1;
  }
  newLeague = Math::Clamp(newLeague, 1, leagues);

  {
    // The new schedule, the season's rewards and the new season's progress reach the disk together or not at all.
    const SaveStep step(SaveSteps::kNewSeason);
    career.NewSeasonReset(newLeague, team);
    // Has to follow the reset, as it takes the leagues and the club's league from the career
    // already moved to the new season.
    _schedule->ResetSchedulers(2, career.AllLeagues(), career.MyLeagueId(), team);
    _schedule->SaveProgress();
    _schedule->OpenSeason(team);
    _schedule->SaveProgress();

    // Finished objectives are paid at the rate of the league they were earned in, and before
    // CreateSeasonObjectives sets up those of the new season.
    ClaimAllSeasonObjectives(RealCareerProgress::SeasonObjectivesCoins(_progress->LeagueRewardsMultiplier(oldLeague)));
    _progress->CreateSeasonObjectives();
    _progress->SetCurrentKit(KitType::Home, 0, false);
    _progress->SaveProgress();
  }
  // The pages are reset after the save step has closed, so they refresh from the finished new
  // season.
  SubscenesOnReset();

  if (rewardsPopup) {
    rewardsPopup->Setup(_progress, oldLeague, newLeague);
    // On this path the buttons are still blocked when the method returns; without a popup the
    // block is lifted right here.
    rewardsPopup->Show(kRewardsDelay);
  } else {
    _blockButtons = false;
    mainMenu->SetBlockButtons(false);
  }
}

// Marks each paid objective as claimed, so a second call pays nothing for it. With three
// completed, one of them claimed before, and a reward of 100, the user gets 200 in a single
// payment. The marks are not saved here; StartNewSeason does that after the call.
void RealCareerUI::ClaimAllSeasonObjectives(int reward) {
  if (!mainMenu || !_progress || !_progress->Save()) return;
  int total = 0;
  for (RealCareerSeasonObjectiveProgressItem* objective : _progress->Save()->AvailableSeasonObjectives()) {
    if (!objective->completed || objective->claimed) continue;
    objective->claimed = true;
    total += reward;
  }
  if (total > 0) mainMenu->GiveCoins(total, true);
}

void RealCareerUI::SubscenesOnReset() {
  for (RealCareerSubsceneUI* page : subscenes)
    if (page) page->OnReset();
}

// Only flags the main page; the match itself is not looked up here.
void RealCareerUI::UpdateNextMatch() {
  for (RealCareerSubsceneUI* page : subscenes)
    if (auto* main = dynamic_cast<RealCareerMainUI*>(page)) main->SetUpdateNextMatch(true);
}

bool RealCareerUI::IsLoadingLogo() const {
  const auto* myTeam = dynamic_cast<const RealCareerMyTeamUI*>(PageOf(RealCareerSubscenes::TeamManagement));
  return myTeam && myTeam->IsLoadingLogo();
}

void RealCareerUI::ShowSeasonEndedPopup(int fakePosition) {
  if (!_schedule || !seasonEndedPopup) return;
  seasonEndedPopup->Setup(this, _progress, _logoDb, MyTeamId(), fakePosition);
  seasonEndedPopup->Show();
  mainMenu->ChangeHeader(Loc::Get("label_career"), false);
  // Closes the pages behind the popup. As this keeps the remembered id, the last page is not
  // forgotten.
  OpenSubscene(RealCareerSubscenes::None);
}

void RealCareerUI::ShowAboutPopup() {
  if (aboutPopup) aboutPopup->Show();
}

void RealCareerUI::PlayClickSound() const { PlaySound(SoundType::ButtonClick); }

int RealCareerUI::GetTutorialCurrentId() const { return tutorialManager ? tutorialManager->TutorialCurrentId() : 0; }

void RealCareerUI::NextTutorial() {
  if (TutorialRuns()) tutorialManager->NextTutorial();
}

void RealCareerUI::CheckCurrentSeasonObjectives() {
  if (!_progress || !_progress->Save() || !_schedule) return;
  SeasonObjectiveJudge(*_progress, *_schedule, MyTeamId()).CheckCurrentSeasonObjectives();
}

// Puts the judge's verdict into `state` as a plain number and returns whether it is other than 0.
// Missing data also gives 0 and false, so a caller cannot tell that case from a verdict of 0.
bool RealCareerUI::CheckSeasonObjectiveState(const RealCareerSeasonObjectiveProgressItem* objective, int& state) const {
  state = 0;
  if (!mainMenu || !objective || !_progress || !_progress->Save() || !_schedule || !_schedule->Save()) return false;
  state =
      static_cast<int>(SeasonObjectiveJudge(*_progress, *_schedule, MyTeamId()).CheckSeasonObjectiveState(*objective));
  return state != 0;
}

// Goes from the topmost layer down, and the first one that is open takes the press: the guide, the
// popups, then the page. The order matters, because a page below must not react while something
// covers it.
void RealCareerUI::BackClicked() {
  if (_blockButtons) return;
  if (tutorialManager && !tutorialManager->IsHidden()) {
    PlayClickSound();
    OpenSubscene(RealCareerSubscenes::Main);
    return NextTutorial();
  }
  // The rewards popup swallows the press and stays open.
  if (rewardsPopup && !rewardsPopup->IsHidden()) return;
  if (aboutPopup && !aboutPopup->IsHidden()) {
    PlayClickSound();
    return aboutPopup->Hide();
  }
  if (seasonEndedPopup && !seasonEndedPopup->IsHidden()) {
    PlayClickSound();
    return seasonEndedPopup->Hide(0);
  }
  if (currentSubscene == RealCareerSubscenes::Main) return GameMode::BackClicked();
  if (currentSubscene == RealCareerSubscenes::TeamManagement) {
    auto* myTeam = dynamic_cast<RealCareerMyTeamUI*>(PageOf(RealCareerSubscenes::TeamManagement));
    if (!myTeam) return;
    // The page may have a step back of its own, which goes before leaving it. While a logo is
    // loading the press is dropped, so the page stays open until that is done.
    if (myTeam->BackButtonCheck()) return myTeam->BackClicked();
    if (myTeam->IsLoadingLogo()) return;
  }
  PlayClickSound();
  OpenSubscene(RealCareerSubscenes::Main);
}

// Picks the scaler's match from the screen's shape, with larger values for the team page on
// narrower screens. A 4:3 screen (1.33) gets 0.6 there and 0 elsewhere, 16:10 (1.6) gets 0.8 and
// 0, 16:9 (1.78) gets 0.9 and 0.5, and from 1.8 upwards both get 1. Without a camera 16:9 is
// assumed.
void RealCareerUI::ChangeAspect(bool isMyTeam) {
  if (!mainCanvas || !scaler) return;
  const Camera* camera = Camera::Main();
  const float aspect = camera ? camera->Aspect() : 16.0f / 9;
  _aspect = aspect;
  float match = 1;
  if (aspect < 1.5f) {
    match = isMyTeam ? 0.6f : 0;
  } else if (aspect < 1.7f) {
    match = isMyTeam ? 0.8f : 0;
  } else if (aspect < 1.8f) {
    match = isMyTeam ? 0.9f : 0.5f;
  }
  scaler->SetMatch(match);
}

}  // namespace Torvesk::Kestrova
