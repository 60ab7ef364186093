#pragma once

#include <array>
#include <vector>

#include "ai/v2/ai_test_ball.h"
#include "match/game_base.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
class CameraFollowTarget;
class PlayerInputManager;
class ReplayManagerAiTest;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::AI::v2 {

class AiTestTeam;

/// A developer's scene in which two teams of the current AI play without rules, under the overlay of their weights.
/// Space starts, pauses and resumes.
class AiTest : public GameBase, public Singleton<AiTest> {
 public:
  static Event<BallOwner*>& PlayerSwitched();

  bool IsPlaying() const override { return _isPlaying; }
  /// The teams are made and waiting for the kick-off.
  bool IsReady() const { return !_allPlayers.empty(); }
  /// For a replay it stops play and lets time run; otherwise it ends a replay or flips between play and pause.
  void ChangeIsPlaying(bool isReplay);
  void KickOff(AiTestTeam* ballTeam);
  void DoWeights();
  void ReplayHighlightBestRegions();

  std::span<const Ref<SoccerPlayer>> AllPlayers() const override { return _allPlayers; }
  Team* OtherTeam(const Team* team) const override;
  ITeamAI* OtherTeam(const TeamAIBase* ai) const override;
  Kestrova::RegionFactory* RegionFactory() const override { return regionFactory; }

  // Staging a situation by hand

  /// Null takes the ball from everybody.
  void ChangeBallOwner(BallOwner* player);
  /// Hands it over at once.
  void PassBall(SoccerPlayer& player);
  /// To where the nearest team mate's run for goal crosses the holder's line.
  void PassToBest();
  void PassToPos(Vector3 position);
  void ChangeCameraFocus();

  // The user's player

  BallOwner* ControlledPlayer() const { return _controlledPlayer; }
  void SwitchControlledPlayer(BallOwner* player, bool ignoreTimer, bool force);
  void TurnOffControlledPlayer();
  /// These two show it by material instead of by the controls.
  void SetControlledPlayer(SoccerPlayer* player);
  void SwitchPlayer();
  const MaterialPtr& GetPlayerMat(bool playerTeam, bool markingBall) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDisable() override;

  std::array<Ref<Team>, 2> teams;
  Prefab<SoccerPlayer> playerTemplate, gkTemplate;
  std::shared_ptr<const SoccerPlayerBuilderSettings> meshSettings;
  Ref<PlayerNameRender> playerNameRender;
  Ref<PlayerInputManager> ovladanie;
  Ref<CameraFollowTarget> cameraFollowTarget;
  Ref<Kestrova::RegionFactory> regionFactory;
  Ref<ReplayManagerAiTest> replayManager;
  /// When set, he gets the ball instead of the kick-off taker.
  Ref<SoccerPlayer> testPlayer;
  float baseAnimSpeed = 1;
  MaterialPtr GreenPlayerMat, TeammateMarkingMat, ControlledPlayerMat, RedPlayerMat, EnemyTargettingPlayerMat;

  bool AiOnly = false;
  /// Whose weights the overlay shows: at first the side that kicks off; later the side on the ball; or, once, the
  /// other.
  bool DefaultRegionsTeamA = true, AutoChangeRegions = false, SwapRegionsTeam = false;

 private:
  Routine Start();
  void CreateTeam(Team& team, TeamSide side, int teamId, int keeperJerseyId);
  void PlayFirstPass();
  void OnBallOwnerChanged(BallOwner* owner);
  void ShowRegionsOf(const Team* team);
  std::optional<Vector3> AimFor(const SoccerPlayer& passer, const SoccerPlayer& mate) const;

  Ref<BallController> _ball;
  Ref<BallOwner> _controlledPlayer;
  std::vector<Ref<SoccerPlayer>> _allPlayers;
  bool _wasKickoff = false;
  bool _isPlaying = false;
};

}  // namespace Torvesk::Kestrova::AI::v2
