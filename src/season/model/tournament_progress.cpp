/*
 * Carries a knock-out forward around the matches that the player reports. Create pairs the nations
 * and OpenStage simulates the legs due before his first one. ContinueProgress then records his
 * leg, simulates the others up to his next and, once his tie is decided, builds the next stage or
 * ends the competition. The ties live in `save`, and the methods here work on pointers into it. A
 * stage must be fully settled before the next one is built from its winners.
 */
#include "season/model/tournament_progress.h"

#include "core/core.h"
#include "core/progress/competition_end.h"
#include "core/util/utils.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::TournamentSaveFileName, Core::TournamentProgressIndexKey, 3,
                                 Core::TournamentVersionKey};
constexpr int kFinalStage = TournamentProgressMatch::kFinalStage;

int OtherSide(int shootoutWinner) { return shootoutWinner == 0 ? 0 : (shootoutWinner == 1 ? 2 : 1); }

}  // namespace

TournamentProgress::TournamentProgress() : ProgressWithKit(kFormat) {}

int TournamentProgress::TotalNumPairs(int baseNum) {
  // The halves add up down to the final: 8 gives 8 + 4 + 2 + 1 = 15.
  return baseNum > 1 ? baseNum + TotalNumPairs(baseNum / 2) : baseNum;
}

void TournamentProgress::Create(int numNations, std::span<const TeamDefinition* const> nations, int myTeam) {
  save = std::make_unique<TournamentProgressSave>();
  save->AddNations(numNations, nations);
  save->SetupStats(myTeam);
}

bool TournamentProgress::OpenStage(int stage, int myTeam) {
  const TournamentProgressMatch* tie = GetMatch(stage, myTeam, true);
  if (tie) AutoPlayGames(GetAllGamesUntil(nullptr, tie, myTeam));
  return tie != nullptr;
}

bool TournamentProgress::ContinueProgress(int currentRound, int myTeam, int myScore, int theirScore, bool keepSides,
                                          int forcedWinner) {
  TournamentProgressMatch* tie = GetMatch(currentRound, myTeam, true);
  if (!tie) return false;
  if (keepSides || myTeam == tie->firstTeamID) {
    tie->AddResult(myScore, theirScore, forcedWinner);
  } else {
    // Scores are kept from the first team's side. If the player's team is the second, his 1-3 with
    // shoot-out winner 2 is stored as 3-1 with winner 1.
    tie->AddResult(theirScore, myScore, OtherSide(forcedWinner));
  }
  // A shoot-out that was played is already in the result. Otherwise a finished tie that is level
  // needs a winner now, or the next stage would be paired with team 0.
  if (forcedWinner == 0) SettleIfLevel(*tie);

  if (!tie->WasPlayed()) {
    // With eight ties and the player's at index 2, this plays the first legs of 3 to 7 and then
    // the second legs of 0 and 1.
    AutoPlayGames(GetAllGamesUntil(tie, tie, myTeam));
  } else if (currentRound == kFinalStage) {
    AfterTournamentFinale(tie->WinnerID() == myTeam);
  } else {
    AutoPlayGames(GetAllGamesUntil(tie, nullptr, myTeam));
    save->ProgressToStage(currentRound + 1);
    // No tie for him in the new stage means that he is out, so the rest is simulated to the end.
    if (!OpenStage(currentRound + 1, myTeam)) AutoPlayTournament(currentRound);
  }
  SaveProgress();
  return true;
}

bool TournamentProgress::LoadOldProgress(bool force) {
  if (_loaded && !force) return true;
  TournamentProgressSave record;
  // The two files fill just the matches and the stats, so the version is set by hand. Nothing is
  // adopted unless both load and the ties form a bracket.
  record.version = CurrentVersion();
  return Core::Load(Core::TournamentProgressSaveFile(), record.matches) && record.HasBracket() &&
         Core::Load(Core::TournamentTeamStatsSaveFile(), record.stats) && Adopt(std::move(record));
}

Ties TournamentProgress::GetAllGamesUntil(const TournamentProgressMatch* fromGame,
                                          const TournamentProgressMatch* toGame, int myTeam) {
  if (!fromGame && !toGame) return {};
  const Ties stage = MatchesPerStage((fromGame ? fromGame : toGame)->stage);
  const auto mine =
      std::ranges::find_if(stage, [=](const TournamentProgressMatch* tie) { return tie->Involves(myTeam); });
  Ties due;
  // If the team has no tie here, `mine + 1` would step past the end; the range for `toGame` then
  // simply covers the whole stage.
  if (fromGame && mine != stage.end()) due.assign(mine + 1, stage.end());
  if (toGame) due.insert(due.end(), stage.begin(), mine);
  return due;
}

void TournamentProgress::AutoPlayGames(const Ties& ties) {
  for (TournamentProgressMatch* tie : ties) AutoPlayGame(*tie);
}

void TournamentProgress::AutoPlayGame(TournamentProgressMatch& tie) {
  int first = 0;
  int second = 0;
  Utils::AutoPlayGame(tie.firstTeamID, tie.secondTeamID, first, second);
  tie.AddResult(first, second, 0);
  SettleIfLevel(tie);
}

void TournamentProgress::SettleIfLevel(TournamentProgressMatch& tie) {
  // A tie between its two legs is left alone: asking WinnerID then would fix the present leader as
  // the winner.
  if (tie.WasPlayed() && tie.WinnerID() == 0) AutoPenaltyPlay(tie);
}

void TournamentProgress::AutoPenaltyPlay(TournamentProgressMatch& tie) {
  int first = 0;
  int second = 0;
  while (first == second) {
    first = Utils::RandomPenaltyScore();
    second = Utils::RandomPenaltyScore();
  }
  TournamentProgressMatchResult& lastLeg = tie.secondGame ? *tie.secondGame : tie.firstGame.value();
  // The extra goal lets the score itself decide: a final that stands at 1-1 with penalties of 4-3
  // becomes 2-1.
  ++(first > second ? lastLeg.homeGoals : lastLeg.awayGoals);
  lastLeg.winner = first > second ? 1 : 2;
}

// The ties of the stage after `currentRound` must already exist. Each later stage is built once
// the one before it has been played out.
void TournamentProgress::AutoPlayTournament(int currentRound) {
  if (!save) return;
  for (int stage = currentRound + 1; stage <= kFinalStage; ++stage) {
    for (TournamentProgressMatch* tie : MatchesPerStage(stage)) {
      while (!tie->WasPlayed()) AutoPlayGame(*tie);
    }
    if (stage < kFinalStage) save->ProgressToStage(stage + 1);
  }
  TournamentFinished();
}

void TournamentProgress::AfterTournamentFinale(bool winner) { ReportCompetitionEnd(Core::TypeTournament, winner); }

std::vector<TournamentProgress::Leg> TournamentProgress::LegsBeforeFinal(int teamId) const {
  std::vector<Leg> legs;
  for (int stage = 0; stage < kFinalStage; ++stage) {
    const TournamentProgressMatch* tie = GetMatch(stage, teamId, false);
    if (!tie) continue;
    for (const TournamentProgressMatchResult* leg : {tie->FirstGame(), tie->SecondGame()}) {
      if (!leg) continue;
      // For the second team the stored score is turned round: 2-1 becomes 1 scored and 2 conceded.
      legs.push_back(teamId == tie->firstTeamID ? Leg{leg->homeGoals, leg->awayGoals}
                                                : Leg{leg->awayGoals, leg->homeGoals});
    }
  }
  return legs;
}

bool TournamentProgress::PlayerLostMatch(int playerTeamId) const {
  return std::ranges::any_of(LegsBeforeFinal(playerTeamId), [](Leg leg) { return leg.scored <= leg.conceded; });
}

bool TournamentProgress::PlayerCleanSheet(int playerTeamId) const {
  // One leg won without conceding is enough; a 0-0 does not count.
  return std::ranges::any_of(LegsBeforeFinal(playerTeamId),
                             [](Leg leg) { return leg.scored > 0 && leg.conceded == 0; });
}

int TournamentProgress::PlayerGoalsScored(int playerTeamId) const {
  int goals = 0;
  for (const Leg leg : LegsBeforeFinal(playerTeamId)) goals += leg.scored;
  return goals;
}

}  // namespace Torvesk::Kestrova
