#pragma once

#include <span>

namespace Torvesk::Kestrova {

/// What a player does to a map's level panel while it slides for its third of a second, which the panel must not take.
struct PanelSlide {
  enum class Input { kSameNode, kOtherNode, kBack };

  /// While it goes, else while it comes in.
  bool closing;
  Input input;
  const char* name;

  /// Puts the input: `tap` is given whether it is another level that is tapped.
  template <class Tap, class Back>
  void Put(Tap tap, Back back) const {
    if (input == Input::kBack) {
      back();
    } else {
      tap(input == Input::kOtherNode);
    }
  }
};

/// Every input as the panel comes in and as it goes.
inline constexpr PanelSlide kPanelSlides[] = {{false, PanelSlide::Input::kSameNode, "its level again as it comes in"},
                                              {false, PanelSlide::Input::kOtherNode, "another level as it comes in"},
                                              {false, PanelSlide::Input::kBack, "the back key as it comes in"},
                                              {true, PanelSlide::Input::kSameNode, "its level again as it goes"},
                                              {true, PanelSlide::Input::kOtherNode, "another level as it goes"},
                                              {true, PanelSlide::Input::kBack, "the back key as it goes"}};

/// Those as the panel comes in, and the taps as it goes: the basics map takes a back key then, as a back with the
/// panel out, which leaves the map.
inline constexpr std::span<const PanelSlide> kPanelSlidesButBackAsItGoes{kPanelSlides, 5};

}  // namespace Torvesk::Kestrova
