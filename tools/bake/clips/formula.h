#pragma once

#include <map>
#include <string>

#include "bake/common/context.h"

namespace Bake::Clips {

using Parameters = std::map<std::string, float, std::less<>>;

/// A JSON number, or a text such as "hit + 0.1 * sin(turn)": parameters, + - * /, brackets, and sin and cos of degrees.
float Evaluate(const Json& formula, const Parameters& parameters);

}  // namespace Bake::Clips
