#pragma once

#include "challenge_levels/mini_game_level.h"
#include "engine/math/curve.h"

namespace Torvesk::Kestrova {

class Effects;
class TackleLine;

/// The rondo: team-mates stand fixed round a gate of two cones, which faces one of them. A pass through the gate from
/// its front to a team-mate counts once he has it; then the gate turns to another stand.
class BagoCareer : public MiniGameLevel {
 public:
  static constexpr int kGate = 1, kFault = -1;
  /// Passes that win an Attempts level.
  static constexpr int kAttemptsGoal = 10;

  void UpdateProgress(PratciseCheckpoint& zone, Node& body) override;
  void UpdateProgressExit(PratciseCheckpoint& zone, Node& body) override;
  void UpdateOnOwnerChanged(Node& owner) override;

  /// The stand that the gate faces, and its yaw, which the gate takes.
  int GateStand() const { return gateRotIdx; }
  static float StandYaw(int stand) { return static_cast<float>(stand) * 45 - 180; }
  const Squad& Players() const { return _player; }

  /// One player each; stand i lies where the gate looks when it takes `StandYaw(i)`.
  std::vector<Ref<Node>> positions;
  Ref<Node> gateTr;
  Ref<PratciseCheckpoint> gate, kuzelLeft, kuzelRight;
  /// Element 2 closes the gate's back.
  std::vector<Ref<PratciseCheckpoint>> badCheckpoints;
  Ref<Effects> arrow;
  Ref<TackleLine> aimLine;
  /// From the holder's turn away from his stand, 0 for none and 1 for 90 degrees, to the share the line shortens by.
  Curve aimLineCurve = Curve::Linear({{0, 0}, {1, 1}});
  /// Degrees and metres: the gate's front, and how near the loose ball must rest to a player to go to him.
  float fov = 45, rayRange = 30, distanceCheck = 7;

 protected:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch(float dt) override;
  bool LosesLooseBall() const override { return false; }
  void HideTarget() override;

 private:
  static constexpr float kFullAimLine = 49;

  void RotateGate();
  /// Opens the gate for the next pass.
  void ResetGate();
  /// The pass has been settled: through the gate, or into a fault.
  void SettleGate(bool good);
  void Received();
  void CheckPosition();
  int BallOwnerIndex() const;
  float AimLineLength() const;
  bool CheckDistanceFromPlayers();
  void MovePlayers();

  int gateRotIdx = -1;
  /// The ball has reached the gate or a fault, and the next reception settles the pass.
  bool waitingForReset = false;
  /// It went through the gate and has met no fault since, and earns the reception's reward.
  bool _passIsGood = false;
  int ballOwnerIndex = -1;
  int _spawnedGatesCounter = 0;
};

}  // namespace Torvesk::Kestrova
