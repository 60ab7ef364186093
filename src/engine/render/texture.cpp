/*
 * Holds a picture's size from the start but gets its pixels from one of three sources: bytes kept
 * in memory, a paint function, or a file in the pack. ToImage() tries them in that order, and
 * Pixels() turns the latter two into kept bytes.
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include "engine/assets/asset_file.h"
#include "engine/data/file_system.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// What every OpenGL ES 3 device in use can hold, in pixels a side.
constexpr int kLargestSide = 4096;

size_t BytesPerPixel(TextureFormat format) { return format == TextureFormat::Rgba ? sizeof(Color32) : 1; }

std::vector<uint8_t> BytesOf(const Image& image) {
  const auto* first = reinterpret_cast<const uint8_t*>(image.pixels.data());
  return {first, first + image.pixels.size() * sizeof(Color32)};
}

std::optional<Image> ReadFromPack(const std::string& path) {
  const Host& host = World::Current().host;
  std::string file;
  if (host.assetFiles->Read(JoinPath(host.assetFolder, path), file) != FileError::None) return std::nullopt;
  return Image::Decode(file);
}

}  // namespace

Texture::Texture(const Image& image) : _width(image.width), _height(image.height), _pixels(BytesOf(image)) {}

Texture::Texture(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format), _pixels(BytesPerPixel(format) * width * height) {}

Texture::Texture(int width, int height, std::function<Image()> paint)
    : _width(width), _height(height), _paint(std::move(paint)) {}

std::shared_ptr<Texture> Texture::Decode(const AssetFile& file) {
  int width = 0, height = 0;
  // Only the header is read here, so a bad file or size is reported at loading while the decoding
  // waits for ToImage().
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()), static_cast<int>(file.bytes.size()),
                             &width, &height, nullptr)) {
    throw AssetError("the header is not that of a picture");
  }
  // The longer side decides: 4096 x 100 passes, 5000 x 100 throws.
  if (std::max(width, height) > kLargestSide) {
    throw AssetError(fmt::format("{} x {} pixels is too large for a texture", width, height));
  }
  std::shared_ptr<Texture> texture(new Texture(width, height));
  texture->name = file.path;
  texture->_packPath = file.path;
  return texture;
}

std::span<uint8_t> Texture::Pixels() {
  // Once kept, the bytes win over the painter and the pack, so what a caller writes is what
  // ToImage() returns from then on.
  if (_pixels.empty()) _pixels = BytesOf(ToImage());
  return _pixels;
}

std::vector<uint8_t> Texture::RowsBottomUp() const {
  const size_t rowBytes = BytesPerPixel(_format) * _width;
  std::vector<uint8_t> rows;
  rows.reserve(_pixels.size());
  // Whole rows are copied from the end backwards, as pixels are stored from the top. A distance
  // field 4 wide and 3 high gives bytes 8 to 11, then 4 to 7, then 0 to 3.
  for (auto end = _pixels.end(); end != _pixels.begin(); end -= rowBytes) rows.insert(rows.end(), end - rowBytes, end);
  return rows;
}

Image Texture::ToImage() const {
  if (_pixels.empty() && _paint) return _paint();
  if (_pixels.empty() && !_packPath.empty()) {
    if (auto decoded = ReadFromPack(_packPath)) return std::move(*decoded);
    // After this the code goes on with no bytes to copy, so the caller still gets an image of the
    // expected size.
    Log::Error("{}: the pixel data is damaged", name);
  }
  Image image(_width, _height);
  if (_format == TextureFormat::DistanceField) {
    // The distance goes into alpha over white.
    std::ranges::transform(_pixels, image.pixels.begin(), [](uint8_t value) { return Color32(255, 255, 255, value); });
  } else {
    std::ranges::copy(_pixels, reinterpret_cast<uint8_t*>(image.pixels.data()));
  }
  return image;
}

}  // namespace Engine
