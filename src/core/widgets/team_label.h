/*
 * Puts a team's logo and name, or a captioned number, into widgets that are assigned from outside.
 * The setters write straight through to those widgets and keep no copy. They skip an optional
 * widget that is unset, but the others must be assigned before a setter is called.
 */
#pragma once

#include "core/prelude.h"
#include "engine/data/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova::UI {

/// A team's logo and name.
class Team : public UiComponent {
 public:
  void ShowName(bool shown) { teamName->SetEnabled(shown); }
  /// An empty name leaves the old one.
  void SetName(std::string_view name) {
    if (!name.empty()) teamName->SetText(ToUpper(name));
  }
  void SetLogo(std::shared_ptr<Sprite> sprite) { logo->sprite = std::move(sprite); }
  void SetLogo2(std::shared_ptr<Sprite> sprite) {
    if (logo2) logo2->sprite = std::move(sprite);
  }
  void SetBgSize(float width) {
    if (bgRect) bgRect->SetWidth(width);
  }
  // A logo 80 wide and a name 200 wide give 80 + 115 + 200 = 395. Without a logo or a name widget
  // there is nothing to measure, so the fixed width stands in.
  float CalculateWidth() const {
    return logo && teamName ? logo->rect->Width() + kPadding + teamName->PreferredWidth() : kDefaultWidth;
  }

  Ref<UiImage> logo;
  Ref<UiText> teamName;
  /// Both are optional.
  Ref<UiImage> logo2;
  Ref<UiRect> bgRect;

 private:
  static constexpr float kPadding = 115, kDefaultWidth = 305;  // canvas units
};

/// A number with its caption.
class TeamStat : public UiComponent {
 public:
  void SetValue(int value) {
    statValue->SetText(std::to_string(value));
    // The bar receives the number itself, not a fraction of some maximum.
    if (bar) bar->SetValue(static_cast<float>(value));
  }
  void SetColor(Color name, Color value) {
    statName->color = name;
    statValue->color = value;
  }

  Ref<UiText> statName, statValue;
  /// Optional.
  Ref<Slider> bar;
};

}  // namespace Torvesk::Kestrova::UI
