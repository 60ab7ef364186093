#include "scenes/career/career_map.h"

#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "practice/model/pratcise_database.h"
#include "scenes/career/map_kit.h"
#include "scenes/core/widgets.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using namespace Kit;

constexpr Color kViolet = Color::Hex(0xB57BFF), kOrange = Color::Hex(0xFF9838), kSky = Color::Hex(0x5CA8FF);
constexpr Color kLockedFill = Color::Hex(0x101B3D);

/// Nodes evenly spread along a row of the map's grid. The order of the rows is that in which they get the focus.
struct Branch {
  std::vector<int> ids;
  float firstColumn, lastColumn, row;
  Color color;
  /// In rows: its levels lie above and below the row in turn.
  float sway = 0.09f;
};

std::vector<Branch> Branches() {
  return {
      {{1, 9, 3, 4, 5, 6, 8, 7}, 0, 7, 0, kLime, 0.4f},
      {{2, 12, 13, 14, 15}, 8.6f, 13.6f, 2, kCyan},
      {{18, 19, 20, 21, 22}, 8.6f, 13.6f, 1, kOrange},
      {{30, 31, 32, 33, 34, 36}, 8.6f, 13.6f, 0, kSky},
      {{24, 25, 26, 27, 28, 37}, 8.6f, 13.6f, -1, kMint},
      {{38, 39, 40, 41, 42}, 8.6f, 13.6f, -2, kViolet},
      {{10}, 15.4f, 15.4f, 0, kGold},
      {{52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64}, 7.6f, 17.42f, -3.15f, kSecondary},
      {{29, 35, 17, 23}, 9.6f, 12.6f, 3.15f, kDanger},
      {{11}, 16.6f, 16.6f, 0, kGold},
  };
}

// Canvas units; a node's own sizes are before its scale.
constexpr Vector2 kCell{390, 310}, kGridMiddle{10, 0.1f}, kMapSize{8900, 2700};
/// The last trophy, at the right end of the map.
constexpr int kLastNodeId = 11;
constexpr float kLevelSize = 380, kTrophySize = 460, kLastTrophySize = 600, kNodeScale = 0.45f;
/// Between the last trophy and the right edge of what the panel leaves of the screen, where the way ends.
constexpr float kEndMargin = 60;
/// Between the top and bottom rows, with their names, and the map's top and bottom ends.
constexpr float kMapMargin = 60;

void DressLevel(CareerNode& level, Color color) {
  level.rim = Surface(level.bg, At::Fill(), DiscSprite(color.WithAlpha(0), color, 0.1f));
  level.specialIcon = Icon(&level, At::Center(170, 170), "check");
  level.specialIcon->node->name = "won";
}

void DressTrophy(CareerNode& reward, const TrophyDefinition& trophy) {
  reward.bgSprites = {DiscSprite(Color::Hex(0x2B4FB0), kGold, 0.08f),
                      DiscSprite(kLockedFill, kGold.Shaded(0.55f), 0.08f)};
  // What shows through while the icon is off.
  Kit::Picture(reward.bg, At::Fill(46), trophy.Render2D(), kSecondary.WithAlpha(0.25f));
  reward.icon->sprite = trophy.Render2D();
  reward.glow = Kit::Picture(&reward, At::Fill(-90), RaysSprite(), kGold.WithAlpha(0.7f));
  reward.glow->node->SetAsFirstSibling();
}

void DressStop(CareerNode& stop, const char* icon, Color color) {
  stop.bgSprites = {DiscSprite(color.Shaded(0.55f), color, 0.1f), DiscSprite(kLockedFill, color.Shaded(0.55f), 0.1f)};
  stop.icon->sprite = IconSprite(icon);
  stop.icon->rect->SetSize({250, 250});
}

void AddExclamation(CareerNode& mapNode) {
  mapNode.exclamationPoint = Badge(Box(&mapNode, At::Fill(60)))->node;
  mapNode.exclamationPoint->SetLocalScale(1 / kNodeScale);
}

void AddNode(Node& parent, int id, Vector2 at, Color color) {
  const CareerDefinition& def = *Database::Career().GetLevelDataById(id);
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByCareerId(id, GameType::Pratcise);
  const float size = !trophy ? kLevelSize : (trophy->ID() == Core::LastBasicsTrophyId ? kLastTrophySize : kTrophySize);

  CareerNode& mapNode = *Add<CareerNode>(parent, At::Center(at.x, at.y, size, size), fmt::format("node_{}", id));
  mapNode.careerId = id;
  mapNode.node->SetLocalScale(kNodeScale);
  mapNode.bg = Surface(&mapNode, At::Fill(), nullptr);
  mapNode.bg->catchesPointers = true;
  mapNode.icon = Kit::Picture(&mapNode, At::Center(size - 92, size - 92));
  if (trophy) {
    DressTrophy(mapNode, *trophy);
    AddExclamation(mapNode);
  } else if (def.Type() == CareerNodeType::Special) {
    DressStop(mapNode, "local_fire_department", color);
    mapNode.specialIcon =
        Kit::Picture(Disc(&mapNode, At::TopRight(-20, -20, 0, 0), kBar), At::Center(-70, -70, 140, 140));
    AddExclamation(mapNode);
  } else if (def.Type() == CareerNodeType::Interactive) {
    DressStop(mapNode, "groups", kCyan);
  } else {
    DressLevel(mapNode, color);
  }
  const TagParts label = MapKit::NodeLabel(&mapNode, size / 2 + 84);
  mapNode.nodeNameParent = label.face;
  mapNode.nodeName = label.label;
}

void AddNodes(Node& parent) {
  for (const Branch& branch : Branches()) {
    for (std::size_t i = 0; i < branch.ids.size(); ++i) {
      const float share = static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(branch.ids.size() - 1, 1));
      const float sway = i + 1 == branch.ids.size() ? 0 : (i % 2 == 0 ? -branch.sway : branch.sway);
      const Vector2 cell{Math::Lerp(branch.firstColumn, branch.lastColumn, share), branch.row + sway};
      AddNode(parent, branch.ids[i], (cell - kGridMiddle) * kCell, branch.color);
    }
  }
}

UiImage* LevelPicture(Widget area, Color edge) {
  UiImage* picture = Kit::Picture(area, At::Fill());
  picture->mode = UiImage::Mode::Covering;
  Surface(picture, At::Fill(-5), PlateSprite({.fill = edge.WithAlpha(0), .edge = edge, .edgeWidth = 7, .radius = 12}));
  return picture;
}

void AddMatchArea(CareerDetailWindow& panel, const Place& place) {
  UiImage* area = Solid(&panel, place.Named("match"), kNight.WithAlpha(0.88f));
  panel.matchObj = area->node;
  panel.fallbackFlag = IconSprite("shield");
  panel.homeFlagImg = Kit::Picture(area, At::Left(24, 0, 160, 190));
  panel.awayFlagImg = Kit::Picture(area, At::Right(24, 0, 160, 190));
  panel.scoreTxt = Title(area, At::Center(190, 100), {}, {.size = 76});
  panel.timeTxt = Heading(area, At::Center(0, -80, 190, 56), {}, {.color = kLime});
}

void AddPlayButton(CareerDetailWindow& panel, Career& map) {
  const ButtonParts play =
      PrimaryButton(&panel, At::BottomStrip(40, kButtonHeight, 60).Named("play")).OnClick(&map, &Career::PlayClicked);
  GrowTouchArea(play.button);
  panel.coinsButton = play;
  panel.buttonTxt = play.label;
  const MapKit::Shine shine = MapKit::PlayButtonShine(play);
  panel.playButtonEffectImage = shine.image;
  panel.playButtonAnimator = shine.animator;
}

CareerDetailWindow* DetailPanel(Widget parent, Career& map) {
  CareerDetailWindow& panel = *Add<CareerDetailWindow>(parent, MapKit::SidePanelPlace(), "detail");
  MapKit::DressSidePanel(*panel.rect, kLime);
  Kit::HoldSecondTaps(&panel, 1 / SlidingPanel::kSlidesASecond);
  // The title keeps clear of the close button on both sides, so that it stays in the middle.
  constexpr float kCloseMargin = 12;
  panel.titleTxt = Title(&panel, At::TopStrip(24, 88, kCloseMargin + kTouchSize + 4).Named("title"), {}, {.size = 58});
  const ButtonParts close =
      IconButton(&panel, At::TopRight(kCloseMargin, kCloseMargin, kTouchSize, kTouchSize).Named("close"), "close")
          .OnClick(&map, &Career::CloseDetailWindow);
  // The panel is drawn smaller on a narrow screen; its buttons still take a finger.
  GrowTouchArea(close.button);

  const Place picture = At::TopStrip(156, 330, 40), showcase = At::Fill(40, 140, 40, 170);
  panel.pratciseObj = Box(&panel, picture, "level")->node;
  panel.pratciseImg = LevelPicture(panel.pratciseObj, kHairline);
  panel.specialImg = LevelPicture(panel.pratciseObj, kDanger);
  AddMatchArea(panel, picture);
  panel.descTxt = Body(&panel, At::Fill(44, 510, 44, 170).Named("description"), {}, {.size = 38});
  panel.descObj = panel.descTxt->node;

  panel.rewardObj = Box(&panel, showcase, "trophy")->node;
  panel.rewardGlow = Kit::Picture(panel.rewardObj, At::Center(560, 560), RaysSprite(), kGold.WithAlpha(0.5f))->node;
  panel.rewardImg = Kit::Picture(panel.rewardObj, At::Center(440, 440));
  panel.rewardObjDone = Disc(panel.rewardObj, At::Center(170, -170, 110, 110), kMint)->node;
  Icon(panel.rewardObjDone, At::Fill(14), "check", kNight);

  panel.clubObj = Box(&panel, showcase, "club")->node;
  Glow(panel.clubObj, At::Center(560, 560), kCyan.WithAlpha(0.35f));
  panel.clubImg = Kit::Picture(panel.clubObj, At::Center(360, 360), IconSprite("groups"));

  AddPlayButton(panel, map);
  return &panel;
}

/// The corners of the box, along the world's axes, round both.
std::array<Vector3, 4> Around(const std::array<Vector3, 4>& one, const std::array<Vector3, 4>& other) {
  Vector3 least = one[0], most = one[0];
  for (const auto* corners : {&one, &other}) {
    for (const Vector3& corner : *corners) least = Min(least, corner), most = Max(most, corner);
  }
  return {least, Vector3{least.x, most.y, least.z}, most, Vector3{most.x, least.y, most.z}};
}

/// The map ends the margin above its top row and below its foot, names and all, so that a drag to either end leaves
/// no more room than that past them.
void FitHeight(const MapKit::MapParts& parts) {
  float low = std::numeric_limits<float>::max(), high = -low;
  for (Node* child : parts.nodes->Children()) {
    const CareerNode* stop = child->Get<CareerNode>();
    if (!stop) continue;
    for (const UiRect* part : {stop->rect, stop->nodeNameParent->rect}) {
      const Rect bounds = part->BoundsIn(*parts.nodes);
      low = std::min(low, bounds.y), high = std::max(high, bounds.Max().y);
    }
  }
  UiRect& content = *parts->content;
  content.SetSize({content.Size().x, high - low + 2 * kMapMargin});
  for (Node* layer : {parts.lines, parts.nodes, parts.effects}) {
    UiRect::On(*layer)->SetAnchoredPosition({0, -(high + low) / 2});
  }
}

}  // namespace

Ref<GameMode> CareerMap(Node& parent) {
  const auto page = ModePage<Career>(parent, "career", GameModeType::Career_Basics);
  Career& map = *page.window;
  const MapKit::MapParts parts = MapKit::Map(page.content, kMapSize);
  // The map scrolls both ways, so its view ends at the header: what it lays out never passes beneath the bar.
  At::Fill(0, kHeaderHeight, 0, 0).ApplyTo(*parts.view->rect);
  map.scrollMain = parts.view;
  map.scrollMain->tapped.Subscribe(&map, &Career::ScrollViewClicked);
  map.linesParent = parts.lines;
  map.nodesTransformParent = parts.nodes;
  map.activeNodeParent = parts.effects;
  AddNodes(*parts.nodes);
  map.scrollMain->lastStop = parts.nodes->Find(fmt::format("node_{}", kLastNodeId));
  map.scrollMain->endMargin = kEndMargin;
  map.scrollMain->endOnScreen = [&map] { return MapKit::EndOnScreen(*map.scrollMain, map.descriptionWindow.Get()); };
  map.scrollMain->panelIn = [&map] { return map.descriptionWindow && map.descriptionWindow->IsOpened(); };
  // A place brought into view leaves no node, with the name beneath it, cut by the map's left edge, the header or the
  // foot of the screen. A node put away under the panel counts where it stands, as it comes back once the map moves
  // it clear. The way ends with the name of the node furthest right, the last of the drills along the map's foot,
  // which reaches further right than the last trophy.
  const CareerNode* furthest = nullptr;
  for (Node* child : parts.nodes->Children()) {
    const CareerNode* stop = child->Get<CareerNode>();
    if (!stop) continue;
    if (!furthest || stop->rect->AnchoredPosition().x > furthest->rect->AnchoredPosition().x) furthest = stop;
    map.scrollMain->stops.emplace_back([place = Ref<UiRect>(stop->rect),
                                        name = stop->nodeNameParent->rect]() -> std::optional<std::array<Vector3, 4>> {
      const Node* nodes = place ? place->node->Parent() : nullptr;
      if (!nodes || !nodes->IsActiveInHierarchy()) return std::nullopt;
      if (!name || !name->node->IsActive()) return place->WorldCorners();
      return Around(place->WorldCorners(), name->WorldCorners());
    });
  }
  if (furthest) map.scrollMain->lastStopWidest = furthest->nodeNameParent->rect;
  FitHeight(parts);

  map.nodeSprites = {IconSprite("lock"), IconSprite("play_arrow"), DiscSprite()};
  map.bgSprites = {DiscSprite(kLockedFill), DiscSprite(Color::Hex(0x1F6BE0)), DiscSprite(kPanel)};
  map.specialIcons = {IconSprite("lock"), IconSprite("check_circle")};
  map.linePrefab = MapKit::Line;
  map.lineSprites = {GradientSprite(kCyan, kLime, Align::Right), GradientSprite(kSecondary, kSecondary, Align::Right)};
  map.lineParticles = MapKit::LineSparks;
  map.explosionParticles = MapKit::Explosion;
  map.sparklingParticles = MapKit::Sparkle;
  const std::pair<float, Color> looks[] = {
      {kLevelSize, kWhite}, {kLevelSize, kDanger}, {kTrophySize, kGold}, {kLevelSize, kCyan}};
  for (std::size_t i = 0; i < std::size(looks); ++i) {
    map.selectors[i] = MapKit::Selector(parts.nodes, looks[i].first, looks[i].second);
    map.activeNodePrefabs[i] = [look = looks[i]](Node& effects) {
      return MapKit::Marker(effects, look.first / 88, look.second);
    };
  }

  map.descriptionWindow = DetailPanel(page.content, map);
  map.focusButton = IconButton(page.content, At::BottomLeft(kMargin, 52, kTouchSize, kTouchSize), "my_location")
                        .OnClick(&map, &Career::FocusClicked)
                        ->node;
  map.kitButton = IconButton(page.content, At::BottomLeft(kMargin + 124, 52, kTouchSize, kTouchSize), "checkroom")
                      .OnClick(&map, &Career::ChooseKitClicked)
                      ->node;
  map.focusBubble = HintBubble(page.content, Align::BottomLeft, MenuOrder::kModeScreen + 3);
  return map;
}

}  // namespace Torvesk::Kestrova::Prefabs
