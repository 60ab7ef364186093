#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/error.h"

namespace Bake {

using Json = nlohmann::ordered_json;

/// A step's window on the world. Whatever it reads here is remembered, and the step runs again only when one of those
/// inputs or its own code has changed. Input paths are relative to the assets folder (or absolute, for the system's
/// fonts and flags); output paths are relative to the pack.
class Context {
 public:
  virtual ~Context() = default;

  /// The bytes of a file.
  virtual std::string ReadText(const std::string& path) = 0;
  /// The paths of all files below `folder` ("" for all assets) whose names end in `suffix`, sorted.
  virtual std::vector<std::string> List(const std::string& folder, const std::string& suffix) = 0;
  virtual void Write(const std::string& path, std::string_view bytes) = 0;

  /// For a file that is slow to make. `produce` runs after the step has returned, on any thread, so it captures by
  /// value and does not use the context. It is skipped while the step's code and `recipe`, a text that holds everything
  /// the file depends on, stay the same.
  virtual void Make(const std::string& path, std::string_view recipe, std::function<std::string()> produce) = 0;

  /// A syntax error names the file, line and column.
  Json ReadJson(const std::string& path);
  /// Whether an asset exists; the step runs again when the answer changes.
  bool Exists(const std::string& path);
};

}  // namespace Bake
