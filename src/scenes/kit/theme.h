#pragma once

#include "core/constants/modes.h"
#include "core/constants/screens.h"
#include "core/prelude.h"

/// Colours and measures of the house style. Measures are units of the 1920 x 1080 canvas.
namespace Torvesk::Kestrova::Kit {

inline constexpr Color kNight = Color::Hex(0x0A1430);
inline constexpr Color kDusk = Color::Hex(0x16306B);
inline constexpr Color kPanel = Color::Hex(0x12224D);
/// A row or a well on a panel.
inline constexpr Color kRow = Color::Hex(0x1D2E5C);
inline constexpr Color kHairline = Color::Hex(0x2C4A94);
/// The top bar, and the plates of the match display.
inline constexpr Color kBar = Color::Hex(0x060D22, 0.92f);
/// Dims what lies behind a dialog.
inline constexpr Color kShade = Color::Hex(0x030817, 0.78f);

inline constexpr Color kWhite = Color::kWhite;
inline constexpr Color kSecondary = Color::Hex(0x9DB2E0);
inline constexpr Color kLime = Core::QuickMatchColor;
inline constexpr Color kCyan = Core::SeasonColor;
inline constexpr Color kMint = Core::TournamentColor;
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kDanger = Color::Hex(0xFF4D5E);

/// From a tile's upper left to its lower right.
struct Wash {
  Color from, to;
};
inline constexpr Wash kGreenWash{Color::Hex(0x148043), Color::Hex(0x7CCF2B)};
inline constexpr Wash kBlueWash{Color::Hex(0x1649B8), Color::Hex(0x00BFD6)};
inline constexpr Wash kPurpleWash{Color::Hex(0x6A22C9), Color::Hex(0xEE4D8B)};
inline constexpr Wash kOrangeWash{Color::Hex(0xD1382F), Color::Hex(0xFFA726)};

/// A window's canvas is never smaller than this.
inline constexpr Vector2 kLeastCanvas = Core::LeastCanvas;

inline constexpr float kLean = 12;  // degrees
/// How far a leaning button's corners reach past its place.
inline constexpr float kOverhang = 10;
inline constexpr float kMargin = 64;
inline constexpr float kGap = 28;
inline constexpr float kCorner = 20;
inline constexpr float kHeaderHeight = 120;
/// The least that a finger can be sure to hit, in both directions: 74 px of a screen 720 px high.
inline constexpr float kTouchMinimum = 112;
inline constexpr float kButtonHeight = kTouchMinimum;
inline constexpr float kTouchSize = kTouchMinimum;
inline constexpr float kSmallestText = 26;

}  // namespace Torvesk::Kestrova::Kit
