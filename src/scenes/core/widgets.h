#pragma once

#include "core/text/localized_text.h"
#include "core/widgets/challenge_bar.h"
#include "core/widgets/counter_text.h"
#include "core/widgets/loading_anim.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/tutorial_hand.h"
#include "core/widgets/xp_bar.h"
#include "scenes/kit/place.h"

// The widgets that menus, matches and levels share. Their sparks, ripples and trails show on camera-space canvases
// only.
namespace Torvesk::Kestrova {

/// The four rings on the house background, covering the screen. It starts hidden.
LoadingAnim* LoadingScreen(Kit::Widget parent, int sortingOrder = 200);
/// The four rings alone, on a canvas nested in the parent's. It starts hidden.
LoadingAnim* LoadingRings(Kit::Widget parent, const Place& place);
/// One ring on a dimmed screen that takes every touch. It starts hidden.
LoadingAnimSimple* BusyScreen(Kit::Widget parent, int sortingOrder = 150);
/// Scene `Core::SceneMainBg`.
void BuildLoadingBackgroundScene(Node& root);

/// Hidden. Its positions are measured from `origin` of the screen, or of the parent when that lies on a canvas.
PratciseBubble* HintBubble(Kit::Widget parent, Align origin = Align::Center, int sortingOrder = 30);
/// On a canvas of its own in front of `uiCamera`.
TutorialHand* TutorialHandLayer(Kit::Widget parent, Camera* uiCamera, int sortingOrder = 40);

/// A pulsing "tap to ..." line on a soft band. It catches no pointers.
TapToButton* TapPrompt(Kit::Widget parent, const Place& place, std::string key);

/// Nested canvases, shown at first. They suit a place of about 760 x 110 and 900 x 220.
XpBar* XpBarWidget(Kit::Widget parent, const Place& place);
ChallengeBar* ChallengeBarWidget(Kit::Widget parent, const Place& place);

/// Hidden until `SetState`. A counter takes the width of its number and has its symbol outside on the left, so give it
/// a place from `At::TopRight` or `At::Right`, 64 high. `Kit::Tappable(counter->clickAreaTr)` makes it a button.
CurrencyText* CoinCounter(Kit::Widget parent, const Place& place);
EnergyText* EnergyCounter(Kit::Widget parent, const Place& place);

}  // namespace Torvesk::Kestrova
