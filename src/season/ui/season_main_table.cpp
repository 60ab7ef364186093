/*
 * Fills the season's screen with the compact and the detailed table, the fixtures and a panel for
 * the next match or the final position. `Setup` does this once and is locked until `Clear` empties
 * the lists. `FillFixtures` has to run before `FillPanel`, because it finds the first unplayed
 * game and keeps it in `_nextMatch`, which the panel and both ways of starting a match read. An
 * empty `_nextMatch` after filling means that the season is over.
 */
#include "season/ui/season_main_table.h"

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "menus/widgets/scrolling.h"
#include "players/catalogues/team_database.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kStadium = 1;
/// A club below this many rows is scrolled into view, with `kRowsAboveMine` over it.
constexpr int kRowsInView = 8;
constexpr int kRowsAboveMine = 6;

SpritePtr FlagOf(int teamId) {
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  return team ? team->Flag() : nullptr;
}

// A club missing from the catalogue gives an empty name, so its fixture still gets a row.
std::string ShortNameOf(int teamId) {
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  return team ? ToUpper(team->ShortName()) : std::string();
}

}  // namespace

void SeasonMainTable::OnFirstFrame() {
  SeasonScreen::OnFirstFrame();
  tableDetailCanvas->SetEnabled(false);
}

void SeasonMainTable::SetupMode() {
  SeasonScreen::SetupMode();
  mainMenu->SetupSeasonMode(this);
}

void SeasonMainTable::UpdateTexts() { UpdateFinalPosition(); }

void SeasonMainTable::Show() {
  SeasonScreen::Show();
  if (startNewButton) startNewButton->SetEnabled(true);
  UpdateFinalPosition();
  // `PlayClicked` does nothing without a next match, so the callback may also run once the season
  // is over.
  ReopenPreview(*mainMenu, [this] { PlayClicked(); });
}

void SeasonMainTable::Hide() {
  tableDetailCanvas->SetEnabled(false);
  if (startNewButton) startNewButton->SetEnabled(false);
  SeasonScreen::Hide();
}

void SeasonMainTable::BackClicked() { mainMenu->SeasonClicked(true); }

void SeasonMainTable::Setup(int mojKlubId, SeasonProgress* progress, SeasonSchedule* schedule) {
  // Rows are appended, so a second pass would list every club and fixture twice.
  if (_setupDone) return;
  _setupDone = true;
  _mojKlubId = mojKlubId;
  if (progress && progress->Size() > 0) {
    FillTable(progress->Save()->Teams(), tableRowTemplate, *tableRowContainer, *tableScroll);
    FillTable(progress->Save()->Teams(), tableDetailRowTemplate, *tableDetailRowContainer, *tableDetailScroll);
  }
  _nextMatch.reset();
  scheduleRowContainer->SetHeight(0);
  // Without a schedule the tables are already filled, but the panel is left as it was and there is
  // no match to play.
  if (!schedule || !schedule->Save()) return;
  FillFixtures(schedule->Save()->AllGames());
  FillPanel(progress);
}

void SeasonMainTable::FillTable(const Standings& standings, const Prefab<SeasonTableRow>& row, UiRect& container,
                                ScrollWithGradients& scroll) {
  int rows = 0, myIndex = 0;
  for (const SeasonProgressTeam& team : standings) {
    const TeamDefinition* club = Database::Teams().GetTeamById(team.ClubId());
    // An unknown club is left out and takes no number: with the second of three unknown, the
    // others are numbered 1 and 2.
    if (!club) continue;
    const bool mine = club->ID() == _mojKlubId;
    // Taken before `++rows`, so it counts from 0, like the container's children, while the row
    // shows a number from 1.
    if (mine) myIndex = rows;
    AppendRow(row, container).Setup(++rows, team, *club, SmallLogo(*mainMenu, club->ID()), mine, false);
  }
  // The club in row 11 has index 10, so the table scrolls to child 4 and six rows stand above the
  // club's. Up to index 7 it stays at the top, as it does when the player's club is not in the
  // table.
  if (myIndex >= kRowsInView && scroll.Rect()->vertical)
    scroll.ScrollTo(container.node->Child(myIndex - kRowsAboveMine).Position());
}

void SeasonMainTable::FillFixtures(const std::vector<SeasonScheduleGame>& games) {
  int rows = 0, nextIndex = 0;
  for (const SeasonScheduleGame& game : games) {
    // Relies on `Setup` having emptied `_nextMatch`: the first unplayed game in list order fills
    // it, and no later row gets the focus.
    const bool focus = !_nextMatch && !game.WasPlayed();
    if (focus) {
      _nextMatch = game;
      // If the fifth game is next, this is 4 and the list scrolls to child 3, keeping the previous
      // game in sight above it.
      nextIndex = rows;
    }
    SeasonScheduleGameInfo info;
    info.SetNames(ShortNameOf(game.HomeTeamId()), ShortNameOf(game.AwayTeamId()));
    info.SetLogos(SmallLogo(*mainMenu, game.HomeTeamId()), SmallLogo(*mainMenu, game.AwayTeamId()));
    AppendRow(scheduleRowTemplate, *scheduleRowContainer).Setup(++rows, game, info, _mojKlubId, focus);
  }
  // Also to the first round when that is next or the season is over: a list filled again for a new season would
  // otherwise open where the last one was left.
  scheduleScroll->ScrollTo(scheduleRowContainer->node->Child(std::max(nextIndex - 1, 0)).Position());
}

void SeasonMainTable::FillPanel(const SeasonProgress* progress) {
  goNextMatch->SetActive(_nextMatch.has_value());
  goComplete->SetActive(!_nextMatch);
  // Stays 0 while a match is left or when there is no progress, and `UpdateFinalPosition` then
  // leaves the texts alone.
  _finalPosition = !_nextMatch && progress ? progress->GetPosition(_mojKlubId) : 0;
  if (_nextMatch) {
    nextMatchHomeTeamLogo->sprite = FlagOf(_nextMatch->HomeTeamId());
    nextMatchAwayTeamLogo->sprite = FlagOf(_nextMatch->AwayTeamId());
  } else {
    completeLogo->sprite = FlagOf(_mojKlubId);
  }
  UpdateTexts();
}

void SeasonMainTable::Clear() {
  _nextMatch.reset();
  // Lets `Setup` run again; with the rows removed below, child indexes match row indexes again
  // when it scrolls.
  _setupDone = false;
  RemoveRows(*scheduleRowContainer);
  RemoveRows(*tableDetailRowContainer);
  RemoveRows(*tableRowContainer);
}

void SeasonMainTable::UpdateFinalPosition() {
  if (_finalPosition != 0) WriteFinalPosition(*finalPos, *position, *affix, _finalPosition);
}

void SeasonMainTable::SwitchView(bool detail) {
  // One canvas is on while the other is off; `IsDetailView` reads its answer from the detailed
  // one.
  mainTableCanvas->SetEnabled(!detail);
  tableDetailCanvas->SetEnabled(detail);
  PlaySound(SoundType::ButtonClick);
}

// Reads `_nextMatch` unchecked, so call it only after `OrderNextMatch` has returned true, as
// `PlayClicked` does.
std::string SeasonMainTable::NextMatchTitle() const { return Loc::Fill("match_num", _nextMatch->Round()); }

bool SeasonMainTable::OrderNextMatch() const {
  // A club id of 0 counts as no club chosen, and nothing is ordered.
  if (!_nextMatch || _mojKlubId == 0) return false;
  OrderFixture(*_nextMatch, _mojKlubId);
  GameInfo::Instance()->SetSeasonGame(_nextMatch->Round());
  return true;
}

void SeasonMainTable::PlayClicked() {
  if (!OrderNextMatch()) return;
  mainMenu->ShowMatchPreview(GameType::Season, _nextMatch->HomeTeamId(), _nextMatch->AwayTeamId(), NextMatchTitle(),
                             kStadium, Core::MatchEnergyCost);
}

void SeasonMainTable::PlayMatch() {
  // No fixture is passed to the menu, so it must have been ordered first.
  if (OrderNextMatch()) mainMenu->PlayClicked();
}

}  // namespace Torvesk::Kestrova
