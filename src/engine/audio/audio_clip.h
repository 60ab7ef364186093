#pragma once

#include <memory>
#include <string>

namespace Engine {

struct AssetFile;

/// A sound, held as its Ogg Vorbis file. Only the output decodes it, so a run without sound pays nothing for it.
struct AudioClip {
  static std::shared_ptr<AudioClip> Decode(const AssetFile& file);

  std::string name;
  std::string ogg;
  /// Seconds.
  float length = 0;
};

}  // namespace Engine
