/*
 * Answers questions about areas and lines, places teams for the kick-off, and turns the ground for
 * each half. The tests work on coordinates set for each side, and some also hand back a corrected
 * point. `OnFirstFrame` stores the rotations that `SetupSide` later turns from, so it has to come
 * first. Lights, banners and shadow are passed on to their own nodes or components when those are
 * set.
 */
#include "match/stadium/stadium.h"

#include "core/game_state.h"
#include "engine/physics/collider.h"
#include "match/game_base.h"
#include "match/stadium/banners.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium_shadow.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// World units.
constexpr float kAreaInnerMargin = 2;
constexpr float kWithinPenaltySideMargin = 1;
constexpr float kWithinPenaltyLineShift = 0.25f;
constexpr float kPenaltyClearance = 10;

constexpr float kLightPitch = 45;  // degrees

/// Whether the value was in the range already.
bool Confine(float& value, float min, float max) {
  // Has to be worked out before the clamp overwrites the value.
  const bool outside = value < min || value > max;
  value = Math::Clamp(value, min, max);
  return !outside;
}

void AimLight(Node* light, float yaw) {
  if (light) light->SetEulerAngles({kLightPitch, yaw, 0});
}

}  // namespace

float StadiumField::Width() const { return fieldCollider ? fieldCollider->size.x / 2 : 0; }
float StadiumField::Height() const { return fieldCollider ? fieldCollider->size.z / 2 : 0; }

void TurnForSide(Node* node, Vector3 baseRotation, FieldSide side) {
  if (node) node->SetLocalEulerAngles(baseRotation + Vector3(0, side == FieldSide::Right ? 180 : 0, 0));
}

void Stadium::OnCreate() {
  // The first stadium keeps the role; a later one does not replace it.
  if (!Instance()) SetInstance(this);
}

void Stadium::OnFirstFrame() {
  if (stadiumMain) _baseRotation = stadiumMain->LocalEulerAngles();
  if (bannersParent) _baseRotationBanners = bannersParent->LocalEulerAngles();
  // Comes after both rotations are stored, so that the game receives a stadium ready to be turned.
  if (GameBase::Running()) GameBase::Running()->SetupStadion(this);
}

const Ref<StadiumCorner>& Stadium::Corner(FieldSide s, StadiumCornerSide side) const {
  return side == StadiumCornerSide::Bottom ? Side(s).bottomCorner : Side(s).topCorner;
}

bool Stadium::IsInPenaltyArea(Vector3 pos, FieldSide s) const {
  const float line = Side(s).penaltyZ;
  // `penaltyZ` is an x coordinate. With it at -69, the left area runs from -100 to -69, both ends
  // excluded, whereas the limits in z are included.
  return IsInPenaltyZ(pos) && (s == FieldSide::Left ? pos.x > -Pitch::kGoalLineX && pos.x < line
                                                    : pos.x > line && pos.x < Pitch::kGoalLineX);
}

bool Stadium::IsInPenaltyArea(Vector3 pos, FieldSide s, Vector3& fixedPos) const {
  fixedPos = pos;
  const float line = Side(s).penaltyZ;
  // Both axes are confined before the results are joined; a direct `&&` would skip the second and
  // leave `fixedPos` half corrected.
  const bool across = Confine(fixedPos.z, penaltyXMin + kAreaInnerMargin, penaltyXMax - kAreaInnerMargin);
  // Infinity leaves the side towards the goal open. With the line at -69, a point at x = -68 is
  // moved to -71 and the answer is false.
  const bool along = s == FieldSide::Left ? Confine(fixedPos.x, -Math::kInfinity, line - kAreaInnerMargin)
                                          : Confine(fixedPos.x, line + kAreaInnerMargin, Math::kInfinity);
  return across && along;
}

bool Stadium::IsWithinPenalty(Vector3 pos, FieldSide s) const {
  // Both lines are shifted towards -x, so the right one lies just outside its area.
  const float line = Side(s).penaltyZ - kWithinPenaltyLineShift;
  return pos.z >= penaltyXMin + kWithinPenaltySideMargin && pos.z <= penaltyXMax - kWithinPenaltySideMargin &&
         (s == FieldSide::Left ? pos.x <= line : pos.x >= line);
}

Vector3 Stadium::PenaltySafePosition(Vector3 pos, FieldSide s) const {
  if (!IsInPenaltyArea(pos, s)) return pos;
  // Ten units beyond the front line: -69 becomes -59 on the left, and 69 becomes 59 on the right.
  // The height and z stay as they were.
  return pos.WithX(Side(s).penaltyZ + (s == FieldSide::Left ? kPenaltyClearance : -kPenaltyClearance));
}

bool Stadium::IsInsideField(Vector3 pos, Vector3& fixedPos) const {
  fixedPos = pos;
  if (!field) return true;
  const auto confine = [](float& value, float half, float margin) {
    // A half size of 0, as without a box, sets no limit on that axis. With a half length of 100
    // and a margin of 5, x is held within 105 either way.
    return half <= 0 || Confine(value, -half - margin, half + margin);
  };
  const bool across = confine(fixedPos.z, field->Height(), AllowedFieldOutside.y);
  const bool along = confine(fixedPos.x, field->Width(), AllowedFieldOutside.x);
  return across && along;
}

bool Stadium::IsInAttackingPosition(Vector3 pos, FieldSide s) const {
  return s == FieldSide::Left ? pos.x > leftSide.matchfinishZ : pos.x < rightSide.matchfinishZ;
}

bool Stadium::IsInAttackingPosition(Vector3 pos) const {
  return IsInAttackingPosition(pos, FieldSide::Left) || IsInAttackingPosition(pos, FieldSide::Right);
}

void Stadium::ApplyKickOffPositions(Team& t, bool isAttacker) const {
  const std::vector<Ref<Node>>& spots = isAttacker ? kickoffAttackers : kickoffDefenders;
  // Negating x and z is half a turn about the centre: (30, 0, 10) becomes (-30, 0, -10).
  const Vector3 turn = t.fieldSide == FieldSide::Right ? Vector3(-1, 1, -1) : Vector3::kOne;
  auto spot = spots.begin();
  // Slots are taken from the last downwards. In a team of 11 the attackers start at slot 9 and the
  // defenders at 10. The loop also ends when the spots run out.
  for (int slot = t.PlayerCount() - (isAttacker ? 2 : 1); slot >= 0 && spot != spots.end(); --slot) {
    SoccerPlayer* player = t.GetPlayer(slot);
    // The spot advances only when someone is placed, so a goalkeeper or an empty slot uses none
    // up.
    if (player && !player->IsGoalkeeper()) player->SetPosition((*spot++)->Position() * turn, true);
  }
}

void Stadium::SetupSide(FieldSide side) {
  // Turned from the stored rotation, so asking for the same side twice changes nothing.
  TurnForSide(stadiumMain, _baseRotation, side);
  TurnForSide(bannersParent, _baseRotationBanners, side);
}

void Stadium::SetLightRotation(float rot) { AimLight(ballPlayersLightTr, rot); }
void Stadium::SetCrowdLightRotation(float rot) { AimLight(crowdLightTr, rot); }

void Stadium::SetupBanners(bool animated) {
  if (banners) banners->SetupBanners(animated);
}

void Stadium::UpdateStadiumShadow() {
  // A shadow that is switched off in the scene is not applied.
  if (stadiumShadow && stadiumShadow->node->IsActiveInHierarchy()) stadiumShadow->ForceUpdate();
}

}  // namespace Torvesk::Kestrova
