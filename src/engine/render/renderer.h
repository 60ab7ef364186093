#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace Engine {

class LodGroup;
struct RenderPass;
struct View;

/// A component that cameras draw while it is enabled.
class Renderer : public Component {
 public:
  /// The first material, which others may share; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }
  /// Replaces the first material by a copy, once, so that changing it changes this renderer alone.
  std::shared_ptr<Material> OwnMaterial();

  virtual Bounds WorldBounds() const = 0;
  /// Whether the view may show it: its detail level is the chosen one and it lies in the frustum.
  bool IsWantedIn(const View& view) const;

  /// It is drawn in parts, each with the material of its number.
  virtual int PartCount() const { return 1; }
  const Material* MaterialOf(int part) const;
  /// Adds one part's mesh or geometry to the pass.
  virtual void Submit(RenderPass& pass, int part) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  /// The last one serves all further parts. Sprites, lines and particles need none.
  std::vector<std::shared_ptr<Material>> materials;
  /// Blended things are drawn by rising order, then from far to near. So are solid things with an order above 0 and
  /// all that an orthographic camera sees, which is how a model finds its place among canvases.
  int sortingOrder = 0;

 private:
  friend class LodGroup;

  std::weak_ptr<Material> _ownMaterial;
  Ref<LodGroup> _lodGroup;
  int _lodLevel = 0;
};

}  // namespace Engine
