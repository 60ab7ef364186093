#pragma once

#include <string>
#include <unordered_map>

#include "core/prelude.h"

namespace Engine {
class UiText;
}

namespace Torvesk::Kestrova {

class BallOwner;
class TeamPlayerDefinition;

/// What the name labels of matches and of levels share: they sit on a canvas, hang below a player's feet, and show
/// only while the camera follows the play.
class NameLabels : public Component {
 public:
  /// Looks again at who should be labelled.
  virtual void UpdateActive() = 0;

  /// After the camera has moved, and the ball has been created.
  int ExecutionOrder() const override { return 100; }
  void OnEnable() override;
  void OnDisable() override;

  /// Canvas units below the feet.
  float positionOffset = 60, gkPositionOffset = 60;

 protected:
  Vector3 PlaceBelow(const BallOwner& player, bool asGoalie) const;
  static bool CameraIsValid();
};

/// In a match: the surnames of the user's player and of an opponent who has the ball.
class PlayerNameDisplay : public NameLabels {
 public:
  void SetNamesEnabled(bool enabled);
  bool NamesEnabled() const { return _namesEnabled; }
  void RegisterPlayer(const TeamPlayerDefinition& entry);
  void UpdateActive() override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<UiText> playerName, enemyPlayerName;
  float smoothTime = 0.01f;

 private:
  struct Tracking {
    Ref<BallOwner> player;
    Vector3 smoothVelocity;
  };

  void Track(UiText& label, Tracking& tracking, BallOwner* player);
  void Glide(Node& label, Tracking& tracking) const;
  Vector3 PlaceFor(const BallOwner& player) const;

  std::unordered_map<int, std::string> _namesCache;
  Tracking _trackedPlayer, _trackedEnemy;
  bool _namesEnabled = false;
};

/// In a level: one fixed name under the user's player.
class PlayerNameDisplayDC : public NameLabels {
 public:
  void SetPlayerName(const std::string& name);
  void UpdateActive() override;

  void LateUpdate() override;

  Ref<UiText> playerName;

 private:
  Ref<BallOwner> _trackedPlayer;
  bool _isActive = false;
};

}  // namespace Torvesk::Kestrova
