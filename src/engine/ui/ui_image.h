#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Material;

/// A sprite in a rectangle. Without a sprite it draws nothing, but can still catch pointers.
class UiImage : public Graphic {
 public:
  enum class Mode {
    /// Stretched; a sprite's border, if it has one, keeps its size.
    Stretched,
    /// As large as fits with the sprite's own proportions.
    Fitted,
    /// Covers the rectangle with the sprite's own proportions, cutting off the excess.
    Covering,
    Tiled,
  };
  /// Where the part that `fillAmount` shows begins. The radial ones begin at `fillStartAngle`.
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  /// Shows a whole texture, such as a render texture; null shows nothing.
  void SetTexture(std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture() const { return sprite ? sprite->texture : nullptr; }
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();
  void SetFillAmount(float amount) { fillAmount = amount; }

  void Draw(DrawList& list, const Matrix4& localToWorld, Color shown) override;
  std::optional<Rect> PaintedRect() override;

  std::shared_ptr<Sprite> sprite;
  /// Null draws the sprite times the colour.
  std::shared_ptr<Material> material;
  Mode mode = Mode::Stretched;
  Fill fill = Fill::None;
  float fillAmount = 1;
  /// Degrees clockwise from the top.
  float fillStartAngle = 0;
  /// Degrees by which it is sheared about its middle, the top going right.
  float lean = 0;

 private:
  /// Borders and tiles have one canvas unit to a pixel at the sprite's usual 100 pixels per unit.
  float UnitsPerPixel() const { return 100 / sprite->pixelsPerUnit; }
};

}  // namespace Engine
