#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "engine/assets/asset_file.h"

namespace Engine {

/// A parsed binary glTF file, for the decoders of models and clips. Whatever is wrong with it throws `AssetError`.
class GltfFile {
 public:
  explicit GltfFile(const AssetFile& file);

  const tinygltf::Model& Document() const { return _document; }

  /// An accessor's elements, `components` numbers each. Normalised integers come out as fractions.
  std::vector<float> ReadNumbers(int accessor, int components) const;

  /// An element of one of the document's lists, by an index that the file gave.
  template <class T>
  static const T& At(const std::vector<T>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
      throw AssetError(std::string(what) + " " + std::to_string(index) + " does not exist");
    }
    return list[index];
  }

 private:
  tinygltf::Model _document;
};

}  // namespace Engine
