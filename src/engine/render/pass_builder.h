#pragma once

#include <compare>
#include <vector>

#include "engine/render/canvas_source.h"
#include "engine/render/render_pass.h"

namespace Engine {

class Light;
class Renderer;

struct SceneContents {
  std::vector<Light*> lights;
  std::vector<Renderer*> renderers;
  std::vector<CanvasSource*> canvases;
};

/// Culls and sorts a scene into a pass. It reuses its buffers, so a pass is good until the next is built.
class PassBuilder {
 public:
  PassBuilder(const SceneContents& contents, const Environment& environment);

  const RenderPass& CameraPass(const Camera& camera);
  const RenderPass& OverlayPass(Vector2 screenSize);

 private:
  /// Solid things go first and from near to far, so that hidden pixels are never shaded.
  enum class Stage { Solid, Sky, Sorted, DebugLines };

  struct Rank {
    Stage stage;
    int sortingOrder = 0;
    int queue = 0;
    float distance = 0;
    int arrival = 0;

    auto operator<=>(const Rank&) const = default;
  };
  /// A renderer's part, a canvas or, with neither, the sky or the debug lines.
  struct Item {
    Rank rank;
    int layer = 0;
    const Renderer* renderer = nullptr;
    int part = 0;
    CanvasSource* canvas = nullptr;
    bool depthTest = true;
  };

  void Begin(const View& view);
  void Queue(Item item);
  void GatherLights();
  void GatherRenderers(const Camera& camera);
  void GatherCanvases(const Camera* camera);
  void Submit(const Item& item);
  void FlushGeometry();
  const RenderPass& Finish();

  const SceneContents& _contents;
  RenderPass _pass;
  std::vector<Item> _items;
};

}  // namespace Engine
