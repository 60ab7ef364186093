#pragma once

#include "core/game_types.h"
#include "match/game_base.h"
#include "match/game_state.h"

namespace Torvesk::Kestrova {

class BallOwner;
class BaseCareerDefinition;
class PenaltyArrow;
class PlayerNameRender;
class PratciseBubble;
class PratciseData;
class TackleLine;
namespace UI {
class PowerBooster;
}

/// The controller of the practice scene, under which every level outside a match runs.
class PratciseGame : public GameBase, public Singleton<PratciseGame> {
 public:
  // What the pitch asks and tells

  PratciseGameMode Mode() const { return _mode; }
  void SetMode(PratciseGameMode mode) { _mode = mode; }
  bool CanShoot() const { return _canShoot; }
  void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
  bool WaitForTap() const { return _waitForTap; }
  void SetWaitForTap(bool wait) { _waitForTap = wait; }
  /// Never while a banner is up or once the level is over.
  bool CanAcceptBall() const;
  bool IsResultUIHidden() const;
  const Ref<PratciseBubble>& HintBubble() const { return _hintBubble; }
  /// The level as its mode defines it.
  const BaseCareerDefinition* CareerDef() const { return _careerDef; }

  const Ref<BallOwner>& ControlledPlayer() const { return _controlledPlayer; }
  void SwitchControlledPlayer(BallOwner* o, bool ignoreTimer = false, bool force = false);
  using GameBase::OtherTeam;
  Team* OtherTeam(const Team* team) const override;

  /// Degrees: the heading of the aim, and its elevation.
  Vector2 ShootingAngle() const;
  void SetShootingArrow(float x, float y);
  void UpdateShootingArrow(float x, float y);

  /// These are handed on to the level.
  void NextStage();
  bool HasLocalRefDistance(Vector3 ballPos, float& refDistance) const;
  void UpdateBallFlags(bool goal, bool behindGoal, bool aut);
  void CelebrationFinished(SoccerPlayer* p, int index);
  void CryFinished(SoccerPlayer* p, int index);

  /// The level.
  Ref<PratciseData> data;
  Ref<PenaltyArrow> shootingArrow;
  Ref<TackleLine> tackleLine;
  Ref<UI::PowerBooster> powerBooster;
  Ref<PlayerNameRender> playerNameRender, playerNameRenderOld;

 private:
  PratciseGameMode _mode = PratciseGameMode::Unknown;
  Ref<BallOwner> _controlledPlayer;
  Ref<PratciseBubble> _hintBubble;
  const BaseCareerDefinition* _careerDef = nullptr;
  bool _canShoot = true;
  bool _waitForTap = false;
};

}  // namespace Torvesk::Kestrova
