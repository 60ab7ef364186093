#include "bake/kits/kit_painter.h"

namespace Bake {
namespace {

/// The teams' previews are many and mostly shown small; those of the shop fill half the screen.
constexpr int kTeamPreviewSize = 320;
constexpr int kShopPreviewSize = 600;

void BakeKit(Context& context, const Json& jersey, const Json& lookJson, int previewSize) {
  const KitLook look = KitLook::Read(lookJson);
  context.Make(jersey.at("refTexture"), lookJson.dump(), [=] { return PaintKitTexture(look).EncodeFlatPng(); });
  if (!jersey.contains("refRenderSprite")) return;
  context.Make(jersey.at("refRenderSprite"), lookJson.dump(),
               [=] { return PaintKitPreview(look, previewSize).EncodeFlatPng(); });
}

void BakeTeamKits(Context& context, const Json& team, const Json& sponsors) {
  for (const std::string side : {"home", "away"}) {
    Json look = team.at("look").at(side);
    const bool isClub = team.at("look").contains("crest");
    if (isClub && !look.contains("sponsor"))
      look["sponsor"] = sponsors.at(team.at("id").get<size_t>() % sponsors.size());
    BakeKit(context, team.at(side + "Jersey"), look, kTeamPreviewSize);
  }
}

/// Any record, however deep, that has both a "refTexture" and a "look" is a kit.
void BakeKitsIn(Context& context, const Json& json) {
  if (json.contains("refTexture") && json.contains("look")) {
    Within(json.at("refTexture").get<std::string>(),
           [&] { BakeKit(context, json, json.at("look"), kShopPreviewSize); });
  } else if (json.is_structured()) {
    for (const Json& child : json) BakeKitsIn(context, child);
  }
}

}  // namespace

/// The texture and the preview of every kit that a catalogue describes.
void BakeKits(Context& context) {
  const std::string othersPath = "kits/_other_kits.json";
  const Json others = context.ReadJson(othersPath);
  const Json teams = context.ReadJson("databases/teams_v3.json");
  for (const Json& team : teams.at("teams")) {
    Within(fmt::format("assets/databases/teams_v3.json: team {}", team.value("id", 0)),
           [&] { BakeTeamKits(context, team, others.at("sponsors")); });
  }
  std::vector<std::string> catalogues = context.List("databases", ".json");
  catalogues.push_back(othersPath);
  for (const std::string& path : catalogues) {
    const Json catalogue = context.ReadJson(path);
    Within("assets/" + path, [&] { BakeKitsIn(context, catalogue); });
  }
}

}  // namespace Bake
