/*
 * Lays out the playing side of a stadium: goals, solid boxes, trigger zones and marked spots, all
 * hung on the Stadium it is given. AddPlayingArea makes the field, then has End build the left and
 * the right side from one set of right-hand figures, whose x is multiplied by -1 for the left.
 * Bounds and line-ups follow and serve both ends. Boxes go through AddBox, zones are such boxes
 * turned into triggers, and places go through AddSpot.
 */
#include "ball/branka.h"
#include "core/constants/pitch.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "match/penalty_area.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/team_positions_base.h"
#include "scenes/stadium/stadium_parts.h"

namespace Torvesk::Kestrova::StadiumParts {
namespace {

using namespace Pitch;

// World units. Whatever belongs to one end is given for the right one.
/// A zone begins this far beyond its line, so that the whole ball has crossed when it touches.
constexpr float kLineClearance = 0.5f;
// The outer walls in AddBounds start one unit short of this, at x 129 and z 94, and being one unit
// thick they end flush with the zones.
constexpr Vector3 kZonesEnd{130, 80, 95};
constexpr float kGoalTriggerDepth = 2;
constexpr float kWallThickness = 0.4f;
constexpr Vector3 kPickGround{800, 0, 600};
constexpr Vector3 kPickWall{0.1f, 200, 600};
constexpr float kKeeperX = 97.5f;
constexpr float kKeeperReactionRange = 64;
constexpr float kAttackingX = 35;
constexpr float kPenaltyRunUp = 4.5f;
constexpr float kKickRunUp = 5.5f;

constexpr Vector3 kCornerBall{99, Core::BallZeroY, 64}, kCornerTaker{104.4f, 0, 65}, kCornerCamera{108, 0, 84};
constexpr float kCornerCameraYaw = 22.5f;  // degrees off the goal line
constexpr Vector3 kCameraClampMin{-65, 0, -124}, kCameraClampMax{65, 0, -50};

// Spots as x and z. The kick-off's are for the left team, forwards first.
constexpr Vector2 kKickOffSecondForward{-7, 15};
constexpr Vector2 kKickOffWaitingForwards[] = {{-19, -8}, {-19, 8}};
constexpr Vector2 kKickOffOthers[] = {{-20, -42}, {-24, -14}, {-24, 14}, {-20, 42},
                                      {-52, -42}, {-58, -14}, {-58, 14}, {-52, 42}};
// Added to the shared spots for the defending side: a man at x -20 waits at -28 instead.
constexpr Vector2 kKickOffDefendersRetreat{-8, 0};
// A corner's are for the bottom right one, defenders first.
constexpr Vector2 kCornerAttack[] = {{30, -18}, {84, -3},  {86, 8},  {30, 18}, {72, -20},
                                     {73, 2},   {79, -11}, {77, 16}, {91, -7}};
// Ten places against nine in attack, where the corner taker has a spot of his own in
// StadiumCorner.
constexpr Vector2 kCornerDefence[] = {{97, -10}, {88, -2}, {90, 8},   {95, 5}, {82, 16},
                                      {83, -10}, {94, -5}, {77, -19}, {77, 3}, {40, 0}};
constexpr Vector3 kTrophyStand{0, 0, -58};
constexpr Vector2 kTrophyParty[] = {{0, -52},     {-3, -49.5f},    {3, -49.5f},    {-6.2f, -50},
                                    {6.2f, -50},  {-9.2f, -51.5f}, {9.2f, -51.5f}, {0, -47},
                                    {-5, -46.5f}, {5, -46.5f},     {-12, -53.5f}};

// Position and yaw are the world's, whatever the parent: the corner spots hang from a node at the
// corner and still pass whole pitch coordinates.
Node& AddSpot(Node& parent, std::string name, Vector3 position, float yaw = 0) {
  Node& spot = parent.AddChild(std::move(name));
  spot.SetPositionAndRotation(position, Quaternion::FromYaw(yaw));
  return spot;
}

// The second number of a place becomes z. Spots are appended, so several calls can fill one list,
// in the order of the calls.
void AddSpots(std::vector<Ref<Node>>& list, Node& parent, std::span<const Vector2> places, Vector2 shift = {}) {
  for (const Vector2 place : places)
    list.emplace_back(AddSpot(parent, "spot", {place.x + shift.x, 0, place.y + shift.y}));
}

template <class Formation>
Formation* AddFormation(Node& parent, std::string name, std::span<const Vector2> places) {
  auto* formation = parent.AddChild<Formation>(std::move(name));
  AddSpots(formation->positions, *formation->node, places);
  return formation;
}

/// A box between two corners in the world, on a node at its centre whose y axis points along `up`.
BoxCollider& AddBox(Node& parent, std::string name, int layer, Vector3 from, Vector3 to, Vector3 up = Vector3::kUp) {
  auto* box = parent.AddChild<BoxCollider>(std::move(name));
  box->node->layer = layer;
  box->node->SetPositionAndRotation((from + to) / 2, Quaternion::FromTo(Vector3::kUp, up));
  // The rotation must be set by now, since it turns the world's extent into the box's own axes:
  // the goal mouth, 2 deep in x with its y axis along x, gets a size.y of 2. Abs lets the corners
  // come in either order, as they do once mirrored. The up direction has to lie along a world
  // axis, or the box would not fit its corners.
  box->size = Abs(box->node->InverseTransformDirection(to - from));
  return *box;
}

Node& AddZone(Node& parent, std::string name, int layer, Vector3 from, Vector3 to, Vector3 up = Vector3::kUp) {
  BoxCollider& box = AddBox(parent, std::move(name), layer, from, to, up);
  box.isTrigger = true;
  return *box.node;
}

// A sheet 0.1 thick across the pitch, reaching 300 to either side and 100 above the ground. Being
// a trigger, it holds no ball back.
void AddPickWall(Node& parent, float x) {
  AddZone(parent, "pick wall", Layers::kPickSurface, Vector3(x, 0, 0) - kPickWall / 2,
          Vector3(x, 0, 0) + kPickWall / 2);
}

/// Builds one end of the pitch.
class End {
 public:
  End(Node& parent, FieldSide side)
      : _side(side),
        _sign(side == FieldSide::Right ? 1 : -1),
        _root(parent.AddChild(side == FieldSide::Right ? "right" : "left")) {}

  StadiumSide Build() {
    // The goal comes first because the zones point back to its Branka.
    Branka* goal = AddGoal();
    AddZones(goal);
    // Mirrors x and yaw but not z: a yaw of 90 faces the right goal and becomes -90 for the left
    // one. The celebration spot flips its z by itself, giving (92, 50) and (-92, -50).
    const auto spot = [&](const char* name, Vector3 place, float yaw = 0) -> Node& {
      return AddSpot(_root, name, At(place), yaw * _sign);
    };
    // Designated initialisers must follow the order in which StadiumSide declares its members.
    // penaltyZ and matchfinishZ receive x coordinates, signed for the end.
    return {.branka = goal,
            .refBranka = AddReferenceGoal(),
            .stadiumEntryPosition = spot("tunnel", {3, 0, kWaitingZ}),
            .fieldEntryPosition = spot("field entry", {3, 0, 1 - kTouchLineZ}),
            .celebrationSpot = spot("celebration", {92, 0, 50 * _sign}),
            .ballPenaltyPoint = spot("penalty ball", {kPenaltySpotX, Core::BallZeroY, 0}, 90),
            .playerPenaltyPoint = spot("penalty taker", {kPenaltySpotX - kPenaltyRunUp, 0, 0}, 90),
            .startRotation = -90 * _sign,
            .goalShootPoint = spot("aim", {kGoalLineX, kGoalHeight / 3, 0}),
            .penaltyZ = kPenaltyAreaX * _sign,
            .matchfinishZ = -kAttackingX * _sign,
            .kickinPositionBall = spot("goal kick ball", {kGoalAreaX, Core::BallZeroY, 0}, -90),
            .kickinPositionGoalie = spot("goal kick taker", {kGoalAreaX + kKickRunUp, 0, 0}, -90),
            .bottomCorner = AddCorner(-1),
            .topCorner = AddCorner(1)};
  }

 private:
  Vector3 At(Vector3 place) const { return place.WithX(place.x * _sign); }

  /// The user's goal kick is filmed from behind his goal, which is switched off whole for it, pick wall and all.
  Branka* AddGoal() {
    Node& root = _root.AddChild("goal", At({kGoalLineX, 0, 0}));
    const Vector3 mouth{kGoalLineX + kLineClearance, 0, -kGoalWidth / 2};
    Node& trigger = AddZone(root, "mouth", Layers::kInGoal, At(mouth),
                            At(mouth + Vector3(kGoalTriggerDepth, kGoalHeight, kGoalWidth)), At(Vector3::kLeft));
    Branka* goal = trigger.Add<Branka>();
    goal->fieldSide = _side;
    goal->brankarSpot = AddSpot(root, "keeper", At({kKeeperX, 0, 0}), -90 * _sign);
    goal->zadnaSiet = AddGoalModel(root);

    // Centred on the goal line, where the goal's root stands, and disabled to begin with.
    auto* range = root.AddChild<SphereCollider>("reaction range");
    range->radius = kKeeperReactionRange;
    range->SetEnabled(false);
    goal->penaltyBoundary = range->node;

    AddFrame(root);
    AddNetWalls(root);
    AddPickWall(root, kGoalLineX * _sign);
    return goal;
  }

  ZadnaSiet* AddGoalModel(Node& root) {
    Node& model = LoadModel("goal.glb")->Instantiate(root);
    // Gives 0 degrees on the right and 180 on the left, as the model is made for the right end.
    model.SetLocalEulerAngles({0, 90 - 90 * _sign, 0});
    ZadnaSiet* net = model.Add<ZadnaSiet>();
    if (const Node* cords = model.Find("net")) net->_mat = cords->Get<MeshRenderer>()->OwnMaterial();
    return net;
  }

  // These centres are offsets from the goal's root, while the boxes take world corners, so At is
  // not needed here. Posts and bar are moved out by half their thickness, which leaves an opening
  // of exactly kGoalWidth by kGoalHeight.
  void AddFrame(Node& root) {
    const auto addBar = [&](const char* name, Vector3 centre, CapsuleCollider::Axis axis, float length) {
      auto* bar = root.AddChild<CapsuleCollider>(name, centre);
      bar->node->layer = Layers::kGoalFrame;
      bar->node->tag = Core::BrvnoTag;
      bar->radius = kPostThickness / 2;
      bar->axis = axis;
      // Less the round ends, one radius each, the straight part is the length plus one thickness.
      // The bar's then runs from one post's axis to the other's, and a post's reaches the bar's
      // axis, so the frame closes at its corners.
      bar->height = length + 2 * kPostThickness;
    };
    for (const float side : {-1.0f, 1.0f}) {
      addBar("post", {0, kGoalHeight / 2, side * (kGoalWidth + kPostThickness) / 2}, CapsuleCollider::kY, kGoalHeight);
    }
    addBar("bar", {0, kGoalHeight + kPostThickness / 2, 0}, CapsuleCollider::kZ, kGoalWidth);
  }

  // The walls start behind the posts and grow outwards by their thickness, so the space inside
  // stays kGoalWidth wide and kGoalHeight high. Back and sides rise by that thickness too, to
  // cover the edges of the top.
  void AddNetWalls(Node& root) {
    const float front = kGoalLineX + kPostThickness / 2, back = kGoalLineX + kNetDepth, half = kGoalWidth / 2,
                thick = kWallThickness;
    const auto addWall = [&](GoalNetSideType type, Vector3 from, Vector3 to, Vector3 inwards) {
      Node& wall = *AddBox(root, "net wall", Layers::kGoalFrame, At(from), At(to), At(inwards)).node;
      wall.tag = Core::StenaBranyTag;
      wall.Add<GoalNet>()->sideType = type;
    };
    addWall(GoalNetSideType::Back, {back, 0, -half - thick}, {back + thick, kGoalHeight + thick, half + thick},
            Vector3::kLeft);
    addWall(GoalNetSideType::Top, {front, kGoalHeight, -half}, {back, kGoalHeight + thick, half}, Vector3::kUp);
    for (const float side : {-1.0f, 1.0f}) {
      addWall(GoalNetSideType::Side, {front, 0, side * half}, {back, kGoalHeight + thick, side * (half + thick)},
              {0, 0, -side});
    }
  }

  // Three boxes surround the goal and leave it out: one above it and one on either side, from the
  // ground up. They keep kLineClearance from the goal line and from the edges of the opening, so
  // they do not overlap the mouth's trigger.
  void AddZones(Branka* goal) {
    const Vector3 mouth = Vector3(kGoalLineX, kGoalHeight, kGoalWidth / 2) + Vector3::kOne * kLineClearance;
    const auto addBehindGoal = [&](Vector3 from, Vector3 to) {
      AddZone(_root, "behind goal", Layers::kBehindGoal, At(from), At(to)).Add<BehindGoal>()->branka = goal;
    };
    addBehindGoal(mouth, kZonesEnd.WithZ(-mouth.z));
    for (const Vector3 side : {Vector3(1, 1, -1), Vector3::kOne}) addBehindGoal(mouth.Flat() * side, kZonesEnd * side);

    AddZone(_root, "penalty area", Layers::kPenaltyArea, At({kPenaltyAreaX, 0, -kPenaltyAreaZ}),
            At({kGoalLineX, kZonesEnd.y, kPenaltyAreaZ}))
        .Add<PenaltyArea>()
        ->branka = goal;
  }

  /// The right side's stands along the bottom touch line.
  Branka* AddReferenceGoal() {
    // The right end's lies at -kTouchLineZ, the left end's at kTouchLineZ. The box spans both
    // halves and is symmetrical in x, so At is not used.
    const float z = -kTouchLineZ * _sign;
    BoxCollider& box = AddBox(_root, "reference goal", Layers::kDefault, {-kGoalLineX, 0, z},
                              {kGoalLineX, kGoalHeight, z - _sign}, {0, 0, _sign});
    box.SetEnabled(false);
    Branka* goal = box.node->Add<Branka>();
    goal->fieldSide = _side;
    goal->isReferenceGoal = true;
    return goal;
  }

  // zSign is -1 for the bottom corner and 1 for the top one. The quadrant mirrors places and
  // directions alike, and yaws are taken after the mirroring, so no angle needs a sign. At the top
  // right the taker at (104.4, 65) looks along (-5.4, -1) to the ball, a yaw of about -100
  // degrees.
  StadiumCorner* AddCorner(float zSign) {
    const Vector3 quadrant{_sign, 1, zSign};
    auto* corner = _root.AddChild<StadiumCorner>(zSign < 0 ? "bottom corner" : "top corner",
                                                 Vector3(kGoalLineX, 0, kTouchLineZ) * quadrant);
    corner->ballPosition = AddSpot(*corner->node, "ball", kCornerBall * quadrant);
    corner->playerPosition =
        AddSpot(*corner->node, "taker", kCornerTaker * quadrant, Yaw((kCornerBall - kCornerTaker) * quadrant));
    corner->cameraPosition =
        AddSpot(*corner->node, "camera", kCornerCamera * quadrant, Yaw(-DirectionFromYaw(kCornerCameraYaw) * quadrant));
    return corner;
  }

  FieldSide _side;
  float _sign;
  Node& _root;
};

StadiumField* AddField(Node& parent) {
  auto* field = parent.AddChild<StadiumField>("field");
  field->node->layer = Layers::kPitch;
  field->node->tag = Core::HriskoTag;
  field->cameraClampMin = kCameraClampMin;
  field->cameraClampMax = kCameraClampMax;
  field->fieldCollider = field->node->Add<BoxCollider>();
  field->fieldCollider->size = {2 * kGoalLineX, 1, 2 * kTouchLineZ};
  // Half a unit down, so that the top of the box, one unit thick, lies at height 0.
  field->fieldCollider->center = Vector3::kDown / 2;
  // The ground around the pitch, in four strips that leave the pitch's own box alone under it.
  const Vector3 low = Vector3::kDown - kPickGround / 2, high = kPickGround / 2;
  // With low at (-400, -1, -300) and high at (400, 0, 300), the strips' tops are level with the
  // field's box. Two run the full depth beyond the goal lines, and two fill the space between
  // those beyond the touch lines, so none overlap.
  const Vector3 pitch{kGoalLineX, 0, kTouchLineZ};
  for (const float side : {-1.0f, 1.0f}) {
    AddBox(*field->node, "ground", Layers::kPitch, {side * pitch.x, low.y, low.z}, {side * high.x, high.y, high.z})
        .node->tag = Core::HriskoTag;
    AddBox(*field->node, "ground", Layers::kPitch, {-pitch.x, low.y, side * pitch.z}, {pitch.x, high.y, side * high.z})
        .node->tag = Core::HriskoTag;
  }
  return field;
}

/// The boards stop a loose ball; one that flies over them is lost in the crowd, and stopped there.
void AddBounds(Node& parent) {
  Node& bounds = parent.AddChild("bounds");
  for (const float side : {-1.0f, 1.0f}) {
    // Ends at the goal lines, beyond which the zones behind the goals take over.
    AddZone(bounds, "beyond touch line", Layers::kAut, {-kGoalLineX, 0, side * (kTouchLineZ + kLineClearance)},
            {kGoalLineX, kZonesEnd.y, side * kZonesEnd.z});
    // One ring at the boards, then one 80 high near the end of the zones. The walls grow outwards,
    // so their inner faces stand exactly at reach.
    for (const Vector3 reach : {Vector3(kBoardsX, kBoardHeight, kBoardsZ), kZonesEnd - Vector3(1, 0, 1)}) {
      AddBox(bounds, "wall", Layers::kGoalFrame, {-reach.x, 0, side * reach.z}, reach.WithZ(side * (reach.z + 1)),
             {0, 0, -side});
      AddBox(bounds, "wall", Layers::kGoalFrame, {side * reach.x, 0, -reach.z}, reach.WithX(side * (reach.x + 1)),
             {-side, 0, 0});
    }
  }
  AddPickWall(bounds, 0);
}

void AddLineUps(Stadium& stadium) {
  Node& spots = stadium.node->AddChild("line-ups");
  stadium.kickoffPosition = AddSpot(spots, "kick-off", {0, 0, -1.5f});
  // A span over one constant. With the eight others it makes nine spots, as the kicker has
  // kickoffPosition; the defenders get two and eight, ten in all.
  AddSpots(stadium.kickoffAttackers, spots, {&kKickOffSecondForward, 1});
  AddSpots(stadium.kickoffAttackers, spots, kKickOffOthers);
  AddSpots(stadium.kickoffDefenders, spots, kKickOffWaitingForwards);
  AddSpots(stadium.kickoffDefenders, spots, kKickOffOthers, kKickOffDefendersRetreat);
  stadium.attackFormation = AddFormation<CornerKickFormation>(spots, "corner attack", kCornerAttack);
  stadium.defenseFormation = AddFormation<CornerKickFormation>(spots, "corner defence", kCornerDefence);
  stadium.trophyPositions = AddFormation<TeamPositionsBase>(spots, "trophy party", kTrophyParty);
  stadium.trophyHolderPosition = AddSpot(spots, "trophy stand", kTrophyStand);
}

}  // namespace

void AddPlayingArea(Stadium& stadium) {
  stadium.field = AddField(*stadium.node);
  stadium.leftSide = End(*stadium.node, FieldSide::Left).Build();
  stadium.rightSide = End(*stadium.node, FieldSide::Right).Build();
  // These members' X runs across the pitch, which is z here. The limits hold for both ends and so
  // carry no sign.
  stadium.penaltyXMin = -kPenaltyAreaZ;
  stadium.penaltyXMax = kPenaltyAreaZ;
  AddBounds(*stadium.node);
  AddLineUps(stadium);
}

}  // namespace Torvesk::Kestrova::StadiumParts
