#pragma once

#include <string_view>

namespace Engine {

/// From now on, in this world, an asset that is there but cannot be decoded ends the program with a line that says
/// where it is damaged. The game counts on its pack, and would otherwise go on to crash or to save wrong values.
void StopAtDamagedAssets();

/// Names the pack paths that the game cannot do without: one of them that cannot be read counts as damaged.
void SetVitalAssets(bool (*isVital)(std::string_view packPath));

}  // namespace Engine
