#pragma once

// What nearly every file of the game needs. It is precompiled, so keep it to what seldom changes.

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/math/sort.h"
#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/scene/random.h"
#include "engine/scene/singleton.h"
#include "engine/scene/time.h"

namespace Torvesk::Kestrova {
using namespace Engine;
}
