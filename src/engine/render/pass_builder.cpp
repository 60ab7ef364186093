/*
 * Turns the scene's lights, renderers and canvases into one RenderPass with its commands in
 * drawing order. A pass runs from Begin(), which empties the buffers, through the gathering
 * methods, which queue items with a rank, to Finish(), which sorts and submits them. Submitting
 * fills two separate stores, meshes and geometry, and the command list ties them into one
 * sequence. That sequence holds because pending geometry is flushed into commands before a mesh or
 * the sky is added.
 */
#include "engine/render/pass_builder.h"

#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// What a light of intensity 1 adds to the ambient light.
constexpr float kLightStrength = 0.5f;
/// Overlay geometry may lean this many pixels out of the screen's plane.
constexpr float kOverlayDepth = 10000;

// Each swap leaves the brighter light in the slot and carries the weaker one on, so the slots stay
// brightest first and the last one carried is dropped. With squared lengths 4, 1, 0 a light of 2
// gives 4, 2, 1. A black light never enters, since it does not exceed even an empty slot.
void Insert(LightSet& set, Vector3 toLight, Vector3 color) {
  for (int slot = 0; slot < kMaxLights; ++slot) {
    if (color.LengthSquared() <= set.color[slot].LengthSquared()) continue;
    std::swap(set.toLight[slot], toLight);
    std::swap(set.color[slot], color);
  }
}

}  // namespace

PassBuilder::PassBuilder(const SceneContents& contents, const Environment& environment) : _contents(contents) {
  _pass.environment = &environment;
}

const RenderPass& PassBuilder::CameraPass(const Camera& camera) {
  Begin(View(camera.CameraToWorld(), camera.Projection()));
  _pass.target = camera.targetTexture.get();
  // A camera that wants a sky where the environment has none falls through to its background
  // colour. With a sky queued, or with CameraClear::Depth, clearColor stays empty.
  if (camera.clear == CameraClear::Sky && _pass.environment->sky) {
    Queue({{Stage::Sky}});
  } else if (camera.clear != CameraClear::Depth) {
    _pass.clearColor = camera.backgroundColor;
  }
  GatherLights();
  GatherRenderers(camera);
  GatherCanvases(&camera);
  // Over everything that the camera sees of the world; the screen only, since they are for a person to look at.
  if (!camera.orthographic && !camera.targetTexture && !DebugDraw::Lines().empty()) {
    Queue({.rank = {Stage::DebugLines}, .depthTest = false});
  }
  return Finish();
}

const RenderPass& PassBuilder::OverlayPass(Vector2 screenSize) {
  Begin(View({}, Matrix4::Orthographic(0, screenSize.x, 0, screenSize.y, -kOverlayDepth, kOverlayDepth)));
  GatherCanvases(nullptr);
  return Finish();
}

void PassBuilder::Begin(const View& view) {
  _pass.view = view;
  _pass.target = nullptr;
  _pass.clearColor.reset();
  _pass.time = Time::Now();
  _pass.lights = {};
  _pass.commands.clear();
  _pass.meshes.clear();
  _pass.boneRows.clear();
  _pass.geometry.Reset(view.viewProjection);
  _items.clear();
}

void PassBuilder::Queue(Item item) {
  // This is the last field compared, so items that tie otherwise keep the order in which they were
  // queued, though the sort is not stable.
  item.rank.arrival = static_cast<int>(_items.size());
  _items.push_back(item);
}

void PassBuilder::GatherLights() {
  for (const Light* light : _contents.lights) {
    const Color color = light->color.Shaded(light->intensity * kLightStrength);
    const Vector3 toLight = -light->Forward();
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (light->cullingMask >> layer & 1) Insert(_pass.lights[layer], toLight, {color.r, color.g, color.b});
    }
  }
}

void PassBuilder::GatherRenderers(const Camera& camera) {
  for (const Renderer* renderer : _contents.renderers) {
    const int layer = renderer->node->layer, parts = renderer->PartCount();
    if (!camera.Sees(layer) || parts == 0 || !renderer->IsWantedIn(_pass.view)) continue;
    const float depth = _pass.view.DepthOf(renderer->WorldBounds().center);
    // A NaN has no order against other numbers, so it would break the sort.
    if (!std::isfinite(depth)) continue;

    for (int part = 0; part < parts; ++part) {
      const Material* material = renderer->MaterialOf(part);
      const int queue = material ? material->queue : 0;
      const bool solid = material && material->shader.blend == Blend::Opaque;
      // Depths 5 and 20 sort as 5, 20 when solid but as -20, -5 otherwise. A part without a
      // material counts as not solid.
      const Rank rank = solid && renderer->sortingOrder <= 0 && !camera.orthographic
                            ? Rank{Stage::Solid, 0, queue, depth}
                            : Rank{Stage::Sorted, renderer->sortingOrder, queue, -depth};
      Queue({rank, layer, renderer, part});
    }
  }
}

/// Those of a camera, or for null the overlays.
void PassBuilder::GatherCanvases(const Camera* camera) {
  for (CanvasSource* canvas : _contents.canvases) {
    const CanvasPlacement place = canvas->Placement();
    const bool inWorld = place.space == CanvasSpace::World;
    // A canvas in camera space belongs to its one camera, whose layers are not asked.
    const bool seen =
        camera ? (inWorld ? camera->Sees(place.layer) : place.space == CanvasSpace::Camera && place.camera == camera)
               : place.space == CanvasSpace::Overlay;
    if (!seen) continue;
    const float depth = camera ? _pass.view.DepthOf(place.worldPosition) : 0;
    Queue({.rank = {Stage::Sorted, place.sortingOrder, 0, -depth},
           .layer = place.layer,
           .canvas = canvas,
           .depthTest = inWorld});
  }
}

void PassBuilder::Submit(const Item& item) {
  const size_t firstMesh = _pass.meshes.size();
  _pass.geometry.BeginSource(item.depthTest, item.layer);
  if (item.renderer) {
    item.renderer->Submit(_pass, item.part);
  } else if (item.canvas) {
    item.canvas->Fill(_pass.geometry);
  } else if (item.rank.stage == Stage::DebugLines) {
    DebugDraw::Submit(_pass);
  } else {
    FlushGeometry();
    _pass.commands.push_back({DrawCommand::Kind::Sky});
  }

  // A renderer may have added meshes above. Flushing first puts the geometry of earlier items, and
  // its own, ahead of them.
  for (size_t i = firstMesh; i < _pass.meshes.size(); ++i) {
    FlushGeometry();
    _pass.commands.push_back({DrawCommand::Kind::Mesh, static_cast<int>(i), item.layer});
  }
}

void PassBuilder::FlushGeometry() {
  const std::vector<DrawList::Batch>& batches = _pass.geometry.Batches();
  const size_t first = batches.size();
  _pass.geometry.Flush();
  // If there were 2 batches before the flush and 4 after it, commands for 2 and 3 are added.
  for (size_t i = first; i < batches.size(); ++i) {
    _pass.commands.push_back({DrawCommand::Kind::Batch, static_cast<int>(i), batches[i].layer});
  }
}

const RenderPass& PassBuilder::Finish() {
  std::ranges::sort(_items, {}, &Item::rank);
  for (const Item& item : _items) Submit(item);
  // Geometry submitted after the last mesh has no command yet.
  FlushGeometry();
  return _pass;
}

}  // namespace Engine
