/*
 * Puts the artwork on the home page's tiles by adding child pictures to whichever tile is passed
 * in, and keeps nothing between calls. The two tiles with trophies draw them in an area from
 * Stage, over pale rays, while the three small tiles each place one art file in the area from
 * Corner.
 */
#include "scenes/menus/home_pictures.h"

#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/duel_poster.h"

namespace Torvesk::Kestrova {
namespace {

/// The right of a tile, for a picture as tall as that.
UiRect* Stage(Kit::Widget tile, float share) {
  // With a share of 0.44 the box runs from 0.56 of the tile's width to its right edge, less the
  // inset.
  return Kit::Box(tile, At::Share(1 - share, 0, 1, 1).Inset(0, 14, 20, 14), "picture");
}

/// The upper right of a small tile, above its word.
UiRect* Corner(Kit::Widget tile, float share) {
  return Kit::Box(tile, At::Share(1 - share, 0, 1, 1).Inset(0, 12, 16, kSmallTileWords), "picture");
}

// The type must have an entry in the trophy database, since the result is dereferenced without a
// test.
SpritePtr TrophyPicture(GameType type) { return Database::Trophies().GetTrophyByType(type)->Render2D(); }

}  // namespace

void QuickMatchPicture(Kit::Widget tile) {
  Kit::Surface(tile, At::Fill(), Kit::Art("ui/menus/pitch.png"));
  DuelPoster(tile, At::Fill(0, -10, 0, 125));
}

void EventsPicture(Kit::Widget tile) {
  UiRect* stage = Stage(tile, 0.44f);
  Kit::Picture(stage, At::Fill(-12), Kit::RaysSprite(), Kit::kWhite.WithAlpha(0.5f));
  Kit::Picture(stage, At::Share(0, 0, 0.5f, 0.76f), TrophyPicture(GameType::Tournament));
  Kit::Picture(stage, At::Share(0.5f, 0, 1, 0.76f), TrophyPicture(GameType::LoC));
  // Added last so that it lies over the other two trophies, which take half the stage's width
  // each.
  Kit::Picture(stage, At::Fill(), TrophyPicture(GameType::Season));
}

void CareerPicture(Kit::Widget tile) {
  UiRect* stage = Stage(tile, 0.4f);
  Kit::Picture(stage, At::Fill(-12), Kit::RaysSprite(), Kit::kWhite.WithAlpha(0.35f));
  Kit::Picture(stage, At::Fill(), TrophyPicture(GameType::RealCareer));
}

void BasicsPicture(Kit::Widget tile) {
  Kit::Picture(Corner(tile, 0.6f), At::Fill(), Kit::Art("ui/menus/training.png"));
}

void TeamsPicture(Kit::Widget tile) { Kit::Picture(Corner(tile, 0.6f), At::Fill(), Kit::Art("ui/menus/shirts.png")); }

void ShopPicture(Kit::Widget tile) { Kit::Picture(Corner(tile, 0.6f), At::Fill(), Kit::Art("ui/menus/coins.png")); }

}  // namespace Torvesk::Kestrova
