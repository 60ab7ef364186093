/*
 * Fills and switches the career's statistics page, whose tabs show the league table, the club's
 * fixtures, the league's best players and the squad. The page takes progress, schedule and logos
 * from the hub and hands them to the tabs, first in Setup and again on each opening through
 * UpdateStatistics. The table, fixtures and squad size their row lists in Setup and refuse updates
 * before it; rows are kept and refilled, so each refill must overwrite whatever an earlier one
 * wrote. A tapped tab button is first checked against the guide, then ChangeSubscene closes the
 * old panel and opens the new one, and the tab scrolls to its starting point.
 */
#include "realcareer/ui/real_career_statistics.h"

#include <cmath>

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "menus/widgets/scrolling.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

// The steps of the guide at which each tab's button is wanted.
constexpr int kFixturesStep = 14, kTopPlayersStep = 16, kMyTeamStep = 18, kAboutStep = 12;

constexpr Color kDrawScore = Color::Bytes(255, 235, 4), kWinScore = Color::Bytes(0, 255, 0),
                kLossScore = Color::Bytes(255, 0, 0);
constexpr float kScoreAlpha = 0.7f, kPlayedAlpha = 0.4f;

// Gives null both without a catalogue and for a club that has no logo in it.
SpritePtr SmallLogoOf(const TeamLogoDatabase* logoDb, int teamId) {
  const TeamLogo* logo = logoDb ? logoDb->GetLogo(teamId) : nullptr;
  return logo ? logo->SmallLogo() : nullptr;
}

/// Shows the content's length, and the fades only if it is longer than the view.
void SizeContent(UiRect& content, ScrollView& view, ScrollWithGradients* fades, float height) {
  // The view's own height decides about the fades: content of 600 in a view of 800 needs none.
  // Movement is stopped because a scroll still running would carry on over the new content.
  content.SetHeight(height);
  if (fades) fades->GradientsActive(height > view.rect->Height());
  view.StopMovement();
}

}  // namespace

// Gives "L. Moss" for Lena Moss, or the last name alone if there is no first name. A player's edit
// replaces both names together: an edit with an empty first name does not fall back to the
// original one.
std::string ShortPlayerName(int playerId, const std::string& firstName, const std::string& lastName) {
  const TeamCustomizationPlayer* edit = TeamCustomizationProgress::Instance()->GetPlayerById(playerId, true);
  const std::string& first = edit ? edit->FirstName() : firstName;
  const std::string& last = edit ? edit->LastName() : lastName;
  if (first.empty()) return last;
  return fmt::format("{}. {}", Substring(first, 0, 1), last);
}

std::string FormatRating(float value) {
  const float tenths = Math::Round(value * 10) / 10;
  return tenths < 10 ? fmt::format("{:.1f}", tenths) : fmt::format("{}", tenths);
}

// The canvas and raycaster change at once in either case; `instant` only selects which pair of
// triggers is used. The opposite trigger of the same pair is cleared first, so switching on with
// `instant` resets "inactiveInstant" and sets "activeInstant".
void SwitchPart(Canvas* canvas, Raycaster* raycaster, Animator* animator, bool active, bool instant) {
  constexpr const char* kActive = "active";
  constexpr const char* kActiveInstant = "activeInstant";
  constexpr const char* kInactive = "inactive";
  constexpr const char* kInactiveInstant = "inactiveInstant";
  if (canvas) canvas->SetEnabled(active);
  if (raycaster) raycaster->SetEnabled(active);
  if (!animator) return;
  animator->ResetTrigger(active ? (instant ? kInactiveInstant : kInactive) : (instant ? kActiveInstant : kActive));
  animator->SetTrigger(active ? (instant ? kActiveInstant : kActive) : (instant ? kInactiveInstant : kInactive));
}

// The page

void RealCareerStatisticsUI::Setup(RealCareerUI* realCareerUI) {
  if (!realCareerUI) return;
  RealCareerSubsceneUI::Setup(realCareerUI);
  _lastKnownSubscene = 0;
  currentSubscene = RealCareerStatisticsSubsceneType::None;
  // Everything is closed without animation, so that the page starts with no tab open, in agreement
  // with `currentSubscene`.
  for (const RealCareerStatisticsSubscene& panel : subscenes) panel.ChangeSubscene(false, true);
  for (const RealCareerStatisticsSubscene& tab : tabs) tab.ChangeSubscene(false, true);
  RealCareerProgress* progress = realCareerUI->Progress();
  const TeamLogoDatabase* logos = realCareerUI->LogoDb();
  const int myTeam = realCareerUI->MyTeamId();
  if (standings) standings->Setup(this, progress, logos, myTeam);
  if (fixtures) fixtures->Setup(this, realCareerUI->Schedule(), logos, myTeam);
  // Here `myTeam` is the club's id and `this->myTeam` the squad tab. With an id of 0 there is no
  // squad to show.
  if (myTeam && this->myTeam) this->myTeam->Setup(progress, myTeam);
  if (topPlayers) topPlayers->Setup(this, progress, logos, myTeam);
}

// Coming back from the shop reopens the tab that was last open; any other opening starts at the
// standings. The data is refreshed before the tab is shown.
void RealCareerStatisticsUI::CanvasActive(bool active, bool backFromShop) {
  RealCareerSubsceneUI::CanvasActive(active, backFromShop);
  if (active) {
    UpdateStatistics();
    // 0 means that no tab has been opened since Setup, so it is raised to 1 to get a tab that can
    // be shown.
    const auto tab = backFromShop ? static_cast<RealCareerStatisticsSubsceneType>(std::max(_lastKnownSubscene, 1))
                                  : RealCareerStatisticsSubsceneType::Standings;
    return ChangeSubscene(tab, true);
  }
  if (currentSubscene != RealCareerStatisticsSubsceneType::None) SetSubscene(false, true);
  // Needed for the next opening: ChangeSubscene returns early if the type is already current, so a
  // tab left current here would stay closed. `_lastKnownSubscene` is kept for the return from the
  // shop.
  currentSubscene = RealCareerStatisticsSubsceneType::None;
}

// The table goes back to the player's own league here, even if another one was being browsed.
void RealCareerStatisticsUI::UpdateStatistics() {
  if (!_realCareerUI) return;
  RealCareerProgress* progress = _realCareerUI->Progress();
  const TeamLogoDatabase* logos = _realCareerUI->LogoDb();
  const int myTeam = _realCareerUI->MyTeamId();
  if (standings) standings->UpdateStandings(progress, logos, myTeam, true);
  if (fixtures) fixtures->UpdateFixtures(_realCareerUI->Schedule(), logos, myTeam);
  if (this->myTeam) this->myTeam->UpdatePlayers(progress);
  if (topPlayers) topPlayers->Setup(this, progress, logos, myTeam);
}

void RealCareerStatisticsUI::ChangeSubscene(RealCareerStatisticsSubsceneType type, bool instant) {
  if (type == currentSubscene) return;
  // SetSubscene acts on `currentSubscene`, so the old tab must be closed before the assignment and
  // the new one opened after it.
  SetSubscene(false, instant);
  currentSubscene = type;
  if (type == RealCareerStatisticsSubsceneType::None) return;
  SetSubscene(true, instant);
  _lastKnownSubscene = static_cast<int>(type);
}

// Switches the panel and the tab button that carry the current type, so the two lists stay in step
// by type and not by index.
void RealCareerStatisticsUI::SetSubscene(bool active, bool instant) {
  for (const RealCareerStatisticsSubscene& panel : subscenes)
    if (panel.type == currentSubscene) panel.ChangeSubscene(active, instant);
  for (const RealCareerStatisticsSubscene& tab : tabs)
    if (tab.type == currentSubscene) tab.ChangeSubscene(active, instant);
}

// With no guide running, which is step 0, every tap passes. During the guide a tap passes at its
// own step alone, and passing moves the guide on, so this may be called just once per tap.
// `_realCareerUI` must be set; the callers test it first.
bool RealCareerStatisticsUI::Allowed(int tutorialStep) const {
  const int current = _realCareerUI->GetTutorialCurrentId();
  if (current != 0 && current != tutorialStep) return false;
  if (current != 0) _realCareerUI->NextTutorial();
  return true;
}

void RealCareerStatisticsUI::StandingsClicked() {
  // No step of the guide asks for this tab, so its button does nothing while the guide runs.
  if (!_realCareerUI || _realCareerUI->GetTutorialCurrentId() != 0) return;
  ChangeSubscene(RealCareerStatisticsSubsceneType::Standings, false);
  // The table may show another league, so this goes back to the player's own and scrolls to the
  // club's row.
  if (standings) standings->Refocus(_realCareerUI->Progress(), _realCareerUI->LogoDb(), _realCareerUI->MyTeamId());
  _realCareerUI->PlayClickSound();
}

void RealCareerStatisticsUI::FixturesClicked() {
  if (!_realCareerUI || !Allowed(kFixturesStep)) return;
  ChangeSubscene(RealCareerStatisticsSubsceneType::Fixtures, false);
  if (fixtures) fixtures->Refocus();
  _realCareerUI->PlayClickSound();
}

void RealCareerStatisticsUI::TopPlayersClicked() {
  if (!_realCareerUI || !Allowed(kTopPlayersStep)) return;
  ChangeSubscene(RealCareerStatisticsSubsceneType::TopPlayers, false);
  if (topPlayers) topPlayers->Refocus();
  _realCareerUI->PlayClickSound();
}

void RealCareerStatisticsUI::MyTeamClicked() {
  if (!_realCareerUI || !Allowed(kMyTeamStep)) return;
  ChangeSubscene(RealCareerStatisticsSubsceneType::MyTeam, false);
  if (myTeam) myTeam->Refocus();
  _realCareerUI->PlayClickSound();
}

// The guide step is answered by opening the popup; closing it answers a step of its own in
// RealCareerAboutUI::Hide.
void RealCareerStatisticsUI::ShowAboutPopup() {
  if (!_realCareerUI || !Allowed(kAboutStep)) return;
  _realCareerUI->ShowAboutPopup();
  _realCareerUI->PlayClickSound();
}

// Finds the logo the player has equipped, or else the club's own from the catalogue. May give
// null, which the standings replace with the catalogue logo.
SpritePtr RealCareerStatisticsUI::GetMyTeamLogo() const {
  if (!_realCareerUI || !_realCareerUI->mainMenu || !_realCareerUI->LogoDb()) return nullptr;
  RealCareerProgress* progress = _realCareerUI->Progress();
  if (!progress || !progress->Save()) return nullptr;
  constexpr auto kLogos = RealCareerCosmeticDefinitionType::Logos;
  const int used = progress->Save()->GetUsedCosmeticIdByType(kLogos, false);
  // Ids 0 and 1 lead to the club's own logo; from 2 on the id is looked up among the cosmetics.
  if (used > 1) {
    const RealCareerCosmeticDefinition* logo = Database::RealCareerCosmetics().GetCosmeticById(kLogos, used);
    // An unknown id ends the search with null, while a known logo whose sprite does not load goes
    // on to the club's own logo.
    if (!logo) return nullptr;
    if (SpritePtr sprite; logo->GetOrLoadSprite(sprite) && sprite) return sprite;
  }
  return SmallLogoOf(_realCareerUI->LogoDb(), _realCareerUI->MyTeamId());
}

// Standings

void RealCareerStatisticsStandingsTeam::Setup(int p, const RealCareerProgressTeam& team, const std::string& shortName,
                                              SpritePtr teamLogo, int l, int n, bool isMyTeam) {
  _teamId = team.clubId;
  const bool odd = p % 2 != 0;
  constexpr int kLastUp = RealCareerProgressLeague::kClubsExchanged;
  const int firstDown = static_cast<int>(MainMenu::RealCareerMaxTeams) - kLastUp + 1;
  // The bounds match RealCareerPopupUI::OutcomeOf, so the green and red rows are the places that
  // change league. League 1 has no green and the last league no red.
  if (l != 1 && p <= kLastUp) {
    c = green.WithAlpha(odd ? 0.3f : 0.2f);
  } else if (l < n && p >= firstDown) {
    c = red.WithAlpha(odd ? 0.25f : 0.125f);
  } else {
    // Odd places get the stronger tint in each zone, which makes the stripes; outside the zones
    // even places have none at all.
    c = Color::kWhite.WithAlpha(odd ? 0.125f : 0);
  }
  if (gradient) gradient->color = c;

  // The colour is written for every club, not just the player's: a row is reused when another
  // league is shown and would otherwise keep its yellow.
  const Color ink = isMyTeam ? yellow : white;
  const auto write = [&](UiText* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    text->color = ink;
  };
  write(position, fmt::to_string(p));
  write(teamName, shortName);
  write(matches, fmt::to_string(team.NumMatches()));
  write(wins, fmt::to_string(team.NumWins()));
  write(draws, fmt::to_string(team.NumDraws()));
  write(losses, fmt::to_string(team.NumLoses()));
  write(goalsFor, fmt::to_string(team.GoalsForward()));
  write(goalsAgainst, fmt::to_string(team.GoalsAgainst()));
  write(goalDifference, fmt::to_string(team.GoalDiff()));
  write(points, fmt::to_string(team.NumPoints()));
  if (logo) logo->sprite = std::move(teamLogo);

  look.LoadLetters();
  look.Fill(_forms, &team, false);
}

void RealCareerStatisticsStandings::Setup(RealCareerStatisticsUI* parent, RealCareerProgress* progress,
                                          const TeamLogoDatabase* logoDb, int myTeamId) {
  // Stored before the checks, as GetMyTeamLogo and the league buttons reach the hub through it.
  _parent = parent;
  if (!progress || !progress->Save() || !logoDb) return;
  _totalLeagues = progress->Save()->LeaguesLength();
  _currentSelectedLeague = progress->Save()->MyLeagueId();
  UpdateLeagueText();
  // The size of the player's own league also limits the other leagues when they are browsed, since
  // RowAt gives no row beyond it.
  _teams.resize(progress->Save()->GetLeagueSize(_currentSelectedLeague));
  Scroll(Fill(progress, logoDb, myTeamId));
}

// Creates a row the first time its index is asked for and then keeps it. The position depends on
// the index alone: with rows 60 high, index 2 stands at -120. Gives null past the end of the list.
RealCareerStatisticsStandingsTeam* RealCareerStatisticsStandings::RowAt(int n) {
  if (n >= std::ssize(_teams)) return nullptr;
  if (!_teams[n]) {
    RealCareerStatisticsStandingsTeam* row = teamTemplate.Instantiate(container->node);
    row->rect->SetAnchoredY(-row->rect->Height() * static_cast<float>(n));
    _teams[n] = row;
  }
  return _teams[n];
}

// Writes the selected league into the rows and returns the one to scroll to: the player's club,
// else the first row, or null if there is none. The callers have checked that the save and the
// logos exist.
UiRect* RealCareerStatisticsStandings::Fill(RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                                            int myTeamId) {
  UiRect* focus = nullptr;
  bool mineFound = false;
  int n = 0;
  float rowHeight = 0;
  for (const RealCareerProgressTeam& club : progress->Save()->LeagueTeams(_currentSelectedLeague)) {
    const TeamDefinition* definition = Database::Teams().GetTeamById(club.clubId);
    // A club without a definition takes neither a row nor a place, because `n` moves on after a
    // row has been filled.
    if (!definition) continue;
    RealCareerStatisticsStandingsTeam* row = RowAt(n);
    if (!row) break;
    const bool mine = club.clubId == myTeamId;
    row->node->name = definition->ShortName();
    // The equipped logo comes first for the player's club; a null result falls through to the
    // catalogue.
    SpritePtr logo = mine && _parent ? _parent->GetMyTeamLogo() : nullptr;
    if (!logo) logo = SmallLogoOf(logoDb, club.clubId);
    row->Setup(n + 1, club, ClubName(club.clubId, myTeamId), logo, _currentSelectedLeague, _totalLeagues, mine);
    // The first row is taken for the time being and gives way to the player's club once that is
    // met; `mineFound` then keeps it.
    if (!mineFound && (mine || !focus)) focus = row->rect;
    mineFound |= mine;
    rowHeight = row->rect->Height();
    ++n;
  }
  SizeContent(*container, *scrollRect, fades, rowHeight * static_cast<float>(n));
  return focus;
}

// Without a row to centre on, the view goes to the top, which is position 1.
void RealCareerStatisticsStandings::Scroll(UiRect* focus) {
  if (focus) {
    UIExtensions::ScrollToCenter(*scrollRect, *focus, UIExtensions::kVertical);
  } else {
    scrollRect->SetVerticalPosition(1);
  }
}

// With `focus` the table returns to the player's own league and scrolls to the club. Without it
// the league being browsed stays and is shown from its top. An empty `_teams` means that Setup has
// not filled the table yet.
void RealCareerStatisticsStandings::UpdateStandings(RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                                                    int myTeamId, bool focus) {
  if (!progress || !progress->Save() || !logoDb || _teams.empty()) return;
  if (focus) {
    _currentSelectedLeague = progress->Save()->MyLeagueId();
    UpdateLeagueText();
  }
  UiRect* row = Fill(progress, logoDb, myTeamId);
  if (focus) {
    Scroll(row);
  } else {
    scrollRect->SetVerticalPosition(1);
  }
}

// If the player's own league is already shown, the rows are left as they are and merely searched
// for the club's id. Otherwise the whole table is filled again.
void RealCareerStatisticsStandings::Refocus(RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                                            int myTeamId) {
  if (!progress || !progress->Save() || !logoDb || _teams.empty()) return;
  if (_currentSelectedLeague != progress->Save()->MyLeagueId())
    return UpdateStandings(progress, logoDb, myTeamId, true);
  UiRect* mine = nullptr;
  for (RealCareerStatisticsStandingsTeam* row : _teams)
    if (row && row->TeamId() == myTeamId) mine = row->rect;
  Scroll(mine);
}

void RealCareerStatisticsStandings::ChangeLeague(bool increase) {
  // The number of leagues comes from Setup; without it there is nothing to step through.
  if (!_parent || _totalLeagues <= 0) return;
  _currentSelectedLeague += increase ? 1 : -1;
  // Steps round in a circle: with 5 leagues, going up from 5 gives 6 and so 1, going down from 1
  // gives 0 and so 5.
  if (_currentSelectedLeague > _totalLeagues) _currentSelectedLeague = 1;
  if (_currentSelectedLeague < 1) _currentSelectedLeague = _totalLeagues;
  UpdateLeagueText();
  RealCareerUI* hub = _parent->Hub();
  if (!hub) return;
  // Passing true would put the selection straight back to the player's own league.
  UpdateStandings(hub->Progress(), hub->LogoDb(), hub->MyTeamId(), false);
  hub->PlayClickSound();
}

void RealCareerStatisticsStandings::UpdateLeagueText() {
  if (leagueText) leagueText->SetText(Format(Loc::Get("label_league_x", "LEAGUE {0}"), _currentSelectedLeague));
}

// Fixtures

void RealCareerStatisticsFixturesTeam::Setup(int num, const SeasonScheduleGame& game,
                                             const RealCareerScheduleGameInfo& gameInfo, int myTeamId, bool isNext) {
  if (gradient) gradient->SetAlpha(num % 2 != 0 ? 0 : 0.125f);
  if (score) {
    if (game.WasPlayed()) {
      score->SetText(Format(scoreFormat, game.HomeScore(), game.AwayScore()));
      const bool home = game.HomeTeamId() == myTeamId;
      // The score is written home first, but its colour tells the result from the player's side.
      // Playing away and ending 1 to 3, own is 3 and other 1, so the score is green.
      const int own = home ? game.HomeScore() : game.AwayScore(), other = home ? game.AwayScore() : game.HomeScore();
      score->color = own == other ? kDrawScore : (own > other ? kWinScore : kLossScore);
    } else {
      score->SetText("-");
      score->color = isNext ? yellow : white;
    }
    // Comes after the colours, because assigning a colour also replaces the alpha.
    score->SetAlpha(kScoreAlpha);
  }
  if (homeTeamLogo) homeTeamLogo->sprite = gameInfo.HomeTeamLogo;
  if (awayTeamLogo) awayTeamLogo->sprite = gameInfo.AwayTeamLogo;
  if (homeTeamName) homeTeamName->SetText(gameInfo.HomeTeamName);
  if (awayTeamName) awayTeamName->SetText(gameInfo.AwayTeamName);
  // Played games fade, the next one is yellow and later ones are white. All three are set on each
  // refill, since a game that was next becomes a played one.
  const Color ink = game.WasPlayed() ? Color::kWhite.WithAlpha(kPlayedAlpha) : (isNext ? yellow : white);
  const float logoAlpha = game.WasPlayed() ? kPlayedAlpha : 1;
  for (UiText* text : {homeTeamName.Get(), awayTeamName.Get(), vsText.Get()})
    if (text) text->color = ink;
  for (UiImage* logo : {homeTeamLogo.Get(), awayTeamLogo.Get()})
    if (logo) logo->SetAlpha(logoAlpha);
}

void RealCareerStatisticsFixtures::Setup(RealCareerStatisticsUI* parent, RealCareerSchedule* schedule,
                                         const TeamLogoDatabase* logoDb, int myTeamId) {
  // Without a club the tab stays unfilled, and UpdateFixtures refuses as long as `_myTeamId` is 0.
  if (!schedule || !schedule->Save() || !logoDb || myTeamId == 0) return;
  _parent = parent;
  _myTeamId = myTeamId;
  // One slot per game of the schedule; Fill stops at the last slot.
  _fixtures.resize(schedule->Save()->NumGames());
  Fill(*schedule, logoDb, true);
}

// Refills the rows made by Setup and creates none.
void RealCareerStatisticsFixtures::UpdateFixtures(RealCareerSchedule* schedule, const TeamLogoDatabase* logoDb,
                                                  int myTeamId) {
  if (!schedule || !schedule->Save() || !logoDb || _myTeamId == 0) return;
  _myTeamId = myTeamId;
  Fill(*schedule, logoDb, false);
}

void RealCareerStatisticsFixtures::Fill(RealCareerSchedule& schedule, const TeamLogoDatabase* logoDb, bool create) {
  // The player's club takes part in each of these games, so its name and logo are fetched once for
  // all rows.
  const std::string myName = ToUpper(ClubName(_myTeamId, _myTeamId));
  SpritePtr myLogo = _parent ? _parent->GetMyTeamLogo() : nullptr;
  // Searched anew on each fill, as the game found last time may have been played since.
  _nextMatchTr = nullptr;
  float rowHeight = 0;
  int i = 0;
  for (const SeasonScheduleGame& game : schedule.Save()->AllMyGames()) {
    if (i >= std::ssize(_fixtures)) break;
    if (!_fixtures[i] && create) {
      RealCareerStatisticsFixturesTeam* row = teamTemplate.Instantiate(container->node);
      row->rect->SetAnchoredY(-row->rect->Height() * static_cast<float>(i));
      _fixtures[i] = row;
    }
    RealCareerStatisticsFixturesTeam* row = _fixtures[i];
    if (!row) {
      // The index moves on even without a row, so that slot, position and game keep the same
      // number.
      ++i;
      continue;
    }
    const int opponent = game.OpponentOf(_myTeamId);
    const TeamDefinition* other = Database::Teams().GetTeamById(opponent);
    const std::string otherName = other ? ToUpper(other->ShortName()) : std::string();
    const SpritePtr otherLogo = SmallLogoOf(logoDb, opponent);
    RealCareerScheduleGameInfo info;
    // Puts the player's club on the side it plays on; the opponent takes the other.
    const bool home = game.HomeTeamId() == _myTeamId;
    info.SetNames(home ? myName : otherName, home ? otherName : myName);
    info.SetLogos(home ? myLogo : otherLogo, home ? otherLogo : myLogo);
    // The first unplayed game in the schedule's order is the next one; once it is found, later
    // unplayed games are not marked.
    const bool isNext = !_nextMatchTr && !game.WasPlayed();
    if (isNext) _nextMatchTr = row->rect;
    row->Setup(i, game, info, _myTeamId, isNext);
    rowHeight = row->rect->Height();
    ++i;
  }
  // The length covers all games of the schedule, whether or not each has a row.
  SizeContent(*container, *scrollRect, fades, rowHeight * static_cast<float>(schedule.Save()->NumGames()));
  Refocus();
}

// Centres the next game. If all have been played the view goes to position 0, the lower end, where
// the last games are.
void RealCareerStatisticsFixtures::Refocus() {
  if (!scrollRect) return;
  scrollRect->StopMovement();
  if (_nextMatchTr) {
    UIExtensions::ScrollToCenter(*scrollRect, *_nextMatchTr, UIExtensions::kVertical);
  } else {
    scrollRect->SetVerticalPosition(0);
  }
}

// Top players

void RealCareerStatisticsTopPlayersPlayer::Setup(int num, SpritePtr logo, const std::string& playerName,
                                                 const std::string& teamName, float score, bool isRating) {
  constexpr std::array kMedals{goldColor, silverColor, bronzeColor};
  // Indexes 0, 1 and 2 get gold, silver and bronze; from 3 on the background is transparent.
  // Setting that too clears whatever colour a reused row had.
  if (bg) bg->color = num < std::ssize(kMedals) ? kMedals[num] : Color::kWhite.WithAlpha(0);
  if (scoreBg) scoreBg->color = Color::kWhite.WithAlpha((num % 2 == 0 ? 60.0f : 30.0f) / 255);
  if (teamLogo) teamLogo->sprite = std::move(logo);
  if (playerNameText) playerNameText->SetText(playerName);
  if (teamNameText) teamNameText->SetText(teamName);
  // Goals and assists arrive as floats because they share the score field with ratings, so they
  // are written as whole numbers here.
  if (scoreText) scoreText->SetText(isRating ? FormatRating(score) : fmt::to_string(Math::RoundToInt(score)));
}

// Keeps the list sorted with the best first and at most `maxPlayers` long. If the limit were 3 and
// the scores 9, 7 and 5, a 6 would replace the 5, giving 9, 7, 6, while another 5 would be
// refused: a tie at the end favours the one already listed.
void RealCareerStatisticsTopPlayers::AddPlayer(std::vector<StatisticsTopPlayer>& list,
                                               const StatisticsTopPlayer& player) {
  if (std::ssize(list) < maxPlayers) {
    list.push_back(player);
  } else if (player.score > list.back().score) {
    list.back() = player;
  } else {
    return;
  }
  // The order must be restored after each change, because the next call takes the last entry for
  // the lowest.
  SortWith(list, [](const StatisticsTopPlayer& x, const StatisticsTopPlayer& y) {
    return x.score > y.score ? -1 : (x.score < y.score ? 1 : 0);
  });
}

void RealCareerStatisticsTopPlayers::Setup(RealCareerStatisticsUI* parent, RealCareerProgress* progress,
                                           const TeamLogoDatabase* logoDb, int myTeamId) {
  _parent = parent;
  if (!progress || !progress->Save() || !logoDb) return;
  // The lists are built from nothing each time; this also runs on each opening of the page, and
  // players would otherwise be entered again.
  topScores.clear();
  topAssists.clear();
  topRatings.clear();
  RealCareerProgressSave& career = *progress->Save();
  for (const RealCareerProgressTeam& club : career.LeagueTeams(career.MyLeagueId())) {
    const TeamStats* stats = career.GetStatsForTeam(club.clubId);
    if (!stats) continue;
    for (const TeamPlayerDefinition* entry : Database::Players().GetPlayersByTeamId(club.clubId)) {
      const PlayerStats* player = entry ? stats->GetStatsForPlayer(entry->PlayerId()) : nullptr;
      // Players without statistics are left out, but one with statistics and no goals can still
      // fill a free place.
      if (!player) continue;
      AddPlayer(topScores, {club.clubId, entry->PlayerId(), static_cast<float>(player->Goals())});
      AddPlayer(topAssists, {club.clubId, entry->PlayerId(), static_cast<float>(player->Assists())});
      // The same player may stand in all three lists, as each is ranked on its own.
      AddPlayer(topRatings, {club.clubId, entry->PlayerId(), player->AverageRating()});
    }
  }
  SetupTopPlayers(progress, logoDb, topScores, *topScoresTr, topScoresObj, myTeamId, false);
  SetupTopPlayers(progress, logoDb, topAssists, *topAssistsTr, topAssistsObj, myTeamId, false);
  SetupTopPlayers(progress, logoDb, topRatings, *topRatingsTr, topRatingsObj, myTeamId, true);
  Refocus();
}

void RealCareerStatisticsTopPlayers::SetupTopPlayers(RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                                                     const std::vector<StatisticsTopPlayer>& list, UiRect& parentTr,
                                                     Rows& objects, int myTeamId, bool isRating) {
  // The index is both the rank and the slot. An entry that is skipped leaves its place as it was,
  // and those after it do not move up.
  for (int i = 0; i < std::ssize(list) && i < maxPlayers; ++i) {
    const StatisticsTopPlayer& entry = list[i];
    SpritePtr logo = SmallLogoOf(logoDb, entry.teamId);
    if (!Database::Teams().GetTeamById(entry.teamId)) continue;
    // The player's club shows what GetMyTeamLogo gives, even if that is null; the catalogue logo
    // is not used for it.
    if (entry.teamId == myTeamId) logo = _parent ? _parent->GetMyTeamLogo() : nullptr;
    const TeamPlayerDefinition* player = Database::Players().GetTeamPlayerById(entry.playerId, entry.teamId);
    if (!progress->Save()->GetStatsForTeam(entry.teamId) || !player) continue;
    // A row is made when its rank is first needed and placed by that rank. Later calls put the new
    // player into the same row.
    if (!objects[i]) {
      RealCareerStatisticsTopPlayersPlayer* row = playerTemplate.Instantiate(parentTr.node);
      row->rect->SetAnchoredY(-row->rect->Height() * static_cast<float>(i));
      objects[i] = row;
    }
    objects[i]->Setup(i, logo, ShortPlayerName(entry.playerId, player->FirstName(), player->LastName()),
                      ClubName(entry.teamId, myTeamId), entry.score, isRating);
  }
}

// Stops any scrolling still under way, then shows the list from the top.
void RealCareerStatisticsTopPlayers::Refocus() {
  if (!scrollRect) return;
  scrollRect->StopMovement();
  scrollRect->SetVerticalPosition(1);
}

// The squad

std::string RealCareerStatisticsMyTeam::GetPlayerFormationPosition(int idx) {
  // The label follows from the place in the squad list, not from the player: index 0 gives "FC"
  // and index 10 "GK". From index 11 on, or below 0, there is no label.
  constexpr std::array kLabels{"FC", "FC", "MR", "MC", "MC", "ML", "DR", "DC", "DC", "DL", "GK"};
  return idx >= 0 && idx < std::ssize(kLabels) ? kLabels[idx] : "";
}

void RealCareerStatisticsMyTeamPlayer::Setup(int index, const std::string& firstName, const std::string& lastName,
                                             const std::string& position, const PlayerStats* stats) {
  if (gradient) gradient->color = c.WithAlpha(index % 2 == 0 ? 0.125f : 0);
  std::string name = fmt::format("{} {}", firstName, lastName);
  if (firstName.empty() && lastName.empty()) {
    name = "InvalidName";
  } else if (firstName.empty()) {
    name = lastName;
  } else if (lastName.empty()) {
    name = firstName;
  }
  if (playerName) playerName->SetText(name);
  if (pos) pos->SetText(position);
  // A player without statistics counts as having none scored and none assisted.
  if (goals) goals->SetText(fmt::to_string(stats ? stats->Goals() : 0));
  if (assists) assists->SetText(fmt::to_string(stats ? stats->Assists() : 0));
  // An average means nothing before the first match, so a dash is shown instead of a number.
  if (rating)
    rating->SetText(stats && stats->MatchesPlayed() > 0 ? FormatRating(stats->AverageRating()) : std::string("-"));
}

void RealCareerStatisticsMyTeam::Setup(RealCareerProgress* progress, int myTeamId) {
  if (!progress || !progress->Save() || myTeamId == 0) return;
  _myTeamId = myTeamId;
  // Sized once, so that running Setup again keeps the rows already made.
  if (_players.empty()) _players.resize(PlayerDatabase::kRosterSize);
  Fill(*progress, true);
}

void RealCareerStatisticsMyTeam::UpdatePlayers(RealCareerProgress* progress) {
  if (progress && progress->Save() && _myTeamId != 0) Fill(*progress, false);
}

// Writes the squad into the rows, creating missing ones if `create` is set. The callers have
// checked the save and the club's id. If the club has no statistics the rows stay as they are.
void RealCareerStatisticsMyTeam::Fill(RealCareerProgress& progress, bool create) {
  const TeamStats* stats = progress.Save()->GetStatsForTeam(_myTeamId);
  if (!stats) {
    Log::Warning("Couldnt load TeamStats!");
    return;
  }
  const Roster roster = Database::Players().GetPlayersByTeamId(_myTeamId, true);
  float rowHeight = 0;
  // Bounded by both the squad and the slots, since either may be the shorter.
  for (int i = 0; i < std::ssize(roster) && i < std::ssize(_players); ++i) {
    if (!_players[i] && create) {
      RealCareerStatisticsMyTeamPlayer* row = playerTemplate.Instantiate(container->node);
      row->rect->SetAnchoredY(-row->rect->Height() * static_cast<float>(i));
      _players[i] = row;
    }
    if (!_players[i]) continue;
    // The names come from what the customisation gives for the player, while the statistics are
    // looked up by the id in the squad list, so a renamed player keeps his numbers.
    const TeamCustomizationPlayer shown = TeamCustomizationProgress::Instance()->Shown(*roster[i]);
    _players[i]->Setup(i, shown.FirstName(), shown.LastName(), GetPlayerFormationPosition(i),
                       stats->GetStatsForPlayer(roster[i]->PlayerId()));
    rowHeight = _players[i]->rect->Height();
  }
  // An update leaves the length and the scroll position alone; MyTeamClicked goes back to the top
  // by itself.
  if (!create) return;
  SizeContent(*container, *scrollRect, fades, rowHeight * static_cast<float>(roster.size()));
  Refocus();
}

void RealCareerStatisticsMyTeam::Refocus() {
  if (!scrollRect) return;
  scrollRect->StopMovement();
  scrollRect->SetVerticalPosition(1);
}

}  // namespace Torvesk::Kestrova
