/*
 * Declares the builders that fill a root node for startup.
 */
#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

void BuildBootScene(Node& root);
void BuildSplashScene(Node& root);

}  // namespace Torvesk::Kestrova
