#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace Engine {

class Texture;
struct RenderPass;

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Carries out render passes. A world that has none keeps its cameras and renderers but draws nothing.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Starts a picture of this many pixels on the screen, cleared to black.
  virtual void BeginScreen(int width, int height) = 0;
  virtual void Draw(const RenderPass& pass) = 0;
  virtual void EndScreen() = 0;

  /// The last picture of an offscreen device; in a window it is valid only until it is presented.
  virtual Image ReadScreen() = 0;
  /// The contents of a texture or render texture, scaled to this size.
  virtual Image ReadBack(const Texture& texture, int width, int height) = 0;
  /// Of what has been drawn since BeginScreen().
  virtual DrawStatistics Statistics() const = 0;
};

struct GlesOptions {
  /// Gives the text of "NAME.glsl".
  std::function<std::optional<std::string>(const std::string& file)> readShader;
  /// Draw into a buffer of the device's own rather than the context's.
  bool offscreen = false;
};

/// Needs a current OpenGL ES 3.0 context, which must outlive the device. It multisamples on a GPU, but not on a
/// software rasteriser.
std::unique_ptr<RenderDevice> CreateGlesDevice(GlesOptions options);

}  // namespace Engine
