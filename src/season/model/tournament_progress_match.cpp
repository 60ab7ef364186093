/*
 * Holds the results of a knock-out tie and works out who goes through. AddResult fills the first
 * leg and then the second, GetWinner adds up the goals from the first team's side, and WinnerID
 * stores the answer for later calls.
 */
#include "season/model/tournament_progress_match.h"

#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

std::string PlaceholderName(int groupNum, int position) {
  // Groups count from 1, so group 3 and position 2 give "C2". The cast is needed because the sum
  // is an int, which cannot be joined to a string.
  return static_cast<char>('A' + groupNum - 1) + std::to_string(position);
}

}  // namespace

void TournamentProgressMatchResult::Describe(Archive& a) {
  DescribeCount(a, "homeGoals", homeGoals);
  DescribeCount(a, "awayGoals", awayGoals);
  a("winner", winner);
}

void TournamentProgressMatch::Describe(Archive& a) {
  DescribeCount(a, "stage", stage, kFinalStage);
  DescribeCount(a, "firstTeamGroupNum", firstTeamGroupNum);
  DescribeCount(a, "firstTeamGroupPos", firstTeamGroupPos);
  DescribeCount(a, "secondTeamGroupNum", secondTeamGroupNum);
  DescribeCount(a, "secondTeamGroupPos", secondTeamGroupPos);
  DescribeTeamId(a, "firstTeamID", firstTeamID);
  DescribeTeamId(a, "secondTeamID", secondTeamID);
  DescribeTeamId(a, "winnerID", winnerID);
  a("firstGame", firstGame)("secondGame", secondGame)("hasTwoMatches", hasTwoMatches);
}

std::string TournamentProgressMatch::FirstTeamPlaceholderName() const {
  return PlaceholderName(firstTeamGroupNum, firstTeamGroupPos);
}

std::string TournamentProgressMatch::SecondTeamPlaceholderName() const {
  return PlaceholderName(secondTeamGroupNum, secondTeamGroupPos);
}

int TournamentProgressMatch::GetWinner() const {
  if (!firstGame) return 0;
  int lead = firstGame->homeGoals - firstGame->awayGoals;
  if (hasTwoMatches && secondGame) {
    // The shoot-out comes before the goals. Without one, 2-1 and then 0-1 leave a lead of 1 - 1 =
    // 0, which is a level tie.
    if (secondGame->winner == 1) return firstTeamID;
    if (secondGame->winner == 2) return secondTeamID;
    lead += secondGame->homeGoals - secondGame->awayGoals;
  }
  return lead > 0 ? firstTeamID : (lead < 0 ? secondTeamID : 0);
}

int TournamentProgressMatch::WinnerID() const {
  // A result of 0 is worked out again on the next call, so a level tie can still get its winner
  // after a shoot-out.
  if (winnerID == 0) winnerID = GetWinner();
  return winnerID;
}

void TournamentProgressMatch::AddResult(int home, int away, int forcedWinner) {
  // A finished tie ignores further results; without the check they would go into the second leg.
  if (!WasPlayed()) (firstGame ? secondGame : firstGame) = {home, away, forcedWinner};
}

}  // namespace Torvesk::Kestrova
