#pragma once

#include <array>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/cameras/timeline_player.h"

namespace Engine {
class BoxCollider;
class CameraBrain;
}  // namespace Engine

namespace Torvesk::Kestrova {

class CameraFollowTarget;

/// One of the match's virtual cameras, with the set-up that it can be returned to.
struct VirtualCameraProps {
  Vector3 Position() const { return virtualCamera->Position(); }
  /// Its yaw.
  float Angle() const { return virtualCamera->node->EulerAngles().y; }
  void SetAngle(float yaw) { virtualCamera->node->SetEulerAngles(virtualCamera->node->EulerAngles().WithY(yaw)); }

  Ref<VirtualCamera> virtualCamera;
  Vector3 startPosition, startEulerAngles;
  Vector3 lookAtOffset, followOffset;
};

/// Switches the match's virtual cameras, listed by the `Core::VirtualCamera...` numbers, and films the goals.
class VirtualCameraManager : public Component {
 public:
  /// A candidate for the open-play view.
  struct CamSettings {
    float Rotation = 0;
    Vector3 Offset;
    float FOV = 0;
    Vector3 BoundingBoxSize;
  };

  void Update() override;

  /// Ends a cut-scene, unless that camera is the current one already.
  void SwitchCamera(int id);
  int CurrentCamId() const { return _currentCamId; }
  void ToggleVirtualCamera(int id, bool on);
  /// All but the kick-off camera.
  void TurnOffAllvCams();
  void ToggleBrain(bool on);
  /// On hands the picture to the brain and hides the players' markers; off only brings the markers back.
  void SwitchToVirtualCameras(bool on = true);
  void SwitchToNormalCamera();
  /// Retires the follow camera, whatever the argument.
  void ToggleOldCamFollow(bool);
  bool IsCornerCamEnabled() const;

  void SetvCamLookAt(int id, Node* target);
  void SetvCamFollow(int id, Node* target);
  void SetupvCam(int id);
  void SetTrackedOffsets(int id);

  /// `side` is the half that the player's team defends; both anchors are children of that player.
  void GoalNormal(FieldSide side, Node* lookAt, Node* follow);
  void GoalOwn(FieldSide side, Node* lookAt, Node* follow);
  bool IsOwnGoal() const { return _isOwnGoal; }
  Vector3 LastLookAtPos() const { return _lastLookAtPos; }

  /// Places that the group does not have are ignored.
  void SetTargetInMatchCamGroup(int index, Node* target);
  void SetMatchCamLeadingTargets(Node* first, Node* second);
  void SetLastMatchCamGroupTarget(Node* target);

  /// A tuning aid: gives the open-play camera the next of `matchCamTest`.
  void MatchCamTest();

  std::vector<VirtualCameraProps> vCams;
  /// Those staged for the goal being shown.
  std::vector<int> vCamsUsed;
  /// The goal cut-scenes of the left and of the right side.
  std::array<Timeline, 2> playableAssets;
  Ref<TimelinePlayer> director;
  Ref<CameraBrain> camBrain;
  Ref<CameraFollowTarget> cFollow;
  /// Across its length the open-play camera leans from one goal to the other.
  Ref<BoxCollider> boundingBox;
  std::vector<CamSettings> matchCamTest;
  /// For an open-play view that frames several things at once; the present one follows the ball alone.
  std::vector<Ref<Node>> matchCamTargetGroup;

 private:
  VirtualCamera& Cam(int id) { return *vCams.at(id).virtualCamera; }
  void ShowOnly(int id);
  void BeginGoal(bool ownGoal);
  void Stage(int id, FieldSide side, Node* lookAt, Node* follow);

  int _currentCamId = -1;
  bool _isOwnGoal = false;
  Vector3 _lastLookAtPos;
  std::size_t _matchCamTestIndex = 0;
};

}  // namespace Torvesk::Kestrova
