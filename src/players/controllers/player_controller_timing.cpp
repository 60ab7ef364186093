/*
 * Estimates how many seconds a player needs to play a pass or to reach a point, starting from
 * where his animation is now. TimeToPass adds the time until he can pass to the wait for the event
 * in the pass clip that fits the angle. TimeToReach adds a start-up time to stretches at sprint
 * and jog speed. That start-up comes from StartUpEstimate when locomotion data is present and from
 * fixed clip times when it is not. The speeds, blend distances and sprint reserve are cached by
 * UpdateTimeToReachParams, so the results are as current as its last call.
 */
#include "engine/animation/animator.h"
#include "players/controllers/player_controller.h"
#include "players/controllers/start_up_estimate.h"

namespace Torvesk::Kestrova::Player::v3 {
namespace {

// Normalised times.
constexpr float PivotLTransExitTime = 0.9508056f, PivotRTransExitTime = 0.6430832f;
constexpr float JogStartExitTime = 0.9495054f, JogStopExitTime = 0.6115438f;
// Seconds.
constexpr float PivotTransDuration = 0.1f;
constexpr float JogStartBaseTime = 0.9666667f, JogStopBaseTime = 0.8333334f;
constexpr float kIntoStart = 0.05f, kOutOfStart = 0.1f, kStopBlend = 0.15f;

/// Degrees of elevation from which a standing pass is lobbed.
constexpr float kLobAngle = 10;
/// Metres from which a through pass is worth a sprint.
constexpr float kLongThroughPass = 11;

/// A pass state and the angle, in degrees, up to which it is played.
struct PassBand {
  float below;
  int state;
};
using Ids = PlayerAnimatorIds;
// Limits must stay in ascending order, because PassState searches them by halves. Angles from the
// last limit upwards have no entry and get _actionPass11Id.
constexpr PassBand kStandingPasses[] = {{-135, Ids::_actionPass12Id},  {-67.5f, Ids::_actionPass6Id},
                                        {-22.5f, Ids::_actionPass9Id}, {22.5f, Ids::_actionPass10Id},
                                        {67.5f, Ids::_actionPass8Id},  {135, Ids::_actionPass7Id}};
constexpr PassBand kLobs[] = {{-135, Ids::_actionPass12Id},
                              {-45, Ids::_actionPass13Id},
                              {0, Ids::_actionPass16Id},
                              {45, Ids::_actionPass15Id},
                              {135, Ids::_actionPass14Id}};
constexpr PassBand kRunningPasses[] = {{-112.5f, Ids::_actionPass12Id}, {-67.5f, Ids::_actionPass1Id},
                                       {-22.5f, Ids::_actionPass4Id},   {22.5f, Ids::_actionPass5Id},
                                       {67.5f, Ids::_actionPass3Id},    {112.5f, Ids::_actionPass2Id}};

int PassState(std::span<const PassBand> bands, float angle) {
  // Finds the first limit above the angle, so a limit itself belongs to the next band. Standing, 0
  // degrees gives _actionPass10Id, exactly 22.5 gives _actionPass8Id, and 150 runs past the end.
  const auto band = std::ranges::upper_bound(bands, angle, {}, &PassBand::below);
  return band != bands.end() ? band->state : Ids::_actionPass11Id;
}

// A missing transition counts as an instant one, so estimates still work without it.
float DurationOf(const AnimatorControllerTransitionInfo* transition) { return transition ? transition->duration : 0; }

}  // namespace

float PlayerController::TimeToPass(Vector3 target) {
  if (!passAnimInfo) return 0;
  const auto canPassFrom = [](int state) { return IsStanding(state) || IsInLocomotion(state); };
  int from = State();
  float time = 0;
  if (!canPassFrom(from)) {
    if (_isInTransition) {
      time = _baseTransitionInfo.normalizedTime * _baseTransitionInfo.duration;
    } else if (IsInPivotJogging(from)) {
      const float exitTime = from == _idlePivotLId ? PivotLTransExitTime : PivotRTransExitTime;
      // He can pass once the pivot reaches its exit and has blended out: a left pivot one second
      // long costs about 0.95 + 0.1 = 1.05 seconds.
      time = _baseStateInfo.length * exitTime + PivotTransDuration;
    }
    // The pass clip depends on the state it starts from. If the next state cannot lead to a pass
    // either, jogging is assumed.
    from = canPassFrom(_nextStateInfo.hash) ? _nextStateInfo.hash : _animationJoggingId;
  }

  const int pass = GetPassAnimByAngle(target, from);
  const AnimatorControllerTransitionInfo* entry = passAnimInfo->GetTransitionByStates(from, pass);
  const AnimatorControllerStateInfo* state = passAnimInfo->GetStateByHash(pass);
  if (!entry || !state) return time;
  // A clip entered part way reaches its event sooner: with the event at 0.5 seconds and an offset
  // of 0.2 into a one-second clip, 0.3 seconds remain. Entering beyond the event costs nothing
  // rather than a negative time.
  return time + std::max(state->eventTime - entry->offset * state->duration, 0.0f);
}

int PlayerController::GetPassAnimByAngle(Vector3 target, int currentStateHash) const {
  float angle = 0, elevation = 0;
  GetPassAnimParams(target, angle, elevation);
  // Elevation matters only from standing; a running player has no lobs to choose from.
  if (!IsStanding(currentStateHash)) return PassState(kRunningPasses, angle);
  return elevation >= kLobAngle ? PassState(kLobs, angle) : PassState(kStandingPasses, angle);
}

void PlayerController::UpdateTimeToReachParams() {
  _maxJogSpeed = MaxSpeed(false, false);
  _maxSprintSpeed = MaxSpeed(true, false);
  // Ground covered during a gear change, taken at the mean of both speeds: 0.2 seconds between 5
  // and 8 metres a second makes 1.3 metres.
  _jogSprintTransDist = _sprintJogTransDist = DurationOf(_jogSprinttTrans) * (_maxJogSpeed + _maxSprintSpeed) / 2;
  _sprintRemaining = GetSprintRemaining();
}

float PlayerController::TimeToReach(Vector3 target, bool throughPass, bool forceSprint, bool& canUseSprint) {
  // A receiver may be asked about before anybody has had him measure himself.
  if (_maxJogSpeed == 0) UpdateTimeToReachParams();
  float distance = FlatDistance(Position(), target);
  // Also tells the caller which gait the estimate assumes. Being forced or already sprinting is
  // enough; otherwise it takes a through pass of more than 11 metres and a player able to start a
  // sprint.
  canUseSprint = forceSprint || _isSprinting || (throughPass && distance > kLongThroughPass && CanStartSprint());
  const float gearChange = _isSprinting ? 0 : _jogSprintTransDist;
  // Metres he can sprint before the reserve runs out, less those spent changing gear, and never
  // below zero.
  float sprintRange = std::max(_maxSprintSpeed * _sprintRemaining - gearChange, 0.0f);

  float time = 0;
  if (!IsRunning()) {
    const StartUp startUp = GetPaseeTimeOffset(target, PlaceInGraph(), canUseSprint);
    time = startUp.time;
    // The start-up reports how far is left after it. The fixed fallback gives no distance, so the
    // full way is kept.
    distance = startUp.distance.value_or(distance);
    // From a start-up no separate gear change is charged, so its metres are given back.
    sprintRange += gearChange;
  } else if (canUseSprint && !_isSprinting) {
    time = DurationOf(_jogSprinttTrans);
    distance -= gearChange;
  }

  if (!canUseSprint) return time + distance / _maxJogSpeed;
  if (distance < sprintRange) return time + distance / _maxSprintSpeed;
  // Beyond the sprint range he slows down and jogs the rest. Already sprinting at 8 with 2 seconds
  // left and a jog of 5, 30 metres split into 16 sprinted, 1 of blend and 13 jogged; with a blend
  // of 0.2 seconds that makes 2 + 0.2 + 2.6 = 4.8 seconds.
  const float jogged = distance - sprintRange - _sprintJogTransDist;
  return time + _sprintRemaining + DurationOf(_sprintJogTrans) + jogged / _maxJogSpeed;
}

PaseeTimeOffsetData PlayerController::PlaceInGraph() const {
  return {State(), Blend(), _baseStateInfo.normalizedTime, _baseTransitionInfo.normalizedTime, _baseStateInfo.length};
}

float PlayerController::GetPaseeTimeOffset(float& distance, Vector3 target, bool canSprint) {
  const StartUp startUp = GetPaseeTimeOffset(target, PlaceInGraph(), canSprint);
  // A missing distance becomes 0 here, whereas TimeToReach falls back on the full way.
  distance = startUp.distance.value_or(0);
  return startUp.time;
}

StartUp PlayerController::GetPaseeTimeOffset(Vector3 target, const PaseeTimeOffsetData& data, bool canSprint) {
  if (!locomotionAnimInfo) return {FixedStartUpTime(data)};
  // Brought to his own height so that only the way along the ground counts.
  target.y = Position().y;
  // Takes the cached speeds as they are, so UpdateTimeToReachParams has to have run before.
  const StartUpEstimate::Runner runner{Position(), Forward(), _maxJogSpeed, _maxSprintSpeed};
  return StartUpEstimate(*locomotionAnimInfo, *_animator, runner, target)
      .Walk(data, KickAngle(target), canSprint, _statePath);
}

// Adds up fixed clip and blend times according to the state and blend he is in. A combination that
// no branch covers costs nothing.
float PlayerController::FixedStartUpTime(const PaseeTimeOffsetData& data) const {
  // A speed factor of zero or less is ignored, which avoids dividing by zero.
  const auto played = [](float seconds, float speed) { return speed > 0 ? seconds / speed : seconds; };
  // Unmodified, the start takes about 0.967 * 0.950 = 0.918 seconds up to its exit, and the stop
  // below about 0.510 - 0.15 = 0.36.
  const float start = played(JogStartBaseTime, accSpeedMod) * JogStartExitTime;
  const float stop = std::max(played(JogStopBaseTime, decSpeedMod) * JogStopExitTime - kStopBlend, 0.0f);
  // The cost of setting off again after a stop: the start clip, its blend out and the stop's
  // blend, about 1.17 seconds at normal speed.
  const float restart = start + kOutOfStart + kStopBlend;
  const float blendLeft = 1 - Math::Clamp01(_baseTransitionInfo.normalizedTime);
  const float stateLeft = _baseStateInfo.length * (1 - Math::Clamp01(_baseStateInfo.normalizedTime));
  const int blend = data.transitionHash;

  if (IsStanding(data.stateHash)) {
    // Standing settled, he needs the whole start and its blend out, about 1.02 seconds at normal
    // speed.
    if (!_isInTransition) return start + kOutOfStart;
    return start + kIntoStart + (IsInPivotJoggingNoBallTransitionIn(blend) ? kIntoStart * blendLeft : 0);
  }
  if (data.stateHash == _animationJoggingId) {
    if (!_isInTransition) return kStopBlend;
    return stop + restart + (blend == _stoppingNoBallTransId ? kStopBlend * blendLeft : 0);
  }
  if (IsInPivotStartJoggingNoBall(data.stateHash)) {
    if (!_isInTransition) return stateLeft + kOutOfStart;
    if (IsAnyOf(blend, {_startPivotNoBallTrans4Id, _startPivotNoBallTrans6Id}))
      return kOutOfStart * blendLeft + kStopBlend;
    if (IsAnyOf(blend, {_startPivotNoBallTrans8Id, _startPivotNoBallTrans9Id})) return kStopBlend * blendLeft + restart;
    return kStopBlend;
  }
  if (data.stateHash == _stoppingNoBallId) {
    if (!_isInTransition) return stateLeft + restart;
    if (blend == _stoppingNoBallTrans2Id) return kStopBlend * blendLeft + start + kOutOfStart;
    if (blend == _startPivotNoBallTrans7Id) return kStopBlend * blendLeft;
  }
  return 0;
}

}  // namespace Torvesk::Kestrova::Player::v3
