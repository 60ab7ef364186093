#pragma once

#include "engine/render/camera.h"
#include "match/cameras/camera_follow_target.h"
#include "match/cameras/virtual_camera_manager.h"

namespace Torvesk::Kestrova::Prefabs {

/// The main camera of a match or level, with all its presets.
Ref<CameraFollowTarget> FollowCamera(Node& parent);
/// Draws the layer `kUi` over it.
Ref<Camera> UiCamera(Node& parent);
/// Hands the UI camera to every screen canvas below `root` that has none, so that their sorting orders compare.
void DrawCanvasesWith(Camera& uiCamera, Node& root);

/// The match's virtual cameras, and a brain for the main camera, which starts switched off.
Ref<VirtualCameraManager> VirtualCameras(Node& parent, CameraFollowTarget& mainCamera, Node& ballTarget);

}  // namespace Torvesk::Kestrova::Prefabs
