#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

enum class ImageFileFormat { Png, Jpeg, Tga };

/// A picture in memory: rows from the top, RGBA with straight alpha.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads a PNG or JPEG file's bytes. Empty when they are damaged.
  static std::optional<Image> Decode(std::string_view file);
  std::string Encode(ImageFileFormat format = ImageFileFormat::Png, int jpegQuality = 95) const;
  /// For tools and tests. False when the file cannot be written.
  bool SavePng(const std::string& path) const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Copies `source` with its top left corner at (x, y); what does not fit is left out.
  void Paste(const Image& source, int x, int y);
  Image Resized(int newWidth, int newHeight) const;
  void FlipVertically();

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace Engine
