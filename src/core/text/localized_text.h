#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"

namespace Torvesk::Kestrova {

/// Keeps a text in the current language while it is enabled. With no key it leaves the text alone.
class LocalizedText : public Component {
 public:
  void OnCreate() override { LanguageChanged(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Looks the key up again; call it after changing the key.
  virtual void LanguageChanged();
  void SetLocalizationKey(std::string key) { localizationKey = std::move(key); }

  std::string localizationKey;

 protected:
  virtual void Display(std::string_view value) = 0;
};

class LocalizedUIText : public LocalizedText {
 public:
  void OnCreate() override;
  UiText* Text() const { return text; }

  /// The one on its own node, unless it is set.
  Ref<UiText> text;

 protected:
  void Display(std::string_view value) override { text->SetText(value); }
};

/// For a text in the world, which it sets in capitals.
class LocalizedTextMesh : public LocalizedText {
 public:
  void OnCreate() override;

  /// The one on its own node, unless it is set.
  Ref<WorldText> text;

 protected:
  void Display(std::string_view value) override;
};

/// A "tap to ..." prompt, whose backing grows with its words.
class TapToButton : public LocalizedUIText {
 public:
  void LanguageChanged() override;

  Ref<UiRect> bgGradient;
};

}  // namespace Torvesk::Kestrova
