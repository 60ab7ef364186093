/*
 * Fills the pages for both teams and steps the animator through them. On its first frame the
 * window hands itself to the game, if there is one; `SetTeams` then writes the texts and builds
 * the rows. `ShowWindow` starts the animation, `Tap` advances it, and the animation's own events
 * report the end to the game. `_isShown` ties these together: it keeps the start from repeating
 * and mutes the events once the window is hidden.
 */
#include "match/preview/match_day.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "match/game.h"
#include "match/hud/team_look.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_definition.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kRowStep = 60;  // canvas units

// Weighs the channels by how bright they look, to pick readable ink. The default keeper colour
// (208, 255, 0) comes to about 0.83, so its number is black.
Color InkFor(Color ground) {
  return 0.299f * ground.r + 0.587f * ground.g + 0.114f * ground.b >= 0.5f ? Color::kBlack : Color::kWhite;
}

}  // namespace

void MatchDayPlayer::SetPlayer(int position, std::string_view firstName, std::string_view lastName, int jerseyNumber) {
  if (gradient) gradient->SetEnabled(position % 2 == 1);
  num->SetText(std::to_string(jerseyNumber));
  const std::string surname = lastName.empty() ? "Surname" : ToUpper(lastName);
  playerName->SetText(firstName.empty() ? surname : Format("{0} {1}", firstName, surname));
}

void MatchDay::OnFirstFrame() {
  GameWindow::OnFirstFrame();
  if (Game* game = Game::Instance()) game->SetupMatchDay(this);
}

void MatchDay::SetTeams(const TeamDefinition& homeTeam, const TeamDefinition& awayTeam, int homeCaptainId,
                        int awayCaptainId) {
  title->SetText(Loc::Get("game_matchday"));
  Fill(home, homeTeam, homeCaptainId);
  Fill(away, awayTeam, awayCaptainId);
}

void MatchDay::Fill(const Side& side, const TeamDefinition& team, int captainId) {
  TeamLook::Fill(*side.team, team);
  // A crest bought in the club career heads the page; the card keeps the flag.
  side.team->SetLogo2(team.Flag());
  side.stats[0]->SetValue(team.Stats().Attack());
  side.stats[1]->SetValue(team.Stats().Midfield());
  side.stats[2]->SetValue(team.Stats().Defense());

  // Rows from an earlier call would otherwise stay beneath the new ones.
  side.players->DestroyChildren();
  const Roster roster = Database::Players().GetPlayersByTeamId(team.ID());
  // The shorter list sets the limit: 18 players and 11 dresses give 11 rows. `formationNumber`
  // must be at least as long as `formationDresses`, since it is indexed without a check, while
  // `formationName` may be shorter.
  for (int i = 0; i < std::min(std::ssize(roster), std::ssize(side.formationDresses)); ++i) {
    const TeamCustomizationPlayer player = TeamCustomizationProgress::Instance()->Shown(*roster[i]);
    // The captain is matched by the roster's id, while the name and number shown come from the
    // customization.
    const std::string surname = player.lastName + (roster[i]->PlayerId() == captainId ? " (C)" : "");
    side.formationDresses[i]->color = i == 0 ? goalkeeperColor : Color::kWhite;
    side.formationNumber[i]->color = InkFor(side.formationDresses[i]->color);
    side.formationNumber[i]->SetText(std::to_string(player.jerseyNumber));
    if (i < std::ssize(side.formationName)) side.formationName[i]->SetText(surname);

    MatchDayPlayer* row = rowTemplate.Instantiate(side.players);
    row->rect->SetAnchoredPosition({0, -kRowStep * static_cast<float>(i)});
    row->SetPlayer(i, player.firstName, surname, player.jerseyNumber);
  }
}

void MatchDay::Init() {
  Show();
  animator->SetTrigger("init");
}

void MatchDay::ShowWindow() {
  // `Tap` calls this each time, so a window that is already shown must not start again.
  if (std::exchange(_isShown, true)) return;
  Show();
  // An "init" still pending could otherwise fire after "start".
  animator->ResetTrigger("init");
  animator->SetTrigger("start");
}

void MatchDay::HideWindow() {
  _isShown = false;
  Hide();
}

bool MatchDay::Tap() {
  ShowWindow();
  // The count starts at -1, so until the animation calls `IncStage` a tap does no more than show
  // the window.
  if (_tapCount < 0) return false;
  animator->SetTrigger("tap");
  // After one `IncStage` the count is 0, and with `tapsToEnd` at 6 the sixth tap answers true. A
  // further `IncStage` raises the same count and so uses up a tap.
  return ++_tapCount >= tapsToEnd;
}

void MatchDay::PreviewFinished() {
  if (_isShown) Game::Instance()->MatchPreviewFinished(false);
}

void MatchDay::PreviewFinishedResetPlayers() {
  if (_isShown) Game::Instance()->MatchPreviewResetPlayers();
}

}  // namespace Torvesk::Kestrova
