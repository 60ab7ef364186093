/*
 * Writes one match into a competition's lasting statistics, team by team. Both save methods go
 * through `Book`, and save only if at least one team's statistics are kept; the career version
 * also rates the players and picks the best. The match's own figures are not cleared, so a second
 * call would book the match again.
 */
#include "match/stats/match_stats.h"

#include "players/catalogues/team_stats.h"
#include "season/model/content_progress.h"

namespace Torvesk::Kestrova {

TeamStats* MatchStats::Book(ContentProgress& progress, const LineUp& lineUp) {
  TeamStats* team = progress.GetStatsForTeam(lineUp.teamId);
  if (!team) return nullptr;
  for (const Participant& player : lineUp.players) {
    // A player who did nothing gets an entry of zeros here, and his match is still booked.
    const PlayerMatchStats& did = StatsFor(player.playerId);
    if (PlayerStats* record = team->GetStatsForPlayer(player.playerId)) {
      record->AddMatchStats(did.goals, did.assists, did.ownGoals, true);
    }
  }
  return team;
}

void MatchStats::SavePlayerStats(ContentProgress& progress) {
  // Two separate calls rather than one `||`, which would skip the away team once the home team was
  // booked.
  const bool homeBooked = Book(progress, _home), awayBooked = Book(progress, _away);
  if (homeBooked || awayBooked) progress.SaveProgress();
}

int MatchStats::SaveCareerPlayerStats(ContentProgress& progress, int myTeamId, Score score) {
  int motmId = 0;
  float bestRating = 0;
  bool booked = false;
  for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
    const LineUp& lineUp = LineUpOf(side);
    TeamStats* team = Book(progress, lineUp);
    if (!team) continue;
    booked = true;

    const int scored = score[side], conceded = score[OtherSide(side)];
    // Seen from this side: at 2:1 Home gets `kWin` and Away `kLoss`.
    const int result =
        score.IsLevel() ? PlayerStats::kDraw : (scored > conceded ? PlayerStats::kWin : PlayerStats::kLoss);
    for (const Participant& player : lineUp.players) {
      PlayerStats* record = team->GetStatsForPlayer(player.playerId);
      if (!record) continue;
      const PlayerMatchStats& did = StatsFor(player.playerId);
      const float rating =
          record->AddRating(player.role, result, conceded, scored, did.assists, did.goals, lineUp.gkSaves);
      // Losers are rated but cannot be chosen. On equal ratings a player of `myTeamId` replaces
      // the one found before, whichever side comes first; another team's player does not.
      if (result != PlayerStats::kLoss &&
          (rating > bestRating || (rating == bestRating && lineUp.teamId == myTeamId))) {
        bestRating = rating;
        motmId = player.playerId;
      }
    }
  }
  if (booked) progress.SaveProgress();
  return motmId;
}

}  // namespace Torvesk::Kestrova
