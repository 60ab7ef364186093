/*
 * Bakes the PNG emblems of teams and of the logos that a career's club can buy. BakeEmblems reads
 * the databases and hands each entry on; a team's look gives either a flag from SVG or a crest,
 * expressed as a recipe text and a Drawing. MakeEmblem passes both to the context with the output
 * path, and the drawing works in the same -50..50 square at either size.
 */
#include <map>

#include "bake/emblems/crest.h"

namespace Bake {
namespace {

constexpr int kLargeSize = 320;
constexpr int kSmallSize = 128;
constexpr const char* kFlagFolder = "/usr/share/iso-flags-svg/country-4x3";

using Drawing = std::function<void(Canvas&)>;

/// `draw` fills -50..50 both ways.
void MakeEmblem(Context& context, const std::string& path, int size, const std::string& recipe, const Drawing& draw) {
  // The job captures copies, so it does not depend on the caller's locals still being there.
  context.Make(path, recipe, [=] {
    Canvas canvas(size, size);
    // At 320 pixels the scale is 3.2, which takes -50 to 0 and 50 to 320.
    canvas.Scale(size / 100.0f, size / 100.0f).Translate(50, 50);
    draw(canvas);
    return canvas.ToImage().EncodeFlatPng();
  });
}

enum class FlagShape { Oblong, Round };

Drawing Flag(const std::string& svg, FlagShape shape) {
  return [=](Canvas& canvas) {
    // Both boxes keep the 4:3 of the flags and overlap the clip by at least 1 on every side, so no
    // gap shows at the edge. The round one, 128 by 96, loses its left and right ends to the
    // circle.
    const Vector2 half = shape == FlagShape::Round ? Vector2(64, 48) : Vector2(48, 36);
    const auto outline = [&]() -> Canvas& {
      return shape == FlagShape::Round ? canvas.Circle({0, 0}, 47) : canvas.Rectangle(-47, -35, 94, 70, 6);
    };
    canvas.Scoped([&] {
      outline().Clip();
      canvas.Svg(svg, -half.x, -half.y, 2 * half.x, 2 * half.y);
    });
    // Stroked outside the clip, or the outer half of the border would be cut off.
    outline().Stroke(Color::Hex(0xF5F7FA), 2.4f);
  };
}

/// Flags that the system's collection lacks are ours.
std::string ReadFlag(Context& context, const std::string& code) {
  const std::string own = fmt::format("emblems/{}.svg", code);
  // Our own flag is tried first, so it also replaces one that the system has.
  return context.ReadText(context.Exists(own) ? own : fmt::format("{}/{}.svg", kFlagFolder, code));
}

// A flag yields three images, the round one only in the large size; a crest yields two.
void BakeEmblemsOf(Context& context, const Json& team, const std::string& smallLogo, const Json& motifs) {
  const Json& look = team.at("look");
  std::string recipe;
  Drawing draw;
  if (look.contains("flag")) {
    recipe = ReadFlag(context, look.at("flag"));
    draw = Flag(recipe, FlagShape::Oblong);
    MakeEmblem(context, team.at("alternateFlag"), kLargeSize, recipe, Flag(recipe, FlagShape::Round));
  } else {
    const Crest crest = Crest::Read(look.at("crest"), motifs);
    // The crest's entry only names its motif, so the motif's own data is added to the recipe.
    recipe = look.at("crest").dump() + crest.motif.dump();
    // Captures the crest by copy, because the drawing is used after this block has ended.
    draw = [crest](Canvas& canvas) { crest.Draw(canvas); };
  }
  MakeEmblem(context, team.at("flag"), kLargeSize, recipe, draw);
  MakeEmblem(context, smallLogo, kSmallSize, recipe, draw);
}

void BakeCareerLogo(Context& context, const Json& logo, const Json& motifs) {
  const Crest crest = Crest::Read(logo.at("crest"), motifs);
  const std::string recipe = logo.at("crest").dump() + crest.motif.dump();
  const Drawing draw = [crest](Canvas& canvas) { crest.Draw(canvas); };
  MakeEmblem(context, logo.at("spriteRefTexture"), kLargeSize, recipe, draw);
}

}  // namespace

/// Every team's flag or crest, large and small, and the crests that a career's club can buy.
void BakeEmblems(Context& context) {
  const Json teams = context.ReadJson("databases/teams_v3.json");
  const Json logos = context.ReadJson("databases/teamLogos.json");
  const Json motifs = context.ReadJson("emblems/_motifs.json");
  std::map<int, std::string> smallLogos;
  // If a team is listed twice, the later entry wins.
  for (const Json& logo : logos.at("items")) smallLogos[logo.at("teamId")] = logo.at("smallLogo");
  for (const Json& team : teams.at("teams")) {
    const int id = team.at("id");
    Within(fmt::format("assets/databases/teams_v3.json: team {}", id), [&] {
      // Must come before the lookup below, as operator[] would add an empty path for an unknown
      // team.
      if (!smallLogos.contains(id)) Fail("it has no small logo");
      BakeEmblemsOf(context, team, smallLogos[id], motifs);
    });
  }
  const Json cosmetics = context.ReadJson("databases/realCareerCosmetics.json");
  for (const Json& logo : cosmetics.at("logos")) {
    if (!logo.contains("crest")) continue;
    Within(fmt::format("assets/databases/realCareerCosmetics.json: logo {}", logo.value("id", 0)),
           [&] { BakeCareerLogo(context, logo, motifs); });
  }
}

}  // namespace Bake
