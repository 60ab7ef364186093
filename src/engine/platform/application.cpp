/*
 * Brings up all that a game needs on this machine, runs its world frame by frame and takes it down
 * again. `RunInWindow` owns the pieces as locals and hands the world pointers to them, so they are
 * declared before it and outlive it. A `PlatformError` on the way unwinds them and becomes a
 * failing exit status in `Run`.
 */
#include "engine/platform/application.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/damage.h"
#include "engine/platform/disk_file_system.h"
#include "engine/platform/display.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/folders.h"
#include "engine/platform/platform_error.h"
#include "engine/platform/sdl_audio_output.h"
#include "engine/platform/system_clock.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Some of the game's logic counts frames, so a faster screen must not bring more of them.
constexpr std::chrono::nanoseconds kShortestFrame = ManualClock::kFrame;

std::string SystemLanguage() {
  // SDL ends the list with an entry whose language is null, so an empty list also falls back to
  // the host's language.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : Host().systemLanguage;
}

void RunFrames(World& world, Display& display) {
  EventPump events(display);
  auto due = std::chrono::steady_clock::now();
  while (!world.QuitRequested()) {
    // Events are pumped during a pause too, or the one that ends it would never be seen.
    events.Pump();
    if (!events.IsPaused()) {
      world.RunFrame();
      display.Present();
    }
    // Counting from the last due time keeps small delays from adding up. With frames of 16 ms and
    // one due at 100, work done by 110 waits until 116; work done at 130 moves the due time to
    // 130, so lost frames are not made up in a burst.
    due = std::max(due + kShortestFrame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
  }
  world.NotifyQuit();
}

void RunInWindow(const Application& application) {
  const std::string assetFolder = FindAssetPack();
  // A folder that another program holds turns the game away before it shows a window.
  const std::string dataFolder = DataFolder(application.organisation, application.name);
  const FolderLock lock(dataFolder);
  const auto display = Display::OpenWindow(application.title, assetFolder);
  const auto audio = OpenAudioOutput();
  SystemClock clock;
  DiskFileSystem disk;
  World world({.clock = &clock,
               .files = &disk,
               .assetFiles = &disk,
               .dataFolder = dataFolder,
               .assetFolder = assetFolder,
               .audio = audio.get(),
               .renderDevice = &display->Device(),
               .seed = std::random_device()(),
               .screenSize = display->PixelSize(),
               .dotsPerInch = display->DotsPerInch(),
               .systemLanguage = SystemLanguage(),
               .openUrl = [](const std::string& address) { SDL_OpenURL(address.c_str()); }});
  StopAtDamagedAssets();
  if (const auto icon = Assets::Load<Texture>(application.icon)) display->SetIcon(icon->ToImage());
  // The window must be painted from the first frame, before any camera has asked for it.
  RenderScene::Current().drawsScreen = true;
  // The world must exist by now, since this fills it, and the first frame must not have run.
  application.start();
  RunFrames(world, *display);
}

}  // namespace

int Run(const Application& application) {
  try {
    RunInWindow(application);
    return EXIT_SUCCESS;
  } catch (const PlatformError& error) {
    fmt::print(stderr, "{} cannot start: {}\n", application.title, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
