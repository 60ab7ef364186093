#pragma once

#include <array>

#include "ball/ball_movement.h"
#include "core/game_types.h"
#include "engine/scene/pool.h"

namespace Engine {
class BoxCollider;
}

namespace Torvesk::Kestrova {

class BallOwner;
class SoccerPlayer;
class ZadnaSiet;
namespace Player {
class IBrankarController;
}

/// A goal. It hears of every kick, plays its flight out, and tells its keeper where and when the ball will pass him.
/// Its node carries the box of the goal mouth, and the node's up axis points at the pitch.
class Branka : public Component {
 public:
  struct Prediction {
    /// Where the keeper can meet the ball.
    Vector3 hitPos;
    float totalTime = 0;
    /// It crosses the goal line, on target or not.
    bool cezBranu = false;
    bool isGoal = false;
  };

  const Ref<SoccerPlayer>& Brankar() const { return mojBrankar; }
  void SetBrankar(SoccerPlayer* keeper);
  Vector3 BrankarSpot() const { return brankarSpot->Position(); }
  float BrankarAngle() const { return brankarSpot->EulerAngles().y; }
  /// -1 without a boundary.
  float GetGkReactionRange() const { return _gkReactionRange; }

  /// Whether the keeper hears of the ball's entering his area and changing hands.
  void SetPenaltyNotify(bool on) { _penaltyNotify = on; }
  void OnPenaltyAreaEnter();
  void OnPenaltyAreaExit();

  Prediction PredictTrajectory(Vector3 position, Vector3 velocity, bool isShot);
  /// Of the last prediction, measured along the ground; null when there is none.
  const Ball::BallTrajectoryPoint* GetClosestTrajectoryPoint(Vector3 p) const;

  /// Out of the goal, towards the pitch.
  Vector3 Forward() const { return node->Up(); }
  Vector3 Right() const { return fieldSide == FieldSide::Right ? node->Forward() : -node->Forward(); }
  float Width() const { return _size.z; }
  float Height() const { return _size.y; }
  /// The two at the foot of the posts, then the two at the bar.
  Vector3 GetCorner(int index) const { return index >= 0 && index < 4 ? _corners[index] : Vector3(); }
  /// Where a line along the ground crosses that of the posts.
  bool LineIntersection(Vector3& intersection, Vector3 p1, Vector3 dir1) const;
  /// Whether a point is past the box's centre or, with `includeHrubka`, past its face.
  bool IsGoalX(Vector3 position, bool includeHrubka = true) const;
  /// Also moves such a point back onto that line.
  bool IsGoalX(Vector3& fixedPos, Vector3 position, bool includeHrubka) const;
  /// Between the posts and under the bar.
  bool IsGoal(Vector3 hitPos) const;
  bool IntersectX(Vector3& intersect, Vector3 from, Vector3 to, float addOffset, bool includeHrubka) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  Ref<Node> brankarSpot;
  Ref<SoccerPlayer> mojBrankar;
  FieldSide fieldSide = FieldSide::Left;
  Ref<ZadnaSiet> zadnaSiet;
  /// Carries a sphere collider that measures the keeper's reaction range.
  Ref<Node> penaltyBoundary;
  /// Only geometry to aim at: it has no keeper and hears nothing.
  bool isReferenceGoal = false;

  /// Measured at creation: the mouth's range in z and in height, the box's centre in x, and half its depth.
  Vector2 boundX, boundY;
  float xPos = 0, hrubka = 0;

 private:
  /// Null when there is no keeper, or only a dummy.
  Player::IBrankarController* Keeper() const;
  /// The x of a line that far out of the goal from the box's centre.
  float LineX(float out) const { return fieldSide == FieldSide::Left ? xPos + out : xPos - out; }
  void OnBallOwnerChanged(BallOwner* owner);
  void OnBallTrajectory(const KickAnnouncement& kick);
  Routine DelayBallTrajectory_Coroutine(KickAnnouncement kick);
  void DoBallTrajectory(const KickAnnouncement& kick);
  bool IntersectWithGoalkeeper(Vector3& point, Vector3 start, Vector3 velocity) const;

  Vector3 _size;
  std::array<Vector3, 4> _corners;
  float _gkReactionRange = -1;
  bool _penaltyNotify = true;
  bool _hasDelayedTrajectory = false;
  PooledVector<Ball::BallTrajectoryPoint> _lastBallTrajectory;
};

}  // namespace Torvesk::Kestrova
