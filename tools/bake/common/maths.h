#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/random_generator.h"

namespace Bake {

using namespace Engine;

}  // namespace Bake
