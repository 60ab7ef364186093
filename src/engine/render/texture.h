#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace Engine {

struct AssetFile;

enum class TextureFormat {
  Rgba,
  DistanceField,  ///< One byte a pixel, 128 on the outline. Geometry that uses it is drawn with sharp edges.
};

enum class TextureWrap { Clamp, Repeat };

/// A picture that can be drawn. It is decoded and uploaded when first drawn, and only the device keeps its pixels.
/// Texture coordinates start at the bottom left.
class Texture {
 public:
  explicit Texture(const Image& image);
  /// A blank texture to be filled through Pixels().
  Texture(int width, int height, TextureFormat format);
  /// A picture that code paints, as a file's is decoded: when it is drawn, again each time that it is wanted.
  Texture(int width, int height, std::function<Image()> paint);
  virtual ~Texture() = default;

  /// From a PNG or JPEG file.
  static std::shared_ptr<Texture> Decode(const AssetFile& file);

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }

  /// The raw pixels, rows from the top. Call MarkChanged() after writing to them.
  std::span<uint8_t> Pixels();
  /// Of a texture that was made blank.
  std::vector<uint8_t> RowsBottomUp() const;
  void MarkChanged() { gpu.copy.reset(); }
  /// The picture as it was loaded or written. A render texture's contents come from RenderDevice::ReadBack instead.
  Image ToImage() const;

  std::string name;
  TextureWrap wrap = TextureWrap::Clamp;
  bool mipmaps = true;
  mutable GpuSlot gpu;

 protected:
  Texture(int width, int height) : _width(width), _height(height) {}

 private:
  int _width;
  int _height;
  TextureFormat _format = TextureFormat::Rgba;
  std::vector<uint8_t> _pixels;
  /// Where the pack has the picture, if it came from there.
  std::string _packPath;
  std::function<Image()> _paint;
};

/// A texture that a camera draws into. It starts transparent and keeps its contents until it is drawn into again.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}

  /// An empty texture of the same size and settings.
  std::shared_ptr<RenderTexture> Copy() const { return std::make_shared<RenderTexture>(*this); }
  /// Gives the contents up.
  void Release() { gpu.copy.reset(); }
};

}  // namespace Engine
