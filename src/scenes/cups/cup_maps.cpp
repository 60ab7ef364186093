#include "scenes/cups/cup_maps.h"

#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "core/widgets/coins_button.h"
#include "core/widgets/effects.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "menus/game_mode_wrapper.h"
#include "scenes/career/map_kit.h"
#include "scenes/core/notices.h"
#include "scenes/core/sparks.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/mode_list.h"
#include "season/ui/competition_tiles.h"

namespace Torvesk::Kestrova {
namespace {

using namespace Kit;

/// A canvas of its own, which the page's canvas does not draw, still fades with the page as the page's canvas would
/// have drawn it.
class FadesWithPage : public UiComponent {
 public:
  void LateUpdate() override {
    Color tint = kWhite;
    for (const Node* above = node->Parent(); above; above = above->Parent()) {
      if (const UiRect* holder = UiRect::On(*above)) tint = tint * holder->tint;
    }
    rect->tint = tint;
  }
};

/// What tells one cup's map from another's.
struct MapLook {
  GameType cup;
  std::string name;
  Color accent, second;
  /// Behind the map: the far layer moves least.
  const char *farArt, *nearArt;
  Color farTint, nearTint;
  /// Of the rings, by the rules' numbers.
  std::vector<Color> rings;
  /// Level nodes, locked, playable and completed.
  std::array<CupLevelNode::Look, 3> levels;
};

/// Of a level node, whatever its state; only Euro's change theirs.
constexpr float kLevelScale = 0.58f;

const MapLook& LookOf(GameType cup) {
  static const std::array<MapLook, 4> kLooks{{
      {GameType::Copa,
       "copa",
       Color::Hex(0xFF9838),
       Color::Hex(0xFFD36B),
       "ui/cups/copa_far.png",
       "ui/cups/copa_near.png",
       kWhite.WithAlpha(0.55f),
       kWhite,
       {kWhite, kGold, kCyan, kGold},
       {{{210, {0, 20}, kWhite.WithAlpha(0.5f), kLevelScale},
         {270, {0, 0}, kWhite, kLevelScale},
         {270, {0, 0}, kWhite, kLevelScale}}}},
      {GameType::Euro,
       "euro",
       Color::Hex(0x1FD6A3),
       Color::Hex(0x5CA8FF),
       "ui/cups/euro_far.png",
       "ui/cups/euro_near.png",
       kWhite.WithAlpha(0.6f),
       kWhite,
       {kWhite, Color::Hex(0x1FD6A3), kCyan, kGold, Color::Hex(0x1FD6A3), kSecondary, kSecondary},
       {{{230, {0, 40}, kWhite.WithAlpha(0.5f), 0.5f}, {300, {0, 30}, kWhite, 0.6f}, {300, {0, 0}, kWhite, 0.5f}}}},
      {GameType::LoC,
       "loc",
       Color::Hex(0x83FFF4),
       Color::Hex(0x6A5CFF),
       "ui/cups/loc_far.png",
       "ui/cups/loc_near.png",
       kWhite.WithAlpha(0.8f),
       kWhite,
       // White where the map tints the ring itself.
       {kWhite, kWhite, kWhite, kGold, kWhite},
       {{{180, {0, 30}, kWhite.WithAlpha(100.0f / 255), kLevelScale, kWhite.WithAlpha(100.0f / 255)},
         {220, {0, 20}, Core::CareerColor, kLevelScale},
         {220, {0, 0}, kWhite, kLevelScale}}}},
      {GameType::Qatar,
       "qatar",
       Color::Hex(0xE8863A),
       Color::Hex(0xFFE2A8),
       "ui/cups/qatar_far.png",
       "ui/cups/qatar_near.png",
       kWhite.WithAlpha(0.6f),
       kWhite,
       {kCyan, kWhite, Color::Hex(0xE8863A), kGold, kGold},
       {{{270, {0, 0}, kWhite, kLevelScale}, {270, {0, 0}, kWhite, kLevelScale}, {270, {0, 0}, kWhite, kLevelScale}}}},
  }};
  return *std::ranges::find(kLooks, cup, &MapLook::cup);
}

// Canvas units.
/// Before the team node: at the map's start it stands where the map focuses a node on a 4:3 screen, or to the left of
/// that point on a wider one, so that the level after it shows whole beside Sunspear's gate at every shape.
constexpr float kSpacing = 440, kSway = 110, kMapHeight = 1080, kEdge = 380;
/// Past the trophy, so that it too can be brought to where the map puts the node in focus on the widest screen (32:9);
/// the map's view stops it there, so that a drag to the end stops with the trophy in sight at every shape.
constexpr float kTrophyEdge = 2300;
/// Between the trophy's name and the end of the screen, or the side panel, at the map's end.
constexpr float kTrophyMargin = 60;
constexpr float kNodeSize = 380, kMatchWidth = 420, kMatchHeight = 300, kGateWidth = 620, kGateHeight = 430;
/// From the dial's middle to its count, which follows the needle round inside the ring.
constexpr float kDialCountRadius = 34;
/// A match's play button, and the ring of a leg that lies on it: at the widest of its pulse (1.7 times this size) it
/// reaches a little past the button's edge, and no further, clear of the leg's title and crests and of its tie below.
constexpr float kPlayButtonSize = 110, kPlayButtonRing = (kPlayButtonSize + 16) / 1.7f;
/// A leg's play button above its card's bottom edge: the ring round it reaches 8 past the button, and stays 4 inside.
constexpr float kLegButtonLift = 12;
/// A tie, its two legs and its card below them, fits whole in the room that the side panel leaves on a 4:3 screen.
constexpr float kTieGap = 360, kTieDrop = 190, kLegScale = 0.75f;
/// Between the final's tie and the trophy, whose name lies beside that tie.
constexpr float kFinalGap = 120;
constexpr float kUnlockLength = 0.8f;  // seconds

Color Locked(const MapLook& look) { return look.accent.Shaded(0.3f); }

/// Drawn at `order`, between the map's ground and its nodes.
Ref<ParticleSystem> Wave(Node& parent, Color color, int order) {
  Ref<ParticleSystem> wave = MapKit::Marker(parent, kNodeSize / 88, color);
  wave->sortingOrder = order;
  return wave;
}

// Nodes

void Marks(CupBaseNode& mapNode, Color accent, float size) {
  const MapKit::NodeMarks marks = MapKit::Marks(&mapNode, accent, size);
  mapNode.done = marks.done;
  mapNode.repeatable = marks.repeatable;
  mapNode.repeatIconEffects = marks.repeatEffects;
}

template <class T>
T& NodeBase(Node& parent, Vector2 at, float size, const std::string& name) {
  T& mapNode = *Add<T>(parent, At::Center(at.x, at.y, size, size), name);
  mapNode.bg = Surface(&mapNode, At::Fill(), nullptr);
  mapNode.bg->catchesPointers = true;
  mapNode.icon = Kit::Picture(&mapNode, At::Center(size * 0.6f, size * 0.6f));
  return mapNode;
}

CupBaseNode& LevelNode(Node& parent, Vector2 at, const MapLook& look, int index) {
  auto& level = NodeBase<CupLevelNode>(parent, at, kNodeSize, fmt::format("level_{}", index));
  level.looks = look.levels;
  level.inactiveBg = DiscSprite(Color::Hex(0x101B3D), Locked(look), 0.08f);
  level.activeBg = DiscSprite(look.accent.Shaded(0.55f), look.accent, 0.1f);
  level.completedBg = DiscSprite(kPanel, look.accent, 0.08f);
  level.completedFullBg = DiscSprite(look.accent.Shaded(0.35f), kGold, 0.08f);
  // Qatar's levels keep the ball they are made with, and a locked one shows its dark disc alone.
  level.activeIcon = look.cup == GameType::Qatar ? nullptr : IconSprite("play_arrow");
  level.lockIcon = look.cup == GameType::Qatar ? nullptr : IconSprite("lock");
  if (look.cup == GameType::Qatar) level.icon->sprite = IconSprite("sports_soccer");
  level.starsByColour = look.cup == GameType::LoC;
  level.starSpriteOn = IconSprite("star");
  level.starSpriteOff = IconSprite("star");

  UiRect* stars = Box(&level, At::Center(0, 10, 300, 120), "stars");
  level.completed = stars->node;
  for (int i = 0; i < 3; ++i) {
    const float lift = i == 1 ? 26 : 0;
    level.stars.push_back(Icon(stars, At::Center(-95 + 95.0f * i, lift, 110, 110), "star"));
  }
  level.glowPrefab = [](Node& holder) -> Ref<UiImage> {
    UiImage* shine = Kit::Picture(holder, At::Center(170, 170), RaysSprite(), kGold.WithAlpha(0.8f));
    shine->node->SetActive(false);
    return shine;
  };
  level.starPrefab = [](Node& holder) -> Ref<UiImage> { return Icon(holder, At::Center(110, 110), "star"); };
  Marks(level, look.accent, kNodeSize);
  return level;
}

CupBaseNode& TeamNode(Node& parent, Vector2 at, const MapLook& look) {
  auto& team = NodeBase<CupTeamNode>(parent, at, kNodeSize * 1.1f, "team");
  team.node->SetLocalScale(0.6f);
  team.bg->sprite = DiscSprite(look.accent.Shaded(0.5f), kCyan, 0.1f);
  if (look.cup == GameType::LoC) {
    // Its background tells whether a club has been chosen.
    team.activeSprite = team.bg->sprite;
    team.completeSprite = DiscSprite(kPanel, look.accent, 0.1f);
  }
  team.icon->sprite = IconSprite("groups");
  team.shadow = Disc(&team, At::Center(0, -10, 270, 270), kNight.WithAlpha(0.45f));
  team.shadow->node->SetAsFirstSibling();
  team.shadow->node->SetSiblingIndex(1);
  team.shadow->node->SetActive(false);
  team.exclamationPoint = Badge(Box(&team, At::Fill(50)))->node;
  team.exclamationPoint->SetLocalScale(1.6f);
  team.exclamationPoint->SetActive(false);
  Marks(team, look.accent, kNodeSize);
  Icon(team.repeatable, At::Fill(16), "swap_horiz", kNight);
  return team;
}

/// With the plate behind its name, which the map keeps.
CupBaseNode& TrophyNode(Node& parent, Vector2 at, const MapLook& look, Ref<UiRect>& namePlate) {
  auto& trophy = NodeBase<CupTrophyNode>(parent, at, 520, "trophy");
  trophy.node->SetLocalScale(0.65f);
  trophy.trophyClaimedBg = DiscSprite(Color::Hex(0x2B4FB0), kGold, 0.08f);
  trophy.trophyUnclaimedBg = DiscSprite(look.accent.Shaded(0.45f), kGold, 0.08f);
  trophy.trophyLockedBg = DiscSprite(Color::Hex(0x101B3D), kGold.Shaded(0.55f), 0.08f);
  if (const TrophyDefinition* cup = Database::Trophies().GetTrophyByType(look.cup)) {
    trophy.icon->sprite = cup->Render2D();
  }
  trophy.icon->rect->SetSize({420, 420});
  trophy.glow = Kit::Picture(&trophy, At::Fill(-200), RaysSprite(), kGold.WithAlpha(0.7f));
  trophy.glow->node->SetAsFirstSibling();
  trophy.exclamationPoint = Badge(Box(&trophy, At::Fill(70)))->node;
  trophy.exclamationPoint->SetLocalScale(1.6f);
  UiImage* plate = MapKit::NodeLabel(&trophy, 350).face;
  namePlate = plate->rect;
  trophy.nodeName = plate->node->GetInChildren<UiText>();
  plate->rect->SetSize({560, 95});
  trophy.psSparkles = MapKit::Sparkle(*trophy.node)->node;
  trophy.psSparkles->SetLocalPosition({0, 50, 0});
  Marks(trophy, look.accent, 520);
  return trophy;
}

CupMatchNode& MatchNode(Node& parent, Vector2 at, const MapLook& look, CupNodeType type, int index) {
  auto& match =
      *Add<CupMatchNode>(parent, At::Center(at.x, at.y, kMatchWidth, kMatchHeight), fmt::format("match_{}", index));
  match.type = type;
  match.look = MapRulesOf(look.cup).matchLook;
  const bool leg = match.look == MatchLook::Leg, pictured = match.look == MatchLook::Pictured;
  match.bg = Panel(&match, At::Fill(), {.fill = kWhite, .radius = kCorner});
  if (leg) {
    // A frame over the background, lit once the leg is played.
    match.bgLocked = Panel(&match, At::Fill(), {.fill = kWhite.WithAlpha(0), .edge = kWhite, .edgeWidth = 5});
    match.inactiveBg = PlateSprite({.fill = kWhite});
  } else {
    match.bgLocked = Panel(&match, At::Fill(), {.fill = Color::Hex(0x101B3D), .edge = Locked(look), .edgeWidth = 4});
    match.bgLocked->node->SetAsFirstSibling();
  }
  match.bg->catchesPointers = match.bgLocked->catchesPointers = true;
  // A leg's frame tells its state, so its background has no edge of its own.
  match.activeBg = leg ? PlateSprite({.fill = look.accent.Shaded(0.45f)})
                       : PlateSprite({.fill = look.accent.Shaded(0.45f), .edge = look.accent, .edgeWidth = 5});
  match.completedBg = PlateSprite({.fill = kPanel, .edge = look.second, .edgeWidth = 4});
  if (pictured) {
    match.bgSprite = match.activeBg;
    match.bgLockedSprite = PlateSprite({.fill = Color::Hex(0x101B3D), .edge = Locked(look), .edgeWidth = 4});
    match.bgLocked->node->SetActive(false);
  }
  match.matchName = Heading(&match, At::TopStrip(14, 66, 20), {}, {.size = 44});
  const bool shadows = match.look == MatchLook::WithButton || pictured;
  if (shadows) {
    match.homeTeamShadow = Disc(&match, At::Left(22, -26, 146, 126), Color::kBlack.WithAlpha(150.0f / 255));
    match.awayTeamShadow = Disc(&match, At::Right(22, -26, 146, 126), Color::kBlack.WithAlpha(150.0f / 255));
    // Above the middle, where a played match's score stands.
    match.vText = Label(&match, At::Center(0, 42, 80, 48), Raw("vs"), {.size = 30, .color = kSecondary})->node;
  }
  // A leg's crests stand higher, clear of the play button inside its bottom edge and of the ring round it.
  const float crestY = leg ? 10 : -20, crestHeight = leg ? 100 : 110;
  match.homeTeam = Kit::Picture(&match, At::Left(30, crestY, 130, crestHeight));
  match.awayTeam = Kit::Picture(&match, At::Right(30, crestY, 130, crestHeight));
  match.matchResult = Title(&match, At::Center(0, -20, 150, 90), {}, {.size = 64});
  // A pictured match tells its state by its background alone.
  if (!pictured) {
    match.icon = Icon(&match, At::Center(0, -20, 110, 110), leg ? "lock" : "sports_soccer");
    match.activeIcon = IconSprite("sports_soccer");
    match.inactiveIcon = IconSprite("lock");
    if (match.look == MatchLook::WithButton) match.icon->sprite = match.inactiveIcon;
  }
  match.done = Disc(&match, At::Center(kMatchWidth / 2 - 10, kMatchHeight / 2 - 10, 90, 90), kMint)->node;
  Icon(match.done, At::Fill(12), "check", kNight);
  match.repeatable = Box(&match, At::Center(0, 0), "none")->node;
  if (match.look == MatchLook::WithButton || pictured) {
    // Their code leaves the mark and the background's picture as the template has them.
    match.done->SetActive(false);
    match.bg->sprite = match.activeBg;
  }
  if (match.look != MatchLook::Growing) {
    // Over the match's bottom edge, turning about its middle: the wave and a leg's ring rise from there. A leg's lies
    // inside its card, so that the ring at its widest stays within the card's edge, clear of the tie below.
    const float lift = leg ? kLegButtonLift : -40;
    UiImage* play =
        Disc(&match, At::Bottom(0, lift, kPlayButtonSize, kPlayButtonSize).Pivot(Align::Center), look.accent);
    Icon(play, At::Fill(18), "play_arrow", kNight);
    match.playButton = play->node;
    if (pictured) {
      match.playButtonImage = play;
      match.playButtonActiveSprite = DiscSprite(look.accent, kWhite, 0.06f);
      match.playButtonCompletedSprite = DiscSprite(kSecondary, kWhite, 0.06f);
    }
  }
  if (match.look == MatchLook::Growing) {
    UiImage* swap = match.icon.Get();
    match.animator =
        Animate(&match, {Clip("unlockMatch", kUnlockLength)
                             .Raise(0, "DefaultIconEvent", &match, &CupMatchNode::DefaultIconEvent)
                             .During(0, kUnlockLength / 2)
                             .Scale(swap, 0.7f, 0, Ease::In)
                             .Raise(kUnlockLength / 2, "SwapIconEvent", &match, &CupMatchNode::SwapIconEvent)
                             .During(kUnlockLength / 2, kUnlockLength)
                             .Scale(swap, 0, 1, Ease::OutBack)
                             .Then("AnimationFinishedEvent", &match, &CupMatchNode::AnimationFinishedEvent)});
  } else if (match.look == MatchLook::WithButton) {
    // The play button pops in where the lock stood.
    const auto unlock = [&](const char* name) {
      return Clip(name, kUnlockLength)
          .During(0, kUnlockLength / 2)
          .Scale(match.icon.Get(), 1, 0, Ease::In)
          .During(kUnlockLength / 2, kUnlockLength)
          .Scale(match.playButton, 0, 1, Ease::OutBack)
          .Then("AnimationFinishedEvent", &match, &CupMatchNode::AnimationFinishedEvent);
    };
    match.animator = Animate(&match, {unlock("unlockGroup"), unlock("unlockPlayoff")});
  }
  if (match.animator) match.animator->SetEnabled(false);
  return match;
}

LoCMatchInfo& TiePanel(Node& parent, Vector2 at, const MapLook& look, int index, bool isFinal) {
  auto& tie = *Add<LoCMatchInfo>(parent, At::Center(at.x, at.y, 520, 190), fmt::format("tie_{}", index));
  Panel(&tie, At::Fill(), {.fill = Color::Hex(0x0A0F45, 0.9f), .edge = look.accent.WithAlpha(0.5f), .edgeWidth = 3});
  tie.noTeamImage = IconSprite("shield");
  tie.homeTeamImg = Kit::Picture(&tie, At::Center(-120, 0, 120, 100), tie.noTeamImage);
  tie.awayTeamImg = Kit::Picture(&tie, At::Center(120, 0, 120, 100), tie.noTeamImage);
  if (!isFinal) {
    tie.finalScoreText = Title(&tie, At::Center(0, 0, 200, 90), {}, {.size = 60});
    tie.finalScoreText->SetEnabled(false);
  }
  return tie;
}

// The gate

/// The bar's fill runs between the material's two colours, across the fill's own part of its texture.
std::shared_ptr<Material> TwoColorFill(const Rect& uv) {
  std::shared_ptr<Material> material = Material::Create(Shader::TwoColor());
  material->SetVector("_FillSpan", Vector4(uv.x, uv.x + uv.width, 0, 0));
  return material;
}

CupFinalNode& Gate(Node& parent, Vector2 at, const MapLook& look, int maxStars) {
  auto& gate = *Add<CupFinalNode>(parent, At::Center(at.x, at.y, kGateWidth, kGateHeight), "gate");
  gate.look = MapRulesOf(look.cup).gate;
  gate.bg = Panel(&gate, At::Fill(), {.fill = Color::Hex(0x0B1738), .edge = look.accent, .edgeWidth = 5});
  gate.bg->catchesPointers = true;
  gate.done = Box(&gate, At::Center(0, 0), "done")->node;
  gate.repeatable = gate.done;
  Heading(&gate, At::TopStrip(18, 60, 30), "copa_stage_qualify", {.size = 40, .color = look.second});

  const bool dial = gate.look == GateLook::Dial || gate.look == GateLook::BackwardDial;
  if (dial) {
    Disc(&gate, At::Center(-150, -20, 240, 240), kNight);
    gate.radialImg =
        Surface(&gate, At::Center(-150, -20, 240, 240), DiscSprite(kWhite.WithAlpha(0), kWhite, 0.22f), look.accent);
    gate.radialImg->fill = gate.look == GateLook::Dial ? UiImage::Fill::Clockwise : UiImage::Fill::Anticlockwise;
    // From the top, where the needle rests.
    gate.radialImg->fillStartAngle = 0;
    gate.indicatorTr = Box(&gate, At::Center(-150, -20, 0, 0), "needle");
    // Across the dial's ring, clear of the count inside it.
    constexpr float ring = 102;
    Solid(gate.indicatorTr, At::Center(0, ring, 10, 44), kWhite);
    // The count rides inside the ring after the needle, and Qatar's star on its tip; each stands upright as its
    // holder turns back against the needle, from the turn the gate gives the holder at no stars.
    const float rest = gate.HolderRest();
    const auto upright = [&](Vector2 on, std::string_view name) {
      UiRect* level = Box(gate.indicatorTr, At::Center(on.x, on.y, 0, 0), "upright");
      level->node->SetLocalEulerAngles({0, 0, -rest});
      return Box(level, At::Center(0, 0, 0, 0), name);
    };
    gate.stitokNumTr = upright({0, kDialCountRadius}, "count");
    gate.stitokNum = Title(gate.stitokNumTr, At::Center(0, 0, 120, 70), {}, {.size = 56});
    if (gate.look == GateLook::BackwardDial) {
      gate.starTr = upright({0, ring}, "star");
      Icon(gate.starTr, At::Center(0, 0, 40, 40), "star", kGold);
    }
  } else {
    const BarParts bar = Bar(&gate, At::BottomStrip(110, 30, 50), look.accent);
    gate.slider = bar.slider;
    if (gate.look == GateLook::MarkedBar) {
      // White, so that the material's two colours show as they are.
      bar.fill->color = kWhite;
      bar.fill->material = TwoColorFill(bar.fill->sprite->uv);
      gate.sliderFill = bar.fill;
    }
    gate.slider->SetRange(0, static_cast<float>(maxStars));
    gate.stitokNum = Title(&gate, At::Bottom(0, 142, 200, 64), {}, {.size = 58});
    if (gate.look == GateLook::MarkedBar) {
      for (int i = 0; i < 3; ++i) {
        const float x = (kGateWidth - 100) * (i + 1) / 3.0f - (kGateWidth - 100) / 2;
        CupFinalNode::Mark& mark = gate.marks[i];
        mark.left = Solid(bar.track, At::Center(x - (kGateWidth - 100) / 2 - 4, 0, 5, 44), kWhite);
        mark.right = Solid(bar.track, At::Center(x - (kGateWidth - 100) / 2 + 4, 0, 5, 44), kWhite);
        mark.left->rect->SetAnchoredX(x - 4);
        mark.right->rect->SetAnchoredX(x + 4);
        mark.star = Icon(&gate, At::Bottom(x + 20, 56, 40, 40), "star");
        mark.starNum = Label(&gate, At::Bottom(x - 22, 56, 44, 44), Raw(std::to_string(maxStars * (i + 1) / 3)),
                             {.size = 30, .align = Align::Right});
        mark.psStars = [color = look.second](Node& holder) -> Ref<ParticleSystem> {
          ParticleSystem* burst = SparkBurst(holder, Align::Center, color);
          burst->burst = 18;
          return burst;
        };
      }
    }
  }

  // Beside the dial, or above the bar and its count.
  const float textX = dial ? 125 : 0, textWidth = dial ? 310 : kGateWidth - 60;
  const float textY = dial ? -10 : 75, textHeight = dial ? 190 : 140;
  UiRect* few = Box(&gate, At::Center(textX, textY, textWidth, textHeight), "few");
  gate.notqualified = few->node;
  gate.notQualifiedText = few;
  if (gate.look == GateLook::Bar) {
    // One line, placed by the gate: the count, a star and the rest.
    gate.qualifyInfoPrefix =
        Label(few, At::Center(0, 0, textWidth / 2, 64).Pivot(Align::Left), {}, {.size = 38, .align = Align::Left});
    gate.qualifyInfoAffix =
        Label(few, At::Center(0, 0, textWidth / 2, 64).Pivot(Align::Left), {}, {.size = 38, .align = Align::Left});
    Icon(gate.qualifyInfoAffix, At::Left(-46, 0, 40, 40), "star", kGold);
  } else {
    // Two lines, the second after a star; the gate moves the first.
    gate.qualifyInfoPrefix = Label(few, At::Center(0, 0, textWidth, 64), {}, {.size = 38});
    gate.qualifyStar = Icon(few, At::Center(-textWidth / 2 + 40, -45, 52, 52), "star", kGold);
    gate.notQualifiedIcon = gate.qualifyStar->rect;
    gate.qualifyInfoAffix = Label(few, At::Center(30, -45, textWidth - 80, 60), {}, {.size = 36});
  }
  UiRect* unfinished = Box(&gate, At::Center(textX, textY, textWidth, textHeight), "unfinished");
  gate.notfinished = unfinished->node;
  gate.notFinishedText = unfinished;
  Body(unfinished, At::Fill(), "copa_qualify_finish", {.size = 36});
  UiRect* qualified = Box(&gate, At::Center(textX, textY, textWidth, textHeight), "qualified");
  gate.logo = qualified->node;
  gate.qualifiedText = qualified;
  Icon(qualified, dial ? At::Top(0, 0, 90, 90) : At::Left(0, 0, 90, 90), "emoji_events", kGold);
  Body(qualified, dial ? At::Fill(0, 90, 0, 0) : At::Fill(100, 0, 0, 0), "copa_qualify_won",
       {.size = 34, .color = look.second});

  if (gate.look == GateLook::Dial) {
    // Over the dial's top right: a lock while the stars are too few, a tick once they are enough.
    gate.locked = Icon(&gate, At::Center(-60, 70, 64, 64), "lock", kSecondary)->node;
    UiImage* tick = Disc(&gate, At::Center(-60, 70, 64, 64), kMint);
    Icon(tick, At::Fill(10), "check", kNight);
    gate.done = tick->node;
  }
  if (dial) {
    gate.psWave = [color = look.accent](Node& holder) -> Ref<ParticleSystem> {
      return MapKit::Marker(holder, 9, color);
    };
  } else {
    UiText* number = gate.stitokNum.Get();
    gate._animator = Animate(&gate, {Clip("tapStars", 0.4f).Scale(number, 1.35f, 1, Ease::OutBack),
                                     Clip("tapPhase", 0.4f).Scale(unfinished, 1.12f, 1, Ease::OutBack)});
  }
  return gate;
}

/// Copa's gate keeps to the right of the screen while its place lies beyond it, and Euro's while its place lies no
/// further than a screen away.
void PinGate(CupMap& map, Widget page, MapKit::MapParts& parts, CupFinalNode& gate, Vector2 at, GatePin pin) {
  if (pin == GatePin::None) return;
  map.qualifyFinalNodeRef = Box(page, At::Right(kGateWidth / 2 + 40, 0, 0, 0), "gate_reference")->node;
  const auto place = [&](float dx, const char* name) {
    return Box(parts.nodes, At::Center(at.x + dx, at.y, 0, 0), name)->node;
  };
  if (pin == GatePin::UpToReference) {
    // Beside a node in focus, the next one shows whole before the gate, on a 4:3 screen too.
    map.gateClearance = kSpacing + kNodeSize * kLevelScale / 2 + 40;
    map.qualifyFinalNodeAnchor = place(0, "gate_place");
    map.qualifyBgGradient = Surface(&gate, At::Center(kGateWidth * 0.9f, 0, kGateWidth * 3, 2400),
                                    GradientSprite(kNight.WithAlpha(0), kNight, Align::Right));
    map.qualifyBgGradient->node->SetAsFirstSibling();
    map.qualifyBgGradient->SetAlpha(0);
  } else {
    map.qualifyFinalNodeAnchorLeft = place(-1400, "gate_left");
    map.qualifyFinalNodeAnchorRight = place(0, "gate_right");
  }
}

// The side panel

CupInfo& InfoPanel(Widget parent, CupMap& map, const MapLook& look) {
  CupInfo& panel = *Add<CupInfo>(parent, MapKit::SidePanelPlace(), "level_info");
  MapKit::DressSidePanel(*panel.rect, look.accent);
  panel.title = Title(&panel, At::TopStrip(24, 88, 36).Named("title"), {}, {.size = 56});
  panel.emptyTeamIcon = IconSprite("shield");

  UiRect* level = Box(&panel, At::Fill(0, 130, 0, 170), "level");
  panel.normalModeCanvas = level->node;
  panel.image = Kit::Picture(level, At::TopStrip(0, 210, 40));
  panel.image->mode = UiImage::Mode::Covering;
  panel.gameMode = Body(level, At::TopStrip(222, 56, 40), {}, {.size = 36, .align = Align::Left});
  for (int i = 0; i < 3; ++i) {
    UiImage* row = Plate(level, At::TopStrip(290 + 88.0f * i, 76, 40));
    for (int s = 0; s <= i; ++s) Icon(row, At::Left(16 + 40.0f * s, 0, 40, 40), "star", kGold);
    panel.ranks[i].label = Body(row, At::Fill(150, 0, 150, 0), {}, {.size = 32, .align = Align::Left});
    Kit::Picture(row, At::Right(100, 0, 40, 40), CoinSprite());
    panel.ranks[i].reward = Label(row, At::Right(16, 0, 84, 60), {}, {.size = 32, .align = Align::Right});
  }

  UiRect* team = Box(&panel, At::Fill(0, 130, 0, 170), "team");
  panel.teamModeCanvas = team->node;
  Glow(team, At::Center(0, 60, 520, 520), kCyan.WithAlpha(0.35f));
  panel.teamLogo = Kit::Picture(team, At::Center(0, 60, 300, 260), panel.emptyTeamIcon);
  panel.teamDesc = Body(team, At::BottomStrip(0, 120, 40), "copa_pick_desc", {.size = 32, .color = kSecondary});

  UiRect* match = Box(&panel, At::Fill(0, 130, 0, 170), "match");
  panel.matchModeCanvas = match->node;
  const bool shadows = look.cup == GameType::Euro || look.cup == GameType::Qatar;
  if (shadows) {
    panel.homeTien = Disc(match, At::Top(-150, 60, 200, 200), kNight.WithAlpha(0.6f));
    panel.awayTien = Disc(match, At::Top(150, 60, 200, 200), kNight.WithAlpha(0.6f));
  }
  panel.homeFlag = Kit::Picture(match, At::Top(-150, 70, 180, 150), panel.emptyTeamIcon);
  panel.awayFlag = Kit::Picture(match, At::Top(150, 70, 180, 150), panel.emptyTeamIcon);
  panel.homeTeamName = Heading(match, At::Top(-150, 240, 260, 60), {}, {.size = 40});
  panel.awayTeamName = Heading(match, At::Top(150, 240, 260, 60), {}, {.size = 40});
  if (look.cup == GameType::LoC) {
    panel.matchScore = Title(match, At::Top(0, 100, 160, 80), Raw("vs"), {.size = 56});
    panel.matchTime = Label(match, At::Top(0, 190, 160, 50), {}, {.size = 34, .color = look.accent});
  } else {
    Title(match, At::Top(0, 100, 160, 80), Raw("vs"), {.size = 56, .color = kSecondary});
  }
  panel.matchDesc = Body(match, At::Fill(40, 330, 40, 0), {}, {.size = 34, .color = kSecondary});

  UiRect* reward = Box(&panel, At::Fill(0, 130, 0, 170), "reward");
  panel.rewardModeCanvas = reward->node;
  Kit::Picture(reward, At::Center(560, 560), RaysSprite(), kGold.WithAlpha(0.5f));
  panel.rewardImage = Kit::Picture(reward, At::Center(420, 420));
  if (const TrophyDefinition* cup = Database::Trophies().GetTrophyByType(look.cup))
    panel.rewardImage->sprite = cup->Render2D();

  CoinsButton* play = CoinsPlayButton(&panel, At::BottomStrip(40, kButtonHeight, 60).Named("play"), look.accent);
  play->button->authoredClick.Subscribe(&map, &CupMap::PlayClicked);
  panel.coinsButton = play;
  panel.playButtonAnimator = MapKit::PlayButtonShine(play).animator;
  panel.ForceClose();
  return panel;
}

// The whole map

void ParallaxLayer(Widget parent, MapKit::MapParts& parts, const char* art, Color tint, float width, int below) {
  ScrollView* layer = List(parent, At::Fill().Named("parallax"), Scrolls::Horizontally);
  layer->node->Get<UiImage>()->catchesPointers = false;
  layer->content->SetSize({width, kMapHeight});
  Surface(layer->content, At::Fill(), Art(art), tint);
  layer->node->SetSiblingIndex(below);
  parts->scrollParallaxes.push_back(layer);
}

/// From the team node to the trophy, as the map lays them out below: the levels between the team and the gate a
/// spacing apart, the gate, and the matches, a spacing apart or as legs beside their tie's panel.
float TrophyDistance(std::size_t qualification, std::size_t matches, bool twoLegs) {
  float x = kSpacing * static_cast<float>(std::max<std::size_t>(qualification, 2) - 1) + kGateWidth + kSpacing / 2;
  if (!twoLegs) return x + kSpacing * static_cast<float>(matches);
  for (std::size_t i = 0; i < matches; ++i) x += i % 2 == 0 ? kTieGap : kSpacing + 40;
  return x + kSpacing - kTieGap + kFinalGap;
}

template <class Screen>
Ref<GameMode> CupMapPage(Node& parent, GameModeType mode, GameType cup) {
  const MapLook& look = LookOf(cup);
  const CupMapRules& rules = MapRulesOf(cup);
  const CupProgress& progress = *CupProgress::Of(cup);
  const CupDatabase& levels = progress.Levels();
  // Two orders up, for the ground and the waves below it.
  const auto page = ModePage<Screen>(parent, look.name + "_map", mode, MenuOrder::kModeScreen + 2);
  Screen& map = *page.window;

  const std::vector<int> qualification(progress.Rules().qualificationLevels.begin(),
                                       progress.Rules().qualificationLevels.end());
  std::vector<int> matches(progress.Rules().groupLevels.begin(), progress.Rules().groupLevels.end());
  for (const int id : progress.Rules().playoffLevels) matches.push_back(id);
  const float width = kEdge + TrophyDistance(qualification.size(), matches.size(), rules.twoLegs) + kTrophyEdge;

  MapKit::MapParts parts = MapKit::Map(page.content, {width, kMapHeight}, Scrolls::Horizontally);
  ParallaxLayer(page.content, parts, look.farArt, look.farTint, width * 0.5f + 1920, 2);
  ParallaxLayer(page.content, parts, look.nearArt, look.nearTint, width * 0.75f + 1920, 3);
  // The ground (the sky, the pitch's markings and the two layers of art) on a canvas of its own behind the map's, so
  // that the waves of the node to play run between the two: over the ground and behind the nodes.
  const int mapOrder = OrderInFrontOf(page.content) - 1;
  UiRect* ground = Box(page.content, At::Fill(), "ground");
  Canvas* groundCanvas = ground->node->Add<Canvas>();
  groundCanvas->overrideSorting = true;
  groundCanvas->sortingOrder = mapOrder - 2;
  ground->node->Add<FadesWithPage>();
  for (int i = 0; i < 4; ++i) page.content->node->Child(0).SetParent(ground->node, Keep::Local);
  ground->node->SetAsFirstSibling();
  const int waveOrder = mapOrder - 1;
  map.scrollMain = parts.view;
  map.scrollMain->easedGlide = true;
  map.scrollMain->keepsDrags = true;
  map.scrollMain->tapped.Subscribe(&map, &CupMap::ScrollViewClicked);
  map.linesParent = parts.lines;
  // The waves of the node to play ripple out from behind the nodes, over none of their words and pictures.
  Node* waves = Box(parts.view->content, At::Center(0, 0), "waves")->node;
  waves->SetSiblingIndex(parts.nodes->SiblingIndex());
  map.wavesParent = waves;
  map.explosionParent = parts.effects;
  map.lineTemplate = MapKit::Line;
  map.lineSprites = {GradientSprite(look.second, look.accent, Align::Right),
                     GradientSprite(kSecondary, kSecondary, Align::Right)};
  if (cup == GameType::Qatar) {
    map.lineSprites = {
        GradientSprite(kSecondary, kSecondary, Align::Right), GradientSprite(look.second, look.accent, Align::Right),
        GradientSprite(look.accent, kWhite, Align::Right), GradientSprite(kWhite, look.accent, Align::Right)};
  }
  // A wave starts at 0.8 of its size: a match's starts at its corners.
  map.matchWaveScale = std::hypot(kMatchWidth, kMatchHeight) / (0.8f * kNodeSize);
  // A leg's button lies close above its card's bottom edge, below its crests.
  if (rules.twoLegs) map.buttonWaveReach = 1.15f;
  map.lineParticles = MapKit::LineSparks;
  map.explosionParticles = MapKit::Explosion;
  map.starsTemplate = [color = look.second](Node& holder) -> Ref<ParticleSystem> {
    ParticleSystem* burst = SparkBurst(holder, Align::Center, color);
    burst->burst = 14;
    return burst;
  };
  for (const Color color : {kWhite, look.accent, kCyan, kGold}) {
    map.waveTemplates.push_back([color, waveOrder](Node& holder) { return Wave(holder, color, waveOrder); });
  }
  for (const Color color : look.rings) map.selectors.push_back(MapKit::Selector(parts.nodes, kNodeSize, color));
  if (rules.ringsOverNode) {
    // A ring over a round node rims it whole, clear of its icon and its stars.
    for (const auto& [type, size] :
         {std::pair{CupNodeType::NormalMode, kNodeSize}, std::pair{CupNodeType::Interactive, kNodeSize * 1.1f}}) {
      for (const int ring : {rules.openRings[static_cast<int>(type)], rules.closedRings[static_cast<int>(type)]}) {
        if (ring >= 0 && ring < static_cast<int>(map.selectors.size())) map.selectors[ring]->SetSize({size, size});
      }
    }
  }
  if (rules.ringsStill) {
    // A still ring lies over a match: there it is a hollow frame round the match, clear of its words and flags.
    for (const CupNodeType type : {CupNodeType::GroupMatch, CupNodeType::PlayoffMatch}) {
      for (const int ring : {rules.openRings[static_cast<int>(type)], rules.closedRings[static_cast<int>(type)]}) {
        if (ring < 0 || ring >= static_cast<int>(look.rings.size())) continue;
        UiRect& frame = *map.selectors[ring];
        frame.SetSize({kMatchWidth + 56, kMatchHeight + 56});
        frame.node->Get<UiImage>()->sprite =
            PlateSprite({.fill = Color::kClear, .edge = look.rings[ring], .edgeWidth = 8, .radius = kCorner + 28});
      }
    }
  }

  if (rules.twoLegs) {
    // A playable leg's ring lies on its play button and rims it.
    const int ring = rules.openRings[static_cast<int>(CupNodeType::PlayoffMatch)];
    if (ring >= 0 && ring < static_cast<int>(map.selectors.size())) {
      map.selectors[ring]->SetSize({kPlayButtonRing, kPlayButtonRing});
    }
  }

  // The team, the levels and the gate, then the matches and the trophy, along a gentle wave.
  float x = -width / 2 + kEdge;
  int step = 0;
  const auto next = [&](float extra = 0) {
    const Vector2 at{x, (step % 2 == 0 ? -kSway : kSway) * 0.6f};
    x += kSpacing + extra;
    ++step;
    return at;
  };
  map._allNodes.push_back(&TeamNode(*parts.nodes, next(), look));
  // Between the team and the gate.
  for (std::size_t i = 1; i + 1 < qualification.size(); ++i) {
    map._allNodes.push_back(&LevelNode(*parts.nodes, next(), look, qualification[i]));
  }
  x += kGateWidth / 2 - kSpacing / 2;
  CupFinalNode& gate = Gate(*parts.nodes, {x, 0}, look, progress.MaxStars() > 0 ? progress.MaxStars() : 24);
  map._allNodes.push_back(&gate);
  PinGate(map, page.content, parts, gate, {x, 0}, rules.pin);
  x += kGateWidth / 2 + kSpacing;
  step = 0;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const CupDefinition* level = levels.GetLevelDataById(matches[i]);
    const CupNodeType type = level ? level->LevelType() : CupNodeType::PlayoffMatch;
    if (!rules.twoLegs) {
      map._matchNodes.push_back(&MatchNode(*parts.nodes, next(), look, type, static_cast<int>(i)));
      continue;
    }
    // Two legs above their tie's panel, and the final alone.
    const bool isFinal = i + 1 == matches.size();
    const bool isHome = i % 2 == 0;
    const Vector2 at{x, kTieDrop * 0.5f};
    CupMatchNode& leg = MatchNode(*parts.nodes, at, look, type, static_cast<int>(i));
    leg.node->SetLocalScale(kLegScale);
    if (isHome) {
      LoCMatchInfo& tie =
          TiePanel(*parts.nodes, {x + (isFinal ? 0 : kTieGap / 2), -kTieDrop}, look, static_cast<int>(i / 2), isFinal);
      tie.homeNode = leg;
      map._matchParents.push_back(&tie);
      x += kTieGap;
    } else {
      map._matchParents.back()->awayNode = leg;
      x += kSpacing + 40;
    }
    leg.matchParent = map._matchParents.back();
    map._matchNodes.push_back(&leg);
  }
  if (rules.twoLegs) x += kSpacing - kTieGap + kFinalGap;
  map._matchNodes.push_back(&TrophyNode(*parts.nodes, {x, 0}, look, map.trophyPlate));
  map.scrollMain->lastStop = map._matchNodes.back()->node;
  // The way ends with the trophy and its name at the right edge of what the side panel leaves of the screen.
  map.scrollMain->lastStopWidest = map.trophyPlate;
  map.scrollMain->endMargin = kTrophyMargin;
  map.scrollMain->endOnScreen = [&map] { return MapKit::EndOnScreen(*map.scrollMain, map.levelInfo.Get()); };
  map.scrollMain->panelIn = [&map] { return map.levelInfo && map.levelInfo->IsOpened(); };

  // A place brought into view leaves no node, tie or gate cut by the map's left edge.
  std::vector<Ref<UiRect>> stops;
  for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
    for (const CupBaseNode* stop : *nodes) stops.emplace_back(stop->rect);
  }
  for (const LoCMatchInfo* tie : map._matchParents) stops.emplace_back(tie->rect);
  for (const Ref<UiRect>& stop : stops) {
    map.scrollMain->stops.emplace_back([&map, stop]() -> std::optional<std::array<Vector3, 4>> {
      return stop ? map.StopCorners(*stop) : std::nullopt;
    });
  }

  map.levelInfo = &InfoPanel(page.content, map, look);
  const ButtonParts kit =
      IconButton(page.content, At::BottomLeft(kMargin, 52, kTouchSize, kTouchSize).Named("kit"), "checkroom")
          .OnClick(&map, &CupMap::ChooseKitClicked);
  map.kitButtonCanvas = kit->node;
  map.bublinka = NoticeBubble(page.content, At::Center(0, 0, 0, 0), MenuOrder::kModeScreen + 5);
  return map;
}

}  // namespace

void ProvideCupMaps() {
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Copa), [](Node& parent) {
    return CupMapPage<CopaUI>(parent, GameModeType::Copa, GameType::Copa);
  });
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Euro), [](Node& parent) {
    return CupMapPage<EuroUI>(parent, GameModeType::Euro, GameType::Euro);
  });
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::LOC), [](Node& parent) {
    return CupMapPage<LoCUI>(parent, GameModeType::LOC, GameType::LoC);
  });
  Assets::ProvidePrefab<GameMode>(ModeScreenPath(GameModeType::Qatar), [](Node& parent) {
    return CupMapPage<QatarUI>(parent, GameModeType::Qatar, GameType::Qatar);
  });
}

void AddCupTiles(ModesUI& list) {
  AddModeTile<CopaCareerMode>(list, GameModeType::Copa);
  AddModeTile<EuroCareerMode>(list, GameModeType::Euro);
  AddModeTile<LoCCareerMode>(list, GameModeType::LOC);
  AddModeTile<QatarCareerMode>(list, GameModeType::Qatar);
}

}  // namespace Torvesk::Kestrova
