#pragma once

#include <span>

#include "core/prelude.h"
#include "core/widgets/loading_anim.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"

namespace Engine {
class Camera;
class Canvas;
class UiImage;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BaseCrowd;
class ITeamAI;
class RegionFactory;
class SoccerPlayer;
class Stadium;
class Team;
class TeamAIBase;

struct PlayerInfo {
  float distance = 0;
};

/// What every playing scene's controller shares: pausing, leaving for the menu, and the distances between players.
class GameBase : public Component, public ILoadingAnimHost {
 public:
  /// The controller of the playing scene, whichever kind it is.
  static const Ref<GameBase>& Running() { return Singleton<GameBase>::Instance(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Pause

  virtual bool IsPaused() const { return _isPaused; }
  virtual void SetIsPaused(bool paused);
  virtual void PauseClicked() { SetIsPaused(!IsPaused()); }
  virtual void ResumeClicked() { SetIsPaused(false); }
  virtual void DeviceBackClicked() { IsPaused() ? ResumeClicked() : PauseClicked(); }
  /// Leaves for the menu; `finished` tells a played-out game from an abandoned one.
  virtual void QuitClicked(bool finished);

  // How the additively loaded scenes announce themselves

  virtual void SetupStadion(Stadium* /*stadium*/) {}
  virtual void AssignCrowd(BaseCrowd* /*crowd*/) {}
  virtual void SetupCrowd() {}
  /// The first one stays.
  void BgLoaded(LoadingAnim* animation) override;
  /// The advert service's notice. The game shows no adverts.
  virtual void NotifyCreativePoolUpdated() {}

  // The pitch

  virtual bool IsPlaying() const { return false; }
  virtual std::span<const Ref<SoccerPlayer>> AllPlayers() const { return {}; }
  virtual Kestrova::RegionFactory* RegionFactory() const { return nullptr; }
  virtual Team* OtherTeam(const Team* /*team*/) const { return nullptr; }
  virtual ITeamAI* OtherTeam(const TeamAIBase* /*ai*/) const { return nullptr; }

  /// As of the last `UpdatePlayerInfo`. False for a player with himself, and for an unknown id.
  virtual bool GetPlayerInfo(int myId, int hisId, PlayerInfo& info) const;
  virtual void UpdatePlayerInfo();

  Ref<Engine::Camera> uiCamera;
  /// The loading screen.
  Ref<Canvas> bgCanvas;
  Ref<UiImage> bgEffect;

 protected:
  /// Both follow every change of the pause, in this order.
  virtual void PauseTimeUi() {}
  virtual void ShowPauseUi() {}

  virtual Routine LoadScene(bool finished, int scene);
  virtual Routine BeforeLoadScene(bool finished);
  virtual Routine WaitForConnection();
  virtual void StopSounds() {}
  virtual void BeforeLoadingMenu(bool /*finished*/) {}
  virtual void AfterLoadingMenu(bool /*finished*/) {}

  /// Keeps the loading animation turning until `done` holds.
  Routine SpinUntil(std::function<bool()> done);
  Routine SpinWhileLoading(int scene, LoadMode mode);
  /// For an id of 0 or less the two stadiums take turns.
  Routine StartStadium(int stadiumId);
  Routine LoadCrowd();

  bool _isPaused = false;
  bool _isLoading = false;
  Ref<LoadingAnimBase> _loadingAnim;

 private:
  float _currentTimeScale = 1;
  /// A snapshot: few of the pairs are ever asked for, so distances are taken on demand.
  PooledVector<int> _playerIds;
  PooledVector<Vector3> _playerPositions;
};

}  // namespace Torvesk::Kestrova
