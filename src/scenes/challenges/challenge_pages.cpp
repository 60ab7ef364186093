/*
 * Builds the trophy room, the daily quests page and the achievements page, with the rows, tiles
 * and buttons they show. A builder lays out nodes and stores pointers to them in its component's
 * fields, leaving texts and pictures that depend on progress empty. The three quest rows are made
 * with their page; reward tiles, categories, achievements, tabs and separators go to the screens
 * as functions, to be called when one is needed. Trophy rows are registered as prefabs by path
 * instead, so `ProvideTrophyRows` has to run before a row is asked for.
 */
#include "scenes/challenges/challenge_pages.h"

#include "challenges/model/trophy_database.h"
#include "challenges/ui/achievements_ui.h"
#include "challenges/ui/daily_quests_ui.h"
#include "challenges/ui/trophies.h"
#include "core/database.h"
#include "core/text/localized_text.h"
#include "core/widgets/effects.h"
#include "engine/assets/assets.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "menus/widgets/scrolling.h"
#include "scenes/core/sparks.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

using namespace Kit;

// The trophy room, in canvas units.
constexpr float kShelfHeight = 620, kRowWidth = 420, kModelScale = 800, kRowLift = 130;
/// The shelf's board stands this high over the room's foot; a trophy's claim waits below it.
constexpr float kShelfBoard = 120;
// Ids run from 1 to this number. A trophy with a higher id would get no row prefab.
constexpr int kTrophyRecords = 19;
constexpr float kTabWidth = 400, kTabHeight = kTouchMinimum;

// The daily quests.
constexpr float kQuestHeight = 170, kQuestGap = 18, kStripHeight = 300;
// The achievements.
constexpr float kCategoryHeight = 150, kAchievementHeight = 170, kCategoryWidth = 620;
/// The categories' part of the page's width, and the room that an achievement's claim takes at its right.
constexpr float kCategoryShare = 0.37f, kClaimColumn = 270;

// The record is looked up when the row is built. Without one the row still has its id, rays and
// stand, but no mesh or material, and its title stays empty.
Ref<Trophy> TrophyRow(Node& parent, int id) {
  const TrophyDefinition* record = Database::Trophies().GetTrophyById(id);
  // Standing on the shelf, however tall the screen.
  auto& row = *Add<Trophy>(parent, At::BottomLeft(0, kRowLift, kRowWidth, kShelfHeight).Pivot(Align::Center),
                           fmt::format("trophy_{}", id));
  row.id = id;
  // Its rays hang from the top of the row, behind the top of the trophy.
  constexpr std::array kGlintColors{kGold, kCyan, kLime};
  // The group picks the colour by index, so `GroupOf` has to answer 0, 1 or 2. At 900 across, the
  // rays reach well beyond the row's 420.
  UiImage* glint = Kit::Picture(&row, At::Top(0, 0, 900, 900).Named("glint"), RaysSprite(),
                                kGlintColors[TrophyLights::GroupOf(id)].WithAlpha(0.5f));
  // Flat at first: the rays stay unseen until something scales them up.
  glint->node->SetLocalScale({0, 0, 1});
  row.glint = glint->node;
  // A box of no size, 150 above the row's foot: a single point from which both the model and the
  // sparks are placed.
  UiRect* stand = Box(&row, At::Bottom(0, 150, 0, 0), "stand");
  row.material = stand->node->AddChild<MeshRenderer>("model");
  // Two above the order that the page itself is given, so that the model is drawn over the page.
  row.material->sortingOrder = MenuOrder::kSection + 2;
  if (record) {
    row.material->mesh = record->Mesh();
    row.material->SetMaterial(record->Material());
  }
  row.trophyTransform = row.material->node;
  // Brings the mesh's own units up to canvas units: a model one unit tall becomes 800 high.
  row.trophyTransform->SetLocalScale(kModelScale);
  row.particles = SparkBurst(stand, Align::Center, kGold);
  row.particles->node->SetActive(false);
  row.nazov = Heading(&row, At::BottomStrip(20, 110), record ? Words(record->TitleKey()) : Words(),
                      {.size = 40, .shadow = true});
  // Overshoots to 1.05 at four fifths of the time, then settles at 1.
  row.openCurve = Curve({{0, 0}, {0.8f, 1.05f}, {1, 1}});
  return &row;
}

Ref<TrophySeparator> Separator(Node& parent) {
  auto& separator = *Add<TrophySeparator>(parent, At::Left(0, 0, 4, 0).Pivot(Align::Center), "separator");
  // Anchored to the parent's top and bottom with no extra height, so the line is as tall as the
  // list and keeps its width of 4.
  separator.rect->SetAnchors({0, 0}, {0, 1});
  Solid(&separator, At::Fill(), kHairline);
  separator.text = Heading(&separator, At::Top(0, 40, 600, 70).Pivot(Align::Center), {}, {.size = 40, .color = kGold});
  return &separator;
}

Ref<Button> TrophyTab(Node& parent) {
  const ButtonParts tab = Tab(parent, At::Top(0, 0, kTabWidth, kTabHeight).Pivot(Align::Center).Named("tab"), {});
  // The room gives each tab its words, which then follow the language.
  tab.label->node->Add<LocalizedUIText>();
  // The chosen look is a second plate over the tab's whole area. It takes the lean of the plain
  // face, so that their slanted edges agree, and goes first among the tab's children, so that the
  // label is drawn over it.
  UiImage* lit = Surface(tab, At::Fill(), TabSprite(true));
  lit->lean = tab.face->lean;
  lit->node->SetSiblingIndex(0);
  Effects* badge = Badge(tab)->node->Add<Effects>();
  badge->scalePingPong = true;
  badge->node->SetActive(false);
  // Each timed clip has an instant twin that ends in the same state: lit at 1.06 for active, unlit
  // at 1 for inactive. The tab starts out inactive. A change to one end state belongs in both
  // twins.
  Animate(tab,
          {Clip("active", 0.15f).Fade(lit, 0, 1).Scale(tab, 1, 1.06f),
           Clip("activeInstant").Fade(lit, 1, 1).Scale(tab, 1.06f, 1.06f),
           Clip("inactive", 0.15f).Fade(lit, 1, 0).Scale(tab, 1.06f, 1),
           Clip("inactiveInstant").Fade(lit, 0, 0).Scale(tab, 1, 1)},
          "inactiveInstant");
  return tab;
}

// Made at the centre of its parent. The room holds the offset that takes it below a trophy.
Ref<Button> ClaimButton(Node& parent) {
  const ButtonParts claim =
      PrimaryButton(parent, At::Center(0, 0, 320, kButtonHeight).Named("claim"), "mainmenu_reward_claim", kGold);
  claim->node->Add<Effects>()->scalePingPong = true;
  return claim;
}

// Quests

Ref<DailyQuestReward> RewardTile(Node& parent) {
  auto& tile = *Add<DailyQuestReward>(parent, At::Left(0, 0, DailyQuestReward::kClosedWidth, 230), "reward_tile");
  // No picture yet: the tile chooses among the three background sprites below by its state.
  tile.bg = Surface(&tile, At::Fill(), nullptr);
  tile.activeBgSprite = PlateSprite({.fill = Color::Hex(0x1F6BE0), .edge = kLime, .edgeWidth = 5, .radius = 16});
  tile.inactiveBgSprite = PlateSprite({.fill = kRow, .edge = kHairline, .edgeWidth = 4, .radius = 16});
  tile.completedBgSprite = PlateSprite({.fill = kPanel, .edge = kMint, .edgeWidth = 4, .radius = 16});
  // A second background lies exactly over the first, as the second icon does over the first icon.
  // Both start switched off.
  tile.helpingBg = Surface(&tile, At::Fill(), nullptr);
  tile.helpingBg->node->SetActive(false);
  // The coin stands small in a halo, so that the tile can show it at the size of the track's pictures.
  tile.coinSprite = Art("ui/quests/track_coin.png");
  tile.kitPlaceholderSprite = IconSprite("checkroom");
  tile.kitLoadingSprite = IconSprite("autorenew");
  constexpr float kit = DailyQuestReward::kKitSize;
  tile.icon = Kit::Picture(&tile, At::Center(0, 0, kit, kit));
  tile.helpingIcon = Kit::Picture(&tile, At::Center(0, 0, kit, kit));
  tile.helpingIcon->node->SetActive(false);
  tile.coinsText = Heading(&tile, At::TopStrip(2, 44), {}, {.size = 34, .color = kGold, .shadow = true});
  tile.progressCanvas = Box(&tile, At::BottomStrip(8, 50), "progress");
  tile.progressText = Label(tile.progressCanvas, At::Fill(), {}, {.size = 32});
  tile.doneGroup = Box(&tile, At::BottomRight(8, 8, 64, 64), "done");
  tile.doneGlow = Glow(tile.doneGroup, At::Center(0, 0, 300, 300), kWhite.WithAlpha(0));
  tile.doneWave =
      Kit::Picture(tile.doneGroup, At::Center(0, 0, 160, 160), DiscSprite(Color::kClear, kWhite), kWhite.WithAlpha(0));
  UiImage* tick = Disc(tile.doneGroup, At::Fill(), kNight);
  tile.doneCheckMarkBgTr = tick->node;
  // The negative margin lets the tick reach 4 past the disc on each side, 72 against 64. It is the
  // disc's sibling, so scaling the disc leaves it alone.
  tile.doneCheckMark = Icon(tile.doneGroup, At::Fill(-4), "check_circle", DailyQuest::kGreen);
  // Hides the whole group, the opaque disc and tick included. The glow and the wave are clear in
  // their own right as well, so raising this tint alone shows only the tick on its disc.
  tile.doneGroup->tint = kWhite.WithAlpha(0);
  return &tile;
}

Ref<DailyQuestArrows> ArrowGroup(Node& parent) {
  auto& group = *Add<DailyQuestArrows>(parent, At::Left(0, 0, 120, 80), "arrows");
  // The chevrons are 60 wide but only 34 apart, so neighbours overlap by 26.
  for (int i = 0; i < 3; ++i) group.arrows.push_back(Icon(&group, At::Left(i * 34.f, 0, 60, 60), "chevron_right"));
  return &group;
}

Ref<UiRect> ComingSoon(Node& parent) {
  // As high as a reward tile, 230, so that it lines up with the tiles on the track.
  UiImage* plate = Plate(parent, At::Left(0, 0, 300, 230).Named("coming_soon"), kRow, 16);
  Body(plate, At::Fill(16), "quest_coming_soon", {.size = 34});
  return plate->rect;
}

// `slot` counts from 0 at the top, while the node's name counts from 1. Texts and icon stay empty
// until the quest fills them.
DailyQuest* QuestRow(DailyQuestsUI& screen, Widget list, int slot) {
  auto& row = *Add<DailyQuest>(list, At::Row(slot, kQuestHeight, kQuestGap), fmt::format("quest_{}", slot + 1));
  Plate(&row, At::Fill(), kRow, 14);
  row.icon = Kit::Picture(Disc(&row, At::Left(20, 0, 120, 120), kPanel), At::Fill(18));
  // The margin of 420 at the right keeps the words clear of the claim, whose group takes 380 and
  // stands 20 from the edge.
  row.title = Heading(&row, At::Fill(160, 14, 420, 100), {}, {.size = 40, .align = Align::Left});
  row.description = Body(&row, At::Fill(160, 64, 420, 50), {}, {.size = 30, .align = Align::Left});
  row.progressGroup = Box(&row, At::BottomStrip(14, 36).Inset(160, 0, 420, 0), "progress");
  // Leaves 180 free at the right for the count, which is 170 wide.
  UiImage* track = Plate(row.progressGroup, At::Fill(0, 0, 180, 0), kNight, 18);
  row.sliderFill = Plate(track, At::Fill(), DailyQuest::kOrange, 18);
  // The same plate is held twice: as an image for its colour, and as a rect for its length.
  row.progressFill = row.sliderFill->rect;
  row.progressText = Label(row.progressGroup, At::Right(0, 0, 170, 36), {}, {.size = 28, .align = Align::Right});
  row.buttonsGroup = Box(&row, At::Right(20, 0, 380, 130), "buttons");
  Kit::Picture(row.buttonsGroup, At::Left(0, 20, 50, 50), Art("ui/kit/coin.png"));
  row.rewardText = Heading(row.buttonsGroup, At::Left(56, 20, 110, 60), {}, {.size = 38, .align = Align::Left});
  const ButtonParts claim =
      PrimaryButton(row.buttonsGroup, At::Right(0, 0, 210, kButtonHeight).Named("claim"), "mainmenu_reward_claim");
  claim.OnClick(&row, [&row] { row.ClaimDailyQuest(false); });
  // On a squarish screen, which shrinks the page to its width, the claim's taps reach above and below its plate.
  GrowTouchArea(claim, Reach::Up);
  row.claimButton = claim;
  // Takes the very place of the buttons. It starts clear through its tint, so the two do not show
  // over each other.
  row.doneGroup = Box(&row, At::Right(20, 0, 380, 130), "done");
  UiRect* mark = Disc(row.doneGroup, At::Right(80, 0, 110, 110), kPanel)->rect;
  row.doneGlow = Glow(mark, At::Center(0, 0, 420, 420), kWhite.WithAlpha(0));
  row.doneWave = Kit::Picture(mark, At::Center(0, 0, 220, 220), DiscSprite(Color::kClear, kWhite), kWhite.WithAlpha(0));
  row.doneCheckMark = Icon(mark, At::Fill(12), "check_circle", DailyQuest::kGreen);
  row.doneGroup->tint = kWhite.WithAlpha(0);
  (void)screen;
  return &row;
}

void AddConfirm(DailyQuestsUI& screen, Widget parent) {
  // Covers its parent and catches the pointers, so that nothing beneath can be tapped while the
  // window is open.
  UiImage* shade = Solid(parent, At::Fill().Named("kit_confirm"), kNight.WithAlpha(0.85f));
  shade->catchesPointers = true;
  auto& window = *shade->node->Add<DailyQuestsConfirmWindow>();
  // The window's `panel` is the shade's node, not the visible box, so switching it on or off takes
  // the dark cover along.
  window.panel = shade->node;
  UiImage* panel = Panel(shade, At::Center(0, 0, 900, 720));
  panel->catchesPointers = true;
  window.title = Title(panel, At::TopStrip(30, 90, 40), {}, {.size = 56});
  window.type = Label(panel, At::TopStrip(120, 50, 40), {}, {.size = 32, .color = kSecondary});
  window.logo = Kit::Picture(panel, At::Top(0, 190, 260, 260));
  window.specialText = Body(panel, At::TopStrip(470, 90, 50), {}, {.size = 32});
  PrimaryButton(panel, At::Bottom(0, 36, 380, kButtonHeight).Named("ok"), "label_ok")
      .OnClick(&window, &DailyQuestsConfirmWindow::ButtonClicked);
  // The box rests clear. The `show` and `hide` clips report back to the window through their
  // events, so the window learns how far its animation has come.
  window.animator =
      Animate(shade,
              {Clip("rest").Fade(panel, 0, 0),
               Clip("show", 0.3f).PopIn(panel).Then("ShowEvent", &window, &DailyQuestsConfirmWindow::ShowEvent),
               Clip("hide", 0.2f).FadeOut(panel).Then("HideEvent", &window, &DailyQuestsConfirmWindow::HideEvent)},
              "rest");
  // Off only once the parts and the animator are in place. The screen reaches the window through
  // `confirmWindow`.
  shade->node->SetActive(false);
  screen.confirmWindow = &window;
}

// Achievements

Ref<AchievementCategory> CategoryRow(Node& parent) {
  auto& row = *Add<AchievementCategory>(parent, At::Top(0, 0, kCategoryWidth, kCategoryHeight).Pivot(Align::Center),
                                        "category");
  // As wide as its list, which narrows on a squarish screen.
  row.rect->SetAnchors({0, 1}, {1, 1});
  // The width is added to the span between the anchors, so -40 leaves 20 free on each side: a list
  // 600 wide gives a row of 560. The width passed at creation no longer counts.
  row.rect->SetSizeDelta({-40, kCategoryHeight});
  row.activeBgSprite = PlateSprite({.fill = Color::Hex(0x1F6BE0), .edge = kLime, .edgeWidth = 5, .radius = 16});
  row.inactiveBgSprite = PlateSprite({.fill = kRow, .edge = kHairline, .edgeWidth = 4, .radius = 16});
  row.lockedBgSprite = PlateSprite({.fill = kNight, .edge = kHairline, .edgeWidth = 4, .radius = 16});
  row.inactiveCompletedBgSprite = PlateSprite({.fill = kPanel, .edge = kMint, .edgeWidth = 4, .radius = 16});
  // Made before the background and 30 larger on each side, so that only its rim shows around the
  // row.
  row.glowImage = Glow(&row, At::Fill(-30), kLime.WithAlpha(0.35f));
  row.bg = Surface(&row, At::Fill(), row.inactiveBgSprite);
  row.bg->catchesPointers = true;
  row.bg2 = Surface(&row, At::Fill(), nullptr);
  row.bg2->node->SetActive(false);
  row.bgGlow = Glow(&row, At::Fill(-10), kWhite.WithAlpha(0));
  row.bgGlow->node->SetActive(false);
  row.nameText = Heading(&row, At::Fill(30, 14, 120, 70), {}, {.size = 44, .align = Align::Left});
  // The radius is half the height of 34, which rounds the ends fully.
  UiImage* track = Plate(&row, At::BottomStrip(24, 34).Inset(30, 0, 170, 0), kNight, 17);
  row.progressSlider = track->rect;
  row.sliderFill = Plate(track, At::Fill(), AchievementCategory::kOrange, 17);
  row.progressFill = row.sliderFill->rect;
  row.progressText = Label(&row, At::BottomRight(30, 14, 130, 50), {}, {.size = 32, .align = Align::Right});
  // The lock, the done mark and the count share the right end of the row. Nothing here hides them,
  // so the category decides which of them to show.
  row.lockImg = Icon(&row, At::Right(30, 10, 70, 70), "lock");
  UiRect* done = Box(&row, At::TopRight(24, 14, 70, 70), "done");
  row.doneGlow = Glow(done, At::Center(0, 0, 300, 300), kWhite.WithAlpha(0));
  row.doneWave = Kit::Picture(done, At::Center(0, 0, 150, 150), DiscSprite(Color::kClear, kWhite), kWhite.WithAlpha(0));
  // The tick hangs under the disc, so scaling or hiding this rect carries both.
  row.doneMark = Disc(done, At::Fill(), kMint)->rect;
  Icon(row.doneMark, At::Fill(12), "check", kNight);
  row.notificationObject = Badge(&row)->node;
  return &row;
}

Ref<Achievement> AchievementRow(Node& parent) {
  auto& row = *Add<Achievement>(parent, At::Top(0, 0, 1100, kAchievementHeight).Pivot(Align::Center), "achievement");
  // Stretched to the list's width less 40, as a category's row is.
  row.rect->SetAnchors({0, 1}, {1, 1});
  row.rect->SetSizeDelta({-40, kAchievementHeight});
  row.bgSpriteNormal = PlateSprite({.fill = kRow, .radius = 16});
  row.bgSpriteClaim = PlateSprite({.fill = Color::Hex(0x1F6BE0), .edge = kLime, .edgeWidth = 5, .radius = 16});
  row.bgSpriteDone = PlateSprite({.fill = kPanel, .edge = kMint, .edgeWidth = 4, .radius = 16});
  // Order matters here: this glow lies behind the background, and `bg2` and the flash lie over it
  // but under the words, which are made later.
  row.bgGlow = Glow(&row, At::Fill(-40), kLime.WithAlpha(0));
  row.bg = Surface(&row, At::Fill(), row.bgSpriteNormal);
  row.bg2 = Surface(&row, At::Fill(), nullptr);
  // A soft flash: the claim fades it fully in, and it still leaves the row's words readable.
  UiRect* flash = Box(&row, At::Fill(), "flash");
  flash->tint = kWhite.WithAlpha(0.45f);
  row.bgGlow2 = Glow(flash, At::Fill(), kWhite.WithAlpha(0));
  // Off, not merely clear: an effect must be switched on before its fade can be seen.
  for (UiImage* effect : {row.bgGlow.Get(), row.bg2.Get(), row.bgGlow2.Get()}) effect->node->SetActive(false);
  row.icon = Kit::Picture(Disc(&row, At::Left(20, 0, 120, 120), kPanel), At::Fill(20));
  // The stage's caption ends above the description's place.
  row.currentStageText = Caption(&row, At::TopLeft(160, 10, 300, 36), {},
                                 {.size = 28, .color = kGold.WithAlpha(0.8f), .align = Align::Left});
  // The reward stands over the claim, so that the description keeps the width of a squarish screen.
  row.description = Body(&row, At::Fill(160, 48, kClaimColumn, 54), {}, {.size = 32, .align = Align::Left});
  // The claim's column of 270 holds a button 220 wide and 24 from the edge, so 26 stay free
  // between the bar and the button.
  UiImage* track = Plate(&row, At::BottomStrip(20, 32).Inset(160, 0, kClaimColumn, 0), kNight, 16);
  row.sliderFill = Plate(track, At::Fill(), Achievement::kOrange, 16);
  row.progressFill = row.sliderFill->rect;
  row.rewardObj = Box(&row, At::TopRight(74, 6, 140, 40), "reward");
  Kit::Picture(row.rewardObj, At::Left(0, 0, 40, 40), Art("ui/kit/coin.png"));
  row.rewardText =
      Heading(row.rewardObj, At::Fill(48, 0, 0, 0), {}, {.size = 34, .color = kGold, .align = Align::Left});
  // The height comes to 170 - 58 = 112. Standing 10 from the foot, the button's top lies 48 below
  // the row's top, just clear of the reward, which ends at 46.
  const ButtonParts claim =
      PrimaryButton(&row, At::BottomRight(24, 10, 220, kAchievementHeight - 58).Named("claim"), {});
  claim.OnClick(&row, &Achievement::ClaimAchievement);
  row.button = claim;
  row.buttonText = claim.label;
  row.buttonImage = claim.face;
  row.buttonGlow = Glow(claim.face, At::Center(0, 0, 90, 130), kWhite.WithAlpha(0));
  row.buttonGlow->node->SetActive(false);
  // Stands within the claim's place: it covers 80 to 180 from the right edge, the button 24 to
  // 244.
  UiRect* done = Box(&row, At::Right(80, 0, 100, 100), "done");
  row.doneGlow = Glow(done, At::Center(0, 0, 380, 380), kWhite.WithAlpha(0));
  row.doneWave = Kit::Picture(done, At::Center(0, 0, 200, 200), DiscSprite(Color::kClear, kWhite), kWhite.WithAlpha(0));
  row.doneMark = Disc(done, At::Fill(), kMint)->rect;
  Icon(row.doneMark, At::Fill(12), "check", kNight);
  return &row;
}

}  // namespace

void ProvideTrophyRows() {
  for (int id = 1; id <= kTrophyRecords; ++id) {
    // The path ends in the id, from `Trophies/Row_1` on. The builder runs later, after the loop
    // has moved on, so it captures the id by value.
    Assets::ProvidePrefab<Trophy>(fmt::format("Trophies/Row_{}", id),
                                  [id](Node& parent) { return TrophyRow(parent, id); });
  }
}

void BuildTrophyRoomScene(Node& root) {
  // The trophies are meshes, not pictures, so the room brings a light for them.
  Light* light = root.AddChild<Light>("shelf_light");
  light->node->SetLocalEulerAngles({20, 25, 0});
  const WindowParts<Trophies3> page = MenuPage<Trophies3>(root, "trophy_room", MenuOrder::kSection);
  Trophies3& room = *page.window;
  UiImage* backdrop = Surface(page, At::Fill().Named("shelf"), Art("ui/menus/background.png"), {0.55f, 0.55f, 0.7f});
  backdrop->mode = UiImage::Mode::Covering;
  backdrop->catchesPointers = true;
  // `MenuPage` has already made its content, so the backdrop has to be moved to the front of the
  // list to be drawn behind it.
  backdrop->node->SetAsFirstSibling();
  UiRect* shelf = Box(page.content, At::Fill(0, kHeaderHeight + 120, 0, 40), "shelf");
  // The two slabs make up the board, from 120 to 150 and from 150 to 180 above the foot. They come
  // before the list, so that the trophies are drawn in front of them.
  Slab(shelf, At::BottomStrip(kShelfBoard + 30, 30), kHairline);
  Slab(shelf, At::BottomStrip(kShelfBoard, 30), kNight);
  room.lights = shelf->node->Add<TrophyLights>();
  auto* list = List(shelf, At::Fill(), Scrolls::Horizontally);
  // Pinned at its left edge, so that the content grows to the right as rows are added.
  list->content->SetPivot({0, 0.5f});
  room.scrollRect = list;
  room.tabButtonTemplate = TrophyTab;
  // The offset set next is measured from a row's centre: -310 - 130 + 60 = -380. That centre
  // stands 130 + 310 = 440 above the shelf's foot, so the claim lands at 60, halfway up the space
  // under the board.
  room.claimButtonTemplate = ClaimButton;
  // Under the board, below the trophy's title, which it leaves to be read.
  room.claimButtonPosition = {0, -kShelfHeight / 2 - kRowLift + kShelfBoard / 2};
  room.separatorTemplate = Separator;
  // The tabs hang from the top, under the bar.
  room.tabButtonY = -(kHeaderHeight + 70);
}

DailyQuestsUI* DailyQuestsPage(Widget parent) {
  const WindowParts<DailyQuestsUI> page = MenuPage<DailyQuestsUI>(parent, "daily_quests");
  DailyQuestsUI& screen = *page.window;
  UiRect* area = Box(page.content, At::Page(), "area");
  // The three rows stand in the middle of the room above the track, however tall the screen.
  UiRect* room = Box(area, At::Fill(0, 0, 0, kStripHeight + 40), "quests_room");
  constexpr float kRows = 3 * kQuestHeight + 2 * kQuestGap;
  // Full width, and anchored at half the room's height. The rows take 3 * 170 + 2 * 18 = 546, so
  // the box reaches 273 to each side of the middle.
  UiRect* rows = Box(room, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -kRows / 2}, {0, kRows / 2}}, "quests");
  // Added in slot order, so the index in `dailyQuests` is also the row's place from the top.
  for (int slot = 0; slot < 3; ++slot) screen.dailyQuests.push_back(QuestRow(screen, rows, slot));
  screen.timerText = Caption(area, At::TopRight(0, -40, 500, 40), {}, {.align = Align::Right});

  UiImage* strip = Panel(area, At::BottomStrip(0, kStripHeight).Named("track"));
  // The whole panel, so a fade of the group takes the title and the list with it.
  screen.rewardsCanvasGroup = strip->rect;
  Heading(strip, At::TopStrip(10, 50, 30), "quest_track_title", {.size = 36, .align = Align::Left});
  auto* track = List(strip, At::Fill(20, 60, 20, 10), Scrolls::Horizontally);
  screen.rewardsScrollRect = track;
  screen.rewardsLayoutGroup = Box(track->content, At::Fill(), "layout");
  screen.rewardsLayoutGroup->SetPivot({0, 0.5f});
  screen.rewardTemplate = RewardTile;
  screen.arrowTemplate = ArrowGroup;
  screen.comingSoonTemplate = ComingSoon;
  // Made last, and in the page's content instead of `area`, so that its shade is drawn over both
  // the quests and the track.
  AddConfirm(screen, page.content);
  return &screen;
}

AchievementUI* AchievementsPage(Widget parent) {
  const WindowParts<AchievementUI> page = MenuPage<AchievementUI>(parent, "achievements");
  AchievementUI& screen = *page.window;
  UiRect* area = Box(page.content, At::Page(), "area");
  // Each list on a panel of its own, into whose colour its rows fade.
  UiImage* left = Panel(area, At::Share(0, 0, kCategoryShare, 1));
  auto* categories = List(left, At::Fill(0, 8, 0, 8));
  screen.achievementCategoriesScroll = categories;
  screen.categoryFades = AddEdgeFades(*categories);
  UiImage* right = Panel(area, At::Share(kCategoryShare, 0, 1, 1).Inset(40, 0, 0, 0));
  auto* achievements = List(right, At::Fill(0, 8, 0, 8));
  screen.achievementsScroll = achievements;
  screen.achievementFades = AddEdgeFades(*achievements);
  screen.achievementCategoryTemplate = CategoryRow;
  screen.achievementTemplate = AchievementRow;
  // The same constants give the rows their height in the two builders, so the screen's layout and
  // the rows themselves cannot drift apart.
  screen.categoryRowHeight = kCategoryHeight;
  screen.achievementRowHeight = kAchievementHeight;
  return &screen;
}

// `circleSprite` has to be set before the loop, which gives it to the three marks. They stand at
// -34, 0 and 34 from the face's middle, 14 below its lower edge, with gaps of 8 between them.
void DressQuestsButton(DailyQuestsMenuButton& button, Widget face) {
  button.checkMarkSprite = IconSprite("check_circle");
  button.circleSprite = DiscSprite();
  for (int i = 0; i < 3; ++i)
    button.images.push_back(Kit::Picture(face, At::Bottom(-34 + 34.f * i, -14, 26, 26), button.circleSprite));
}

}  // namespace Torvesk::Kestrova::Prefabs
