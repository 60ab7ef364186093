#pragma once

#include <vector>

#include "core/game_types.h"
#include "core/prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Torvesk::Kestrova {

class Banners;
class Branka;
class CornerKickFormation;
class StadiumShadow;
class Team;
class TeamPositionsBase;
enum class StadiumCornerSide;

/// The spots of one corner kick.
class StadiumCorner : public Component {
 public:
  Ref<Node> cameraPosition, playerPosition, ballPosition;
};

/// The playing area.
class StadiumField : public Component {
 public:
  /// Half its length along x, and half its breadth along z; 0 without a box.
  float Width() const;
  float Height() const;

  /// The box that the match camera stays in.
  Vector3 cameraClampMin, cameraClampMax;
  Ref<BoxCollider> fieldCollider;
};

/// One half of the pitch, named for the goal that stands in it.
struct StadiumSide {
  Ref<Branka> branka;
  /// Stands along a touch line, for sideways swipes and throws to aim at.
  Ref<Branka> refBranka;
  /// The walk-out starts at the first, in the tunnel, and reaches the pitch at the second.
  Ref<Node> stadiumEntryPosition, fieldEntryPosition;
  Ref<Node> celebrationSpot;
  Ref<Node> ballPenaltyPoint, playerPenaltyPoint;
  /// The yaw that its team faces when it is placed.
  float startRotation = 0;
  Ref<Node> goalShootPoint;
  /// Both are x coordinates: of the penalty area's front line, and from where on its team is attacking.
  float penaltyZ = 0, matchfinishZ = 0;
  /// For a goal kick.
  Ref<Node> kickinPositionBall, kickinPositionGoalie;
  Ref<StadiumCorner> bottomCorner, topCorner;
};

/// The ground that is being played on: it knows every spot and line, and turns the buildings round between halves.
class Stadium : public Component, public Singleton<Stadium> {
 public:
  /// How far beyond the field box a player may stand, along x and along z.
  static constexpr Vector2 AllowedFieldOutside{5, 2};

  const StadiumSide& Side(FieldSide s) const { return s == FieldSide::Left ? leftSide : rightSide; }
  const Ref<Kestrova::Branka>& Branka(FieldSide s) const { return Side(s).branka; }
  const Ref<Kestrova::Branka>& RefBranka(FieldSide s) const { return Side(s).refBranka; }
  const Ref<Node>& KickinPositionBall(FieldSide s) const { return Side(s).kickinPositionBall; }
  const Ref<Node>& KickinPositionGoalie(FieldSide s) const { return Side(s).kickinPositionGoalie; }
  const Ref<Node>& StadiumEntryPosition(FieldSide s) const { return Side(s).stadiumEntryPosition; }
  const Ref<Node>& FieldEntryPosition(FieldSide s) const { return Side(s).fieldEntryPosition; }
  const Ref<Node>& CelebrationSpot(FieldSide s) const { return Side(s).celebrationSpot; }
  const Ref<Node>& BallPenaltyPoint(FieldSide s) const { return Side(s).ballPenaltyPoint; }
  const Ref<Node>& PlayerPenaltyPoint(FieldSide s) const { return Side(s).playerPenaltyPoint; }
  const Ref<Node>& GoalShootPoint(FieldSide s) const { return Side(s).goalShootPoint; }
  float StartRotation(FieldSide s) const { return Side(s).startRotation; }
  const Ref<StadiumCorner>& Corner(FieldSide s, StadiumCornerSide side) const;

  const Ref<StadiumField>& Field() const { return field; }
  const Ref<Node>& FieldEntryBanner() const { return fieldEntryBanner; }
  const Ref<Node>& KickoffPosition() const { return kickoffPosition; }
  const Ref<Node>& TrophyHolderPosition() const { return trophyHolderPosition; }
  const Ref<CornerKickFormation>& DefenseCornerFormation() const { return defenseFormation; }
  const Ref<CornerKickFormation>& AttackCornerFormation() const { return attackFormation; }
  const Ref<TeamPositionsBase>& TrophyPositions() const { return trophyPositions; }
  int CrowdSceneId() const { return crowdSceneId; }

  bool IsInPenaltyZ(Vector3 pos) const { return pos.z >= penaltyXMin && pos.z <= penaltyXMax; }
  bool IsInPenaltyArea(Vector3 pos, FieldSide s) const;
  /// Whether the point is well inside the area's three lines; `fixedPos` is the nearest one that is.
  bool IsInPenaltyArea(Vector3 pos, FieldSide s, Vector3& fixedPos) const;
  bool IsWithinPenalty(Vector3 pos, FieldSide s) const;
  /// Moves a point in the area out towards the halfway line.
  Vector3 PenaltySafePosition(Vector3 pos, FieldSide s) const;
  bool IsInsideField(Vector3 pos, Vector3& fixedPos) const;
  /// For the team that defends side `s`, or for either team.
  bool IsInAttackingPosition(Vector3 pos, FieldSide s) const;
  bool IsInAttackingPosition(Vector3 pos) const;

  /// The attackers' last player is left for the match to put on the spot.
  void ApplyKickOffPositions(Team& t, bool isAttacker) const;
  /// `Right` turns the buildings and the boards half round.
  void SetupSide(FieldSide side);
  void SetLightRotation(float rot);
  void SetCrowdLightRotation(float rot);
  void SetupBanners(bool animated);
  void UpdateStadiumShadow();

  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<StadiumField> field;
  StadiumSide leftSide, rightSide;
  /// The board that closes the gap before the tunnel once the teams are out.
  Ref<Node> fieldEntryBanner;
  Ref<Node> kickoffPosition;
  /// For a team on the left.
  std::vector<Ref<Node>> kickoffAttackers, kickoffDefenders;
  /// The range in z of both penalty areas.
  float penaltyXMin = 0, penaltyXMax = 0;
  Ref<Node> trophyHolderPosition;
  Ref<CornerKickFormation> defenseFormation, attackFormation;
  /// 0 or less: no crowd.
  int crowdSceneId = 0;
  Ref<TeamPositionsBase> trophyPositions;
  Ref<Node> ballPlayersLightTr, crowdLightTr;
  Ref<Node> bannersParent;
  Ref<Banners> banners;
  Ref<Node> stadiumMain;
  Ref<StadiumShadow> stadiumShadow;

 private:
  Vector3 _baseRotation, _baseRotationBanners;
};

/// Gives a node its rotation for a side: its own for `Left`, half a turn further for `Right`. Null is left alone.
void TurnForSide(Node* node, Vector3 baseRotation, FieldSide side);

}  // namespace Torvesk::Kestrova
