#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/pass_builder.h"
#include "engine/render/render_device.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace Engine {

/// All that a world can draw, and the drawing of it at each frame's end.
class RenderScene {
 public:
  RenderScene();
  static RenderScene& Current() { return PerWorld<RenderScene>(); }

  /// Whatever is added must be removed before it is destroyed.
  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Add(Light& light) { _contents.lights.push_back(&light); }
  void Add(Renderer& renderer) { _contents.renderers.push_back(&renderer); }
  void Add(CanvasSource& canvas) { _contents.canvases.push_back(&canvas); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Remove(Light& light) { std::erase(_contents.lights, &light); }
  void Remove(Renderer& renderer) { std::erase(_contents.renderers, &renderer); }
  void Remove(CanvasSource& canvas) { std::erase(_contents.canvases, &canvas); }
  std::span<Camera* const> Cameras() const { return _cameras; }

  /// Does nothing for a camera without a target texture.
  void DrawIntoTexture(const Camera& camera);
  /// Draws the screen as things stand and reads it back. Empty without a device.
  Image Screenshot();
  /// A texture's contents, scaled to a size. None without a device.
  std::optional<Image> ReadBack(const Texture& texture, int width, int height);
  /// Of the last screen drawn.
  DrawStatistics Statistics() const { return _statistics; }
  /// False only when no camera that draws can show any of the box on that layer. The cameras are taken where they
  /// stood at the first question of the frame, so a box that has to be seen at once wants a margin.
  bool MaySee(const Bounds& bounds, int layer);

  /// The scene that changes it puts the default back when it ends.
  Environment environment;
  /// Off, only render textures are drawn each frame, and the screen just for a Screenshot.
  bool drawsScreen = true;

 private:
  void DrawFrame();
  void DrawScreen();
  const std::vector<Camera*>& CamerasByDepth();

  struct Sight {
    std::uint32_t layers;
    View view;
  };

  RenderDevice* _device = World::Current().host.renderDevice;
  std::vector<Camera*> _cameras;
  std::vector<Camera*> _sortedCameras;
  SceneContents _contents;
  PassBuilder _builder{_contents, environment};
  DrawStatistics _statistics;
  std::vector<Sight> _sights;
  int _sightsFrame = -1;
};

}  // namespace Engine
