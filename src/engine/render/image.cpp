/*
 * Converts pictures between file bytes and rows of RGBA pixels through the stb libraries, and
 * edits them in memory. Decoding and encoding both use four channels, which lets the pixel vector
 * pass to and from stb as one tightly packed block.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <fstream>

namespace Engine {
namespace {

constexpr int kChannels = 4;

// stb may deliver a file in several pieces, so each call adds to the string that `text` points to.
void AppendBytes(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::string_view file) {
  Image image;
  // Asking for four channels makes stb expand other layouts; a file without alpha comes out
  // opaque.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                                           &image.width, &image.height, nullptr, kChannels);
  if (!decoded) return std::nullopt;
  const auto* first = reinterpret_cast<const Color32*>(decoded);
  // Copied, because stb's buffer has to go back to stb.
  image.pixels.assign(first, first + static_cast<size_t>(image.width) * image.height);
  stbi_image_free(decoded);
  return image;
}

std::string Image::Encode(ImageFileFormat format, int jpegQuality) const {
  std::string file;
  switch (format) {
    case ImageFileFormat::Png:
      stbi_write_png_to_func(AppendBytes, &file, width, height, kChannels, pixels.data(), 0);
      break;
    case ImageFileFormat::Jpeg:
      stbi_write_jpg_to_func(AppendBytes, &file, width, height, kChannels, pixels.data(), jpegQuality);
      break;
    case ImageFileFormat::Tga:
      stbi_write_tga_to_func(AppendBytes, &file, width, height, kChannels, pixels.data());
      break;
  }
  return file;
}

bool Image::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  // The flush comes before the test, so that a failed write counts as well as a failed open.
  return static_cast<bool>(file << Encode() << std::flush);
}

// The loop bounds do the clipping. With x = -2 the columns start at 2 and land at 0; a source 5
// wide pasted at x = 8 into a width of 10 gives only columns 0 and 1.
void Image::Paste(const Image& source, int x, int y) {
  for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(source.width, width - x); ++column) {
      At(x + column, y + row) = source.At(column, row);
    }
  }
}

Image Image::Resized(int newWidth, int newHeight) const {
  Image resized(newWidth, newHeight);
  // The zeros after the sizes mean rows without gaps. Naming channel 3 as alpha weights colours by
  // it, so that transparent pixels do not bleed into the edges.
  stbir_resize_uint8_srgb(&pixels.data()->r, width, height, 0, &resized.pixels.data()->r, newWidth, newHeight, 0,
                          kChannels, kChannels - 1, 0);
  return resized;
}

void Image::FlipVertically() {
  // Stops at the middle, or the rows would be swapped back. With 5 rows, 0 and 4 change places,
  // then 1 and 3, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
  }
}

}  // namespace Engine
