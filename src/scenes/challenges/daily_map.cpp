#include "scenes/challenges/daily_map.h"

#include <cmath>

#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/ui/daily_challenge_career_mode.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "core/widgets/effects.h"
#include "engine/render/particle_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
#include "scenes/career/map_kit.h"
#include "scenes/core/widgets.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using namespace Kit;

// Canvas units.
constexpr float kRingRadius = 225, kNodeSize = 300, kTrophySize = 300;
constexpr float kColumnWidth = 500;
/// What the side panel and its margin take of the right edge.
constexpr float kSidePanelSpan = 690;
/// A little left of the middle of what the corner column and the side panel leave free, so that the ring, with the
/// marks and the selection ring of its nodes, keeps clear of the side panel on the narrowest canvas, 1821 wide at a
/// shape of 1.6; its left node then stands in the gap between the column's boxes.
constexpr Vector2 kRingMiddle{(kMargin + kColumnWidth - kSidePanelSpan) / 2 - 27, -30};
constexpr Vector2 kMapSize{1400, 1000};
// The eleven rows fit the shortest board, that of a wide screen.
constexpr float kRowHeight = 52, kRowGap = 2;
// On the shortest panel, that of a wide screen, the divisions' five rows end as far above its foot as they stand from
// its sides.
constexpr float kModeRowTop = 112, kModeRowHeight = 112, kModeRowStep = 120;
constexpr float kTabHeight = DailyChallengeLadder::kTabHeight;
constexpr float kSelectedTabHeight = DailyChallengeLadder::kSelectedTabHeight;
/// The ladder and the rewards begin below the reach of the tabs' touch areas.
constexpr float kTabsTop = 64, kBoardTop = kTabsTop + kSelectedTabHeight + 20;
constexpr Color kLockedFill = Color::Hex(0x101B3D);

Vector2 RingSpot(int index) {
  // The first node stands at the top, and the ring runs clockwise.
  const float angle = Math::kPi / 2 - index * 2 * Math::kPi / DailyCycles::kLevelsPerCycle;
  return kRingMiddle + Vector2{kRingRadius * std::cos(angle), kRingRadius * std::sin(angle)};
}

DailyChallengeNode* LevelNode(Node& parent, int index) {
  const Vector2 at = RingSpot(index);
  auto& level = *Add<DailyChallengeNode>(parent, At::Center(at.x, at.y, kNodeSize, kNodeSize),
                                         fmt::format("daily_node_{}", index + 1));
  level.node->SetLocalScale(0.5f);
  level.bg = Surface(&level, At::Fill(), nullptr);
  level.bg->catchesPointers = true;
  level.icon = Kit::Picture(&level, At::Center(180, 180));
  level.num = Box(&level, At::Fill(), "number")->node;
  level.nodeNum = Title(level.num, At::Center(0, -100, 200, 90), {}, {.size = 80});
  level.completed = Box(&level, At::Fill(), "completed")->node;
  // The best score, in ladder points as the panel and the result count it: the figure and the podium side by side.
  auto* points = Add<HorizontalLayout>(level.completed, At::Center(0, 0, 280, 120), "points");
  points->spacing = 6;
  points->alignment = Align::Center;
  level.numPoints = Title(points, At::Left(0, 0, 100, 120), {}, {.size = 96, .color = kGold});
  level.numPoints->SetWrap(false);
  level.numPoints->node->Add<SizeFitter>();
  Kit::Picture(points, At::Left(0, 0, 80, 80).Named("podium"), Kit::LadderPointsSprite(), kGold);
  level.done = Disc(&level, At::Center(100, -100, 110, 110), kMint)->node;
  Icon(level.done, At::Fill(14), "check", kNight);
  UiImage* replay = Disc(&level, At::Center(100, -100, 110, 110), kCyan);
  Icon(replay, At::Fill(14), "replay", kNight);
  level.repeatable = replay->node;
  level.repeatIconEffects = replay->node->Add<Effects>();
  level.activeIcon = IconSprite("play_arrow");
  level.lockIcon = IconSprite("lock");
  level.inactiveBg = DiscSprite(kLockedFill, kHairline, 0.06f);
  level.activeBg = DiscSprite(Color::Hex(0x1F6BE0), kLime, 0.06f);
  level.completedBg = DiscSprite(kPanel, kLime, 0.06f);
  return &level;
}

DailyChallengeSpecialNode* TrophyNode(Node& parent) {
  auto& trophy = *Add<DailyChallengeSpecialNode>(
      parent, At::Center(kRingMiddle.x, kRingMiddle.y, kTrophySize, kTrophySize), "daily_trophy");
  trophy.node->SetLocalScale(0.6f);
  UiImage* rays = Kit::Picture(&trophy, At::Fill(-120), RaysSprite(), kGold.WithAlpha(0.6f));
  trophy.unlockedNotify = rays->node->Add<Effects>();
  trophy.unlockedNotify->scalePingPong = true;
  trophy.bg = Surface(&trophy, At::Fill(), nullptr);
  trophy.bg->catchesPointers = true;
  trophy.icon = Kit::Picture(&trophy, At::Center(220, 220));
  trophy.done = Disc(&trophy, At::Center(110, -110, 110, 110), kMint)->node;
  Icon(trophy.done, At::Fill(14), "check", kNight);
  trophy.unlockInfo = Caption(&trophy, At::Center(0, -230, 560, 90), {});
  trophy.trophyIcon = IconSprite("emoji_events");
  trophy.lockedIcon = IconSprite("lock");
  trophy.lockedBg = DiscSprite(kLockedFill, kGold.Shaded(0.55f), 0.06f);
  trophy.unlockedBg = DiscSprite(Color::Hex(0x2B4FB0), kGold, 0.06f);
  return &trophy;
}

Ref<LeaderboardPlayer> LadderRow(Node& parent) {
  auto& row = *Add<LeaderboardPlayer>(parent, At::TopStrip(0, kRowHeight), "ladder_row");
  Plate(&row, At::Fill(), kRow, 8);
  row.selectionBorder = Surface(
      &row, At::Fill(), PlateSprite({.fill = kLime.WithAlpha(0.15f), .edge = kLime, .edgeWidth = 4, .radius = 8}));
  row.rank = Heading(&row, At::Left(10, 0, 70, kRowHeight), {}, {.size = 34, .color = kGold});
  row.playerName = Label(&row, At::Fill(90, 0, 150, 0), {}, {.size = 32, .align = Align::Left});
  row.points = Heading(&row, At::Right(16, 0, 130, kRowHeight), {}, {.size = 32, .align = Align::Right});
  // The thousands' k stays small.
  row.points->SetUpperCase(false);
  return &row;
}

Ref<UiImage> DivisionSweep(UiImage& bg) {
  UiImage* sweep =
      Solid(Add<RectMask>(&bg, At::Fill(), "sweep"), At::Center(-700, 0, 160, 260), kWhite.WithAlpha(0.25f));
  sweep->lean = kLean;
  return sweep;
}

void AddTabs(DailyChallengeLadder& ladder, UiRect& panel) {
  // Dark enough for the white label that a chosen tab has.
  ladder.buttonSprites = {TabSprite(false), TabSprite(true, kLime.Shaded(0.45f)), TabSprite(true, kGold.Shaded(0.5f))};
  // The tabs are each other's only siblings, so that the one put behind goes behind the other tab alone.
  UiRect& tabs = *Box(&panel, At::Fill(), "tabs");
  const auto tab = [&](int index, const char* key, auto handler) {
    const ButtonParts button =
        Tab(&tabs,
            At::Top(index == 0 ? -150 : 150, kTabsTop, 290, index == 0 ? kSelectedTabHeight : kTabHeight)
                .Pivot(Align::Top)
                .Named(index == 0 ? "ladder_tab" : "rewards_tab"),
            key, index == 0)
            .OnClick(&ladder, handler);
    GrowTouchArea(button, Reach::Up);
    button.face->sprite = ladder.buttonSprites[index == 0 ? 1 : 0];
    button.label->color = kWhite.WithAlpha(index == 0 ? 1 : DailyChallengeLadder::kDimTabAlpha);
    return std::pair{button.face, button.label};
  };
  std::tie(ladder.leaderboardsButtonImage, ladder.leaderboardsButtonText) =
      tab(0, "challenge_ladder_tab", &DailyChallengeLadder::LeaderboardsTab);
  std::tie(ladder.rewardsButtonImage, ladder.rewardsButtonText) =
      tab(1, "challenge_rewards_tab", &DailyChallengeLadder::RewardsTab);
}

DailyChallengeLadder* LadderPanel(Widget parent) {
  UiRect& panel = *Box(parent, MapKit::SidePanelPlace(), "ladder");
  // As tall as the level's panel, which opens in its place.
  MapKit::KeepWideScreensHeight(panel);
  // The tabs stand where a title would, and the dash under it would show between them.
  MapKit::DressSidePanel(panel, kGold)->node->SetActive(false);
  auto& ladder = *panel.node->Add<DailyChallengeLadder>();
  ladder.mainCanvas = panel.node->Get<Canvas>();
  AddTabs(ladder, panel);

  UiRect* board = Box(&panel, At::Fill(24, kBoardTop, 24, 24), "leaderboards");
  ladder.leaderboardsObj = board->node;
  ladder.divisionBg = Panel(board, At::TopStrip(0, 96), {.fill = kWhite, .radius = 14});
  ladder.divisionName = Title(ladder.divisionBg, At::Fill(20, 0, 20, 0), {}, {.size = 52, .shadow = true});
  UiImage* sweep = DivisionSweep(*ladder.divisionBg);
  ladder.divisionBgAnimator =
      Animate(ladder.divisionBg,
              {Clip("rest").Fade(sweep, 0, 0), Clip("gradient", 0.9f)
                                                   .Slide(sweep, {-700, 0}, {700, 0}, Ease::Linear)
                                                   .During(0, 0.2f)
                                                   .FadeIn(sweep)
                                                   .During(0.7f, 0.9f)
                                                   .FadeOut(sweep)},
              "rest");
  for (int division = 0; division < DailyChallengeLadder::kDivisions; ++division) {
    const Color color = kDivisionColors[division];
    ladder.divisionBgs.push_back(GradientSprite(color.Shaded(0.45f), color, Align::Right));
  }
  // The rows keep their height, right under the division's banner; a taller board, as a squarish screen gives it,
  // leaves its room below them.
  constexpr float kRowsHeight = DailyCycles::kNumPlayers * (kRowHeight + kRowGap) - kRowGap;
  UiRect* rowsArea = Box(board, At::Fill(0, 108, 0, 0), "rows_area");
  ladder.playerParent = Box(rowsArea, At::TopStrip(0, kRowsHeight), "rows");
  ladder.playerTemplate = LadderRow;
  ladder.padding = kRowGap;

  UiRect* rewards = Box(&panel, At::Fill(24, kBoardTop, 24, 24), "rewards");
  ladder.rewardsObj = rewards->node;
  Body(rewards, At::TopStrip(0, 104), "challenge_rewards_info", {.size = 32});
  for (int division = 0; division < DailyChallengeLadder::kDivisions; ++division) {
    auto& info =
        *Add<DailyChallengeModeInfo>(rewards, At::TopStrip(kModeRowTop + division * kModeRowStep, kModeRowHeight),
                                     fmt::format("division_mode_{}", division));
    Plate(&info, At::Fill(), kRow, 10);
    Kit::Picture(&info, At::Left(14, 0, 92, 92), DivisionEmblem(division));
    // The division's name follows a change of language, as the mode's beneath it does.
    Caption(&info, At::Fill(120, 6, 110, 62), DailyChallengeLadder::DivisionKey(division),
            {.color = kDivisionColors[division], .align = Align::Left});
    info.modeName = Label(&info, At::Fill(120, 48, 110, 6), {}, {.size = 32, .align = Align::Left});
    info.icon = Kit::Picture(&info, At::Right(14, 0, 86, 86));
    ladder.specialModeInfos.push_back(&info);
  }
  rewards->node->SetActive(false);
  return &ladder;
}

void AddRankRows(DailyChallengeInfo& panel, Widget area) {
  for (int rank = 0; rank < DailyChallengeInfo::NumRanks; ++rank) {
    UiImage* row = Plate(area, At::TopStrip(rank * 64, 58), kRow, 8);
    for (int star = 0; star <= rank; ++star) Icon(row, At::Left(8 + star * 34, 0, 34, 34), "star", kGold);
    panel.ranks[rank].label = Label(row, At::Fill(120, 0, 130, 0), {}, {.size = 28, .align = Align::Left});
    // A rank is worth ladder points; only the first win's line pays coins.
    panel.ranks[rank].icon = Kit::Picture(row, At::Right(10, 0, 40, 40), Kit::LadderPointsSprite(), kGold);
    panel.ranks[rank].reward = Heading(row, At::Right(56, 0, 80, 62), {}, {.size = 30, .align = Align::Right});
  }
}

DailyChallengeInfo* InfoPanel(Widget parent, DailyChallengesUI& screen) {
  UiRect& place = *Box(parent, MapKit::SidePanelPlace(), "level_info");
  MapKit::DressSidePanel(place, kLime);
  // The picture, the ranks and the first win's row stand together above the play button.
  MapKit::KeepWideScreensHeight(place);
  auto& panel = *place.node->Add<DailyChallengeInfo>();
  panel.mainCanvas = place.node->Get<Canvas>();
  panel.title = Title(&place, At::TopStrip(24, 88, 36).Named("title"), {}, {.size = 52});

  UiRect* normal = Box(&place, At::Fill(36, 130, 36, 170), "level");
  panel.normalModeCanvas = normal->node;
  panel.image = Kit::Picture(normal, At::TopStrip(0, 250));
  panel.image->mode = UiImage::Mode::Covering;
  panel.gameMode = Label(normal, At::TopStrip(260, 50), {}, {.size = 32, .align = Align::Left});
  AddRankRows(panel, Box(normal, At::Fill(0, 318, 0, 66), "ranks"));
  UiImage* coins = Plate(normal, At::BottomStrip(0, 58), kNight, 10);
  panel.coinsObj = coins->node;
  Label(coins, At::Fill(16, 0, 150, 0), "challenge_first_win", {.size = 28, .align = Align::Left});
  Kit::Picture(coins, At::Right(12, 0, 44, 44), Art("ui/kit/coin.png"));
  panel.coinsText = Heading(coins, At::Right(64, 0, 90, 66), {}, {.size = 32, .align = Align::Right});

  UiRect* special = Box(&place, At::Fill(36, 130, 36, 170), "special");
  panel.specialModeCanvas = special->node;
  panel.trophyObj = Box(special, At::Fill(), "trophy")->node;
  panel.specialObj = Box(special, At::Fill(), "mode")->node;
  panel.glowik =
      Kit::Picture(panel.specialObj, At::Top(0, 10, 520, 520).Pivot(Align::Center), RaysSprite(), kGold.WithAlpha(0.5f))
          ->rect;
  panel.specialImage = Kit::Picture(panel.specialObj, At::Top(0, 60, 420, 420));
  panel.specialDesc = Body(panel.specialObj, At::Fill(0, 500, 0, 0), {}, {.size = 36});
  special->node->SetActive(false);

  panel.coinsButton = CoinsPlayButton(&place, At::BottomStrip(40, kButtonHeight, 60).Named("play"));
  // The map keeps the width of a 16:9 screen, and draws smaller on a squarish one: its buttons' taps reach further.
  GrowTouchArea(panel.coinsButton->node, Reach::Up);
  panel.coinsButton->button->authoredClick.Subscribe(&screen, &DailyChallengesUI::PlayClicked);
  panel.mainCanvas->SetEnabled(false);
  return &panel;
}

void AddNameWindow(DailyChallengesUI& screen, Widget parent) {
  UiRect* window = Box(parent, At::Fill(), "name_window");
  screen.playerNameWindow = window->node;
  Background(window);
  UiImage* panel = Panel(window, At::Center(0, 40, 1100, 620));
  panel->catchesPointers = true;
  Title(panel, At::TopStrip(40, 100, 40), "challenge_name_title", {.size = 64});
  Body(panel, At::TopStrip(150, 110, 60), "challenge_name_info", {.size = 34});
  auto* field = Field(panel, At::TopStrip(290, 110, 120), "challenge_name_hint");
  GrowTouchArea(field, Reach::Up);
  field->characterLimit = DailyCycles::kNameLimit;
  field->validator = [](const std::string&, int, char32_t added) {
    return DailyCycles::TakesInName(added) ? added : 0;
  };
  field->changed.Subscribe(&screen, [&screen](const std::string&) { screen.EnterNameUpdate(); });
  screen.playerNameInput = field;
  screen.playerNameSubmitButton =
      PrimaryButton(panel, At::Bottom(0, 44, 460, kButtonHeight).Named("submit"), "label_continue")
          .OnClick(&screen, &DailyChallengesUI::EnterNameSubmit);
  GrowTouchArea(screen.playerNameSubmitButton->node, Reach::Up);
}

void AddCorner(DailyChallengesUI& screen, Widget parent) {
  UiImage* box = Panel(parent, At::TopLeft(kMargin, kHeaderHeight + 36, kColumnWidth, 250).Named("cycle"));
  screen.timerText = Heading(box, At::TopStrip(16, 60, 20), {}, {.size = 38, .align = Align::Left});
  UiRect* bonus = Box(box, At::TopStrip(84, 56, 20), "bonus");
  Heading(bonus, At::Share(0, 0, 0.64f, 1), "challenge_bonus_label", {.size = 36, .align = Align::Left});
  screen.doubleRewardsText = Heading(bonus, At::Share(0.66f, 0, 1, 1), {}, {.size = 36, .align = Align::Right});
  screen.doubleRewardsInfoText = Caption(box, At::Fill(20, 146, 20, 12), {}, {.size = 28, .align = Align::TopLeft});

  UiImage* rewards =
      Panel(parent, At::BottomLeft(kMargin, 52 + kButtonHeight + 28, kColumnWidth, 150).Named("rewards"));
  screen.rewardsObj = rewards->node;
  // Tomorrow's double rewards double the ladder's points.
  screen.rewardsImg[0] = Kit::Picture(rewards, At::Left(16, 0, 100, 100), Kit::LadderPointsSprite(), kGold);
  screen.rewardsImg[1] = Icon(rewards, At::Left(16, 0, 100, 100), "keyboard_double_arrow_up", kGold);
  screen.rewardsTextPrefix = Heading(rewards, At::Fill(136, 14, 16, 80), {}, {.size = 34, .align = Align::Left});
  screen.rewardsText = Caption(rewards, At::Fill(136, 72, 16, 12), {}, {.size = 28, .align = Align::TopLeft});

  const ButtonParts finish =
      PrimaryButton(parent, At::BottomLeft(kMargin, 52, kColumnWidth, kButtonHeight).Named("finish_cycle"),
                    "challenge_finish_cycle", kGold)
          .WithCoin()
          .OnClick(&screen, &DailyChallengesUI::FinishCycle);
  finish.label->SetFontSize(40);
  screen.finishCycleButton = finish->node;
  GrowTouchArea(finish, Reach::Up);
  GrowTouchArea(IconButton(parent, At::BottomLeft(kMargin + kColumnWidth + 40, 56, kTouchSize, kTouchSize).Named("kit"),
                           "checkroom")
                    .OnClick(&screen, &DailyChallengesUI::ChooseKitClicked));
}

}  // namespace

void DressDailyTile(DailyChallengeCareerMode& tile) {
  tile.clock = Icon(tile.bottomGradient, At::Left(20, 0, 56, 56).Named("clock"), "schedule", kGold);
  tile.bottomText->rect->SetOffsets({90, 6}, {-24, -6});
}

SpritePtr DivisionEmblem(int division) {
  // From a round medal to a crowned gem, each a step grander and in its division's colour.
  return Art(fmt::format("ui/challenges/division_{}.png", std::clamp(division, 0, kDivisionCount - 1)));
}

Ref<GameMode> DailyChallengesMap(Node& parent) {
  const auto page = ModePage<DailyChallengesUI>(parent, "daily_challenges", GameModeType::DailyChallenges);
  DailyChallengesUI& screen = *page.window;
  UiRect* main = Box(page.content, At::Fill(), "main");
  screen.mainWindow = main->node;
  const MapKit::MapParts parts = MapKit::Map(main, kMapSize, Scrolls::BothWays);
  TapArea(parts.view->dragImage).OnClick(&screen, &DailyChallengesUI::BgClicked);
  screen.linesParent = parts.lines;
  screen.wavesParent = parts.effects;
  screen.lineTemplate = MapKit::Line;
  screen.lineSprites = {GradientSprite(kCyan, kLime, Align::Right),
                        GradientSprite(kSecondary, kSecondary, Align::Right)};
  screen.lineParticles = MapKit::LineSparks;
  screen.explosionParticles = MapKit::Explosion;
  screen.waveTemplates = {[](Node& effects) { return MapKit::Marker(effects, kNodeSize / 88, kWhite); },
                          [](Node& effects) { return MapKit::Marker(effects, kTrophySize / 70, kGold); }};
  screen.selectors = {MapKit::Selector(parts.nodes, kNodeSize, kWhite),
                      MapKit::Selector(parts.nodes, kTrophySize, kGold)};
  for (int i = 0; i < DailyCycles::kLevelsPerCycle; ++i) screen._allNodes.push_back(LevelNode(*parts.nodes, i));
  screen._specialNode = TrophyNode(*parts.nodes);

  AddCorner(screen, main);
  screen.ladder = LadderPanel(main);
  screen.levelInfo = InfoPanel(main, screen);
  // A quick second tap on the level that opened the panel would take it away again as it comes in.
  EaseIn(screen.levelInfo->node);
  HoldWith(screen.levelInfo->node, parts.view->node);
  AddNameWindow(screen, page.content);
  return &screen;
}

}  // namespace Torvesk::Kestrova::Prefabs
