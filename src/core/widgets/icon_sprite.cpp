#include "core/widgets/icon_sprite.h"

#include "engine/assets/assets.h"
#include "engine/ui/font.h"

namespace Torvesk::Kestrova {

std::shared_ptr<Sprite> IconSprite(std::string_view name) {
  const std::shared_ptr<Font> font = Assets::Load<Font>("fonts/icons.ttf");
  std::shared_ptr<Sprite> sprite = font ? font->Symbol(name) : nullptr;
  if (font && !sprite) Log::Error("the icon font has no \"{}\"", name);
  return sprite;
}

}  // namespace Torvesk::Kestrova
