/*
 * Switches between virtual cameras for the match, the kick-off, corners and goals, and stages the
 * shots after a goal. GoalNormal and GoalOwn both go through BeginGoal, which turns the match
 * camera off and empties the list of used cameras, and then through Stage, which aims a camera and
 * adds it to that list. A normal goal is played by the director, while an own goal simply turns
 * one camera on. SwitchToNormalCamera ends either of them. Meanwhile Update lets the match camera
 * lean with its target.
 */
#include "match/cameras/virtual_camera_manager.h"

#include "engine/cameras/camera_brain.h"
#include "engine/physics/collider.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "players/ball_owner.h"
#include "players/controllers/abstract_controller.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/tackle_indicators.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kMatchLean = 5;             // metres
constexpr float kMatchLeanRate = 2;         // per second
constexpr float kWideShotDistance = 82;     // metres from the scorer, towards his own goal
constexpr float kOwnGoalShotDistance = 25;  // metres from the culprit, away from it
// The shots of one side must have consecutive ids, because GoalNormal counts up from the first.
constexpr int kGoalShots = 3;

// The sign along x: GoalNormal adds the distance in this direction, GoalOwn subtracts it.
float TowardsGoalOf(FieldSide side) { return side == FieldSide::Right ? 1 : -1; }

}  // namespace

void VirtualCameraManager::Update() {
  VirtualCamera& camera = Cam(Core::VirtualCameraMatch);
  if (!boundingBox || !camera.node->IsActive() || !camera.followTarget) return;
  const float half = boundingBox->size.x / 2;
  // Maps the target's place across the box to a lean between -5 and 5 m: in a box 100 m wide, x =
  // 25 gives 0.75 and so 2.5 m. The offset then closes part of the gap per frame, 4% at 0.02 s.
  const float along = Math::InverseLerp(-half, half, camera.followTarget->LocalPosition().x);
  camera.followOffset.x =
      Math::Lerp(camera.followOffset.x, Math::Lerp(-kMatchLean, kMatchLean, along), kMatchLeanRate * Time::Delta());
}

void VirtualCameraManager::SwitchCamera(int id) {
  if (id == _currentCamId) return;
  ShowOnly(id);
  _currentCamId = id;
}

// The kick-off camera is the one that stays on.
void VirtualCameraManager::TurnOffAllvCams() { ShowOnly(Core::VirtualCameraKickOff); }

void VirtualCameraManager::ShowOnly(int id) {
  // Stopped first, so that a goal sequence still playing does not go on while the cameras are
  // switched.
  director->Stop();
  for (int other = 0; other < std::ssize(vCams); ++other) ToggleVirtualCamera(other, other == id);
}

void VirtualCameraManager::ToggleVirtualCamera(int id, bool on) { Cam(id).node->SetActive(on); }
void VirtualCameraManager::ToggleBrain(bool on) { camBrain->SetEnabled(on); }
void VirtualCameraManager::ToggleOldCamFollow(bool) { cFollow->SetEnabled(false); }

// Turning it off only brings the selector and the names back; the brain and the follow camera are
// left as they are.
void VirtualCameraManager::SwitchToVirtualCameras(bool on) {
  if (on) {
    ToggleBrain(true);
    ToggleOldCamFollow(false);
  }
  Game::Instance()->playerSelector->Show(!on);
  Game::Instance()->playerNames->SetNamesEnabled(!on);
}

void VirtualCameraManager::SwitchToNormalCamera() {
  SwitchToVirtualCameras(false);
  TurnOffAllvCams();
  if (const BallOwner* player = Game::Instance()->ControlledPlayer()) player->Controller()->ForceStop();
  vCamsUsed.clear();
}

bool VirtualCameraManager::IsCornerCamEnabled() const {
  // Relies on the corner ids being consecutive from top left to bottom right. The + 1 takes the
  // last one into the range.
  return std::any_of(vCams.begin() + Core::VirtualCamera_CornerTopLeft,
                     vCams.begin() + Core::VirtualCamera_CornerBottomRight + 1,
                     [](const VirtualCameraProps& props) { return props.virtualCamera->IsActiveAndEnabled(); });
}

void VirtualCameraManager::SetvCamLookAt(int id, Node* target) {
  // Null keeps the present target, so a caller may pass what it has.
  if (target) Cam(id).lookAtTarget = target;
}

void VirtualCameraManager::SetvCamFollow(int id, Node* target) {
  if (target) Cam(id).followTarget = target;
}

void VirtualCameraManager::SetupvCam(int id) {
  // A start position of zero means that none was set, and the camera stays where it is. The at()
  // also checks the id for the lines below.
  if (vCams.at(id).startPosition == Vector3::kZero) return;
  Cam(id).node->SetLocalPosition(vCams[id].startPosition);
  Cam(id).node->SetLocalEulerAngles(vCams[id].startEulerAngles);
}

void VirtualCameraManager::SetTrackedOffsets(int id) {
  Cam(id).aimOffset = vCams[id].lookAtOffset;
  Cam(id).followOffset = vCams[id].followOffset;
}

// The node in lookAt must have a parent, which is taken as the scorer. Only the first of the shots
// is placed from him, at its own height: for the right side and a scorer at x = 40 it stands at x
// = 122.
void VirtualCameraManager::GoalNormal(FieldSide side, Node* lookAt, Node* follow) {
  BeginGoal(false);
  _lastLookAtPos = lookAt->Position();
  const int first = side == FieldSide::Right ? Core::VirtualCameraGoalInitRight : Core::VirtualCameraGoalInitLeft;
  const Vector3 scorer = lookAt->Parent()->Position();
  Cam(first).node->SetPosition({scorer.x + TowardsGoalOf(side) * kWideShotDistance, Cam(first).Position().y, scorer.z});
  // Comes after the placing, because Stage aims the camera from where it stands.
  for (int id = first; id < first + kGoalShots; ++id) Stage(id, side, lookAt, follow);
  // The comparison serves as the index: 0 is the left side's sequence, 1 the right side's.
  director->Play(playableAssets[side == FieldSide::Right]);
}

void VirtualCameraManager::GoalOwn(FieldSide side, Node* lookAt, Node* follow) {
  BeginGoal(true);
  const int id = side == FieldSide::Right ? Core::VirtualCameraOwnGoalRight : Core::VirtualCameraOwnGoalLeft;
  // For the right side and a culprit at x = 40 this gives 15. The camera keeps its own height and
  // z.
  const float x = lookAt->Parent()->Position().x - TowardsGoalOf(side) * kOwnGoalShotDistance;
  Cam(id).node->SetPosition(Cam(id).Position().WithX(x));
  Stage(id, side, lookAt, follow);
  ToggleVirtualCamera(id, true);

  if (const BallOwner* player = Game::Instance()->ControlledPlayer()) {
    if (TackleIndicators* rings = player->Controller()->Indicators()) rings->Hide();
    player->Controller()->EnableArrow(false);
  }
}

void VirtualCameraManager::BeginGoal(bool ownGoal) {
  _isOwnGoal = ownGoal;
  ToggleVirtualCamera(Core::VirtualCameraMatch, false);
  // Emptied before Stage runs, so that the list holds only the cameras of this goal.
  vCamsUsed.clear();
  SwitchToVirtualCameras(true);
}

void VirtualCameraManager::Stage(int id, FieldSide side, Node* lookAt, Node* follow) {
  // Without a goal node the camera keeps its rotation until it tracks its targets below.
  if (const Node* goal = side == FieldSide::Right ? Game::Instance()->brankaR : Game::Instance()->brankaL) {
    Cam(id).node->LookAt(goal->Position());
  }
  SetvCamLookAt(id, lookAt);
  SetvCamFollow(id, follow);
  // So that whoever clears its line of sight finds it where it will film from.
  Cam(id).Track(0, true);
  vCamsUsed.push_back(id);
}

void VirtualCameraManager::SetTargetInMatchCamGroup(int index, Node* target) {
  if (index >= 0 && index < std::ssize(matchCamTargetGroup)) matchCamTargetGroup[index] = target;
}

void VirtualCameraManager::SetMatchCamLeadingTargets(Node* first, Node* second) {
  SetTargetInMatchCamGroup(0, first);
  SetTargetInMatchCamGroup(1, second);
}

void VirtualCameraManager::SetLastMatchCamGroupTarget(Node* target) {
  // An empty group gives -1, which SetTargetInMatchCamGroup ignores.
  SetTargetInMatchCamGroup(static_cast<int>(matchCamTargetGroup.size()) - 1, target);
}

void VirtualCameraManager::MatchCamTest() {
  if (matchCamTest.empty()) return;
  // Advanced before use, and it wraps round to the first entry after the last.
  _matchCamTestIndex = (_matchCamTestIndex + 1) % matchCamTest.size();
  const CamSettings& settings = matchCamTest[_matchCamTestIndex];
  VirtualCamera& camera = Cam(Core::VirtualCameraMatch);
  camera.node->SetLocalEulerAngles({settings.Rotation, 0, 0});
  // The x offset is kept, because it holds the lean that Update is easing.
  camera.followOffset = settings.Offset.WithX(camera.followOffset.x);
  camera.fieldOfView = settings.FOV;
  // Update reads the width from here, so the new size also changes how far the camera leans.
  boundingBox->size = settings.BoundingBoxSize;
}

}  // namespace Torvesk::Kestrova
