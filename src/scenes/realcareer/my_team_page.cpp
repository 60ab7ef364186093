#include "engine/ui/layout.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/player_database.h"
#include "realcareer/ui/real_career_my_team.h"
#include "realcareer/ui/real_career_team_management.h"
#include "scenes/realcareer/hub_kit.h"
#include "scenes/realcareer/screens.h"
#include "scenes/teams_shop/menu_player.h"
#include "scenes/teams_shop/name_fields.h"
#include "scenes/teams_shop/team_widgets.h"
#include "teams_shop/ui/quick_match_selected_team.h"

namespace Torvesk::Kestrova {
namespace {

using HubKit::kAccent;
using Category = RealCareerMyTeamCustomizationType;

/// The team's column takes a share of the page, so that a squarish screen leaves the tabs room.
constexpr float kLeftShare = 0.31f;
constexpr float kTabsHeight = Kit::kTouchMinimum;
constexpr float kTileGap = 20;
/// The largest tile, its picture's proportions, and its button below.
constexpr Vector2 kTile{190, 250};
constexpr Vector2 kPicture{190, 184};
constexpr float kTileButton = Kit::kTouchMinimum, kTileButtonInset = 6;
constexpr float kSquadRow = 62, kClubRow = Kit::kTouchMinimum + 12, kHeadsHeight = 44;
// The catalogue's longest club name has 19 letters.
constexpr int kLongestClubName = 22, kAbbreviation = 3;
/// Room for three wide capitals at the fields' size.
constexpr float kAbbreviationWidth = 112;

struct CategoryLook {
  Category category;
  const char* name;
  const char* key;
  /// Shorter, for its tab.
  const char* tabKey;
  void (RealCareerMyTeamCustomizationUI::*clicked)();
};
constexpr CategoryLook kCategories[] = {
    {Category::Logos, "logos", "label_logo", "tab_logo", &RealCareerMyTeamCustomizationUI::LogoClicked},
    {Category::HomeKits, "home_kits", "label_home_kit", "tab_home", &RealCareerMyTeamCustomizationUI::HomeKitClicked},
    {Category::AwayKits, "away_kits", "label_away_kit", "tab_away", &RealCareerMyTeamCustomizationUI::AwayKitClicked},
    {Category::GoalieKits, "goalie_kits", "goalie_kit2", "tab_keeper",
     &RealCareerMyTeamCustomizationUI::GoalieKitClicked},
    {Category::Balls, "balls", "label_ball", "tab_ball", &RealCareerMyTeamCustomizationUI::BallClicked},
};

/// As large as six fit across the list, with their gaps; its picture keeps its proportions above a button that a
/// finger hits.
Vector2 TileSize(Node& parent) {
  const float room = parent.GetInParent<ScrollView>()->rect->Width();
  const float width = std::min(kTile.x, std::floor((room - 5 * kTileGap - 2 * Kit::kGap) / 6));
  return {width, std::floor(width * kPicture.y / kPicture.x) + kTileButton + kTileButtonInset};
}

/// Keeps the grid's tiles as large as six fit across the list, on a screen that changes its shape too; the page then
/// places them again.
/// A tile narrower than a finger, on a squarish screen, lets the taps of its picture and its button reach into the gaps
/// around it, and its picture's up into the gap above; the button's reach down into the gap below, for a page that a
/// squarish screen shrinks below a finger's height.
void ReachIntoTheGaps(RealCareerCosmetic& tile, Vector2 size) {
  const auto half = [](float short_) { return std::max(0.0f, (Kit::kTouchMinimum - short_) / 2); };
  const float picture = size.y - kTileButton - kTileButtonInset;
  // The tile above's button takes its inset and half the gap; the picture may reach up into the rest.
  const float buttonDown = kTileButtonInset + kTileGap / 2;
  const float up = std::clamp(Kit::kTouchMinimum - picture, 0.0f, kTileGap / 2 - 1);
  const float pictureAcross = std::min(half(size.x), kTileGap / 2);
  const float buttonAcross = std::min(half(size.x - 2 * kTileButtonInset), kTileButtonInset + kTileGap / 2);
  if (Graphic* hit = tile.cosmeticImg ? tile.cosmeticImg->node->Parent()->Get<Graphic>() : nullptr)
    hit->touchMargin = {pictureAcross, 0, pictureAcross, up};
  if (tile.buttonBg) tile.buttonBg->touchMargin = {buttonAcross, buttonDown, buttonAcross, 0};
}

class SixAcross : public LayoutRule {
 protected:
  void Arrange() override {
    const Vector2 size = TileSize(*node);
    for (const Node* child : node->Children()) {
      RealCareerCosmetic* tile = child->Get<RealCareerCosmetic>();
      if (!tile) continue;
      tile->rect->SetSize(size);
      ReachIntoTheGaps(*tile, size);
    }
  }
};

Ref<RealCareerCosmetic> CosmeticTile(Node& parent) {
  const Vector2 size = TileSize(parent);
  auto* tile = Kit::Add<RealCareerCosmetic>(parent, At::Top(0, 0, size.x, size.y), "tile");
  tile->buttonBgLocked = Kit::PlateSprite({.fill = Color::Hex(0x55648A), .radius = 10});
  tile->mainBgActive = Kit::PlateSprite({.fill = Kit::kWhite, .radius = 14});
  tile->mainBgInactive = tile->mainBgActive;
  tile->buttonBgBuy = Kit::PlateSprite({.fill = Kit::kGold, .radius = 10});
  tile->buttonBgUse = Kit::PlateSprite({.fill = kAccent, .radius = 10});
  tile->buttonBgActive = Kit::PlateSprite({.fill = Color::Hex(0x2BC46A), .radius = 10});
  tile->mainBg = Kit::Surface(tile, At::Fill(), tile->mainBgActive);
  Kit::Plate(tile->mainBg, At::Fill(4), Kit::kRow, 12);
  const float buttonHeight = kTileButton;
  // The whole picture's place takes the taps, however far the art is inset.
  UiImage* pictureBox = Kit::HitArea(tile, At::Fill(0, 0, 0, buttonHeight + kTileButtonInset).Named("picture"));
  tile->cosmeticImg = Kit::Picture(pictureBox, At::Fill());
  tile->cosmeticImg->mode = UiImage::Mode::Fitted;
  Kit::Tappable(pictureBox).OnClick(tile, &RealCareerCosmetic::PreviewKitClicked);
  tile->locker = Kit::Icon(tile, At::Center(0, buttonHeight / 2, 64, 64).Named("lock"), "lock", Kit::kWhite);
  tile->activePlayerKitObj = Kit::Slab(tile, At::TopStrip(8, 40, 16).Named("kit_badge"), Kit::kNight)->node;
  tile->activePlayerKitText = Kit::Caption(tile->activePlayerKitObj, At::Fill(), {}, {.size = 26, .color = kAccent});
  const Kit::ButtonParts button = Kit::Tappable(Kit::Surface(
      tile, At::BottomStrip(kTileButtonInset, buttonHeight, kTileButtonInset).Named("button"), tile->buttonBgLocked));
  button.OnClick(tile, &RealCareerCosmetic::ButtonClicked);
  // An item in use takes no tap, but its plate says so in full colour.
  button.button->feedback.mutedTint = Kit::kWhite;
  button.button->feedback.mutedGreys = false;
  tile->button = button;
  tile->buttonBg = button.face;
  tile->coins = Kit::Picture(button.face, At::Left(8, 0, 30, 30), Kit::CoinSprite());
  tile->buttonText = Kit::Heading(button.face, At::Fill(), {}, {.size = 30, .color = Kit::kNight});
  ReachIntoTheGaps(*tile, size);
  return tile;
}

Ref<RealCareerCosmeticSeparator> Separator(Node& parent) {
  auto* separator = Kit::Add<RealCareerCosmeticSeparator>(parent, At::TopStrip(0, 60), "separator");
  separator->groupName = Kit::Heading(separator, At::Fill());
  separator->node->SetActive(false);
  return separator;
}

void AddOverview(RealCareerMyTeamCustomizationUI* page, Kit::Widget parent) {
  const HubKit::Part overview = HubKit::HiddenPart(parent, At::Fill(), "overview");
  page->mainCanvas = overview.canvas;
  page->mainRaycaster = overview.raycaster;
  Ref<RealCareerMyTeamButton>* buttons[] = {&page->logoButton, &page->homeKitButton, &page->awayKitButton,
                                            &page->goalieKitButton, &page->ballButton};
  for (int i = 0; i < std::ssize(kCategories); ++i) {
    const Place place =
        i < 3 ? At::Share(i / 3.0f, 0.5f, (i + 1) / 3.0f, 1) : At::Share((i - 3) / 2.0f, 0, (i - 2) / 2.0f, 0.5f);
    UiImage* panel = Kit::Panel(overview.content, place.Inset(Kit::kGap / 2).Named(kCategories[i].name),
                                {.fill = Color::Hex(0x1E4399), .fillTo = Kit::kPanel, .edge = Kit::kHairline});
    Kit::Tappable(panel).OnClick(page, kCategories[i].clicked);
    auto* button = Kit::Add<RealCareerMyTeamButton>(panel, At::Fill(24, 24, 24, 80), "item");
    button->img = Kit::Picture(button, At::Fill());
    button->img->mode = UiImage::Mode::Fitted;
    *buttons[i] = button;
    Kit::Heading(panel, At::BottomStrip(12, 60, 12), kCategories[i].key, {.size = 38});
  }
}

void AddConfirmWindow(RealCareerMyTeamCustomizationUI* page, Node& screen) {
  const Kit::LayerParts layer = Kit::Layer(screen, "cosmetic_confirm", MenuOrder::kScreenDialog);
  layer.canvas->SetEnabled(false);
  auto* window = layer->node->Add<RealCareerMyTeamConfirmWindow>();
  page->confirmWindow = window;
  UiRect* content = Kit::Box(layer, At::Fill(), "content");
  Kit::EaseIn(content);
  const Kit::DialogFrame frame = Kit::WindowFrame(content, {1000, 900}, kAccent);
  frame.shade.OnClick(window, [window] { window->ButtonClicked(false); });
  window->title = Kit::Title(frame.top, At::Fill());
  window->energyBgSprite = Kit::GlowSprite();
  window->kitBgSprite = window->energyBgSprite;
  window->bgTypeImage =
      Kit::Surface(frame.body, At::Center(0, 60, 620, 520), window->energyBgSprite, kAccent.WithAlpha(0.3f));
  UiRect* pictureBox = Kit::Box(frame.body, At::Center(0, 60, 0, 0), "picture");
  pictureBox->node->SetLocalScale(0.8f);
  window->logo = Kit::Picture(pictureBox, At::Center(400, 400));
  window->logo->mode = UiImage::Mode::Fitted;
  window->dqText = Kit::Body(frame.body, At::BottomStrip(0, 80), {}, {.size = 38, .color = kAccent});
  // The close button stands alone in the middle when the item cannot be bought here.
  auto* buttons = Kit::Add<HorizontalLayout>(frame.footer, At::Fill(), "buttons");
  buttons->alignment = Align::Center;
  buttons->spacing = Kit::kGap;
  const Place button = At::Left(0, 0, (frame.footer->Width() - Kit::kGap) / 2, Kit::kButtonHeight);
  Kit::SecondaryButton(buttons, button.Named("close"), "label_close").OnClick(window, [window] {
    window->ButtonClicked(false);
  });
  const Kit::ButtonParts buy =
      Kit::PrimaryButton(buttons, button.Named("buy"), {}, Kit::kGold).OnClick(window, [window] {
        window->ButtonClicked(true);
      });
  buy.label->SetEnabled(false);
  Kit::Picture(buy, At::Left(40, 0, 52, 52), Kit::CoinSprite());
  window->price = Kit::Heading(buy, At::Fill(100, 0, 30, 0), {}, {.size = 44, .color = Kit::kNight});
  window->buttonObj = buy->node;
  window->_animator = Kit::Animate(
      window, {frame.Show().Enable(layer.canvas).Then("ShowEvent", window, &RealCareerMyTeamConfirmWindow::ShowEvent),
               frame.Hide()
                   .Key<&Component::SetEnabled, Canvas>(layer.canvas, true, false, Ease::Step)
                   .Then("HideEvent", window, &RealCareerMyTeamConfirmWindow::HideEvent)});
}

void AddCosmetics(RealCareerMyTeamCustomizationUI* page, Kit::Widget parent, Node& screen) {
  AddOverview(page, parent);
  const HubKit::Part frame = HubKit::HiddenPart(parent, At::Fill(), "category");
  page->customizationCanvas = frame.canvas;
  page->customizationRaycaster = frame.raycaster;
  UiRect* tabs = Kit::Box(frame.content, At::TopStrip(0, kTabsHeight, Kit::kOverhang), "tabs");
  for (int i = 0; i < std::ssize(kCategories); ++i) {
    const Kit::ButtonParts tab =
        Kit::Tab(tabs, At::Cell(i, std::ssize(kCategories), 1, 14).Named(kCategories[i].name), kCategories[i].tabKey)
            .OnClick(page, kCategories[i].clicked);
    tab.label->SetFontSize(30);
    Kit::GrowTouchArea(tab.button, Kit::Reach::Up);
    page->buttons.push_back({.type = kCategories[i].category, .animator = HubKit::LitTab(tab)});
  }
  UiImage* panel = Kit::Panel(frame.content, At::Fill(0, kTabsHeight + Kit::kGap, 0, 0));
  const HubKit::Part grid = HubKit::HiddenPart(panel, At::Fill(), "grid");
  page->cosmeticsCanvas = grid.canvas;
  page->cosmeticsRaycaster = grid.raycaster;
  ScrollView* list = Kit::List(grid.content, At::Fill(0, 8, 0, 8));
  list->elastic = false;
  page->scroll = list;
  page->gridPanel = panel->rect;
  list->content->node->Add<SixAcross>();
  page->fades = AddEdgeFades(*list);
  page->cosmeticTemplate = CosmeticTile;
  page->cosmeticSeparatorTemplate = Separator;
  page->loadingBall = Kit::Icon(panel, At::Center(140, 140).Named("loading"), "sports_soccer", kAccent);
  page->loadingBall->SetEnabled(false);
  AddConfirmWindow(page, screen);
}

// The squad

RealCareerTeamManagementInputField* AddField(Kit::Widget row, const Place& place, void (*dress)(InputFieldCustom&)) {
  auto* field = Kit::Add<RealCareerTeamManagementInputField>(row, place, "field");
  dress(*field);
  return field;
}

/// All eleven share the room, so that none needs scrolling, but grow no taller than the fields want.
float SquadRowHeight(const UiRect& list) {
  return std::min(kSquadRow * 1.4f, std::floor(list.Height() / PlayerDatabase::kRosterSize));
}

/// Shares the list's height among the eleven rows on a screen that changes its shape too, and takes the armband's rail
/// along.
class ElevenDown : public LayoutRule {
 public:
  Ref<UiRect> railLine;
  float railInset = 0;

 protected:
  void Arrange() override {
    const float r = SquadRowHeight(*rect);
    for (const Node* child : node->Children()) {
      RealCareerTeamManagementPlayer* row = child->Get<RealCareerTeamManagementPlayer>();
      if (!row) continue;
      row->rect->SetHeight(r);
      row->rect->SetAnchoredY(-r * static_cast<float>(row->Index()) - r / 2);
    }
    // From the first row's middle to the last's.
    constexpr float kLast = PlayerDatabase::kRosterSize - 1;
    if (railLine) railLine->SetOffsets({railInset, rect->Height() - r / 2 - r * kLast}, {-railInset, -r / 2});
  }
};

Ref<RealCareerTeamManagementPlayer> SquadRow(Node& parent) {
  constexpr float kCellInset = 3;
  auto* row = Kit::Add<RealCareerTeamManagementPlayer>(parent, At::TopStrip(0, kSquadRow).Pivot(Align::Center), "row");
  // Eleven rows share the panel, closer than a finger: each field takes the taps of its whole row, up to the next, and
  // the row's mask is the edge that the first and the last reach.
  row->node->Add<RectMask>();
  AddPlayerFields(*row, Kit::Box(row, At::Fill(0, kCellInset, 0, kCellInset), "cells"),
                  [](Kit::Widget cells, const Place& place) -> InputFieldCustom* {
                    return Kit::Add<RealCareerTeamManagementInputField>(cells, place, "field");
                  },
                  {.labelSize = 30, .fieldSize = 32});
  for (InputFieldCustom* field : {row->firstNameField.Get(), row->surnameField.Get(), row->numberField.Get()}) {
    if (Graphic* plate = field ? field->node->Get<Graphic>() : nullptr)
      plate->touchMargin = {0, kCellInset, 0, kCellInset};
  }
  // The narrow number reaches the surname beside it, as the row's other fields reach each other.
  if (Graphic* plate = row->numberField ? row->numberField->node->Get<Graphic>() : nullptr) plate->touchMargin.left = 8;
  return row;
}

void AddSquad(RealCareerTeamManagementUI* squad, Kit::Widget parent) {
  constexpr float kCaptainWidth = 150;
  UiRect* club = Kit::Box(parent, At::TopStrip(0, kClubRow), "club");
  // The restore button leaves the club's name room on a squarish screen.
  constexpr float kRestoreWidth = 360;
  auto* team = Kit::Add<RealCareerTeamManagementTeam>(
      club, At::Fill(0, 0, kRestoreWidth + Kit::kOverhang + Kit::kGap, 0), "club_row");
  team->teamNameField = AddField(team, At::Fill(0, 6, kAbbreviationWidth + 16, 6).Named("club_name"), DressNameField);
  team->teamNameField->characterLimit = kLongestClubName;
  team->abbreviationField =
      AddField(team, At::RightStrip(0, kAbbreviationWidth).Inset(0, 6, 0, 6).Named("abbreviation"), DressNameField);
  team->abbreviationField->characterLimit = kAbbreviation;
  team->teamNameField->editEnded.Subscribe(team, &RealCareerTeamManagementTeam::TeamNameCheck);
  team->abbreviationField->editEnded.Subscribe(team, &RealCareerTeamManagementTeam::AbbreviationCheck);
  // On a page that a squarish screen shrinks below a finger's height, the fields' taps reach past the row's edges.
  Kit::GrowTouchArea(team->teamNameField, Kit::Reach::Up);
  Kit::GrowTouchArea(team->abbreviationField);
  squad->customTeam = team;
  squad->restoreButton =
      Kit::SecondaryButton(club, At::Right(Kit::kOverhang, 0, kRestoreWidth, Kit::kButtonHeight).Named("restore_all"),
                           "customization_restore")
          .WithIcon("restore")
          .OnClick(squad, &RealCareerTeamManagementUI::ShowConfirmWindow);
  Kit::GrowTouchArea(squad->restoreButton, Kit::Reach::Up);

  UiImage* panel = Kit::Panel(parent, At::Fill(0, kClubRow + 16, 0, 0));
  AddPlayerHeadings(Kit::Box(panel, At::TopStrip(4, kHeadsHeight).Inset(12, 0, kCaptainWidth, 0), "heads"),
                    kCaptainWidth);

  UiRect* rows = Kit::Box(panel, At::Fill(12, kHeadsHeight + 4, 0, 8), "rows");
  // The armband's rail, beside the rows and behind the armband, from the first row's middle to the last's.
  UiRect* rail = Kit::Box(rows, At::RightStrip(0, kCaptainWidth), "rail");
  UiRect* list = Kit::Box(rows, At::Fill(0, 0, kCaptainWidth, 0), "list");
  auto* placing = list->node->Add<ElevenDown>();
  placing->railInset = kCaptainWidth / 2 - 4;
  placing->railLine = Kit::Plate(rail, At::Fill(), Kit::kHairline, 4)->rect;
  placing->Apply();
  squad->rowsParent = list;
  squad->customPlayerTemplate = [](Node& into) -> Ref<RealCareerTeamManagementPlayer> {
    Ref<RealCareerTeamManagementPlayer> row = SquadRow(into);
    row->rect->SetHeight(SquadRowHeight(*UiRect::Of(into)));
    return row;
  };
  UiImage* grip = Kit::HitArea(list, At::Right(-kCaptainWidth / 2 - 56, 0, 112, Kit::kTouchSize).Named("captain"));
  grip->rect->SetAnchors({1, 1}, {1, 1});
  UiImage* band = Kit::Slab(grip, At::Center(104, 60), Kit::kGold);
  Kit::Heading(band, At::Fill(10, 0, 38, 0), Kit::Raw("C"), {.size = 42, .color = Kit::kNight});
  Kit::Icon(band, At::Right(6, 0, 36, 36), "unfold_more", Kit::kNight);
  Kit::GrowTouchArea(grip);
  squad->customizationCaptain = grip->node->Add<RealCareerTeamManagementCaptain>();
}

}  // namespace

void AddMyTeamPage(RealCareerUI* hub, Kit::Widget parent) {
  const HubKit::Part part = HubKit::HiddenPart(parent, At::Page(), "my_team");
  auto* page = part.canvas->node->Add<RealCareerMyTeamUI>();
  page->canvas = part.canvas;
  page->raycaster = part.raycaster;
  page->type = RealCareerSubscenes::TeamManagement;
  page->bgSprite = Kit::Art("ui/menus/background.png");
  hub->subscenes.push_back(page);

  UiRect* left = Kit::Box(part.content, At::Share(0, 0, kLeftShare, 1), "left");
  const HubKit::Part tabs = HubKit::HiddenPart(left, At::TopStrip(0, kTabsHeight, Kit::kOverhang), "tabs");
  page->buttonsCanvas = tabs.canvas;
  page->buttonsRaycaster = tabs.raycaster;
  const Kit::ButtonParts custom = Kit::Tab(tabs.content, At::Cell(0, 2, 1, 16).Named("cosmetics"), "label_cosmetics")
                                      .OnClick(page, &RealCareerMyTeamUI::CustomClicked);
  const Kit::ButtonParts edit = Kit::Tab(tabs.content, At::Cell(1, 2, 1, 16).Named("squad_edit"), "label_squad")
                                    .OnClick(page, &RealCareerMyTeamUI::PlayerEditClicked);
  for (const Kit::ButtonParts& tab : {custom, edit}) Kit::GrowTouchArea(tab.button, Kit::Reach::Up);

  auto* squad = part.content->node->Add<RealCareerTeamManagementUI>();
  page->teamManagementUI = squad;
  squad->team = TeamCard(left, At::TopStrip(kTabsHeight + Kit::kGap, kTeamCardHeight), kAccent);
  squad->menuPlayerModel = MenuPlayer(left, At::Fill(0, kTabsHeight + kTeamCardHeight + 2 * Kit::kGap, 0, 0),
                                      {.sortingOrder = MenuOrder::kModeScreen, .offersShop = false, .accent = kAccent});
  squad->menuPlayerModel->parentWindow = hub;

  UiRect* right = Kit::Box(part.content, At::Share(kLeftShare, 0, 1, 1).Inset(Kit::kGap, 0, 0, 0), "right");
  const HubKit::Part cosmetics = HubKit::HiddenPart(right, At::Fill(), "custom");
  const HubKit::Part squadPart = HubKit::HiddenPart(right, At::Fill(), "player_edit");
  page->subscenes.push_back({.type = RealCareerMyTeamSubsceneType::Custom,
                             .canvas = cosmetics.canvas,
                             .raycaster = cosmetics.raycaster,
                             .animator = HubKit::LitTab(custom)});
  page->subscenes.push_back({.type = RealCareerMyTeamSubsceneType::PlayerEdit,
                             .canvas = squadPart.canvas,
                             .raycaster = squadPart.raycaster,
                             .animator = HubKit::LitTab(edit)});

  auto* customization = cosmetics.content->node->Add<RealCareerMyTeamCustomizationUI>();
  page->customizationUI = customization;
  AddCosmetics(customization, cosmetics.content, *hub->node->Parent());
  AddSquad(squad, squadPart.content);
}

}  // namespace Torvesk::Kestrova
