#include "core/text/localized_text.h"

#include "core/text/loc.h"
#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kPromptPadding = 250;  // canvas units, both sides together

}  // namespace

void LocalizedText::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &LocalizedText::LanguageChanged);
  LanguageChanged();
}

void LocalizedText::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void LocalizedText::LanguageChanged() {
  if (!localizationKey.empty()) Display(Loc::Get(localizationKey));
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

void LocalizedTextMesh::Display(const std::string& value) { text->SetText(ToUpper(value)); }

void TapToButton::LanguageChanged() {
  LocalizedUIText::LanguageChanged();
  if (bgGradient && text) bgGradient->SetWidth(text->PreferredWidth() + kPromptPadding);
}

}  // namespace Torvesk::Kestrova
