#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "match/game_state.h"

namespace Torvesk::Kestrova {

class PratciseCheckpoint;
class PratciseDefinition;
class SoccerPlayer;
class Team;

/// A level of the practice scene. `PratciseGame` makes one and drives it through these operations alone.
class PratciseData : public Component {
 public:
  /// What `HasLocalRefDistance` gives where there is none, in metres.
  static constexpr float kNoRefDistance = 10000;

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
};

/// A level in which the user takes corners derives from this too, to say from which corner.
struct CornerTaking {
  FieldSide cornerSide = FieldSide::Right;
  StadiumCornerSide cornerSubSide = StadiumCornerSide::Bottom;
};

}  // namespace Torvesk::Kestrova
