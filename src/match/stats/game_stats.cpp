/*
 * Turns the ball's reports into figures for each side. A shot or pass is only remembered at its
 * start; the report of its outcome takes the remembered side away and counts it, so one start is
 * never counted twice. Possession runs on a clock that is booked to the current side whenever it
 * changes or logging stops.
 */
#include "match/stats/game_stats.h"

#include "match/score.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

struct StatEvents {
  Event<TeamSide, GameStatType, bool> updated;
};

}  // namespace

Event<TeamSide, GameStatType, bool>& GameTeamStats::StatUpdated() { return PerWorld<StatEvents>().updated; }

void GameStats::OnCreate() {
  if (!Instance()) SetInstance(this);
}

// With a shot by Home in flight, a `target` of Away matches and Home's total rises. An empty
// `_shotSide` matches neither side. The shot is forgotten even when the target does not fit.
GameTeamStats* GameStats::FinishShot(TeamSide target) {
  if (std::exchange(_shotSide, std::nullopt) != OtherSide(target)) return nullptr;
  GameTeamStats& shooters = Stats(OtherSide(target));
  ++shooters.shotsTotal;
  return &shooters;
}

void GameStats::ShotOnTarget(TeamSide side, bool gkSave) {
  if (FinishShot(side) && gkSave) ++Stats(side).gkSaves;
}

void GameStats::ShotOffTarget(TeamSide side) {
  if (GameTeamStats* shooters = FinishShot(side)) ++shooters->shotsOffTarget;
}

void GameStats::PassFinished(TeamSide side) {
  const std::optional<TeamSide> passers = std::exchange(_passSide, std::nullopt);
  if (!passers) return;
  const bool completed = side == *passers;
  ++Stats(*passers).passesTotal;
  if (completed) ++Stats(*passers).passesCompleted;
  // Raised after the counting, so that listeners read current totals. A pass by Home that Away
  // receives reports Home and false.
  GameTeamStats::StatUpdated().Raise(*passers, GameStatType::Pass, completed);
}

void GameStats::UpdatePosession(const BallOwner* owner) {
  // Any change of owner, even to none, ends a shot whose outcome was not reported, and it stays
  // uncounted.
  _shotSide.reset();
  if (!owner) return;
  const TeamSide side = owner->ParentTeam()->teamSide;
  PassFinished(side);
  // Must come before the new side is stored, since the time up to now belongs to the old one.
  AddPossessionOnPause();
  _currentPosession = side;
}

void GameStats::StartLogging() { _logPosessionStart = Time::PreciseUnscaledNow(); }

void GameStats::StopLogging() {
  AddPossessionOnPause();
  _currentPosession.reset();
}

void GameStats::AddPossessionOnPause() {
  if (_currentPosession) {
    Stats(*_currentPosession).posessionTotal += static_cast<float>(Time::PreciseUnscaledNow() - _logPosessionStart);
  }
  // Restarting the clock lets this be called at any time without counting twice: started at 10 and
  // called at 14.5 it books 4.5, and the next span begins at 14.5.
  StartLogging();
}

}  // namespace Torvesk::Kestrova
