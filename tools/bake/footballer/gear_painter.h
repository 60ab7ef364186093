#pragma once

#include "bake/common/context.h"
#include "bake/common/image.h"

namespace Bake {

/// `looks` has the colours "upper", "flash" and "sole" for each cut of boot.
Image PaintBoots(const Json& looks);
/// `look` has the colours "back", "flash" and "palm".
Image PaintGloves(const Json& look);
/// The folds, seams and shadows of a kit, to be laid over any kit texture. Keeping them apart leaves the hundreds of
/// kits flat, and so small and quick to make.
Image PaintClothShading();

}  // namespace Bake
