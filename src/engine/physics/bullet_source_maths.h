#pragma once

// Put before every file of Bullet when the arm64 build compiles it from source (cmake/bullet_source.cmake): its float
// arc cosine, arc tangents and tangent become the engine's, which round on ARM64 as the C library does on x86-64,
// where the game links the packaged Bullet. The C library's headers come first, so that only Bullet's calls change.
#include <cmath>

#include "engine/math/trigonometry.h"

#define acosf KestrovaAcosf
#define atanf KestrovaAtanf
#define atan2f KestrovaAtan2f
#define tanf KestrovaTanf
