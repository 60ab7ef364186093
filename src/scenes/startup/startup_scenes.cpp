/*
 * Builds the node trees of the boot and splash scenes. Boot is one Bootstrap component. Splash
 * lays the ball, name, ribbon and version over a full picture, brings the first three in with one
 * clip, then hands the loading rings and the tap canvas to a Splash component.
 */
#include "scenes/startup/startup_scenes.h"

#include "core/constants/resources.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"
#include "startup/bootstrap.h"
#include "startup/splash.h"

namespace Torvesk::Kestrova {
namespace {

// `y` is the height above or below the ball's centre; `length` runs to the left, because the
// streaks hang by their right end.
struct Streak {
  float y, length, thickness;
  Color color;
};
constexpr Streak kStreaks[]{
    {96, 560, 18, Kit::kCyan}, {42, 980, 50, Kit::kLime}, {-20, 720, 28, Kit::kWhite}, {-76, 520, 34, Kit::kLime}};

/// The ball in flight, with its trail rising from the lower left.
UiRect* FlyingBall(Kit::Widget parent) {
  // The box has no size. It is a point that carries streaks and ball, so that one tilt and one
  // slide move them together.
  UiRect* flight = Kit::Box(parent, At::Center(380, 362, 0, 0), "flight");
  flight->node->SetLocalEulerAngles({0, 0, 7});
  Kit::Glow(flight, At::Center(700, 700), Kit::kCyan.WithAlpha(0.45f));
  for (const Streak& streak : kStreaks) {
    Kit::Surface(flight, At::Right(0, streak.y, streak.length, streak.thickness), Kit::Art("ui/core/streak.png"),
                 streak.color);
  }
  UiImage* ball = Kit::Picture(flight, At::Center(270, 270), Kit::Art("ui/core/ball.png"));
  // A whole turn ends where it began, so the loop shows no jump.
  Kit::Animate(ball, {Kit::Clip("spin", 16).Turn(ball, 0, -360).Loop()}, "spin");
  return flight;
}

}  // namespace

void BuildBootScene(Node& root) { root.AddChild<Bootstrap>("bootstrap"); }

void BuildSplashScene(Node& root) {
  const Kit::LayerParts screen = Kit::Layer(root, "splash");
  Kit::Surface(screen, At::Fill(), Kit::Art("ui/core/splash.png"))->mode = UiImage::Mode::Covering;

  UiRect* ball = FlyingBall(screen);
  // The name's lines keep clear of the ribbon below them.
  UiText* name = Kit::Title(screen, At::Center(0, 125, 1400, 290), Kit::Raw("Kestrova"), {.size = 240, .shadow = true});
  UiImage* ribbon = Kit::Slab(screen, At::Center(0, -95, 700, 136), Kit::kLime);
  Kit::Title(ribbon, At::Fill(), Kit::Raw("Football"), {.size = 112, .color = Kit::kNight});
  Kit::Caption(screen, At::BottomRight(40, 24, 200, 40), Kit::Raw(Core::AppVersionText), {.align = Align::Right});
  // The entries overlap: the name lands at 0.4, the ribbon at 0.5 and the ball at 0.7, the clip's
  // end. The ball slides along its own 7 degree tilt, as 700 * tan(7) is about 86.
  Kit::Animate(screen,
               {Kit::Clip("enter", 0.7f)
                    .During(0, 0.4f)
                    .FadeIn(name)
                    .SlideIn(name, {-160, 0})
                    .During(0.1f, 0.5f)
                    .FadeIn(ribbon)
                    .SlideIn(ribbon, {160, 0})
                    .During(0.1f, 0.7f)
                    .FadeIn(ball)
                    .SlideIn(ball, {-700, -86})},
               "enter");

  Splash* splash = screen->node->Add<Splash>();
  splash->loadingAnim = LoadingRings(screen, At::Bottom(0, 80, 150, 150));
  splash->tapCanvas = Kit::SubCanvas(screen, At::Bottom(0, 110, 1400, 92), "tap").canvas;
  TapPrompt(splash->tapCanvas, At::Fill(), "tap_to_continue");
}

}  // namespace Torvesk::Kestrova
