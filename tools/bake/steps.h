#pragma once

#include <vector>

#include "bake/runner/runner.h"

namespace Bake {

/// Everything that goes into the asset pack. Steps are independent: none reads another's output.
std::vector<Step> AllSteps();

}  // namespace Bake
