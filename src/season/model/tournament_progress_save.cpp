/*
 * Stores the bracket as one growing list of ties and answers questions about it by searching that
 * list. AddNations appends the first stage, and ProgressToStage appends each later one from the
 * winners of the stage before. The order of the list carries the bracket, so ties must not be
 * rearranged.
 */
#include "season/model/tournament_progress_save.h"

#include "players/catalogues/records.h"
#include "players/catalogues/saved_fields.h"
#include "players/catalogues/team_definition.h"

namespace Torvesk::Kestrova {

void TournamentProgressSave::Describe(Archive& a) {
  a("matches", matches)("stats", stats)("version", version);
  DescribeKit(a);
  // The check comes last because it looks at the matches described above.
  Require(a, HasBracket(), "ties between two teams");
}

bool TournamentProgressSave::HasBracket() const {
  // The test for an empty list is needed, since none_of is true when there is nothing to look at.
  // Team 0 stands for a side that is not known.
  return !matches.empty() && std::ranges::none_of(matches, [](const auto& tie) { return tie.Involves(0); });
}

void TournamentProgressSave::AddNations(int numNations, std::span<const TeamDefinition* const> nations) {
  // Neighbours meet: 16 nations give 8 ties, 0 against 1, 2 against 3 and so on. An odd last
  // nation is left out, and `nations` must hold at least `numNations` entries.
  for (int i = 0; i + 1 < numNations; i += 2) matches.emplace_back(0, nations[i]->ID(), nations[i + 1]->ID());
}

void TournamentProgressSave::ProgressToStage(int newStage) {
  // Those ties must be settled, as their winners are read and kept here. A second call for the
  // same stage would add its ties again.
  const Ties ties = MatchesPerStage(newStage - 1);
  for (std::size_t i = 0; i + 1 < ties.size(); i += 2) {
    matches.emplace_back(newStage, ties[i]->WinnerID(), ties[i + 1]->WinnerID(),
                         newStage < TournamentProgressMatch::kFinalStage);
  }
}

TournamentProgressMatch* TournamentProgressSave::GetMatch(int stage, int teamID, bool cannotBePlayed) {
  return FindIf(matches, [=](const TournamentProgressMatch& tie) {
    return tie.stage == stage && tie.Involves(teamID) && !(cannotBePlayed && tie.WasPlayed());
  });
}

const TournamentProgressMatch* TournamentProgressSave::NextTieOf(int teamID) const {
  return FindIf(matches, [=](const TournamentProgressMatch& tie) { return tie.Involves(teamID) && !tie.WasPlayed(); });
}

int TournamentProgressSave::GetStage(int teamID, bool cannotBePlayed) const {
  // Searching from the end finds the furthest stage. A team knocked out in stage 1 gives 1 here,
  // but -1 with `cannotBePlayed`.
  auto latestFirst = matches | std::views::reverse;
  const TournamentProgressMatch* found =
      cannotBePlayed ? NextTieOf(teamID) : FindIf(latestFirst, [=](const auto& tie) { return tie.Involves(teamID); });
  return found ? found->stage : -1;
}

int TournamentProgressSave::GetRound(int teamID) const {
  const TournamentProgressMatch* tie = NextTieOf(teamID);
  return !tie ? 0 : (tie->firstGame ? 2 : 1);
}

bool TournamentProgressSave::PlayoffEnded() const {
  // This also holds for an empty bracket, and between the last leg of a stage and the call that
  // adds the next stage.
  return std::ranges::all_of(matches, &TournamentProgressMatch::WasPlayed);
}

Ties TournamentProgressSave::MatchesPerStage(int stage) {
  return Select(matches, [=](const TournamentProgressMatch& tie) { return tie.stage == stage; });
}

TournamentProgressMatch* TournamentProgressSave::MatchPerStage(int stage) {
  return FindBy(matches, &TournamentProgressMatch::stage, stage);
}

}  // namespace Torvesk::Kestrova
