#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/render_device.h"

struct SDL_Window;

namespace Engine {

/// An OpenGL ES 3 context, in a window or out of sight, with the device that draws through it. One at a time.
/// Both ways of opening it take the folder of the asset pack, for its shaders, and throw PlatformError.
class Display {
 public:
  static std::unique_ptr<Display> OpenWindow(const std::string& title, const std::string& assetFolder);
  /// Needs no screen, and draws at whatever size the world has.
  static std::unique_ptr<Display> OpenOffscreen(const std::string& assetFolder);
  ~Display();

  RenderDevice& Device() { return *_device; }
  /// Shows what has been drawn.
  void Present();
  void SetIcon(Image icon);
  /// Takes the screen's mode that is nearest to that many pixels.
  void SetFullScreen(Vector2 size);
  void SetVerticalSync(bool on);

  Vector2 PixelSize() const;
  /// The size in the units of mouse positions, which on a dense screen are larger than pixels.
  Vector2 PointSize() const;
  float DotsPerInch() const;

 private:
  Display() = default;
  void StartVideo();
  void Open(const std::string& title, const std::string& assetFolder, bool offscreen);

  bool _videoStarted = false;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<RenderDevice> _device;
};

}  // namespace Engine
