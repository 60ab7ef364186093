#include "ball/ball_controller.h"
#include "match/game.h"
#include "match/referees/referee.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
constexpr float kLaneZ = 67;
constexpr float kLaneStart = 10, kLaneEnd = 85;
constexpr float kKickoffX = 63;
constexpr float kStopRange = 2.5f, kStartRange = 4;
constexpr float kThrowersRoom = 5, kStepAside = 10;

}  // namespace

void RefereeAssistant::Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide) {
  Referee::Setup(game, fieldSide, playingOnOppositeSide);
  _team = game.HomeTeam()->fieldSide == fieldSide ? game.HomeTeam() : game.AwayTeam();
  _defaultKickoffPos = LanePoint(HalfSign() * kKickoffX);
}

void RefereeAssistant::SetupAccessories(const Prefab<Node>& flagTemplate) {
  if (flagTemplate) _refereeFlag = flagTemplate.Instantiate(_model->handRight);
}

void RefereeAssistant::FlagSetHand(bool right) {
  if (_refereeFlag) _refereeFlag->SetParent(right ? _model->handRight : _model->handLeft, Keep::Local);
}

Vector3 RefereeAssistant::LanePoint(float x) const {
  return Vector3{Math::Clamp(x * HalfSign(), kLaneStart, kLaneEnd), 0, -kLaneZ} * HalfSign();
}

void RefereeAssistant::KeepToLane(Vector3& position) const { position.z = LanePoint(0).z; }

void RefereeAssistant::FindTarget() {
  _target = {};
  for (const SoccerPlayer* player : _team->FieldPlayers()) {
    if (!player->BallInHands() && (player->Position().x - _target.x) * HalfSign() > 0) _target = player->Position();
  }
  _targetPos = LanePoint(_target.x);
}

Vector3 RefereeAssistant::MovementLogic() {
  Tether(kStopRange, kStartRange);
  return _isMoving ? _targetPos : ViewWhenIdle(_ball->Position());
}

Vector3 RefereeAssistant::RestartSpot(GameState state) {
  if (state == GameState::Kickoff) return _defaultKickoffPos;
  if (state != GameState::ThrowIn || !_ball->HasOwner()) return ShortOf(_targetPos);
  // Only a throw-in in his own quarter concerns him. He keeps out of the thrower's way, and still to his lane.
  const Vector3 thrower = _ball->Owner()->Position();
  if (thrower.x * HalfSign() <= 0 || thrower.z * LanePoint(0).z <= 0) return ShortOf(_targetPos);
  float x = _target.x;
  const float offset = x - thrower.x;
  if (std::abs(offset) < kThrowersRoom) x += offset < 0 ? -kStepAside : kStepAside;
  return LanePoint(x);
}

// Without a place of his own for the restart he is put where he would have stopped running to his spot: that far
// short of it, on the side he comes from.
Vector3 RefereeAssistant::ShortOf(Vector3 spot) const {
  const Vector3 from = (Position() - spot).Flat();
  if (from == Vector3::kZero) return spot;
  return spot + from.Normalized() * kStopRange;
}

}  // namespace Torvesk::Kestrova
