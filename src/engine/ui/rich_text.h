#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/pool.h"

namespace Engine {

/// A text with its tags taken out: `<b>`, `<size=40>` and `<color=white>` or `<color=#RRGGBBAA>`, which may nest.
/// Anything else in angle brackets is ordinary text.
struct RichText {
  struct Look {
    bool bold = false;
    std::optional<float> size;
    std::optional<Color> color;
  };
  /// The look from one character up to the next run's.
  struct Run {
    int first = 0;
    Look look;
  };

  static RichText Parse(std::string_view text);
  /// For what a player typed: tags are not obeyed.
  static RichText Plain(std::string_view text);

  std::basic_string<char32_t, std::char_traits<char32_t>, PoolAllocator<char32_t>> characters;
  PooledVector<Run> runs{{}};
};

/// The text as it is read.
std::string StripTags(std::string_view text);

}  // namespace Engine
