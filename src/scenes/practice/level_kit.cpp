/*
 * Builds the pieces of a practice level: teams, placed and turned nodes, trigger zones with their
 * paint, lettering on the grass and screen points for the intro bubble. What is made hangs under
 * the parent that is passed in, and nothing is kept here between calls. The zone builders stack
 * up: AddZone equips a node, Zone and UprightZone create that node and pass it on, and GoalMark
 * gives UprightZone the figures of the right goal.
 */
#include "scenes/practice/level_kit.h"

#include "core/layers.h"
#include "engine/render/particle_system.h"
#include "match/game_base.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/team.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/challenge_levels/props.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"

namespace Torvesk::Kestrova::LevelKit {
namespace {

// Metres. Half of a zone's box lies under the grass.
constexpr float kZoneHeight = 20, kUprightZoneDepth = 2;
constexpr float kPaintHeight = 0.04f;
constexpr float kOutlineAlpha = 0.95f, kFillAlpha = 0.3f;

/// Paint lies under shadows and rings, and its lettering over the paint.
constexpr int kPaintOrder = -2, kLetteringOrder = -1;

std::shared_ptr<Sprite> ZoneSprite(std::string_view path) {
  constexpr float kBorder = 48;  // pixels
  const std::shared_ptr<Sprite> art = Kit::Art(path);
  if (!art) return nullptr;
  // The border is 48 pixels at 48 pixels per unit, so the painted edge comes out one metre wide
  // whatever the size of the zone.
  auto sprite = std::make_shared<Sprite>(art->texture, SpriteBorder{kBorder, kBorder, kBorder, kBorder});
  sprite->pixelsPerUnit = 48;
  return sprite;
}

Node& OnGrass(Kit::Widget parent, std::string name, Vector2 at) {
  Node& node = parent.node->AddChild(std::move(name), {at.x, kPaintHeight, at.y});
  node.layer = Layers::kDefault;
  node.SetLocalEulerAngles({90, 0, 0});
  return node;
}

ParticleSystem* Burst(Node& zone) {
  Node& node = OnGrass(zone, "burst", {});
  // Replaces the tilt from OnGrass, which points the node's z into the ground, with one that
  // points it up.
  node.SetLocalEulerAngles({-90, 0, 0});
  ParticleSystem* burst = node.Add<ParticleSystem>();
  burst->sprite = Kit::Art("ui/core/spark.png");
  burst->shape = EmitterShape::Box;
  burst->spread = 20;
  burst->burst = 50;
  burst->startLifetime = {0.5f, 0.9f};
  burst->startSpeed = {5, 12};
  burst->startSize = {0.8f, 1.6f};
  burst->drag = 2;
  burst->palette = {Kit::kLime, Kit::kWhite};
  burst->sizeOverLifetime = {{0, 1}, {1, 0}};
  return burst;
}

}  // namespace

void AddTeams(PratciseData& level, bool userPlaysA) {
  level.teamA = Prefabs::AiTeam(*level.node, "team_a");
  level.teamB = Prefabs::AiTeam(*level.node, "team_b");
  level.teamB->teamSide = TeamSide::Away;
  level.teamB->fieldSide = FieldSide::Right;
  level.teamA->isPlayerControlled = userPlaysA;
  level.teamB->isPlayerControlled = !userPlaysA;
}

Node& Spot(Kit::Widget parent, Vector2 at, float yaw) {
  Node& spot = parent.node->AddChild("spot", {at.x, 0, at.y});
  spot.SetLocalEulerAngles({0, yaw, 0});
  return spot;
}

std::vector<Ref<Node>> Spots(Kit::Widget parent, std::initializer_list<Vector2> places, float yaw) {
  std::vector<Ref<Node>> spots;
  for (const Vector2 at : places) spots.push_back(Spot(parent, at, yaw));
  return spots;
}

// The spot turns by yaw + skew and the pivot turns back by skew, so what hangs under the pivot
// faces yaw again. With yaw 90 and skew 20 the spot stands at 110 and the pivot at 90, and the
// camera, 16 metres back along -x, at 92.
KickRig AddKickRig(Kit::Widget level, Vector2 ball, float yaw, float skew) {
  Node& spot = Spot(level, ball, yaw + skew);
  Node& pivot = Spot(spot, {}, -skew);
  return {spot, Spot(pivot, {}, 0), Spot(pivot, {-1.5f, -16}, 2)};
}

PratciseCheckpoint& AddZone(Node& node, Vector2 size, int intData) {
  node.layer = Layers::kPratciseCheckpoint;
  node.Add<BoxCollider>()->isTrigger = true;
  PratciseCheckpoint& zone = *node.Add<PratciseCheckpoint>();
  // The node must already hang under its level, because the level is looked up from it here.
  zone.parent = node.GetInParent<PratciseData>();
  zone.intData = intData;
  zone.fill = GroundPicture(node, {}, size, ZoneSprite("practice/zone_fill.png"), Kit::kWhite.WithAlpha(kFillAlpha));
  zone.outline =
      GroundPicture(node, {}, size, ZoneSprite("practice/zone_outline.png"), Kit::kWhite.WithAlpha(kOutlineAlpha));
  zone.ps = Burst(node);
  zone.panakTemplate = Prefabs::Mannequin;
  zone.SetSize(size.x, kZoneHeight, size.y);
  return zone;
}

PratciseCheckpoint& Zone(Kit::Widget parent, Vector2 at, Vector2 size, int intData, const std::string& label) {
  PratciseCheckpoint& zone = AddZone(parent.node->AddChild("zone", {at.x, 0, at.y}), size, intData);
  if (!label.empty()) zone.text = GroundText(&zone, {}, label, std::min(size.y * 0.9f, 10.0f));
  return zone;
}

PratciseCheckpoint& UprightZone(Kit::Widget parent, Vector3 centre, float width, float height, int intData) {
  PratciseCheckpoint& zone = AddZone(parent.node->AddChild("zone", centre), {height, width}, intData);
  zone.node->SetLocalEulerAngles({0, 0, 90});
  // The roll about z stands the node's x upright and lays its y along the pitch, so the tall box
  // that AddZone gave y has to be replaced by the thin depth.
  zone.SetSize(height, kUprightZoneDepth, width);
  return zone;
}

PratciseCheckpoint& GoalMark(Kit::Widget level) {
  // With a depth of 2 around a centre 0.5 beyond the goal line, the box runs from 0.5 in front of
  // the line to 1.5 behind it.
  return UprightZone(level, {Pitch::kGoalLineX + 0.5f, Pitch::kGoalHeight / 2, 0}, Pitch::kGoalWidth,
                     Pitch::kGoalHeight);
}

PratciseCheckpoint& Unseen(PratciseCheckpoint& zone) {
  zone.SetAlpha(0, 0, 0);
  return zone;
}

WorldText* GroundText(Kit::Widget parent, Vector2 at, const std::string& text, float height) {
  constexpr float kFontSize = 96;
  WorldText* lettering = OnGrass(parent, "label", at).Add<WorldText>();
  TextStyle style = Kit::StyleOf(Kit::Face::Heading, kFontSize);
  style.align = Align::Center;
  lettering->SetStyle(style);
  lettering->SetText(text);
  // Text is laid out at 96 points whatever its height, then scaled to metres: a height of 6 gives
  // 0.0625 per point.
  lettering->unitsPerPoint = height / kFontSize;
  lettering->sortingOrder = kLetteringOrder;
  return lettering;
}

SpriteRenderer* GroundPicture(Kit::Widget parent, Vector2 at, Vector2 size, std::shared_ptr<Sprite> sprite,
                              Color color) {
  SpriteRenderer* paint = OnGrass(parent, "paint", at).Add<SpriteRenderer>(std::move(sprite), color);
  paint->SetSize(size);
  paint->sortingOrder = kPaintOrder;
  return paint;
}

UiRect* FocusPoint(Kit::Widget level, const Place& place) {
  const Kit::LayerParts layer = Kit::Layer(level, "bubble_focus");
  UiRect* point = Kit::Box(layer, place, "point");
  // Needs a running match, since its UI camera is the one that draws the new canvases.
  Prefabs::DrawCanvasesWith(*GameBase::Running()->uiCamera, *layer->node);
  layer->Fit();
  return point;
}

Place AboveStick() { return At::BottomLeft(400, 330, 0, 0); }
Place AboveButtons() { return At::BottomRight(570, 190, 0, 0); }
Place UnderTopBar() { return At::Top(0, 150, 0, 0); }
Place OverPrompt() { return At::Bottom(0, 170, 0, 0); }

}  // namespace Torvesk::Kestrova::LevelKit
