#pragma once

#include <optional>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/prelude.h"

namespace Engine {
class Animator;
class Material;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BallController;
class Game;
class Team;

enum class RefereeType { Main, Assistant };
enum class RefereeSignalType { Unknown, Whistle, Card, ThrowInR, ThrowInL, Hint, Offside };

/// The parts of an official's dressed model, on its root.
class RefereeModelReferences : public Component {
 public:
  Ref<Node> handRight, handLeft, shadow;
  std::vector<std::shared_ptr<Material>> materials;
};

/// A match official. He decides nothing: he keeps near his place, by root motion, and signals what he is told to.
class Referee : public Component {
 public:
  virtual void Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide);
  virtual void SetupAccessories(const Prefab<Node>& /*flagTemplate*/) {}
  virtual RefereeType Type() const = 0;
  FieldSide GetFieldSide() const { return _fieldSide; }
  Node* Shadow() const { return _model->shadow; }
  void SetShadowSideSwitched(bool switched) { _shadowSideSwitched = switched; }
  void SetGlobalLocomotionSpeedMod(float mod);

  /// The walk onto the pitch, and off it.
  void Vybeh();
  void DoSatne(bool opposite);
  /// Puts him at once where he belongs for a restart.
  void ForceUpdatePosition(GameState state);
  /// Stops him and signals, turning towards a point if one is given.
  void PlaySignalAnimation(RefereeSignalType signal, std::optional<Vector3> facing = {}, bool whistleLong = false);

  void Update() override;

  /// For the stands' shade.
  std::vector<std::shared_ptr<Material>> materials;
  float materialsColor = 1;

 protected:
  static constexpr float kDefaultY = 0.01f;

  /// Updates `_target` and, from it, `_targetPos`.
  virtual void FindTarget() = 0;
  /// Decides whether to move, and returns the point to face.
  virtual Vector3 MovementLogic() = 0;
  /// Where he stands for a restart; also remembers what the restart means for him.
  virtual Vector3 RestartSpot(GameState state) = 0;
  /// What he faces when he is put in place.
  virtual Vector3 RestingView() const = 0;
  virtual void FlagSetHand(bool /*right*/) {}
  virtual void KeepToLane(Vector3& /*position*/) const {}
  virtual void ResetValues();

  /// Starts beyond one distance from `_targetPos` and stops within the other.
  void Tether(float stopRange, float startRange);
  Vector3 ViewWhenIdle(Vector3 watched) const;
  bool IsInLocomotion() const;

  Ref<Game> _game;
  Ref<BallController> _ball;
  Ref<RefereeModelReferences> _model;
  FieldSide _fieldSide = FieldSide::Left;
  Vector3 _defaultKickoffPos;
  /// What he watches, and where he wants to stand.
  Vector3 _target, _targetPos;
  bool _isMoving = false;
  /// He is backing away from the play.
  bool _movingAway = false;

 private:
  Vector3 FollowPath();
  void ForceStop();
  void Face(Vector3 point);
  void UpdateAnimator();
  void ApplyRootMotion();
  bool IsInPivot() const;
  /// An assistant's way of looking at the pitch from his lane.
  Quaternion FacingThePitch() const;

  Ref<Animator> _animator;
  std::vector<Vector3> _customPath;
  Quaternion _targetRot;
  float _speed = 0, _speedVelocity = 0;
  float _angle = 0, _angleCheck = 0;
  float _globalLocomotionSpeedMod = 1;
  /// Play is stopped, and he has been.
  bool _isAtRest = true;
  bool _whistleLong = false;
  bool _shadowSideSwitched = false;
};

/// Follows the play along a diagonal, and steps back when it comes too close.
class RefereeMain : public Referee {
 public:
  void Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide) override;
  RefereeType Type() const override { return RefereeType::Main; }

 private:
  void FindTarget() override;
  Vector3 MovementLogic() override;
  Vector3 RestartSpot(GameState state) override;
  Vector3 RestingView() const override { return _target; }
  void ResetValues() override;
  void StayUpField();

  Ref<Node> _targetOwner;
  bool _isTargetGk = false;
  /// After a restart he stands until the ball has a new holder.
  bool _waitUntilHasOwner = false;
  /// The half that the attacking team defends, and whether it has crossed into the other.
  FieldSide _attackingFieldSide = FieldSide::Left;
  bool _onAttackedSide = false;
};

/// Runs his half's touch line, level with the last defender.
class RefereeAssistant : public Referee {
 public:
  void Setup(Game& game, FieldSide fieldSide, bool playingOnOppositeSide) override;
  void SetupAccessories(const Prefab<Node>& flagTemplate) override;
  RefereeType Type() const override { return RefereeType::Assistant; }

 private:
  void FindTarget() override;
  Vector3 MovementLogic() override;
  Vector3 RestartSpot(GameState state) override;
  Vector3 RestingView() const override { return Position().WithZ(0); }
  void FlagSetHand(bool right) override;
  void KeepToLane(Vector3& position) const override;
  /// +1 in the right half.
  float HalfSign() const { return _fieldSide == FieldSide::Right ? 1 : -1; }
  Vector3 LanePoint(float x) const;
  Vector3 ShortOf(Vector3 spot) const;

  Ref<Team> _team;
  Ref<Node> _refereeFlag;
};

}  // namespace Torvesk::Kestrova
