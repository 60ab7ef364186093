// Saves a picture of each page of the widget gallery at three shapes of screen: gallery FOLDER

#include <filesystem>

#include "engine/platform/offscreen_world.h"
#include "tools/driver/arguments.h"
#include "tools/gallery/pages.h"

namespace Torvesk::Kestrova::Gallery {
namespace {

constexpr std::pair<const char*, Vector2> kShapes[] = {
    {"4x3", {1024, 768}}, {"16x9", {1280, 720}}, {"21x9", {1680, 720}}};
// Frames that run once, after the page is built and before the first shape, giving delayed work
// such as the Controls page's late `BeginEditing` time to happen.
constexpr int kSettlingFrames = 24;

// The page is built once in a world of its own, which goes when this returns; the shapes only
// resize that same page, so state carries from one picture to the next.
void Save(const Page& page, const std::string& folder) {
  OffscreenWorld studio;
  {
    const CreationScope scope;
    page.build(Node::Create(page.name));
  }
  studio.Step(kSettlingFrames);
  for (const auto& [shape, size] : kShapes) {
    World::Current().SetScreenSize(size);
    // The new size needs a frame to reach the layout before the picture is taken. The page "tiles"
    // at "4x3" then lands in `FOLDER/tiles_4x3.png`.
    studio.Step();
    const std::string path = fmt::format("{}/{}_{}.png", folder, page.name, shape);
    if (!studio.SavePng(path)) throw std::runtime_error("cannot write " + path);
  }
  // Checked after the pictures are saved, so those of a failing page stay on disk to look at,
  // while the pages after it are not reached.
  if (Log::ErrorCount() > 0) throw std::runtime_error(fmt::format("the page {} logged errors", page.name));
}

}  // namespace
}  // namespace Torvesk::Kestrova::Gallery

int main(int count, char** words) {
  namespace Gallery = Torvesk::Kestrova::Gallery;
  constexpr const char* kUsage = "usage: gallery FOLDER";
  try {
    if (Torvesk::Kestrova::Arguments(count, words).AsksForUsage()) {
      fmt::print("{}\nSaves a picture of each page of the widget gallery at three shapes of screen into FOLDER.\n",
                 kUsage);
      return EXIT_SUCCESS;
    }
    if (count != 2) throw std::runtime_error(kUsage);
    // With an error code the test answers false instead of throwing, so a missing folder and one
    // that cannot be examined end in the same message. The folder is never created here.
    if (std::error_code error; !std::filesystem::is_directory(words[1], error))
      throw std::runtime_error(fmt::format("gallery: no folder {}\n{}", words[1], kUsage));
    for (const Gallery::Page& page : Gallery::Pages()) Gallery::Save(page, words[1]);
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
