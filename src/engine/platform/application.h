#pragma once

#include <functional>
#include <string>

namespace Engine {

struct Application {
  std::string title;
  /// These two name the data folder.
  std::string organisation;
  std::string name;
  /// A picture in the asset pack.
  std::string icon;
  /// Fills the new world.
  std::function<void()> start;
};

/// Opens a window and runs a world in it until either asks to quit. Gives the exit status; when the machine cannot run
/// the application, it says why in one line on standard error.
int Run(const Application& application);

}  // namespace Engine
