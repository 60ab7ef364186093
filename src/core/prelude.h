#pragma once

// What nearly every file of the game needs. It is precompiled, so keep it to what seldom changes.

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/math/sort.h"

namespace Torvesk::Kestrova {
using namespace Engine;
}
