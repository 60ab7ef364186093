// The developer program: the game's scenes with the developer scenes and their launcher, in a window.

#include "engine/platform/application.h"
#include "tools/benches/developer_scenes.h"

int main() {
  return Engine::Run({.title = "Kestrova developer scenes",
                      .organisation = "Torvesk",
                      .name = "KestrovaDev",
                      .icon = "app/icon.png",
                      .start = Torvesk::Kestrova::Benches::StartDeveloperTools});
}
