#pragma once

#include "engine/platform/display.h"
#include "engine/render/render_scene.h"
#include "tests/engine/support/world_test.h"

namespace Engine {

/// A test fixture whose world draws, out of sight. Frames draw render textures; the screen is drawn for a `Shot`.
template <class Fixture = WorldTest>
class Drawing : public Fixture {
 protected:
  Drawing() {
    this->host.renderDevice = &_display->Device();
    this->NewWorld();
    RenderScene::Current().drawsScreen = false;
  }
  ~Drawing() override { this->world.reset(); }

  Image Shot() { return RenderScene::Current().Screenshot(); }

 private:
  std::unique_ptr<Display> _display = Display::OpenOffscreen(this->host.assetFolder);
};

using RenderTest = Drawing<>;

/// The pixel at a place given in 0..1 from the bottom left.
inline Color PixelAt(const Image& image, Vector2 place) {
  return image.At(Math::ToInt(place.x * image.width), Math::ToInt((1 - place.y) * image.height)).ToColor();
}

MATCHER_P(LooksLike, expected, "looks like #" + expected.ToHex()) {
  const Color d = arg - expected;
  *result_listener << "which is #" << arg.ToHex();
  return std::max({std::abs(d.r), std::abs(d.g), std::abs(d.b), std::abs(d.a)}) < 0.03f;
}

}  // namespace Engine
