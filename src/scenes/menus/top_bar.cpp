#include "engine/ui/layout.h"
#include "menus/main_menu.h"
#include "menus/windows/top_left_menu.h"
#include "scenes/core/widgets.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"

namespace Torvesk::Kestrova {
namespace {

/// The buttons fill the bar's height and are a finger's width; their taps reach below the bar for the rest.
constexpr float kButtonHeight = TopLeftMenu::kHeight, kButtonWidth = Kit::kTouchMinimum;

/// Keeps the bar at the scale of the pages under it, whichever side its scaler matches. Their margin for it would
/// otherwise be too small on a wide screen.
void ScaleLikeThePages(CanvasScaler* scaler) {
  const auto fit = [scaler, page = Kit::kLeastCanvas] {
    scaler->SetReferenceResolution(
        {std::max(page.x, page.y * Screen::Aspect()), std::max(page.y, page.x / Screen::Aspect())});
  };
  fit();
  World::Current().screenResized.Subscribe(scaler, fit);
}

Kit::ButtonParts BarButton(Kit::Widget row, const char* name, std::string_view icon) {
  Kit::ButtonParts button = Kit::BareButton(row, At::Left(0, 0, kButtonWidth, kButtonHeight).Named(name), icon);
  Kit::GrowTouchArea(button.button, Kit::Reach::Below);
  return button;
}

void AddButtonsAndTitle(TopLeftMenu* bar) {
  auto* row = Kit::Add<HorizontalLayout>(bar->mainTr, At::Fill(20, 0, 0, 0), "buttons");
  bar->backButton = BarButton(row, "back", "arrow_back").OnClick(bar, &TopLeftMenu::BackClicked)->node;
  bar->homeButton = BarButton(row, "home", "home").OnClick(bar, &TopLeftMenu::HomeButton)->node;
  bar->settingsButton = BarButton(row, "settings", "settings").OnClick(bar, &TopLeftMenu::SettingsClicked)->node;

  const Kit::TagParts point = Kit::Badge(bar->homeButton);
  At::TopRight(-6, -6, 56, 56).Pivot(Align::Center).ApplyTo(*point->rect);
  point->node->SetLocalScale(0.7f);
  bar->pointIndicator = point->node;

  UiRect* title = Kit::Box(row, At::Left(0, 0, 660, kButtonHeight), "title");
  Kit::Slab(title, At::Left(16, 0, 8, 48), Kit::kLime);
  bar->headerText = Kit::Title(title, At::Fill(48, 14, 0, 14), {}, {.size = 56, .align = Align::Left});
}

}  // namespace

void AddTopBar(Kit::Widget parent, MainMenu& menu) {
  const Kit::LayerParts layer = Kit::Layer(parent, "top_bar", MenuOrder::kTopBar);
  TopLeftMenu* bar = layer->node->Add<TopLeftMenu>();
  bar->mainMenu = menu;
  bar->mainCanvas = layer.canvas;
  bar->canvasScaler = layer.scaler;
  ScaleLikeThePages(layer.scaler);

  UiImage* panel = Kit::Solid(layer, At::TopStrip(0, TopLeftMenu::kHeight).Named("bar"), Kit::kBar);
  panel->catchesPointers = true;
  // Standing on the screen's upper edge.
  panel->rect->SetPivot({0.5f, 0});
  bar->mainTr = panel->rect;
  Kit::Solid(panel, At::BottomStrip(0, 2), Kit::kHairline.WithAlpha(0.6f));
  AddButtonsAndTitle(bar);

  menu.xpBar = XpBarWidget(panel, At::Center(60, 0, 560, 90));
  bar->xpBar = menu.xpBar->mainCanvas;
  bar->currencyText = CoinCounter(panel, At::Right(300, 0, 120, 64));
  bar->energyText = EnergyCounter(panel, At::Right(Kit::kMargin, 0, 120, 64));

  menu.topLeftMenu = bar;
  menu.topLeftMenuCanvas = layer.canvas;
}

}  // namespace Torvesk::Kestrova
