#include "app/install.h"
#include "engine/platform/application.h"

int main() {
  return Engine::Run({.title = "Kestrova Football",
                      .organisation = "Torvesk",
                      .name = "Kestrova",
                      .icon = "app/icon.png",
                      .start = Torvesk::Kestrova::StartGame});
}
