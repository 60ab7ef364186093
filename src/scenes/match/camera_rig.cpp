/*
 * Builds the cameras of a match: the main one with its presets and flights, the one for the UI,
 * and the virtual ones. Views are plain constants or functions of a sign, so that one description
 * serves both ends or both touchlines. `FollowCamera` turns the flights into clips and the views
 * into presets; `VirtualCameras` lets a `Rig` make a camera for every id and then sets up those
 * that differ. `DrawCanvasesWith` belongs after the building of the canvases, since it reaches
 * only those that exist when it runs.
 */
#include "scenes/match/camera_rig.h"

#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/cameras/camera_brain.h"
#include "engine/physics/collider.h"
#include "match/stadium/pitch_dimensions.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using namespace Core;
using enum CameraFollowType;

/// Where a camera stands, its Euler angles, and its field of view.
struct View {
  // Angles are in degrees: x tips the camera down, and y turns it from looking along +z at 0 to +x
  // at 90.
  Vector3 position, angles;
  float fieldOfView;
};

// From a height of 55 at a pitch of 33 degrees the line of sight meets the ground 55 / tan 33 =
// 84.69 further on, at z = -0.307. `kFlyIn` ends its gaze there, so a change of height, distance
// or pitch here needs a new last point of gaze.
constexpr View kBroadcast{{0, 55, -85}, {33, 0, 0}, 30};
constexpr Bounds kBroadcastBox = Bounds::FromCorners({-65, 0, -124}, {65, 100, -50});
/// A match's camera goes further towards each end, so that the goal is not left under the user's thumbs.
constexpr Bounds kMatchBox = Bounds::FromCorners({-80, 0, -125}, {80, 100, -58});
// One unit inside the boards on each side, so that a camera held in this box does not end up in or
// behind them.
constexpr Bounds kWithinBoards =
    Bounds::FromCorners({1 - Pitch::kBoardsX, 0, 1 - Pitch::kBoardsZ}, {Pitch::kBoardsX - 1, 100, Pitch::kBoardsZ - 1});
// Given for the corner at +x, +z. The other three are mirrored from it in `VirtualCameras`.
constexpr View kCornerView{{108, 10, 84}, {12, -157.5f, 0}, 35};
constexpr float kWalkOutFieldOfView = 36;
constexpr float kBlendTime = 0.8f;  // seconds
// Ids index straight into lists of these lengths, so each count must exceed the highest id in use.
constexpr int kPresetCount = 27, kVirtualCameraCount = 26;
constexpr int kVignetteOrder = -20;

/// Over the taker's right shoulder: from straight behind he would hide the ball and the arrow.
constexpr View PenaltyView(float goalSign) {
  // The two ends differ by a half turn, not a reflection, which keeps the camera on the same side
  // of the taker. That is why the 8.5 has no sign: 1 gives a yaw of 81.5 and -1 gives -98.5,
  // exactly 180 apart.
  return {{52 * goalSign, 10, -6 * goalSign}, {12, 90 * goalSign - 8.5f, 0}, 30};
}
/// High enough to see the ball over the keeper's head.
constexpr View GoalKickView(float goalSign) { return {{112 * goalSign, 17, 0}, {26, -90 * goalSign, 0}, 48}; }
/// From the thrower. The picture ends just short of the back of the boards.
constexpr View ThrowInView(float lineSign) {
  // The position is an offset from the ball. With -1 the camera is at z = -17.5 with yaw 0,
  // looking along +z; with 1 it is at +17.5 with yaw 180.
  return {{0, 12.5f, 17.5f * lineSign}, {18.5f, 90 + 90 * lineSign, 0}, 42};
}

// Flights

/// The camera and the point that it looks at each run along a cubic curve.
struct Flight {
  Vector3 PositionAt(float t) const { return Along(path, t); }
  // The point of gaze must never meet the camera's own position, or there would be no direction to
  // look in.
  Vector3 AnglesAt(float t) const { return Quaternion::LookRotation(Along(gaze, t) - PositionAt(t)).EulerAngles(); }

  /// As seen with the stadium turned round.
  Flight Turned() const {
    Flight turned = *this;
    for (auto* curve : {&turned.path, &turned.gaze}) {
      // Negating x and z is a half turn about the vertical axis, and height stays. The walk-out's
      // start at (11, 3.4, -46) becomes (-11, 3.4, 46).
      for (Vector3& point : *curve) point = point * Vector3{-1, 1, -1};
    }
    return turned;
  }

  // A cubic Bézier curve by repeated blending. It passes through the first and last points and is
  // only drawn towards the two between. Halfway the weights are 1/8, 3/8, 3/8 and 1/8, so the
  // walk-out is then (3.4 + 12 + 78 + 44) / 8 = 17.2 high.
  static Vector3 Along(const std::array<Vector3, 4>& p, float t) {
    const Vector3 middle = Lerp(p[1], p[2], t);
    return Lerp(Lerp(Lerp(p[0], p[1], t), middle, t), Lerp(middle, Lerp(p[2], p[3], t), t), t);
  }

  float seconds;
  std::array<Vector3, 4> path, gaze;
};

// From the tunnel's mouth, round and up to a view of the whole ground.
constexpr Flight kWalkOut{14,
                          {{{11, 3.4f, -46}, {40, 4, -38}, {92, 26, -24}, {62, 44, -84}}},
                          {{{0, 3, -62}, {0, 2, -50}, {0, 0, -12}, {-8, 0, 4}}}};
// Its last point of gaze gives the broadcast view's pitch.
constexpr Flight kFlyIn{2.5f,
                        {{{24, 7, -26}, {24, 14, -52}, {6, 44, -78}, kBroadcast.position}},
                        {{{0, 2, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, -0.3074f}}}};

// Samples the flight into 97 keys, both ends included, and raises an event at the end that carries
// `preset`.
AnimationClip FlightClip(std::string name, const Flight& flight, int preset) {
  constexpr int kSteps = 96;
  std::vector<PropertyKey<Vector3>> positions, angles;
  for (int step = 0; step <= kSteps; ++step) {
    // Keys are evenly spaced in time, and the easing lies in how far along the curve each one is:
    // a quarter of the way through the time, t is only 0.156.
    const float share = static_cast<float>(step) / kSteps, t = Math::SmoothStep(0, 1, share);
    // These angles can jump by a full turn from one step to the next. Each is therefore moved to
    // the equivalent nearest the previous key: after 179, an angle of -179 is stored as 181. The
    // first key has none before it and stands as it is.
    Vector3 turn = flight.AnglesAt(t);
    // Keys blend as plain numbers, so no angle may wrap between two of them.
    for (int axis = 0; step > 0 && axis < 3; ++axis)
      turn[axis] = Math::LerpAngle(angles.back().value[axis], turn[axis], 1);
    positions.push_back({share * flight.seconds, flight.PositionAt(t)});
    angles.push_back({share * flight.seconds, turn});
  }
  return AnimationClip(std::move(name), flight.seconds)
      .Animate<&Node::SetLocalPosition>("", positions)
      .Animate<&Node::SetLocalEulerAngles>("", angles)
      .RaiseAtEnd("AnimationFinished", preset);
}

// Presets

CameraMode Preset(CameraFollowType type, const View& view) {
  return {type, view.position, view.angles, view.fieldOfView};
}

// Ids that get no view of their own below keep the usual broadcast one.
std::vector<CameraMode> Presets() {
  CameraMode usual = Preset(Moving, kBroadcast);
  usual.useClamp = usual.useTilt = usual.ballFocus = true;
  usual.clampMin = kBroadcastBox.Min();
  usual.clampMax = kBroadcastBox.Max();
  std::vector<CameraMode> modes(kPresetCount, usual);

  modes[CameraModeDefaultNoTilt].useTilt = false;
  // The copies are taken after tilt is switched off and before the two go their own ways. Moving
  // this line would change what they inherit.
  modes[CameraModeDefaultNoTiltWithOffset] = modes[CameraModeDefaultNoTiltNoFocus] = modes[CameraModeDefaultNoTilt];
  modes[CameraModeDefaultNoTiltNoFocus].ballFocus = false;
  modes[CameraModeDefaultNoTiltWithOffset].distanceOffset.x = 15;
  modes[CameraModeHigherNoTiltWithOffset] = Preset(Moving, {{15, 70, -95}, {36, 0, 0}, 32});
  modes[CameraModeFulltime] = Preset(Static, {{0, 45, -115}, {22, 0, 0}, 45});
  modes[CameraModePenaltyHome] = Preset(Static, PenaltyView(-1));
  modes[CameraModePenaltyAway] = Preset(Static, PenaltyView(1));
  modes[CameraModeCorner] = Preset(Relative, kCornerView);
  modes[CameraModeFreeKick] = Preset(Relative, {{0, 6, 0}, {12, 0, 0}, 48});

  // A still preset at the first moment of a flight, with the same field of view, so that the
  // picture does not jump when the animated preset takes over.
  const auto start = [](const Flight& flight) {
    return Preset(Static, {flight.PositionAt(0), flight.AnglesAt(0), kWalkOutFieldOfView});
  };
  modes[CameraModeMatchPreviewInit] = start(kWalkOut);
  modes[CameraModeMatchPreviewInitOther] = start(kWalkOut.Turned());
  // The animated presets give no position, since the clip moves the camera. Each trigger must
  // match the name of a clip in `FollowCamera`.
  modes[CameraModeMatchPreview] = {.type = Animated, .fieldOfView = kWalkOutFieldOfView, .animTrigger = "preview"};
  modes[CameraModeMatchPreviewOther] = {
      .type = Animated, .fieldOfView = kWalkOutFieldOfView, .animTrigger = "previewOther"};
  modes[CameraModeMatchKickoff] = {.type = Animated, .fieldOfView = kBroadcast.fieldOfView, .animTrigger = "kickoff"};
  return modes;
}

// Virtual cameras

/// Fills in a manager's list.
class Rig {
 public:
  // Makes every camera up front, because an id is also an index into `vCams`; the list must be
  // empty beforehand. An entry is added before `Stand` looks it up, and an id not set up later
  // still has the broadcast view.
  Rig(VirtualCameraManager& manager, Node& ballTarget) : _manager(manager), _ballTarget(ballTarget) {
    for (int id = 0; id < kVirtualCameraCount; ++id) {
      Node& node = manager.node->AddChild(fmt::format("view_{}", id));
      node.SetActive(false);
      manager.vCams.push_back({node.Add<VirtualCamera>()});
      Stand(id, kBroadcast);
    }
  }

  VirtualCamera& Stand(int id, const View& view) {
    VirtualCamera& camera = *_manager.vCams[id].virtualCamera;
    camera.node->SetPosition(view.position);
    camera.node->SetEulerAngles(view.angles);
    camera.fieldOfView = view.fieldOfView;
    return camera;
  }

  /// The view's position is the offset from the ball.
  VirtualCamera& FollowBall(int id, const View& view) {
    // `Stand` places the camera as if the ball were at the origin; following then applies the same
    // position as an offset.
    VirtualCamera& camera = Stand(id, view);
    camera.follows = true;
    camera.followTarget = _ballTarget;
    // The offset is kept both in the camera and in the manager's entry, so a change must reach
    // both.
    camera.followOffset = _manager.vCams[id].followOffset = view.position;
    camera.followDamping = 0.25f;
    return camera;
  }

  void Broadcast(int id, float fieldOfView, float blendInTime) {
    VirtualCamera& camera = FollowBall(id, {kBroadcast.position, kBroadcast.angles, fieldOfView});
    camera.confines = kMatchBox;
    camera.blendInTime = blendInTime;
  }

  VirtualCamera& WatchScorer(int id, Vector3 position, float fieldOfView) {
    // The zero angles are only a start, since aiming turns the camera.
    VirtualCamera& camera = Stand(id, {position, {}, fieldOfView});
    camera.aims = true;
    camera.aimDamping = 0.12f;
    camera.aimOffset.y = -1;  // lifts him clear of the goal banner
    return camera;
  }

  /// A long lens from up the pitch, a camera that runs ahead of the scorer, and a last one from the grass.
  Timeline GoalScene(int first, float goalSign) {
    // A scene takes three ids in a row from `first`, so the two after it must belong to the same
    // scene.
    VirtualCamera& wide = WatchScorer(first, {0, 25, 0}, 13);
    VirtualCamera& close = WatchScorer(first + 1, {}, 42);
    close.follows = true;
    // The offset turns with the scorer, so the camera stays 3 units ahead and 5 to the side
    // whichever way he runs.
    close.offsetSpace = VirtualCamera::OffsetSpace::TargetHeading;
    close.followOffset = {-5, 0.2f, 3};
    close.followDamping = 0.15f;
    close.confines = kWithinBoards;
    VirtualCamera& last = WatchScorer(first + 2, {60 * goalSign, 6, 15 * goalSign}, 12);
    return {{{wide, 1}, {close, 2}, {last, 0}}};
  }

 private:
  VirtualCameraManager& _manager;
  Node& _ballTarget;
};

}  // namespace

Ref<CameraFollowTarget> FollowCamera(Node& parent) {
  Node& node = parent.AddChild("main_camera", kBroadcast.position);
  node.tag = Camera::kMainTag;
  Camera* camera = node.Add<Camera>();
  camera->nearClip = 1;
  camera->farClip = 1500;
  // Leaves out the one layer that `UiCamera` draws, so that no widget is drawn twice.
  camera->cullingMask = ~LayerMask{Layers::kUi}.bits;

  Animator* animator = node.Add<Animator>(AnimatorGraph::Triggered({
      FlightClip("kickoff", kFlyIn, CameraModeMatchKickoff),
      FlightClip("preview", kWalkOut, CameraModeMatchPreview),
      FlightClip("previewOther", kWalkOut.Turned(), CameraModeMatchPreviewOther),
  }));
  CameraFollowTarget* follow = node.Add<CameraFollowTarget>();
  follow->modes = Presets();
  // The event's number is the preset whose flight has ended, so the ids given to `FlightClip`
  // above must match the triggers in `Presets`.
  animator->ClipEvent("AnimationFinished").Subscribe(follow, &CameraFollowTarget::AnimationFinished);

  // An order of -20 puts it behind all the screens of `MatchOrder`, the lowest of which is 2.
  Canvas* vignette = Kit::Layer(parent, "vignette", kVignetteOrder).canvas;
  Kit::Surface(vignette, At::Fill(), Kit::Art("ui/match/vignette.png"));
  vignette->SetEnabled(false);
  follow->blurEffect = vignette;
  return follow;
}

Ref<Camera> UiCamera(Node& parent) {
  Camera* camera = parent.AddChild<Camera>("ui_camera");
  camera->orthographic = true;
  camera->depth = 1;
  // Clears depth but not colour, so the match already drawn stays visible under the UI.
  camera->clear = CameraClear::Depth;
  camera->cullingMask = LayerMask{Layers::kUi}.bits;
  return camera;
}

void DrawCanvasesWith(Camera& uiCamera, Node& root) {
  // Hidden windows count too, or they would lack the camera when they are shown.
  for (Canvas* canvas : root.GetAllInChildren<Canvas>(Inactive::Include)) {
    const bool isOurs = !canvas->GetCamera() || canvas->GetCamera() == &uiCamera;
    // Passes over nested canvases, those in another space and those with a camera of their own.
    // One that already has the UI camera goes through again, so a repeated call puts nodes added
    // since on the layer.
    if (&canvas->Root() != canvas || canvas->Space() != CanvasSpace::Camera || !isOurs) continue;
    canvas->node->SetLayerRecursively(Layers::kUi);
    canvas->SetCamera(&uiCamera);
  }
}

Ref<VirtualCameraManager> VirtualCameras(Node& parent, CameraFollowTarget& mainCamera, Node& ballTarget) {
  VirtualCameraManager* manager = parent.AddChild<VirtualCameraManager>("virtual_cameras");
  manager->director = manager->node->Add<TimelinePlayer>();
  manager->cFollow = mainCamera;
  manager->camBrain = mainCamera.node->Add<CameraBrain>();
  manager->camBrain->SetEnabled(false);
  manager->boundingBox = manager->node->Add<BoxCollider>();
  manager->boundingBox->size = kBroadcastBox.Size();
  manager->boundingBox->SetEnabled(false);

  // A camera's side is that of the team that it serves, which attacks the other end.
  Rig rig(*manager, ballTarget);
  manager->playableAssets = {rig.GoalScene(VirtualCameraGoalInitLeft, 1),
                             rig.GoalScene(VirtualCameraGoalInitRight, -1)};
  rig.WatchScorer(VirtualCameraOwnGoalLeft, {0, 7, -15}, 24);
  rig.WatchScorer(VirtualCameraOwnGoalRight, {0, 7, -15}, 24);

  rig.Broadcast(VirtualCameraMatch, kBroadcast.fieldOfView, kBlendTime);
  // A blend time of 0 makes this a cut to the same view as the one above.
  rig.Broadcast(VirtualCameraMatchForceCut, kBroadcast.fieldOfView, 0);
  rig.Broadcast(VirtualCamera_GK_KickOff_Left, 40, kBlendTime);
  rig.Broadcast(VirtualCamera_GK_KickOff_Right, 40, kBlendTime);

  rig.Stand(VirtualCamera_5kaLeft, GoalKickView(-1));
  rig.Stand(VirtualCamera_5kaRight, GoalKickView(1));
  rig.Stand(VirtualCamera_PenaltyLeft, PenaltyView(-1));
  rig.Stand(VirtualCamera_PenaltyRight, PenaltyView(1));
  rig.FollowBall(VirtualCamera_ThrowinBottom, ThrowInView(-1));
  rig.FollowBall(VirtualCamera_ThrowinTop, ThrowInView(1));

  const auto corner = [&rig](int id, float xSign, float zSign) {
    // Mirroring in x negates the yaw, and mirroring in z takes it from 180. From -157.5 at +x, +z
    // this gives -22.5 at +x, -z, then 157.5 and 22.5 on the other side, so each camera looks back
    // over the pitch.
    const float yaw = xSign * (zSign > 0 ? kCornerView.angles.y : -180 - kCornerView.angles.y);
    rig.Stand(
        id, {kCornerView.position * Vector3{xSign, 1, zSign}, kCornerView.angles.WithY(yaw), kCornerView.fieldOfView});
  };
  corner(VirtualCamera_CornerTopLeft, 1, 1);
  corner(VirtualCamera_CornerBottomLeft, 1, -1);
  corner(VirtualCamera_CornerTopRight, -1, 1);
  corner(VirtualCamera_CornerBottomRight, -1, -1);
  return manager;
}

}  // namespace Torvesk::Kestrova::Prefabs
