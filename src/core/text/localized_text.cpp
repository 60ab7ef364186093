#include "core/text/localized_text.h"

#include "core/text/loc.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPromptPadding = 250;  // canvas units, both sides together

}  // namespace

void LocalizedText::OnEnable() {
  // A lambda this small is stored without the heap, and captions are switched on and off all through a match.
  Loc::LanguageChanged().Subscribe(this, [this] { LanguageChanged(); });
  LanguageChanged();
}

void LocalizedText::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void LocalizedText::LanguageChanged() {
  if (!localizationKey.empty()) Display(Loc::Peek(localizationKey));
}

void LocalizedUIText::OnCreate() {
  if (!text) text = node->Get<UiText>();
  LocalizedText::OnCreate();
}

void LocalizedTextMesh::OnCreate() {
  if (!text) text = node->Get<WorldText>();
  text->sortingOrder = 1;
  LocalizedText::OnCreate();
}

void LocalizedTextMesh::Display(std::string_view value) { text->SetText(ToUpper(value)); }

void TapToButton::LanguageChanged() {
  LocalizedUIText::LanguageChanged();
  if (bgGradient && text) bgGradient->SetWidth(text->PreferredWidth() + kPromptPadding);
}

}  // namespace Torvesk::Kestrova
