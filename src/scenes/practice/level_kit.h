#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_data.h"
#include "scenes/kit/place.h"

/// What the templates of all levels are built from. Places on the grass are (x, z) in metres, and yaw 90 faces +x.
namespace Torvesk::Kestrova::LevelKit {

/// `teamA` at home on the left, and `teamB`.
void AddTeams(PratciseData& level, bool userPlaysA = true);

/// A level's root at the origin, with both teams.
template <class T>
T& Level(Node& parent, std::string name, bool userPlaysA = true) {
  T& level = *parent.AddChild<T>(std::move(name));
  AddTeams(level, userPlaysA);
  return level;
}

/// Offers `build(parent, variant...)` as the template that the practice catalogue calls "Levels/<name>".
template <class Build, class... Variant>
void ProvideLevel(const std::string& name, Build build, Variant... variant) {
  Assets::ProvidePrefab<PratciseData>("Levels/" + name, [=](Node& parent) { return build(parent, variant...); });
}

Node& Spot(Kit::Widget parent, Vector2 at, float yaw = 90);
std::vector<Ref<Node>> Spots(Kit::Widget parent, std::initializer_list<Vector2> places, float yaw = 90);

/// The spot of a free kick, and under it the places of its taker and of the camera behind him.
struct KickRig {
  Ref<Node> ball, player, camera;
};
/// The taker and the camera stand behind the ball, facing `yaw`. The spot itself is turned by `skew` beyond that.
KickRig AddKickRig(Kit::Widget level, Vector2 ball, float yaw, float skew = 0);

/// Makes a node a white zone that reports to the level above it. Its box is centred on the node and reaches high
/// enough for a lofted ball. `size` runs along the node's own x and z.
PratciseCheckpoint& AddZone(Node& node, Vector2 size, int intData = 0);
/// The same on a new, unturned node. Without a label it has no text.
PratciseCheckpoint& Zone(Kit::Widget parent, Vector2 at, Vector2 size, int intData = 0, const std::string& label = {});
/// Standing across the pitch, as in a goal mouth: its own x is its height, and its z its width.
PratciseCheckpoint& UprightZone(Kit::Widget parent, Vector3 centre, float width, float height, int intData = 0);
/// Lights up the whole of the right goal.
PratciseCheckpoint& GoalMark(Kit::Widget level);
/// Leaves only the trigger.
PratciseCheckpoint& Unseen(PratciseCheckpoint& zone);

/// Painted on the grass, to be read from the main stand. `height` is in metres.
WorldText* GroundText(Kit::Widget parent, Vector2 at, const std::string& text, float height = 6);
SpriteRenderer* GroundPicture(Kit::Widget parent, Vector2 at, Vector2 size, std::shared_ptr<Sprite> sprite,
                              Color color);

/// A point on the screen for the intro bubble, such as the ones below.
UiRect* FocusPoint(Kit::Widget level, const Place& place);
Place AboveStick();
Place AboveButtons();
/// The bubble then has no arrow, and hangs under the top bar or stands over the prompt.
Place UnderTopBar();
Place OverPrompt();

}  // namespace Torvesk::Kestrova::LevelKit
