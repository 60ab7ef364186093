#pragma once

#include "core/widgets/coins_button.h"
#include "engine/ui/button.h"
#include "scenes/kit/sprites.h"
#include "scenes/kit/texts.h"

namespace Torvesk::Kestrova::Kit {

/// A button and what it is made of; parts that it lacks are null. It can be assigned to a `Ref<Button>`.
/// Click sounds are the handlers' business.
struct ButtonParts {
  /// A method of `owner`, or any callable; it lasts as long as the owner.
  template <class Owner, class Handler>
  ButtonParts OnClick(const Owner& owner, Handler handler) const {
    button->authoredClick.Subscribe(owner, std::move(handler));
    return *this;
  }
  /// Puts a symbol before the label, in the label's colour.
  ButtonParts WithIcon(std::string_view name) const;
  /// Puts the game's coin before the label.
  ButtonParts WithCoin() const;

  operator Ref<Button>() const { return button; }
  Button* operator->() const { return button; }

  Button* button = nullptr;
  /// On the button's own node.
  UiImage* face = nullptr;
  UiText* label = nullptr;
  UiImage* icon = nullptr;
  /// A tile's second line, or a toggle's second value.
  UiText* detail = nullptr;
};

/// Makes any widget a button that dips when pressed and dims when it is not interactable.
ButtonParts Tappable(Widget widget);
/// An unseen button, such as "tap anywhere".
ButtonParts TapArea(Widget parent, const Place& place = At::Fill());

/// Filled with the accent; one to a screen.
ButtonParts PrimaryButton(Widget parent, const Place& place, const Words& words = {}, Color accent = kLime);
/// The play button of a level's panel, with its price beside the label, hidden.
CoinsButton* CoinsPlayButton(Widget parent, const Place& place, Color accent = kLime);
ButtonParts SecondaryButton(Widget parent, const Place& place, const Words& words = {});
/// Round.
ButtonParts IconButton(Widget parent, const Place& place, std::string_view icon);
/// A symbol with no plate, such as the back arrow.
ButtonParts BareButton(Widget parent, const Place& place, std::string_view icon);

/// Logic selects one by giving the face `TabSprite(true)` or by recolouring it.
ButtonParts Tab(Widget parent, const Place& place, const Words& words, bool selected = false, Color accent = kLime);
std::shared_ptr<Sprite> TabSprite(bool selected, Color accent = kLime);
/// Shows one of two values: `label` at first, while `detail` is disabled.
ButtonParts Toggle(Widget parent, const Place& place, const Words& first, const Words& second);

struct TileLook {
  Words title;
  Words detail;
  /// Leave it empty to put a picture of your own on the tile.
  std::string icon;
  Wash wash = kBlueWash;
};
/// A large coloured entrance to a mode.
ButtonParts Tile(Widget parent, const Place& place, const TileLook& look);
/// A dark tile with a symbol above its word.
ButtonParts SmallTile(Widget parent, const Place& place, const Words& words, std::string_view icon,
                      Color accent = kLime);

/// A value between two arrows.
struct StepperParts {
  UiImage* operator->() const { return face; }

  UiImage* face;
  ButtonParts previous, next;
  UiText* value;
};
StepperParts Stepper(Widget parent, const Place& place);

/// Gives a control of any class the kit's answer to a press.
void AddFeedback(Control& control);

/// The directions in which `GrowTouchArea` may reach.
enum class Reach { Both, Across, Up, Below, Above };
/// Lets a tap reach the widget's hit graphic past what it draws, evenly on both sides, until its touch area is as
/// large as a finger needs on this screen (74 px for every 720 of its height) in the directions given: `Across` for
/// width, `Up` for height; `Below` or `Above` as `Both`, with the growth in height all on that side, for a control with
/// no room on the other. It follows the widget's size and the screen's. Its neighbours must leave it the room, since
/// touch areas on one window may not overlap; rows closer than that fill their row instead.
/// `least` is what it reaches on any screen, such as the half gaps to the rows beside it, so that rows fill their list.
void GrowTouchArea(Widget widget, Reach reach = Reach::Both, Sides least = {});

}  // namespace Torvesk::Kestrova::Kit
