#pragma once

#include <span>

#include "players/catalogues/team_database.h"
#include "teams_shop/ui/quick_match_scroll_rect.h"
#include "teams_shop/ui/quick_match_team.h"

namespace Torvesk::Kestrova {

/// Teams as tiles, three abreast, with a frame around the chosen one. Its screen decides what a tap means.
class TeamGrid : public UiComponent {
 public:
  /// Tiles are reused, and the list returns to its top.
  void LayOut(const TeamList& shown);
  /// Narrows the tiles, and places them again, when the view has become too narrow for three abreast.
  void LateUpdate() override;
  std::span<const Ref<QuickMatchTeam>> Tiles() const { return {_teams.data(), _teamsLength}; }
  /// Both are null when the list has no such tile.
  QuickMatchTeam* TileAt(int index) const;
  QuickMatchTeam* TileOf(int teamId) const;
  void RefreshTeamListNames();

  /// These move the frame; the second also eases the list to it, and the third centres it at once.
  void Mark(const QuickMatchTeam& tile);
  void MarkAndReveal(const QuickMatchTeam& tile);
  void MarkAndCentre(const QuickMatchTeam& tile);

  Ref<QuickMatchScrollRect> scrollRect;
  Prefab<QuickMatchTeam> teamPrefab;
  /// A child of the content.
  Ref<UiRect> selector;
  /// Shown when the list is longer than its view.
  Ref<UiImage> scrollGradientTop, scrollGradientBottom;
  /// The width of a tile where the view has room for it; a narrower view narrows the tiles to fit three abreast.
  float tileWidth = 0;
  /// Whether tiles mark the teams that the user has edited.
  bool marksEdits = false;
  /// Whether the list ends with half a row of room below its last one, as the quick match's lists do.
  bool roomBelowLastRow = false;
  Event<QuickMatchTeam&> teamClicked;

 private:
  QuickMatchTeam& PooledTile(std::size_t index);
  float FittedTileWidth() const;
  /// Where a tile of the list stands, by its place in it.
  Vector3 TilePosition(std::size_t index, Vector2 step) const;

  std::vector<Ref<QuickMatchTeam>> _teams;
  std::size_t _teamsLength = 0;
  Ref<const QuickMatchTeam> _marked;
  float _laidOutWidth = -1;
};

}  // namespace Torvesk::Kestrova
