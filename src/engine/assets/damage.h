#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// From now on, in this world, an asset that is there but cannot be decoded ends the program with a line that says
/// where it is damaged. The game counts on its pack, and would otherwise go on to crash or to save wrong values.
void StopAtDamagedAssets();

/// Names the pack paths that the game cannot do without: one of them that cannot be read counts as damaged.
void SetVitalAssets(bool (*isVital)(std::string_view packPath));

/// Reads each of these pack paths at once, so that a game which cannot work without one stops at its start and names
/// it, instead of going on without what it holds. A path that ends in '/' is a folder that must hold a file. Without
/// `StopAtDamagedAssets` a missing one is an error in the log.
void RequireAssets(std::span<const std::string_view> packPaths);

/// Each vital path of the pack's list of its files (one a line) must be there and hold something, so that a pack
/// which lacks one is refused at the start by its name rather than once a mode that needs it is first played. A list
/// that is missing or empty counts as damaged itself.
void RequireListedAssets(std::string_view listPath);

/// For a file that the game cannot do without and that is read outside the library, such as a shader: where damage
/// stops the program, ends it with the line that names the file and the problem; elsewhere does nothing, and the
/// reader reports it.
void StopIfDamageStops(std::string_view packPath, std::string_view problem);

}  // namespace Engine
