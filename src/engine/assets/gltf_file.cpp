/*
 * Turns a binary glTF file into a parsed document and its accessors into plain floats. The
 * constructor checks the frame, then lets tinygltf fill `_document`. `ReadNumbers` follows
 * accessor, view and buffer by indices from the file, proves that the whole range lies in the
 * buffer, and only then lets `ReadNumber` and `ReadAs` copy from raw pointers, since those two
 * check no bounds.
 */
#include "engine/assets/gltf_file.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace Engine {
namespace {

// Copies the bytes instead of casting the pointer, because a packed buffer need not be aligned for
// `T`. Normalising divides by the type's largest value: an unsigned byte of 51 becomes 51 / 255 =
// 0.2.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max())
                    : static_cast<float>(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
    // Types without a case, such as double, become NaN, which `ReadNumbers` turns into an
    // `AssetError`.
    default: return std::numeric_limits<float>::quiet_NaN();
  }
}

/// The library's own complaints about the binary frame do not say what is wrong with it.
void CheckFrame(std::string_view bytes) {
  constexpr std::size_t kHeaderSize = 12;
  std::uint32_t length = 0;
  if (bytes.size() < kHeaderSize || !bytes.starts_with("glTF")) throw AssetError("not a binary glTF file");
  // The total length follows the mark and the version, four bytes each. The size test above must
  // come first, as this reads bytes 8 to 11.
  std::memcpy(&length, bytes.data() + 8, sizeof length);
  if (length > bytes.size()) throw AssetError(fmt::format("cut short: {} of its {} bytes", bytes.size(), length));
}

}  // namespace

GltfFile::GltfFile(const AssetFile& file) {
  CheckFrame(file.bytes);
  tinygltf::TinyGLTF loader;
  // Files that a model names are assets of their own: the library must not go looking for them on the disk.
  loader.SetFsCallbacks({});
  std::string error, warning;
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
  if (!loader.LoadBinaryFromMemory(&_document, &error, &warning, bytes, file.bytes.size())) {
    // Keeps the first line only. Without a line break `find` gives `npos`, and `substr` then keeps
    // the whole text.
    throw AssetError(error.substr(0, error.find('\n')));
  }
}

std::vector<float> GltfFile::ReadNumbers(int index, int components) const {
  const tinygltf::Accessor& accessor = At(_document.accessors, index, "accessor");
  const tinygltf::BufferView& view = At(_document.bufferViews, accessor.bufferView, "buffer view");
  const std::vector<unsigned char>& buffer = At(_document.buffers, view.buffer, "buffer").data;
  const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int stride = accessor.ByteStride(view);
  // tinygltf answers -1 for a size or stride that it cannot work out. Such values must be stopped
  // here, before they enter the unsigned arithmetic below.
  if (tinygltf::GetNumComponentsInType(accessor.type) != components || numberSize <= 0 || stride <= 0) {
    throw AssetError(fmt::format("accessor {}: expected elements of {} numbers", index, components));
  }
  // With a count of 0, `count - 1` in the range check would wrap to a huge number.
  if (accessor.count == 0) return {};

  // Each term is checked alone first, so that their sum cannot wrap.
  const std::size_t size = buffer.size();
  // The last element needs only its own bytes, not a full stride: 3 elements of 3 floats at stride
  // 16 need 2 * 16 + 12 = 44 bytes, not 48.
  const bool fits =
      view.byteOffset <= size && accessor.byteOffset <= size && accessor.count <= size &&
      view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + components * numberSize <= size;
  if (!fits) throw AssetError(fmt::format("accessor {}: runs past the end of its buffer", index));

  std::vector<float> numbers;
  numbers.reserve(accessor.count * components);
  const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
  for (std::size_t element = 0; element < accessor.count; ++element) {
    for (int component = 0; component < components; ++component) {
      numbers.push_back(ReadNumber(first + element * stride + component * numberSize, accessor));
      if (!std::isfinite(numbers.back())) throw AssetError(fmt::format("accessor {}: holds no proper number", index));
    }
  }
  return numbers;
}

}  // namespace Engine
