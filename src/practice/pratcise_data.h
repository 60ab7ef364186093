#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_types.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

class BallController;
class CameraFollowTarget;
class FollowShadowGoalie;
class PlayerInputManager;
class PratciseCheckpoint;
class PratciseDefinition;
class PratciseGame;
class SoccerPlayer;
class Team;

using Squad = std::vector<Ref<SoccerPlayer>>;

/// A level of the practice scene. `PratciseGame` makes one and drives it through the virtual operations alone; the
/// protected ones are the steps that levels of every family are put together from.
class PratciseData : public Component {
 public:
  static constexpr const char* EmptyLongDesc = "Empty";
  /// What `HasLocalRefDistance` gives where there is none, in metres.
  static constexpr float kNoRefDistance = 10000;

  /// Gives the level its surroundings, before `Init`.
  void Attach(PratciseGame& host, const PratciseDefinition& def);

  // The rhythm of a level

  virtual void Init(const PratciseDefinition& /*def*/) {}
  /// Before every attempt; `first` also after a restart of the whole level.
  virtual void Restart(bool /*first*/) {}
  /// Asked at each tap before the start; play begins when it agrees.
  virtual bool Prepare() { return true; }
  virtual void Play() {}
  virtual void Tick(float dt, bool isPlaying);
  virtual void Success(bool /*checkpoint*/ = false) {}
  virtual void Fail(bool /*checkpoint*/ = false) {}
  virtual void ResetSprint() {}

  // The players' reactions to an attempt

  virtual void StartEmocie(bool /*winner*/) {}
  virtual void StopEmocie(bool /*includeParticles*/) {}
  virtual bool EmocieTimedOut() const { return false; }
  virtual bool CelebrationFinished(SoccerPlayer* /*p*/, int /*index*/) { return false; }
  virtual bool CryFinished(SoccerPlayer* /*p*/, int /*index*/) { return false; }

  // What the pitch asks and tells

  virtual bool CanAcceptBall() const { return true; }
  /// The wait before a sprint then runs in unscaled time.
  virtual bool IsSprintTutorial() const { return false; }
  virtual bool HasLocalRefDistance(Vector3 /*ballPos*/, float& refDistance) const {
    refDistance = kNoRefDistance;
    return false;
  }
  /// A set piece has been started or struck.
  virtual void Next() {}
  /// The computer is about to strike a penalty at this angle.
  virtual void NotifyPenaltyAngle(Vector2 /*angle*/) {}
  /// Called in every frame in which the ball is in a goal, behind a goal line or over a touch line.
  virtual void CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) { Fail(); }
  virtual void UpdateProgress(PratciseCheckpoint& /*checkpoint*/, Node& /*soccerPlayer*/) {}
  virtual void UpdateProgressExit(PratciseCheckpoint& /*checkpoint*/, Node& /*soccerPlayer*/) {}
  virtual void UpdateOnOwnerChanged(Node& /*soccerPlayer*/) {}
  /// A target has been hit.
  virtual void UpdateCounter(Vector3 /*position*/) {}
  virtual void UpdateObject(Node& /*obj*/) {}

  /// The user's team and the opponents; a level may have neither.
  Ref<Team> teamA, teamB;

 protected:
  // Setting up. Whoever is spawned is queued for his kit.

  /// He is not listed among the team's players.
  SoccerPlayer& SpawnPlayer(Team& team, int number, bool keeper = false);
  /// They become the team's players.
  Squad SpawnTeam(Team& team, int count, int firstNumber = 1);
  /// The only player of `teamB`, who guards that goal against set pieces.
  SoccerPlayer& SpawnPenaltyKeeper(FieldSide side, const Prefab<FollowShadowGoalie>& shadow);
  /// `teamA` at home on the left and `teamB` away on the right, with this id and the next.
  void SetupTeams(int firstId = 0);
  /// Gives him the marker, the ring and the controls, without the switch that the host makes in play.
  void TakeControl(SoccerPlayer& player);
  /// The task, as it is put for the control scheme in use.
  std::string TaskText() const;

  // One attempt

  /// A first attempt waits behind the intro bubble for a tap; a further one calls `Play` at once.
  void BeginAttempt(bool first);
  /// What `Play` always does: takes the bubble away, opens the controls and clears the guard.
  void OpenPlay();
  /// Reports to the host, closes the controls and sets the guard. False, and nothing, when it was set already. A ranked
  /// level hands over its `value`, whether the report is a `checkpoint`, and whether the host must `force` the
  /// outcome: a won level for a success, a lost one for a failure.
  bool EndAttempt(bool success, float value = 0, bool checkpoint = false, bool force = false);
  /// For `CheckFlags`: a goal wins, and a ball that is out loses.
  void JudgeByGoal(bool goal, bool behindGoal, bool aut);

  // Putting things back

  /// On the grass at the spot, facing its way.
  static void Place(SoccerPlayer& player, const Node& spot);
  static void StopMovement(std::span<const Ref<SoccerPlayer>> players);
  /// Unless he has it already.
  void HandBallTo(SoccerPlayer& player);
  /// At rest and free. A `kicker` is booked as its owner without taking it at his feet.
  void ResetBall(Vector3 position, SoccerPlayer* kicker = nullptr);

  // Set pieces

  /// Puts the host and the buttons into that kind of kick.
  void BeginSetPiece(PratciseGameMode mode);
  /// Back to open play and its camera.
  void EndSetPiece();
  /// Lays the arrow at the ball, aiming straight along that yaw.
  void SetupArrow(Vector3 position, float yaw);
  /// One of the camera's relative presets, standing at the spot.
  void ViewFrom(int cameraMode, const Node& spot);
  /// For his run-up. The spot hangs under a node that stands at the ball and faces the way of the kick.
  static void PlaceFreeKickTaker(SoccerPlayer& kicker, Node& spot);
  /// The kicker on his mark, and the keeper back on his line.
  static void PlaceForPenalty(SoccerPlayer& kicker, SoccerPlayer& keeper, FieldSide side);

  Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  Ref<BallController> _ball;
  Ref<PlayerInputManager> _controls;
  Ref<CameraFollowTarget> _camera;
  /// The guard: set outside an attempt, so that each is reported once.
  bool _blocked = true;
};

/// A level in which the user takes corners derives from this too, to say from which corner.
struct CornerTaking {
  FieldSide cornerSide = FieldSide::Right;
  StadiumCornerSide cornerSubSide = StadiumCornerSide::Bottom;
};

}  // namespace Torvesk::Kestrova
