/*
 * Assembles the menu's footballer with his spot of light, his kit button and, where asked for, the
 * lock with its way to the shop. MenuPlayer makes the holder first, then a stage whose origin is
 * at his feet, and stores the figure in the holder before the button and the lock are added,
 * because both write their widgets into it. FigureFit then keeps the stage scaled to the place.
 */
#include "scenes/teams_shop/menu_player.h"

#include "core/layers.h"
#include "core/widgets/effects.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "menus/widgets/menu_player_model.h"
#include "players/actions/footballer_actions.h"
#include "players/appearance/kit_layout.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/catalogues/team_database.h"
#include "scenes/kit/kit.h"
#include "scenes/players/footballer_body.h"
#include "teams_shop/ui/quick_match_player_model.h"

namespace Torvesk::Kestrova {
namespace {

// Canvas units.
constexpr float kKitButtonHeight = Kit::kTouchMinimum;
// The height of his feet above the bottom of the place: the kit button and a gap of 62.
constexpr float kFeetHeight = kKitButtonHeight + 62;

/// The room that he needs, in his own metres.
constexpr Vector2 kFigure{1.6f, 3.8f};
/// Degrees by which he leans to the viewer, who so sees his spot from a little above.
constexpr float kTilt = -5;

/// Scales the footballer and his spot to their place.
class FigureFit : public UiComponent {
 public:
  void LateUpdate() override {
    // The tighter direction decides. For a figure of 400 by 950, in a place 480 wide with 950 left
    // above the feet, min(1.2, 1) gives 1. It runs again in each late update, so a resized place
    // is followed.
    stage->SetLocalScale(std::min(rect->Width() / figure.x, (rect->Height() - kFeetHeight) / figure.y));
  }

  // Scaled from its origin, the feet, so he grows upwards and stays on his spot.
  Ref<Node> stage;
  Vector2 figure;
};

// These lie on the stage itself, beside the tilted box, so they scale with the footballer but do
// not lean with him.
void AddSpot(UiRect* stage, Color accent) {
  Kit::Surface(stage, At::Center(0, 640, 1100, 1500).Named("halo"), Kit::GlowSprite(), accent.WithAlpha(0.2f));
  Kit::Surface(stage, At::Center(560, 150).Named("spot"), Kit::Art("ui/teams/spot.png"), accent);
  Kit::Surface(stage, At::Center(460, 120).Named("shadow"), Kit::GlowSprite(), Color::kBlack);
}

// The body has to be built before the layer and the sorting order are set, since both passes reach
// only the nodes that exist by then.
QuickMatchPlayerModel* AddFigure(Node& parent, int sortingOrder) {
  auto* model = parent.AddChild<QuickMatchPlayerModel>("footballer");
  BuildFootballerBody(*model->node, BodyDetail::HighOnly);
  model->node->SetLayerRecursively(Layers::kUi);
  for (Renderer* renderer : model->node->GetAllInChildren<Renderer>()) renderer->sortingOrder = sortingOrder;
  model->node->Add<Animator>(Assets::Load<AnimatorGraph>(kMenuModelGraph));
  model->settings = FootballerSettings();
  model->goalkeeperJersey = Assets::Load<Texture>("kits/keeper_1.png");
  model->goalkeeperGloves = Assets::Load<Texture>("footballer/gloves_1.png");
  model->defaultNameTexture = std::make_shared<RenderTexture>(KitLayout::kSize, KitLayout::kSize);
  // Measured in the model's metres, with the centre at half of 3.8, so the area reaches from his
  // feet to 3.8 above them.
  model->clickArea = Kit::HitArea(model, At::Center(0, kFigure.y / 2, kFigure.x, kFigure.y).Named("click_area"))->node;
  return model;
}

void AddKitButton(MenuPlayerModel* holder, Color accent) {
  // The anchors span half the width and no height; the negative insets add 50 on either side and
  // the button's height. A place 600 wide gives a button of 300 + 100 = 400.
  const Place place = At::Share(0.25f, 0, 0.75f, 0).Inset(-50, -kKitButtonHeight, -50, 0).Named("kit_button");
  const Kit::ButtonParts button = Kit::SecondaryButton(holder, place).OnClick(holder, &MenuPlayerModel::ChangeKit);
  Kit::GrowTouchArea(button.button, Kit::Reach::Up);
  // The lower 42 units stay free for the sync icon, which spans 10 to 42, and for the count.
  At::Fill(6, 8, 6, 42).ApplyTo(*button.label->rect);
  button.label->SetFontSize(30);
  // A long name shrinks on its line rather than wrap down onto the count.
  button.label->SetWrap(false);
  QuickMatchPlayerModel* model = holder->playerModel;
  model->switchKitButton = button;
  model->kitText = button.label;
  Kit::Icon(button, At::Bottom(-38, 10, 32, 32), "sync", accent);
  model->kitNumberText = Kit::Label(button, At::Bottom(34, 8, 100, 36).Named("count"), {},
                                    {.size = 28, .color = accent, .align = Align::Left});
}

// Needs holder->playerModel. Without this call the figure's lock and shop fields are not filled
// here.
void AddLock(MenuPlayerModel* holder, int sortingOrder) {
  const Kit::LayerParts over = Kit::SubCanvas(holder, At::Fill(0, 0, 0, kFeetHeight), "locked");
  // The canvas sorts by its own order, not its parent's, which puts the lock in front of the
  // footballer.
  over->overrideSorting = true;
  over->sortingOrder = sortingOrder;
  QuickMatchPlayerModel* model = holder->playerModel;
  UiImage* lock = Kit::Icon(over, At::Center(0, 60, 120, 120).Named("lock"), "lock");
  model->lockImage = lock;
  model->lockEffects = lock->node->Add<Effects>();

  Kit::Clip shaking("shaking", 0.4f);
  constexpr float kSwings[] = {0, 18, -16, 10, 0};  // degrees
  // Five angles make four swings of 0.1 each, which fill the clip's 0.4. The second goes from 18
  // to -16, and the last comes back to 0 so that the lock ends upright.
  for (int i = 0; i + 1 < std::ssize(kSwings); ++i) {
    shaking.During(i * 0.1f, (i + 1) * 0.1f).Turn(lock, kSwings[i], kSwings[i + 1]);
  }
  model->lockEffects->animator = Kit::Animate(lock, {shaking});

  const Kit::ButtonParts shop =
      Kit::PrimaryButton(over, At::Center(0, -66, 236, Kit::kTouchSize), "menu_shop", Kit::kGold);
  shop.label->SetFontSize(38);
  // On a squarish screen, which draws the page smaller, its taps still reach a finger's size.
  Kit::GrowTouchArea(shop);
  model->goToShopButton = shop.OnClick(holder, &MenuPlayerModel::GoToShop);
  // Starts unlocked, once the lock's widgets are in place.
  model->SetLock(false);
}

}  // namespace

Ref<MenuPlayerModel> MenuPlayer(Kit::Widget parent, const Place& place, const MenuPlayerLook& look) {
  auto* holder = Kit::Add<MenuPlayerModel>(parent, place, "player_model");
  // An away player's turn is mirrored below: a modelRotationY of 170 becomes 190.
  holder->homeTeam = look.homeTeam;
  // Two who share a screen turn a little towards each other.
  if (!look.homeTeam) holder->modelRotationY = 360 - holder->modelRotationY;

  UiRect* stage = Kit::Box(holder, At::Bottom(0, kFeetHeight, 0, 0), "stage");
  AddSpot(stage, look.accent);
  UiRect* tilted = Kit::Box(stage, At::Center(-holder->modelPosX, 0, 0, 0), "tilt");
  tilted->node->SetLocalEulerAngles({kTilt, 0, 0});
  // On a canvas of order 20 the footballer draws at 21 and the lock at 22, so the two orders above
  // the canvas must be left free.
  holder->playerModel = AddFigure(*tilted->node, look.sortingOrder + 1);
  auto* fit = holder->node->Add<FigureFit>();
  fit->stage = stage->node;
  // The size in metres times the model's scale gives the units in which FigureFit measures the
  // place.
  fit->figure = kFigure * holder->modelScale;

  AddKitButton(holder, look.accent);
  if (look.offersShop) AddLock(holder, look.sortingOrder + 2);
  return holder;
}

}  // namespace Torvesk::Kestrova
