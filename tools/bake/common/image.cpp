/*
 * Makes, samples and encodes RGBA images. Both encoders work on a copy of the pixels and, unless
 * the image is opaque, first give clear pixels a colour, along each row and then from row to row.
 * They share one routine that drives libpng, which takes the rows as bytes and a callback for the
 * settings that differ. The full-colour path hands it four bytes a pixel, the flat one a palette
 * index a pixel from ReduceColours.
 */
#include "bake/common/image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "bake/common/error.h"
#include "bake/common/palette.h"

namespace Bake {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

bool IsOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = kAlpha; i < rgba.size(); i += kChannels) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

/// Gives every clear pixel of a line the colour of the nearest coloured one. False if the line has none.
bool BleedRow(uint8_t* row, int width) {
  int last = -1;
  const auto spread = [&](int source, int from, int to) {
    // kAlpha doubles as the number of bytes before the alpha, so only the colour is copied and a
    // clear pixel stays clear.
    for (int x = from; x < to; ++x) std::memcpy(row + x * kChannels, row + source * kChannels, kAlpha);
  };
  for (int x = 0; x < width; ++x) {
    if (row[x * kChannels + kAlpha] == 0) continue;
    // A gap is split half way: with last at 2 and x at 7, middle is 5, so pixels 3 and 4 copy 2,
    // while 5 and 6 copy 7. Before the first coloured pixel middle is 0, which leaves the first
    // spread empty, so a source of -1 is never read.
    const int middle = last < 0 ? 0 : (last + x + 1) / 2;
    spread(last, last + 1, middle);
    spread(x, middle, x);
    last = x;
  }
  if (last >= 0) spread(last, last + 1, width);
  return last >= 0;
}

void BleedColours(Image& image) {
  const size_t stride = static_cast<size_t>(image.width) * kChannels;
  const auto row = [&](int y) { return image.rgba.data() + y * stride; };
  const auto copyColours = [&](int source, int from, int to) {
    for (int y = from; y < to; ++y) {
      for (size_t i = 0; i < stride; i += kChannels) std::memcpy(row(y) + i, row(source) + i, kAlpha);
    }
  };
  int last = -1;
  for (int y = 0; y < image.height; ++y) {
    if (!BleedRow(row(y), image.width)) continue;
    // Rows with no coloured pixel copy the next coloured row below, which BleedRow has just filled
    // from edge to edge. Those under the last coloured row copy it after the loop, and a wholly
    // clear image stays as it was.
    copyColours(y, last + 1, y);
    last = y;
  }
  if (last >= 0) copyColours(last, last + 1, image.height);
}

std::string WritePng(const Image& image, int colourType, const std::vector<uint8_t>& data,
                     const std::function<void(png_structp, png_infop)>& configure) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Captures nothing, because libpng takes a plain function pointer; the string reaches it through
  // the io pointer.
  const auto append = [](png_structp writer, png_bytep part, size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(part), size);
  };
  png_set_write_fn(png, &bytes, append, nullptr);
  png_set_IHDR(png, info, image.width, image.height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Has to run before png_write_info, which is what writes out the palette and its alphas.
  configure(png, info);
  png_write_info(png, info);
  // The data has four bytes a pixel even for RGB, and this makes libpng drop the fourth.
  if (colourType == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
  // The row length is derived from the data, so it is four times the width for RGBA pixels and
  // just the width for palette indices.
  for (int y = 0; y < image.height; ++y) png_write_row(png, data.data() + y * (data.size() / image.height));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace

Color Hex(const std::string& text) {
  const std::optional<Color> color = Color::Parse(text);
  if (!color) Fail("\"{}\" is no colour of the form #RRGGBB", text);
  return *color;
}

std::array<uint8_t, 4> ToBytes(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image Image::Generate(int width, int height, const std::function<Color(Vector2)>& shade) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
  uint8_t* out = image.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // In a 2 x 2 image the first pixel is asked for at (0.25, 0.75): rows run downward while
      // texture coordinates run upward.
      const Color color = shade({(x + 0.5f) / width, 1 - (y + 0.5f) / height});
      out = std::ranges::copy(ToBytes(color), out).out;
    }
  }
  return image;
}

Color Image::Sample(Vector2 uv) const {
  // A uv.x of exactly 1 gives the width, one past the last column, so the clamp brings it back.
  const int x = Math::Clamp(Math::FloorToInt(uv.x * width), 0, width - 1);
  const int y = Math::Clamp(Math::FloorToInt((1 - uv.y) * height), 0, height - 1);
  const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * kChannels];
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[kAlpha]);
}

std::string Image::EncodePng() const {
  const bool opaque = IsOpaque(rgba);
  Image pixels = *this;
  if (!opaque) BleedColours(pixels);
  return WritePng(*this, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, pixels.rgba,
                  [](png_structp png, png_infop) {
                    // Much faster than trying every filter, and nearly as small.
                    png_set_filter(png, 0, PNG_FILTER_UP);
                    // Once rows are filtered, libpng would otherwise choose zlib's strategy for
                    // filtered data.
                    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
                  });
}

std::string Image::EncodeFlatPng() const {
  Image pixels = *this;
  if (!IsOpaque(rgba)) BleedColours(pixels);
  // Comes after the bleeding, so that the palette is drawn from the colours clear pixels end up
  // with.
  const Paletted reduced = ReduceColours(pixels);
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (const auto& [r, g, b, a] : reduced.palette) {
    colours.push_back({r, g, b});
    alphas.push_back(a);
  }
  return WritePng(*this, PNG_COLOR_TYPE_PALETTE, reduced.indices, [&](png_structp png, png_infop info) {
    png_set_PLTE(png, info, colours.data(), std::ssize(colours));
    png_set_tRNS(png, info, alphas.data(), std::ssize(alphas), nullptr);
  });
}

}  // namespace Bake
