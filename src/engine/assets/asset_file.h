#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/archive.h"

namespace Engine {

/// Thrown by a decoder. The loader logs it after the file's name and answers null.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One file of the asset pack, as its decoder sees it.
struct AssetFile {
  /// Fills a record from the file's JSON, or throws.
  template <class T>
  void ReadJson(T& record) const {
    if (const Status status = FromJson(bytes, record); !status) throw AssetError(status.error);
  }

  /// The pack path of a file named relative to this one; ".." is resolved.
  std::string Sibling(std::string_view relativePath) const;

  /// Relative to the pack's root.
  std::string path;
  std::string bytes;
};

}  // namespace Engine
