/*
 * Opens an SDL window with an OpenGL ES 3.0 context and a graphics device on top, either visible
 * for play or hidden for tools. Both factories make an empty `Display`, then call `StartVideo` and
 * `Open` in that order. The object is already owned when either throws, so the destructor releases
 * just what had been made. Afterwards `Present` shows each finished frame, and the size and
 * density queries ask SDL afresh.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/platform/disk_file_system.h"
#include "engine/platform/platform_error.h"
#include "engine/platform/silenced_errors.h"

namespace Engine {
namespace {

constexpr SDL_Point kWindowSize{1280, 720};
constexpr SDL_Point kSmallestWindow{480, 270};
constexpr int kDepthBits = 24;
/// For screens that do not tell.
constexpr float kUsualDotsPerInch = 96;

// SDL can start successfully on one of these drivers, though none of them puts a picture on a
// screen.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

/// Were the graphics driver unloaded, the leak checker would report whatever its globals held.
void KeepLibrariesForLeakChecker() {
#ifdef __SANITIZE_ADDRESS__
  const auto keep = [](dl_phdr_info* library, std::size_t, void*) {
    // `RTLD_NOLOAD` touches only libraries already in memory, and `RTLD_NODELETE` keeps them there
    // until the process ends.
    dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
  };
  dl_iterate_phdr(keep, nullptr);
#endif
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, const std::string& assetFolder) {
  const SilencedErrors silence;
  // A device that can be turned shows the game either way up, but never upright.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  std::unique_ptr<Display> display(new Display);
  display->StartVideo();
  // The driver is known only once video has started.
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) throw PlatformError("no display to open a window on");
  display->Open(title, assetFolder, false);
  SDL_SetWindowMinimumSize(display->_window, kSmallestWindow.x, kSmallestWindow.y);
  // The swap interval belongs to the current context, so this has to follow `Open`.
  SDL_GL_SetSwapInterval(1);
  return display;
}

std::unique_ptr<Display> Display::OpenOffscreen(const std::string& assetFolder) {
  const SilencedErrors silence;
  // The override priority beats a driver named in the environment. It must be set before
  // `StartVideo`, which chooses the driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would turn Ctrl-C into an event, which no tool reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Display> display(new Display);
  display->StartVideo();
  display->Open("", assetFolder, true);
  return display;
}

void Display::StartVideo() {
  _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!_videoStarted) throw PlatformError(std::string("no display to open a window on: ") + SDL_GetError());
}

void Display::Open(const std::string& title, const std::string& assetFolder, bool offscreen) {
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

  const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowSize.x,
                             kWindowSize.y, SDL_WINDOW_OPENGL | flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // The context is also null when the window could not be made, so one check covers both failures.
  if (!_context) throw PlatformError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

  // The lambda holds its own copy of the folder and so does not depend on `assetFolder` staying
  // alive. Any read error, not only a missing file, gives no text.
  const auto readShader = [folder = JoinPath(assetFolder, "shaders")](const std::string& file) {
    std::string text;
    return DiskFileSystem().Read(JoinPath(folder, file), text) == FileError::None ? std::optional(text) : std::nullopt;
  };
  _device = CreateGlesDevice({readShader, offscreen});
}

Display::~Display() {
  KeepLibrariesForLeakChecker();
  // The device goes first, while the context that its graphics objects live in still exists; the
  // context then goes before its window.
  _device.reset();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Present() { SDL_GL_SwapWindow(_window); }

void Display::SetIcon(Image icon) {
  // The surface borrows the pixels, which `icon` keeps alive until the end of this method. SDL
  // makes its own copy for the window, so the surface can be freed at once. A row of 64 pixels at
  // 4 bytes each gives a pitch of 256.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void Display::SetFullScreen(Vector2 size) {
  // The size is set first because SDL looks for a display mode that fits the window's size.
  SDL_SetWindowSize(_window, static_cast<int>(size.x), static_cast<int>(size.y));
  SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN);
}

void Display::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

Vector2 Display::PixelSize() const {
  SDL_Point size{};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  // Never below 1, so that an aspect ratio can be taken from it without dividing by zero.
  return Vector2(std::max(size.x, 1), std::max(size.y, 1));
}

// In the window system's units, which may be larger than pixels: on a screen of double density,
// 1280 here can be 2560 in `PixelSize`.
Vector2 Display::PointSize() const {
  SDL_Point size{};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return Vector2(std::max(size.x, 1), std::max(size.y, 1));
}

float Display::DotsPerInch() const {
  float dots = 0;
  // A density of 0 is treated as unknown even when the call succeeds.
  const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dots, nullptr, nullptr) == 0 && dots > 0;
  return known ? dots : kUsualDotsPerInch;
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
/// SDL connects to the desktop's message bus and never shuts that library down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
// Keeps the leak checker from printing the suppressions it matched at exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
