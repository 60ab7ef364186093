/*
 * Drives the career hub's popups for the season's end, the new season's rewards and the about
 * text. Each popup is put in a hidden state by its default setup, shown by switching on its canvas
 * and firing a trigger, and closed in two stages: Hide locks out further taps and starts the
 * closing animation, then HideEvent switches the canvas off and does what the closing leads to.
 * The season-end popup carries the tapped choice from Hide to HideEvent in `option`, so the page
 * changes or the new season starts after the animation has finished.
 */
#include "realcareer/ui/real_career_popups.h"

#include "core/constants/preference_keys.h"
#include "core/database.h"
#include "core/progress/competition_end.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/data/preferences.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/ui/real_career_main.h"
#include "realcareer/ui/real_career_statistics.h"

namespace Torvesk::Kestrova {
namespace {

// Values of `option` that HideEvent tells apart; any other value, such as the 0 set by Show, leads
// to the main page.
constexpr int kStatisticsChoice = 2, kNewSeasonChoice = 1;
// The description starts at this size on each Setup and is shrunk until it is no wider than this
// width.
constexpr float kDescriptionSize = 36, kDescriptionWidth = 1400;
/// The table parts of a league of ten: the top three, the four between and the bottom three.
constexpr int kTopRows = 3, kBottomFrom = 7;

std::string LeagueName(int league) { return Format(Loc::Get("label_league_x", "LEAGUE {0}"), league); }

}  // namespace

// The raycaster goes on and off with the canvas, so that a popup that is not drawn does not take
// touches either.
void RealCareerPopupBase::Switch(bool on) {
  if (canvas) canvas->SetEnabled(on);
  if (raycaster) raycaster->SetEnabled(on);
}

// Clears the opposite trigger first: one left unconsumed by the animator could otherwise fire
// later and undo the new state.
void RealCareerPopupBase::Trigger(const char* reset, const char* set) {
  if (!animator) return;
  animator->ResetTrigger(reset);
  animator->SetTrigger(set);
}

// Colours the texts for the player's club but never sets them back, which works because
// RealCareerPopupUI::Setup destroys the old rows and instantiates new ones each time.
void RealCareerPopupTeam::Setup(int place, std::shared_ptr<Sprite> picture, const std::string& name, bool mine) {
  if (position) position->SetText(fmt::to_string(place));
  if (logo) logo->sprite = std::move(picture);
  if (teamName) teamName->SetText(name);
  // The player's club stands out in the ink of the league table's row for it.
  if (!mine) return;
  for (UiText* text : {position.Get(), teamName.Get()})
    if (text) text->color = RealCareerStatisticsStandingsTeam::yellow;
}

// League 1 is the highest, so nobody goes up from it and nobody goes down from league `leagues`.
// If ten clubs play and three are exchanged, firstDown is 10 - 3 + 1 = 8: in league 2 of 4, place
// 3 is promoted, place 8 relegated and places 4 to 7 stay.
RealCareerPopupUI::Outcome RealCareerPopupUI::OutcomeOf(int position, int league, int leagues) {
  constexpr int kLastUp = RealCareerProgressLeague::kClubsExchanged;
  const int firstDown = MainMenu::RealCareerMaxTeams - kLastUp + 1;
  if (position <= kLastUp && league > 1) return Outcome::Promoted;
  if (position >= firstDown && league < leagues) return Outcome::Relegated;
  return Outcome::Same;
}

// Has to run before the popup is used: the click sound, the page changes and the new season go
// through `_parent`, which Setup does not set.
void RealCareerPopupUI::SetupDefault(RealCareerUI* hub) {
  _parent = hub;
  Switch(false);
  _canInteract = false;
  _isHidden = true;
  teamsList.clear();
}

void RealCareerPopupUI::Setup(RealCareerUI* hub, RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                              int myTeamId, int fakePosition) {
  realCareerUI = hub;
  if (!progress || !progress->Save() || !logoDb) return;
  // The rows of an earlier season's end are destroyed, since a new table may show another part
  // with another number of rows.
  for (RealCareerPopupTeam* row : teamsList)
    if (row) row->node->Destroy();
  teamsList.clear();

  const RealCareerProgressSave& career = *progress->Save();
  const int league = career.MyLeagueId(), leagues = career.LeaguesLength();
  // A positive `fakePosition` replaces the real place in the texts, arrows, background and choice
  // of table part. The rows below still follow the order of the save.
  const int position = fakePosition > 0 ? fakePosition : progress->GetPosition(myTeamId);
  const Outcome outcome = OutcomeOf(position, league, leagues);

  if (positionText) {
    // The club career writes its place with a full stop, whether or not the language has a word to follow it.
    positionText->SetText(fmt::format("{} <b><color=#83FFF4>{}.</color></b> {}", Loc::Get("season_finish_prefix"),
                                      position, Loc::Get("season_finish_affix", "")));
  }
  if (descriptionText) {
    const auto highlighted = [](int number) {
      return fmt::format("<b><color=#83FFF4>{}</color></b>", LeagueName(number));
    };
    if (outcome == Outcome::Promoted) {
      descriptionText->SetText(Format(Loc::Get("season_league_promoted"), highlighted(league - 1)));
    } else if (outcome == Outcome::Relegated) {
      descriptionText->SetText(Format(Loc::Get("season_league_demoted"), highlighted(league + 1)));
    } else {
      descriptionText->SetText(Loc::Get("season_league_same"));
    }
    // Starting again from the full size keeps a long text shown earlier from leaving a later,
    // shorter one small. The lower bound of 1 ends the loop even if the words never fit.
    float size = kDescriptionSize;
    descriptionText->SetFontSize(size);
    while (descriptionText->PreferredWidth() > kDescriptionWidth && size > 1) descriptionText->SetFontSize(--size);
  }
  if (leftArrow && rightArrow) {
    const bool moves = outcome != Outcome::Same;
    // The distance from the middle to each arrow's centre. Words 600 wide, a gap of 36 and an
    // arrow 40 wide give 300 + 36 + 20 = 356, so the arrows stand at -356 and 356. It is measured
    // after the shrinking, which changes the width.
    if (descriptionText) {
      // Beside the words, whatever length the language gives them: the layout leaves them their room.
      const float x = descriptionText->PreferredWidth() / 2 + arrowGap + leftArrow->rect->Width() / 2;
      leftArrow->rect->SetAnchoredX(-x);
      rightArrow->rect->SetAnchoredX(x);
    }
    const bool down = outcome == Outcome::Relegated;
    const std::shared_ptr<Sprite> arrow = down ? redArrow : greenArrow;
    for (UiImage* image : {leftArrow.Get(), rightArrow.Get()}) {
      image->SetEnabled(moves);
      // Without a move the images are already disabled, and without a sprite they keep the picture
      // and colour they have.
      if (!moves || !arrow) continue;
      image->sprite = arrow;
      image->color = down ? redArrowColor : greenArrowColor;
    }
  }
  if (bgImage) {
    const std::shared_ptr<Sprite> bg =
        outcome == Outcome::Promoted ? promotedSprite : (outcome == Outcome::Relegated ? demotedSprite : neutralSprite);
    if (bg) bgImage->sprite = bg;
  }

  enum class Part { Top, Middle, Bottom };
  Part part = outcome == Outcome::Promoted ? Part::Top : (outcome == Outcome::Relegated ? Part::Bottom : Part::Middle);
  // A club in the last league cannot go down, yet at place 9 it would not be found among the
  // middle rows, so the bottom ones are shown. `kBottomFrom` counts from 0, hence the + 1: index 7
  // is place 8.
  if (outcome == Outcome::Same && position >= kBottomFrom + 1 && league == leagues) part = Part::Bottom;
  // Likewise in league 1, where place 2 is no promotion but is shown with the top three.
  if (outcome == Outcome::Same && position <= kTopRows && league == 1) part = Part::Top;

  UiRect* parent = teamsParent ? teamsParent.Get() : nullptr;
  int k = 0;
  for (const RealCareerProgressTeam& club : career.LeagueTeams(league)) {
    const TeamDefinition* definition = Database::Teams().GetTeamById(club.clubId);
    // A club missing from the team catalogue takes no index, so the places shown after it have no
    // gap.
    if (!definition) continue;
    const int index = k++;
    if (part == Part::Top && index >= kTopRows) break;
    const bool shown =
        part == Part::Top || (part == Part::Bottom ? index >= kBottomFrom : index >= kTopRows && index < kBottomFrom);
    if (!shown || !parent) continue;
    RealCareerPopupTeam* row = teamTemplate.Instantiate(parent->node);
    const float h = row->rect->Height();
    // Centres the rows on the parent: four rows of height h stand at 1.5h, 0.5h, -0.5h and -1.5h,
    // three at h, 0 and -h.
    const float y0 = part == Part::Middle ? 1.5f * h : h;
    row->node->name = definition->ShortName();
    row->rect->SetAnchoredY(y0 - h * static_cast<float>(teamsList.size()));
    SpritePtr logo;
    // The player's club shows its equipped logo if there is one, and otherwise the catalogue's
    // like the rest.
    if (club.clubId == myTeamId) logo = EquippedLogo(progress);
    if (!logo && logoDb->GetLogo(club.clubId)) logo = logoDb->GetLogo(club.clubId)->SmallLogo();
    row->Setup(index + 1, logo, ClubName(club.clubId, myTeamId), club.clubId == myTeamId);
    teamsList.push_back(row);
  }
}

void RealCareerPopupUI::Show() {
  Switch(true);
  Trigger("hide", "show");
  option = 0;
  _canInteract = true;
  _isHidden = false;
}

void RealCareerPopupUI::Hide(int num) {
  // A second tap during the closing animation is dropped here, so the first choice stands.
  if (!_canInteract) return;
  _canInteract = false;
  option = num;
  Trigger("show", "hide");
  if (_parent) _parent->PlayClickSound();
}

// Runs when the closing clip ends. Without a hub the choice of a new season also takes the second
// branch, which still clears the finished mark and saves it but opens no page.
void RealCareerPopupUI::HideEvent() {
  Switch(false);
  if (_parent && option == kNewSeasonChoice) {
    // The season's end is answered in the new season's step: a kill must neither bring the popup back over the new
    // season, whose new season would then be made again from a table not yet played, nor leave the old season's end
    // answered without its new season.
    const SaveStep step(SaveSteps::kNewSeason);
    Preferences::SetInt(Core::FinishedKey, 0);
    StartNewSeason();
  } else {
    Preferences::SetInt(Core::FinishedKey, 0);
    Preferences::Save();
    if (_parent)
      _parent->OpenSubscene(option == kStatisticsChoice ? RealCareerSubscenes::Statistics : RealCareerSubscenes::Main);
  }
  _isHidden = true;
}

// Opens the main page before the season is started on the hub.
void RealCareerPopupUI::StartNewSeason() {
  if (!_parent) return;
  _parent->OpenSubscene(RealCareerSubscenes::Main);
  _parent->StartNewSeason();
}

void RealCareerPopupUI::OpenStatistics() {
  if (_parent) _parent->OpenSubscene(RealCareerSubscenes::Statistics);
}

void RealCareerRewardsLeague::Setup(bool active, RealCareerProgress* progress, int leagueNum, float posX) {
  // League number 0 counts as no league and hides the panel.
  const bool shown = active && progress && leagueNum != 0;
  // With a canvas of its own the panel is hidden by that alone and its node stays active; without
  // one the whole node is switched.
  if (canvas) {
    canvas->SetEnabled(shown);
  } else {
    node->SetActive(shown);
  }
  if (!shown) return;
  const Vector2 at = rect->AnchoredPosition();
  rect->SetAnchoredPosition({posX, at.y});
  // The league's multiplier feeds every amount below, so one number sets the whole column.
  const int m = progress->LeagueRewardsMultiplier(leagueNum);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (league) league->SetText(LeagueName(leagueNum));
  const std::pair<UiText*, int> amounts[] = {
      {goals, RealCareerProgress::GoalsScoredCoins(m)},
      {cleanSheet, RealCareerProgress::CleanSheetCoins(m)},
      {stadiumBonus, RealCareerProgress::HomeStadiumBonusCoins(m)},
      {matchWin, RealCareerProgress::MatchWinCoins(m)},
      {matchDraw, RealCareerProgress::MatchDrawCoins(m)},
      {matchLoss, RealCareerProgress::MatchLossCoins(m)},
      {motm, RealCareerProgress::MotmCoins(m)},
      {seasonObjectives, RealCareerProgress::SeasonObjectivesCoins(m)},
  };
  for (const auto& [text, amount] : amounts)
    if (text) text->SetText(Format("{0:n0}", amount));
}

void RealCareerRewardsUI::SetupDefault(RealCareerUI* hub) {
  _parent = hub;
  Switch(false);
  _canInteract = false;
  _isHidden = true;
}

// Decides between one centred panel and two side by side, the old league at -325 and the new at
// 325. It has to run before the delay of Show is over, because ShowAfter reads `_showSolo` after
// waiting.
void RealCareerRewardsUI::Setup(RealCareerProgress* progress, int oldLeague, int newLeague) {
  if (!progress) return;
  _showSolo = oldLeague == newLeague;
  if (_showSolo) {
    SetArrows(false, false);
    if (currentLeagueRewards) currentLeagueRewards->Setup(true, progress, oldLeague, 0);
    if (newLeagueRewards) newLeagueRewards->Setup(false, progress, newLeague, 0);
    return;
  }
  // Leagues count down towards the top, so going from 3 to 2 is a promotion and colours the arrows
  // green.
  SetArrows(true, newLeague < oldLeague);
  if (currentLeagueRewards) currentLeagueRewards->Setup(true, progress, oldLeague, -leagueDefaultPosX);
  if (newLeagueRewards) newLeagueRewards->Setup(true, progress, newLeague, leagueDefaultPosX);
}

void RealCareerRewardsUI::SetArrows(bool active, bool promotion) {
  if (arrowsCanvasGroup) arrowsCanvasGroup->SetAlpha(0);
  for (UiImage* arrow : arrows) {
    if (!arrow) continue;
    arrow->SetEnabled(active);
    if (active) arrow->color = promotion ? greenColor : redColor;
  }
}

void RealCareerRewardsUI::Show(float delay) { StartRoutine(ShowAfter(delay)); }

Routine RealCareerRewardsUI::ShowAfter(float delay) {
  co_await Seconds(delay);
  Switch(true);
  if (animator) {
    animator->ResetTrigger("hide");
    // The two opening triggers exclude each other, so the one not wanted is cleared along with
    // "hide".
    animator->ResetTrigger(_showSolo ? "show" : "showSolo");
    animator->SetTrigger(_showSolo ? "showSolo" : "show");
  }
  _isHidden = false;
  _canInteract = true;
  if (_parent) _parent->PlayClickSound();
}

void RealCareerRewardsUI::Hide() {
  if (!_canInteract) return;
  _canInteract = false;
  if (animator) {
    animator->ResetTrigger("show");
    animator->ResetTrigger("showSolo");
    animator->SetTrigger("hide");
  }
  if (_parent) _parent->PlayClickSound();
}

// The buttons of the main menu and the hub are released here and not in Hide, so they stay blocked
// until the closing animation is over.
void RealCareerRewardsUI::HideEvent() {
  Switch(false);
  _isHidden = true;
  if (!_parent) return;
  if (_parent->mainMenu) _parent->mainMenu->SetBlockButtons(false);
  _parent->SetBlockButtons(false);
}

void RealCareerAboutUI::Setup(RealCareerUI* hub) {
  _parent = hub;
  Switch(false);
  _canInteract = false;
  _isHidden = true;
}

void RealCareerAboutUI::Show() {
  Switch(true);
  Trigger("hide", "show");
  _canInteract = true;
  _isHidden = false;
}

void RealCareerAboutUI::Hide() {
  if (!_canInteract) return;
  _canInteract = false;
  Trigger("show", "hide");
  if (!_parent) return;
  _parent->PlayClickSound();
  // The guide's step that is answered by closing this popup. At any other step, or with no guide
  // running, closing it leaves the guide where it is.
  constexpr int kAboutStep = 13;
  if (_parent->GetTutorialCurrentId() == kAboutStep) _parent->NextTutorial();
}

void RealCareerAboutUI::HideEvent() {
  Switch(false);
  _isHidden = true;
}

}  // namespace Torvesk::Kestrova
