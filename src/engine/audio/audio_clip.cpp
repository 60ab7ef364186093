/*
 * Works out a clip's length from two fields found by searching the file for their marks, and keeps
 * the file's bytes in the clip for later decoding.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <string_view>

#include "engine/assets/asset_file.h"

namespace Engine {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr std::size_t kSampleCountInPage = 6;
constexpr std::string_view kIdentificationMark = "\x01vorbis";
constexpr std::size_t kSampleRateInIdentification = 12;

std::uint32_t ReadField(std::string_view ogg, std::size_t mark, std::size_t offset) {
  // `npos` is tested first, since adding an offset to it would wrap and could pass the size test.
  if (mark == ogg.npos || mark + offset + sizeof(std::uint32_t) > ogg.size())
    throw AssetError("not an Ogg Vorbis file");
  std::uint32_t value = 0;
  // The fields are little-endian, so the last byte goes in first: 44 AC 00 00 gives 0xAC44, or
  // 44100. The cast keeps bytes above 0x7F from being sign-extended.
  for (std::size_t i = sizeof value; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(ogg[mark + offset + i]);
  return value;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const AssetFile& file) {
  // The last page counts the samples up to its end, which gives the length without decoding anything.
  const std::uint32_t rate = ReadField(file.bytes, file.bytes.find(kIdentificationMark), kSampleRateInIdentification);
  const std::uint32_t samples = ReadField(file.bytes, file.bytes.rfind(kPageMark), kSampleCountInPage);
  if (rate == 0) throw AssetError("the sample rate is 0");
  return std::make_shared<AudioClip>(
      AudioClip{file.path, file.bytes, static_cast<float>(samples) / static_cast<float>(rate)});
}

}  // namespace Engine
