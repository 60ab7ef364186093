#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class BaseChallengeDefinition;

/// The row that says what one star of a challenge level asks for and pays.
struct CareerModeInfoRank {
  /// "Score <b>500</b> points", for a rank that the level has.
  static std::string Requirement(const BaseChallengeDefinition& level, int rank);

  Ref<UiText> reward, label;
  Ref<UiImage> icon;
};

}  // namespace Torvesk::Kestrova
