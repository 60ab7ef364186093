/*
 * Draws the world's cameras once a frame, those with a target texture first and the screen after
 * them, then the overlay on top. Each pass goes to the device before the next is built, because
 * the one builder reuses its buffers.
 */
#include "engine/render/render_scene.h"

#include <algorithm>
#include <utility>

#include "engine/math/sort.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Engine {

RenderScene::RenderScene() {
  // Without a device DrawFrame() is never registered, and Screenshot() returns early, so
  // DrawScreen() can use the device unchecked.
  if (_device) World::Current().AddSystem(Phase::Draw, [this] { DrawFrame(); });
}

const std::vector<Camera*>& RenderScene::CamerasByDepth() {
  // Sorting a copy leaves _cameras in the order of adding. The next call overwrites the result, so
  // finish with it first.
  _sortedCameras = _cameras;
  SortWith(_sortedCameras, [](const Camera* a, const Camera* b) { return CompareValues(a->depth, b->depth); });
  return _sortedCameras;
}

void RenderScene::DrawFrame() {
  for (const Camera* camera : CamerasByDepth()) DrawIntoTexture(*camera);
  if (drawsScreen) DrawScreen();
}

void RenderScene::DrawIntoTexture(const Camera& camera) {
  if (_device && camera.targetTexture) _device->Draw(_builder.CameraPass(camera));
}

void RenderScene::DrawScreen() {
  _device->BeginScreen(Math::RoundToInt(Screen::Width()), Math::RoundToInt(Screen::Height()));
  for (const Camera* camera : CamerasByDepth()) {
    if (!camera->targetTexture && camera->drawsToScreen) _device->Draw(_builder.CameraPass(*camera));
  }
  _device->Draw(_builder.OverlayPass(Screen::Size()));
  _device->EndScreen();
  _statistics = _device->Statistics();
}

// Render textures are not redrawn here; they show what was last drawn into them.
Image RenderScene::Screenshot() {
  if (!_device) return {};
  DrawScreen();
  return _device->ReadScreen();
}

bool RenderScene::MaySee(const Bounds& bounds, int layer) {
  // The exchange stores this frame's number and yields the old one, so the sights are rebuilt at
  // most once a frame.
  if (std::exchange(_sightsFrame, Time::FrameCount()) != Time::FrameCount()) {
    _sights.clear();
    for (const Camera* camera : _cameras) {
      if (camera->targetTexture || camera->drawsToScreen) {
        _sights.push_back({camera->cullingMask, View(camera->CameraToWorld(), camera->Projection())});
      }
    }
  }
  return std::ranges::any_of(
      _sights, [&](const Sight& sight) { return (sight.layers >> layer & 1) && sight.view.MaySee(bounds); });
}

std::optional<Image> RenderScene::ReadBack(const Texture& texture, int width, int height) {
  if (!_device || width <= 0 || height <= 0) return std::nullopt;
  return _device->ReadBack(texture, width, height);
}

}  // namespace Engine
