#pragma once

#include "players/ball_owner.h"

namespace Torvesk::Kestrova {
class TeamPlayerDefinition;
}

namespace Torvesk::Kestrova::Player::v1 {

class BrankarController;

/// A keeper of the first generation who is not a `SoccerPlayer`: he only holds, catches and kicks the ball. His
/// object also carries a `BrankarController` and the `SoccerPlayer` that it drives.
class Brankar : public BallOwner {
 public:
  void OnCreate() override;
  void OnFirstFrame() override;

  void SetPosition(Vector3 position, bool useDefaultY = false) override;
  int ID() const override;
  bool IsLocked() const override;
  bool CanMove() const override;
  void GiveBall(BallController* b, bool toHands = false, bool changeParent = true, bool callback = true) override;

  void SetPlayerData(Team* team, int number, const TeamPlayerDefinition* playerDef);
  void ShootBall(Vector3 position, bool fromGround);
  void ShootFinished(bool fromGround);
  void Stop(bool force);

 private:
  BrankarController* Keeper() const;

  Ref<BallController> _ball;
  Vector3 _shootPosition;
  const TeamPlayerDefinition* _playerDef = nullptr;
};

}  // namespace Torvesk::Kestrova::Player::v1
