#pragma once

#include <string>
#include <vector>

#include "core/constants/resources.h"
#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

/// A text whose [bracketed] spans are links. The brackets are not shown.
class InfoText : public UiText, public ClickHandler {
 public:
  InfoText() { catchesPointers = true; }

  std::string ShownText() const override;
  void OnPointerClick(const PointerEvent& pointer) override;

  /// The addresses, in the order of the spans.
  std::vector<std::string> links{Core::PrivacyPolicyUrl};

 private:
  /// The place of each bracket among the characters that are shown.
  std::vector<int> BracketPositions() const;
  bool SpanContains(int first, int end, Vector2 point);
};

}  // namespace Torvesk::Kestrova
