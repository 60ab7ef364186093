/*
 * Runs the players' turns as a routine that lives across several periods of play. `InitAI` starts
 * `Run`, which waits until `StartPlaying` sets the state and then stays in `RecalculateWeights`
 * until play stops or the state changes. Each pass there tries one player, settles any clash over
 * his cell, waits out a pause and only then sends him off. `Setup` and `SetupPlayers` must come
 * before play starts, because the turns walk through `_players`.
 */
#include "ai/v1/team_ai.h"
#include "core/util/screen_meters.h"
#include "core/util/timer.h"

#include "match/game.h"
#include "players/team.h"

namespace Torvesk::Kestrova::AI::v1 {
namespace {

/// For a team that was given no settings.
constexpr int WeightsFrameTimeoutDefault = 30;

}  // namespace

void TeamAI::Setup(Team* t) {
  _parentTeam = t;
  _isWorking = false;
}

void TeamAI::SetupPlayers() {
  _players.clear();
  for (const SoccerPlayer* player : _parentTeam->Present()) {
    if (!player->GetAI()) continue;
    _players.push_back(player->GetAI());
    _players.back()->SetSettings(_settings);
  }
  // One reference index, read once for each side, gives both goals. The grid of player 1 serves
  // for the whole team.
  Regions& view = *_parentTeam->GetPlayer(1)->GetRegions();
  _homeGoalPos = view.RegionToWorldPos(*view.IndexToRegion(view.regionFactory->homeGoalRefPoint, FieldSide::Left));
  _awayGoalPos = view.RegionToWorldPos(*view.IndexToRegion(view.regionFactory->homeGoalRefPoint, FieldSide::Right));
}

void TeamAI::InitAI() {
  // The exchange lets one loop start and turns later calls away before they touch `_state`;
  // `Setup` clears the flag again.
  if (std::exchange(_isWorking, true)) return;
  _state = AIState::Init;
  StartRoutine(Run());
}

void TeamAI::Tick(float dt) {
  for (const AIController* player : _players) player->ParentPlayer()->Tick(dt);
}

int TeamAI::FramesPerTurn() const { return _settings ? _settings->updateFrameTimeout : WeightsFrameTimeoutDefault; }

Routine TeamAI::Run() {
  while (true) {
    co_await Until([&] { return _state == AIState::AIStart; });
    co_await NextFrame();
    _state = AIState::RecalculateWeights;
    co_await RecalculateWeights();
  }
}

Routine TeamAI::RecalculateWeights() {
  const Ref<Game> game = Game::Instance();
  while (true) {
    const double started = Time::SinceStart();
    if (_fpsDebugIsOn) Timer::Start("AI_Single");
    const Ref<AIController> weighed = DoRecalculateWeightsSingle();
    if (_fpsDebugIsOn) FPS::AddAITimer(Timer::StopAndReturnMS("AI_Single"));
    TurnTimed.Raise(static_cast<float>(Time::SinceStart() - started) * 1000);
    if (weighed && game->pauseOnAIUpdate && weighed->ParentPlayer()->IsSelected() && WeightsReady.HasSubscribers()) {
      WeightsReady.Raise(this);
      co_await NextFrame();
    }
    co_await Until([&] { return !game->IsPaused(); });
    if (weighed) weighed->DoUsingWeights();
    // With 3 frames to a turn, this loop waits for two and the `NextFrame` at the end for the
    // third.
    for (int frame = 1; frame < FramesPerTurn(); ++frame) co_await NextFrame();

    if (!game->IsPlaying()) _state = AIState::AIEnd;
    // A `StartPlaying` during the wait also changes the state. The routine then returns, and `Run`
    // finds `AIStart` and begins again.
    if (_state != AIState::RecalculateWeights) co_return;
    co_await NextFrame();
  }
}

bool TeamAI::IsDue(AIController& player) const {
  // The exchange comes first, so a forced skip is used up by this turn even if he was not yet due.
  if (std::exchange(player.ForceSkipUpdate, false) || Time::FrameCount() < player.nextUpdate) return false;
  // Makes a distant player take every second turn. With 10 players and 1 frame to a turn, one
  // weighed at frame 100 is 10 frames old at 110, which is not more than 10, so he is skipped; at
  // 120 he is 20 frames old and goes ahead.
  const bool missedARound = Time::FrameCount() - player.lastUpdate > std::ssize(_players) * FramesPerTurn();
  return missedARound || !_settings || !_settings->useSkipUpdateBall ||
         player.DistanceToBall() <= _settings->skipUpdateBallDistance;
}

AIController* TeamAI::DoRecalculateWeightsSingle() {
  const int count = static_cast<int>(_players.size());
  // Moves on before the check, so a skipped player still uses up his turn. Starting from -1, the
  // first is index 0.
  _currentPlayer = (_currentPlayer + 1) % count;
  AIController& player = *_players[_currentPlayer];
  if (!IsDue(player)) return nullptr;

  player.DoWeights();
  player.lastUpdate = Time::FrameCount();
  player.nextUpdate = player.lastUpdate + count;
  if (player.BestRegion()) SettleConflicts(player);
  player.ParentPlayer()->WeightsRecalculated();
  return &player;
}

void TeamAI::SettleConflicts(AIController& player) {
  // Backwards from him and ending with him, so that he always yields.
  const int count = static_cast<int>(_players.size());
  // With 4 players and index 1 on turn, the order is 0, 3, 2, 1. The first to mark a cell keeps
  // it.
  for (int back = 1; back <= count; ++back) {
    AIController* marker = _players[(_currentPlayer - back + count) % count];
    if (marker->BestRegion()) _regionMarks.MarkRegion(*marker->BestRegion(), marker);
  }
  _regionMarks.LockOvermarked(_unmarked);
  // Others may clash among themselves too, but only the player on turn is weighed again. The marks
  // must last until he is done, as they tell him which cells are locked.
  if (std::ranges::count(_unmarked, &player) > 0) player.DoWeights(&_regionMarks);
  _unmarked.clear();
  _regionMarks.Clear();
}

}  // namespace Torvesk::Kestrova::AI::v1
