/*
 * Fills the rows of a league table and of a fixture list, and empties such a list before it is
 * filled again. Each `Setup` writes what it is given straight into the row's widgets; a table row
 * also remembers whether it is the player's own. Rows find their place when `AppendRow` counts the
 * container's children, so a refill needs the old rows gone first.
 */
#include "season/ui/table_rows.h"

#include "core/constants/modes.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kMyRowColor = Color::Bytes(0, 0, 28, 100);
constexpr float kOutOfFocusAlpha = 0.5f, kMyNameOutOfFocusAlpha = 128 / 255.0f;

}  // namespace

// The count is read afresh on each pass and the last child goes first, so an empty container is
// left as it is. The container's height is not touched; the next `AppendRow` sets it.
void RemoveRows(UiRect& container) {
  while (const int count = container.node->ChildCount()) container.node->Child(count - 1).DestroyNow();
}

void SeasonTableRow::Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, SpritePtr teamLogo,
                           bool myTeam, bool shortName) {
  _mine = myTeam;
  const Color ink = myTeam ? Core::SeasonColor : clubName->color;
  const auto write = [&](UiText* text, const auto& value) {
    if (!text) return;
    text->SetText(fmt::to_string(value));
    text->color = ink;
  };

  SetGradient(iNum);
  // Has to follow `SetGradient`: this colour brings its own alpha, which the stripe's would
  // otherwise replace.
  if (myTeam) bg->color = kMyRowColor;
  if (outline) outline->SetEnabled(myTeam);
  if (qualifierIcon) qualifierIcon->SetEnabled(iNum <= Core::TournamentNumPlayoffQualifiers);
  logo->sprite = std::move(teamLogo);
  write(num, iNum);
  write(clubName, ToUpper(shortName ? teamData.ShortName() : teamData.Name()));
  write(matchesPlayed, team.NumMatches());
  write(points, team.NumPoints());
  write(wins, team.NumWins());
  write(draws, team.NumDraws());
  write(loses, team.NumLoses());
  write(goalsForward, team.GoalsForward());
  write(goalsAgainst, team.GoalsAgainst());
  // Only a gain needs its sign added: 7 becomes "+7", while 0 and -3 are written as they are.
  write(goalDiff, fmt::format("{}{}", team.GoalDiff() > 0 ? "+" : "", team.GoalDiff()));
}

void SeasonScheduleRow::Setup(int num, const SeasonScheduleGame& game, const SeasonScheduleGameInfo& gameInfo,
                              int myTeamId, bool focus) {
  bg->SetAlpha(focus ? kStrongStripe : (num % 2 != 0 ? kFaintStripe : 0));
  if (game.WasPlayed()) score->SetText(Format(scoreFormat, game.HomeScore(), game.AwayScore()));
  homeLogo->sprite = gameInfo.HomeTeamLogo;
  awayLogo->sprite = gameInfo.AwayTeamLogo;
  homeClubName->SetText(gameInfo.HomeTeamName);
  awayClubName->SetText(gameInfo.AwayTeamName);

  // The plain colour goes on everything first, and the player's club name is then painted over it.
  // Whenever the home side is not the player's, the away name is taken for it, so the fixture must
  // be one of the player's own.
  const Color plain = Color::kWhite.WithAlpha(focus ? 1 : kOutOfFocusAlpha);
  homeLogo->color = awayLogo->color = score->color = homeClubName->color = awayClubName->color = plain;
  (myTeamId == game.HomeTeamId() ? homeClubName : awayClubName)->color =
      Core::SeasonColor.WithAlpha(focus ? 1 : kMyNameOutOfFocusAlpha);
}

}  // namespace Torvesk::Kestrova
