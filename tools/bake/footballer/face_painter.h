#pragma once

#include "bake/common/context.h"
#include "bake/common/image.h"
#include "bake/footballer/head.h"

namespace Bake {

enum class Beard { None, Unshaven, Goatee, Full };

/// What tells one face from another: the "look" of a record in the catalogue of faces.
struct FaceLook {
  static FaceLook Read(const Json& face);

  Color skin, hair, eyes;
  HairStyle style;
  Beard beard;
  /// Each about 1.
  float eyeOpening, browWeight, mouthWidth;
};

Image PaintFace(const FaceLook& look);
/// The strip of skin tones alone, for arms and legs.
Image PaintSkin(const FaceLook& look);

}  // namespace Bake
