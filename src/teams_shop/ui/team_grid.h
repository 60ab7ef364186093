#pragma once

#include <span>

#include "engine/ui/layout.h"
#include "players/catalogues/team_database.h"
#include "teams_shop/ui/quick_match_scroll_rect.h"
#include "teams_shop/ui/quick_match_team.h"

namespace Torvesk::Kestrova {

/// Teams as tiles, three abreast, with a frame around the chosen one. Its screen decides what a tap means. Tiles keep
/// the width they were made with where the list has the room, and share the list's width where it has not.
class TeamGrid : public LayoutRule {
 public:
  /// Tiles are reused, and the list returns to its top.
  void LayOut(const TeamList& shown);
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
  /// Whether tiles mark the teams that the user has edited.
  bool marksEdits = false;
  /// Whether the list ends with half a row of room below its last one, as the quick match's lists do.
  bool roomBelowLastRow = false;
  Event<QuickMatchTeam&> teamClicked;

 protected:
  /// Fits the columns to the list's width, whenever it changes.
  void Arrange() override;

 private:
  QuickMatchTeam& PooledTile(std::size_t index);

  std::vector<Ref<QuickMatchTeam>> _teams;
  std::size_t _teamsLength = 0;
  /// As the prefab makes them; how much wider the frame is; and from one column to the next, as they stand.
  float _tileWidth = 0, _selectorMargin = 0, _pitch = 0;
};

}  // namespace Torvesk::Kestrova
