#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace Engine {
struct Model;
struct Sprite;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Stadium;
class Weather;

/// What the stadium scenes are put together from. `ground` is a folder in the pack's stadium/.
namespace StadiumParts {

/// The field, its goals, zones and spots: all that the rules know of, and that never turns.
void AddPlayingArea(Stadium& stadium);
/// Grass, buildings, boards and lights.
void AddScenery(Stadium& stadium, Weather& weather, const std::string& ground);
void AddWeatherEffects(Weather& weather, const std::string& ground);
void BuildCrowd(Node& root, const std::string& ground);

/// By a path below stadium/. What cannot be loaded has been logged, and is empty: a model without parts, a null sprite.
std::shared_ptr<const Model> LoadModel(const std::string& path);
std::shared_ptr<Sprite> LoadSprite(const std::string& path);

}  // namespace StadiumParts
}  // namespace Torvesk::Kestrova
