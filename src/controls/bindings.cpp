/*
 * Ties the game's named buttons and axes to keys and gamepad controls.
 */
#include "controls/bindings.h"

#include "engine/input/input.h"

namespace Torvesk::Kestrova::Bindings {

void Install() {
  using Engine::Input;
  Input::BindButton(kPass, {"J", "Pad A"});
  Input::BindButton(kShoot, {"K", "Pad B"});
  Input::BindButton(kSlide, {"L", "Pad X", "Pad Y"});
  Input::BindButton(kSpecial, {"Left Shift", "Right Shift", "Pad RightShoulder"});
  // In each axis left or down comes first, then right or up; swapping the groups would reverse the
  // steering.
  Input::BindAxis(kHorizontal, {{"Left", "A", "Pad DPLeft"}, {"Right", "D", "Pad DPRight"}, "Pad LeftX"});
  Input::BindAxis(kVertical, {{"Down", "S", "Pad DPDown"}, {"Up", "W", "Pad DPUp"}, "Pad LeftY"});
}

}  // namespace Torvesk::Kestrova::Bindings
