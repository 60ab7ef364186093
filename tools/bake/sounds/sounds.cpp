/*
 * Hands the context one recipe per sound, to be written as Ogg under sounds/. Modelled sounds pass
 * their name as the second argument, scored ones the text of their score.
 */
#include "bake/sounds/score.h"
#include "bake/sounds/stadium.h"

namespace Bake {
namespace {

using namespace Sounds;

std::string PathOf(std::string_view name) { return fmt::format("sounds/{}.ogg", name); }

void Model(Context& context, std::string_view name, const std::function<Track()>& model) {
  context.Make(PathOf(name), name, [model] { return model().EncodeOgg(); });
}

}  // namespace

/// Every sound of the game: the stadium's from models, the rest from the scores in assets/sounds.
void BakeSounds(Context& context) {
  Model(context, "kick_1", [] { return BallKick(1); });
  Model(context, "kick_2", [] { return BallKick(0.9f); });
  Model(context, "kick_3", [] { return BallKick(1.12f); });
  Model(context, "whistle_short", [] { return Whistle({0.26f}); });
  Model(context, "whistle_long", [] { return Whistle({0.2f, 0.95f}); });
  Model(context, "crowd", CrowdBed);
  Model(context, "goal_roar", GoalRoar);

  for (const std::string& path : context.List("sounds", ".json")) {
    const Json scores = context.ReadJson(path);
    for (const auto& [name, score] : scores.items()) {
      const std::string place = fmt::format("assets/{}: {}", path, name);
      // The recipe owns copies of `place` and `score`, because `scores` dies with the pass over
      // its file and a recipe run later would otherwise hold a dangling reference.
      context.Make(PathOf(name), score.dump(),
                   [place, score = Json(score)] { return Within(place, [&] { return Perform(score).EncodeOgg(); }); });
    }
  }
}

}  // namespace Bake
