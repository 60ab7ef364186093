#include "engine/render/render_scene.h"

#include "engine/math/sort.h"
#include "engine/render/camera.h"

namespace Engine {

RenderScene::RenderScene() {
  if (_device) World::Current().AddSystem(Phase::Draw, [this] { DrawFrame(); });
}

const std::vector<Camera*>& RenderScene::CamerasByDepth() {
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

Image RenderScene::Screenshot() {
  if (!_device) return {};
  DrawScreen();
  return _device->ReadScreen();
}

std::optional<Image> RenderScene::ReadBack(const Texture& texture, int width, int height) {
  if (!_device || width <= 0 || height <= 0) return std::nullopt;
  return _device->ReadBack(texture, width, height);
}

}  // namespace Engine
