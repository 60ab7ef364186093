#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

/// The look of a button that can be refused. It still takes taps then, so that its screen can show why.
struct GatedButton {
  static constexpr Color kBlueColor = Color::Bytes(2, 3, 70);
  static constexpr Color kGreyColor = Color::Bytes(55, 64, 65);

  void SetState(bool active) const {
    bg->sprite = active ? playButtonActiveSprite : playButtonInactiveSprite;
    for (Graphic* text : texts) text->color = active ? kBlueColor : kGreyColor;
  }

  Ref<UiImage> bg;
  std::vector<Ref<Graphic>> texts;
  std::shared_ptr<Sprite> playButtonActiveSprite, playButtonInactiveSprite;
};

}  // namespace Torvesk::Kestrova
