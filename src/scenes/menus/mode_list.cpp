/*
 * Builds the scrolling row of mode tiles and dresses each tile. ModeList makes the empty list;
 * DressModeTile then finds the mode's row in kLooks, adds picture, words, signs and clips to the
 * tile, and appends it to the list. These steps share the tile's fields: AddClips animates the
 * text and the lock that the earlier steps stored, so it has to run after them.
 */
#include "scenes/menus/mode_list.h"

#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "core/widgets/effects.h"
#include "engine/render/material.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector2 kTileSize{540, 760};
constexpr float kCorner = 24;

struct TileLook {
  GameModeType mode;
  const char* description;
  Kit::Wash wash;
  /// The mode whose trophy it shows; for `Unknown`, the training ground.
  GameType trophy;
};

// The rows are searched by mode, so their order has no effect, but a mode without a row cannot
// have a tile.
constexpr TileLook kLooks[] = {
    {GameModeType::Season, "mode_season_desc", Kit::kBlueWash, GameType::Season},
    {GameModeType::Tournament, "mode_tournament_desc", Kit::kPurpleWash, GameType::Tournament},
    {GameModeType::Copa, "mode_copa_desc", Kit::kOrangeWash, GameType::Copa},
    {GameModeType::Euro, "mode_euro_desc", {Color::Hex(0x0B4A7A), Color::Hex(0x1FD6A3)}, GameType::Euro},
    {GameModeType::LOC, "mode_loc_desc", {Color::Hex(0x161A70), Color::Hex(0x6A5CFF)}, GameType::LoC},
    {GameModeType::Qatar, "mode_qatar_desc", {Color::Hex(0x7A1236), Color::Hex(0xE8863A)}, GameType::Qatar},
    {GameModeType::Career_Basics, "home_basics", Kit::kGreenWash, GameType::Unknown},
    {GameModeType::DailyChallenges,
     "mode_challenges_desc",
     {Color::Hex(0x3A1466), Color::Hex(0xFFC83D)},
     GameType::DailyChallenge},
    {GameModeType::Debug, "mode_debug_desc", {Color::Hex(0x0E4F5C), Color::Hex(0x3FC1C9)}, GameType::Unknown},
};

void AddPicture(CareerMode& tile, const TileLook& look) {
  // Each tile has a grayscale material of its own, so a change to one tile's material leaves the
  // others as they are.
  tile.material = Material::Create(Shader::Grayscale());
  UiImage* face = Kit::Panel(&tile, At::Fill(), {.fill = look.wash.from, .fillTo = look.wash.to, .radius = kCorner});
  face->catchesPointers = true;
  Kit::Surface(face, At::Fill(), Kit::Art("ui/menus/arena.png"));
  UiImage* rays = Kit::Picture(face, At::Center(0, 20, 520, 520), Kit::RaysSprite(), Kit::kWhite.WithAlpha(0.4f));
  Kit::Animate(rays, {Kit::Clip("turn", 60).Turn(rays, 0, -360).Loop()}, "turn");

  // Null for a type without a trophy, in which case the training picture takes its place.
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByType(look.trophy);
  if (trophy) Kit::Picture(face, At::Center(0, 0, 410, 410), trophy->Render2D());
  if (!trophy) Kit::Picture(face, At::Center(0, -50, 480, 330), Kit::Art("ui/menus/training.png"));
  // Has to follow the pictures, since it reaches only what is under the face by now. The words,
  // ribbons and lock are added to the tile later and do not get this material.
  for (UiImage* image : face->node->GetAllInChildren<UiImage>()) image->material = tile.material;
}

void AddWords(CareerMode& tile, const TileLook& look) {
  // The header is 134 high: the title takes the first 88 and the description the 46 that are left.
  tile.headerTr = Kit::Box(&tile, At::TopStrip(24, 134, 36), "header");
  tile.title = Kit::Title(tile.headerTr, At::TopStrip(0, 88), ModeNameKey(look.mode),
                          {.size = 72, .align = Align::Left, .shadow = true});
  tile.desc = Kit::Body(tile.headerTr, At::Fill(0, 88, 0, 0), look.description, {.size = 32, .align = Align::TopLeft});

  tile.bottomGradient = Kit::Slab(&tile, At::BottomStrip(24, 86, 36), Kit::kNight.WithAlpha(0.88f));
  tile.bottomText = Kit::Body(tile.bottomGradient, At::Fill(24, 6, 24, 6), {}, {.size = 40});
}

void AddSigns(CareerMode& tile) {
  // The lock is the one sign left active; the two ribbons and the badge start inactive.
  tile.lockImg = Kit::Icon(&tile, At::Center(0, -20, 190, 190).Named("lock"), "lock");

  // The pivot is in the middle so that Effects scales the ribbon evenly about its centre, up to
  // 1.08.
  tile.serpa = Kit::Ribbon(&tile, At::Bottom(0, 122, 270, 60).Pivot(Align::Center), "mode_play_now")->node;
  tile.serpa->Add<Effects>()->scaleTo = 1.08f;
  tile.serpa->SetActive(false);

  tile.newTr = Kit::Ribbon(&tile, At::Right(83, 230, 150, 52).Pivot(Align::Center), "mode_new", Kit::kGold)->rect;
  tile.newTr->node->SetActive(false);

  tile.exclamationMark = Kit::Badge(&tile)->node->Add<Effects>();
  tile.exclamationMark->scalePingPong = true;
  tile.exclamationMark->node->SetActive(false);
}

void AddClips(CareerMode& tile) {
  // The shine starts 540 left of the middle and slides 1080, to end 540 right of it. The mask's
  // sides are 264 from the middle, so the stripe rests out of sight at both ends.
  UiImage* shine = Kit::Solid(Kit::Add<RectMask>(&tile, At::Fill(6, 1, 6, 1), "shine"),
                              At::Center(-kTileSize.x, 0, 130, kTileSize.y), Kit::kWhite.WithAlpha(0.2f));
  shine->lean = Kit::kLean;
  // In the text clip the event comes at 0.2 seconds, after the words have faded out and before
  // they fade in again, so a change of text is not seen. In the unlock clip the lock grows to 1.5
  // by 0.4 seconds, UnlockEvent is raised at that peak, and the lock shrinks back while the shine
  // crosses. UnlockEndEvent comes at the clip's end.
  Kit::Animate(&tile, {Kit::Clip("shine", 0.8f).Slide(shine, {}, {2 * kTileSize.x, 0}, Ease::Linear),
                       Kit::Clip("text", 0.4f)
                           .During(0, 0.2f)
                           .FadeOut(tile.bottomText)
                           .Raise(0.2f, "BottomTextEvent", &tile, &CareerMode::BottomTextEvent)
                           .During(0.2f, 0.4f)
                           .FadeIn(tile.bottomText),
                       Kit::Clip("unlock", 1)
                           .During(0, 0.4f)
                           .Scale(tile.lockImg, 1, 1.5f, Ease::In)
                           .Raise(0.4f, "UnlockEvent", &tile, &CareerMode::UnlockEvent)
                           .During(0.4f, 1)
                           .Scale(tile.lockImg, 1.5f, 1)
                           .Slide(shine, {}, {2 * kTileSize.x, 0}, Ease::Linear)
                           .Then("UnlockEndEvent", &tile, &CareerMode::UnlockEndEvent)});
}

}  // namespace

ModesUI* ModeList(Kit::Widget parent, MainMenu& menu) {
  const Kit::WindowParts<ModesUI> page = MenuPage<ModesUI>(parent, "mode_list");
  ModesUI* list = page.window;
  list->mainMenu = menu;
  list->scrollRect = Kit::List(page.content, At::Fill(0, Kit::kHeaderHeight, 0, 0), Kit::Scrolls::Horizontally);
  // A row that is narrower than the screen rests in its middle.
  list->scrollRect->content->SetPivot({0.5f, 0.5f});
  return list;
}

void DressModeTile(CareerMode& tile, ModesUI& list, GameModeType type) {
  const TileLook* look = std::ranges::find(kLooks, type, &TileLook::mode);
  // The code below relies on Fail not returning: after a failed search look points past the table,
  // and it is dereferenced further on.
  if (look == std::end(kLooks)) Fail(fmt::format("mode {} has no look for its tile", static_cast<int>(type)));

  At::Left(0, 0, kTileSize.x, kTileSize.y).Pivot(Align::Center).ApplyTo(*tile.rect);
  tile.node->name = fmt::format("{}_tile", ModeNameKey(type));
  tile.mainMenu = list.mainMenu;
  tile.parent = list;
  tile.type = type;
  // Ids start one above the index, so the mode at index 0 has id 1. The list must already have its
  // mainMenu, which ModeList sets.
  tile.id = list.mainMenu->GetGameModeIndexByType(type) + 1;
  AddPicture(tile, *look);
  AddWords(tile, *look);
  AddSigns(tile);
  AddClips(tile);
  list.careerModes.push_back(tile);
}

}  // namespace Torvesk::Kestrova
