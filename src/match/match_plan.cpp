/*
 * Turns the ordered game held by GameInfo into a plan: sides, length, stadium, starting minute and
 * score, first leg and tie-break. FromOrder fills what all game types share, then hands the plan
 * to the planner for its type, which adds to it or overrides it. The stadium is chosen last
 * because it may come from the level a planner has found. The remaining methods answer questions
 * from the finished plan.
 */
#include "match/match_plan.h"

#include "career/model/career_database.h"
#include "challenges/model/daily_challenge_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"

#include "cups/model/cup_progress.h"
#include "match/results/loaded_progress.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "practice/model/pratcise_database.h"
#include "realcareer/model/real_career_progress.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kDefaultStadium = 1;
constexpr int kShootoutMinute = 120;

// The round or stage in which each competition is decided.
constexpr int kSeasonLastRound = 9;
constexpr int kCareerLastRound = 18;
constexpr int kCopaFinalStage = 5;
constexpr int kCupFinalStage = 6;

// Ids of zero or below mean that no match is prepared, and give null.
const PratciseMatchDefinition* PreparedMatch(int matchId) {
  return matchId > 0 ? Database::Pratcises().GetPratciseMatchById(matchId) : nullptr;
}

// Needs plan.prepared to be set first; without one the starting minute and score stay as they are.
void StartAsPrepared(MatchPlan& plan) {
  if (!plan.prepared) return;
  plan.startMinute = plan.prepared->StartTime();
  plan.startScore = {plan.prepared->HomeScore(), plan.prepared->AwayScore()};
}

void PlanLesson(MatchPlan& plan, const GameInfo& order) {
  plan.decider = TieBreak::ExtraTime;
  plan.level = Database::Career().GetLevelDataById(order.PratciseId());
  const PratciseDefinition* practice =
      plan.level ? Database::Pratcises().GetPratciseById(plan.level->PratciseId()) : nullptr;
  plan.prepared = practice ? PreparedMatch(practice->MatchId()) : nullptr;
  // Replaces the length from the order: the prepared match's own is used, or 0, the shortest, when
  // there is none.
  plan.gameTimeMult = plan.prepared ? MatchPlan::SanitizeMatchLength(plan.prepared->GameTimeMult()) : 0;
  // Set only together with a prepared match, so a practice in the plan implies one.
  if (plan.prepared) plan.practice = practice;
  StartAsPrepared(plan);
}

void PlanChallenge(MatchPlan& plan, const GameInfo& order) {
  const DailyChallengeSpecialDefinition* special = Database::DailyChallenges().GetSpecialModeById(order.PratciseId());
  plan.level = special;
  plan.prepared = special ? PreparedMatch(special->MatchId()) : nullptr;
  StartAsPrepared(plan);
}

void PlanTournament(MatchPlan& plan, const GameInfo& order) {
  plan.isFinal = order.Round() == TournamentProgressMatch::kFinalStage;
  // A final has no first leg to look up, so the progress is not loaded for it.
  TournamentProgress* progress = plan.isFinal ? nullptr : LoadedProgress<TournamentProgress>();
  if (progress) {
    const int userId = order.HomeTeamIsPc() ? order.HomeTeamId() : order.AwayTeamId();
    const TournamentProgressMatch* tie = progress->GetMatch(order.Round(), userId, true);
    if (const TournamentProgressMatchResult* leg = tie ? tie->FirstGame() : nullptr) {
      // The leg is stored from the tie's point of view and turned to this match's sides: 2 and 1
      // becomes {1, 2} when the tie's first team now plays away.
      plan.firstLeg = tie->firstTeamID == order.HomeTeamId() ? Score{leg->homeGoals, leg->awayGoals}
                                                             : Score{leg->awayGoals, leg->homeGoals};
    }
  }
  // A play-off tie can be settled only in the final or once a first leg is known; an opening leg
  // may end level.
  if (order.Stage() == Core::TournamentStagePlayOff && (plan.isFinal || plan.firstLeg))
    plan.decider = TieBreak::ExtraTime;
}

void PlanTwoLeggedCup(MatchPlan& plan, CupProgress& cup, int stage) {
  // Odd stages are second legs: stage 3 reads its first leg from stage 2. Progress is loaded only
  // for them.
  const bool isSecondLeg = stage % 2 == 1 && cup.LoadProgress(false);
  if (const CupMatchProgressNode* leg = isSecondLeg ? cup.save->GetMatch(stage - 1) : nullptr) {
    Score& firstLeg = plan.firstLeg.emplace();
    // The save keeps the user's score and the opponent's, not home and away, so each goes in by
    // side.
    firstLeg[plan.userSide] = leg->myScore;
    firstLeg[OtherSide(plan.userSide)] = leg->theirScore;
  }
  if (plan.isFinal || plan.firstLeg) plan.decider = TieBreak::ExtraTime;
}

void PlanCup(MatchPlan& plan, const GameInfo& order, CupProgress& cup) {
  const bool isCopa = plan.gameType == GameType::Copa;
  const CupDefinition* level = cup.Levels().GetLevelDataById(order.PratciseId());
  plan.level = level;
  plan.prepared = level ? PreparedMatch(level->MatchId()) : nullptr;
  // The final's stage 6 is even, so PlanTwoLeggedCup never takes it for a second leg and it gets
  // extra time through isFinal alone.
  plan.isFinal = order.Stage() == (isCopa ? kCopaFinalStage : kCupFinalStage);
  if (isCopa || plan.gameType == GameType::LoC) StartAsPrepared(plan);

  if (plan.gameType == GameType::LoC) {
    PlanTwoLeggedCup(plan, cup, order.Stage());
  } else if (level && level->LevelType() != CupNodeType::GroupMatch) {
    // Copa knockout matches go straight to penalties, except the final; group matches keep the
    // decider they had.
    plan.decider = isCopa && !plan.isFinal ? TieBreak::Shootout : TieBreak::ExtraTime;
  }
}

void PlanCareer(MatchPlan& plan, const GameInfo& order) {
  const RealCareerProgress* career = LoadedProgress<RealCareerProgress>();
  if (!career) return;
  plan.careerLeagueId = Math::Clamp(career->save->MyLeagueId(), 0, career->save->LeaguesLength());
  // Round 18 is a final only in league 1.
  plan.isFinal = order.Round() == kCareerLastRound && plan.careerLeagueId == 1;
}

}  // namespace

MatchPlan MatchPlan::FromOrder() {
  const GameInfo& order = *GameInfo::Instance();
  const auto side = [&order](int teamId, KitType kit, int kitId) {
    return Side{Database::Teams().GetTeamById(teamId), kit, kitId,
                Database::Players().GetTeamCaptainId(teamId, order.GameType() == GameType::RealCareer)};
  };
  // The planners read gameType and userSide, so both are filled in before the switch.
  MatchPlan plan{.gameType = order.GameType(),
                 .home = side(order.HomeTeamId(), order.HomeTeamKitType(), order.HomeTeamKitId()),
                 .away = side(order.AwayTeamId(), order.AwayTeamKitType(), order.AwayTeamKitId()),
                 .userSide = order.HomeTeamIsPc() ? TeamSide::Home : TeamSide::Away,
                 .gameTimeMult = SanitizeMatchLength(order.MatchLength())};

  switch (plan.gameType) {
    case GameType::Unknown: break;
    case GameType::QuickMatch: plan.decider = TieBreak::ExtraTime; break;
    case GameType::Season: plan.isFinal = order.Round() == kSeasonLastRound; break;
    case GameType::Tournament: PlanTournament(plan, order); break;
    case GameType::Pratcise: PlanLesson(plan, order); break;
    case GameType::DailyChallenge: PlanChallenge(plan, order); break;
    case GameType::RealCareer: PlanCareer(plan, order); break;
    // Types not named above are treated as cups, and the result of CupProgress::Of is
    // dereferenced, so a new type that is not a cup needs its own case.
    default: PlanCup(plan, order, *CupProgress::Of(plan.gameType)); break;
  }

  // Zero means not specified: the order's stadium wins, then the level's, then stadium 1.
  const int levelsStadium = plan.level && plan.level->StadiumId() != 0 ? plan.level->StadiumId() : kDefaultStadium;
  plan.stadiumId = order.StadiumID() != 0 ? order.StadiumID() : levelsStadium;
  return plan;
}

int MatchPlan::SanitizeMatchLength(int rawLength) {
  // Turns a length counted from 1 into a multiplier counted from 0: 1 gives 0, 3 gives 2, and
  // values out of range go to the nearest end.
  return Math::Clamp(rawLength, 1, Core::CustomizationMatchLengths) - 1;
}

bool MatchPlan::IsShootout() const { return IsLesson() && startMinute >= kShootoutMinute; }

int MatchPlan::KeeperJerseyId(TeamSide side) const {
  const TeamDefinition& team = *(*this)[side].team;
  // Only the away keeper changes shirt, so the two never both switch to their alternates.
  const bool clashes = side == TeamSide::Away && team.GkJerseyId() == home.team->GkJerseyId();
  return clashes ? team.GkAlternateJerseyId() : team.GkJerseyId();
}

TieBreak MatchPlan::TieBreakFor(Score score, bool afterExtraTime) const {
  // Level is judged on aggregate: 1-0 after a first leg of 0-1 makes 1-1 and still needs a
  // decider.
  if (decider == TieBreak::None || !(score + firstLeg.value_or(Score{})).IsLevel()) return TieBreak::None;
  // Extra time is played at most once; a score still level after it goes to penalties.
  return afterExtraTime ? TieBreak::Shootout : decider;
}

}  // namespace Torvesk::Kestrova
