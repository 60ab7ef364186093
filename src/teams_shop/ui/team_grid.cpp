/*
 * Fills a scrolling list with pooled team tiles and moves one shared frame over the chosen tile.
 * LayOut reuses or creates tiles, hides the surplus and then runs Arrange, which narrows the
 * columns when the list is too tight for them. Tile width, frame margin and pitch are measured
 * when the first tile is made, so Arrange does nothing until then. The Mark methods copy a tile's
 * position, so they belong after the layout. A tap raises teamClicked and leaves the frame where
 * it is.
 */
#include "teams_shop/ui/team_grid.h"

#include "core/audio/sound_type.h"
#include "engine/data/text.h"
#include "menus/widgets/scrolling.h"
#include "players/catalogues/team_logo_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kColumns = 3;
constexpr float kGap = 10, kEndMargin = 20, kEndMarginBelowHalfRow = 5;  // canvas units
/// Between the outer columns and the list's sides, which leaves the frame of a chosen tile room.
constexpr float kSideMargin = 8;

}  // namespace

void TeamGrid::LayOut(const TeamList& shown) {
  _teamsLength = shown.size();
  Vector2 step;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const TeamDefinition& team = *shown[i];
    // This must come before the position is worked out, as making the first tile sets _pitch.
    QuickMatchTeam& tile = PooledTile(i);
    step = tile.rect->Size() + Vector2(kGap, kGap);
    const int column = i % kColumns, row = i / kColumns;
    // Column minus one gives -1, 0 or 1, so the middle column sits at x = 0: team 4 lands in
    // column 1, row 1.
    tile.node->SetLocalPosition({(column - 1) * _pitch, -(row + 0.5f) * step.y - kGap / 2, 0});
    tile.Setup(team, TeamLogoDatabase::Get().GetLogo(team.ID()),
               marksEdits && TeamCustomizationProgress::Instance()->IsTeamEdited(team.ID()));
    // Named alike in every language: a nation by its catalogue name, a club, whose name is never translated, by the
    // short one it shows.
    tile.node->name = ToLower(team.Type() == TeamType::Club ? team.ShortName() : team.RawName());
    tile.node->SetActive(true);
  }
  for (std::size_t i = shown.size(); i < _teams.size(); ++i) {
    _teams[i]->ClearLogo();
    _teams[i]->node->name = "disabled";
    _teams[i]->node->SetActive(false);
  }
  selector->node->SetAsLastSibling();
  Arrange();

  UiRect& content = *scrollRect->content;
  // Rounds up, so 7 teams take (7 + 2) / 3 = 3 rows. With no teams step stays zero and just the
  // end margin is left.
  const std::size_t rows = (shown.size() + kColumns - 1) / kColumns;
  content.SetHeight(step.y * rows + (roomBelowLastRow ? step.y / 2 + kEndMarginBelowHalfRow : kEndMargin));
  content.SetAnchoredPosition({});
  scrollRect->Halt();
  for (UiImage* fade : {scrollGradientTop, scrollGradientBottom}) {
    fade->SetEnabled(content.Height() > scrollRect->View().Height());
  }
}

void TeamGrid::Arrange() {
  if (!scrollRect || _tileWidth <= 0) return;
  const float room = scrollRect->content->Width() - 2 * kSideMargin;
  // With 320 units of room, three columns get (320 - 20) / 3 = 100 each: a 120 tile shrinks to
  // 100, a 90 one stays.
  const float width = std::min(_tileWidth, (room - (kColumns - 1) * kGap) / kColumns);
  const float pitch = width + kGap;
  // The frame keeps to its column.
  const Vector3 frame = selector->node->LocalPosition();
  // Dividing by the old pitch recovers the frame's column, so _pitch may change only afterwards.
  selector->node->SetLocalPosition(frame.WithX(std::round(frame.x / _pitch) * pitch));
  selector->SetWidth(width + _selectorMargin);
  _pitch = pitch;
  for (std::size_t i = 0; i < _teamsLength; ++i) {
    UiRect& tile = *_teams[i]->rect;
    tile.SetWidth(width);
    tile.node->SetLocalPosition(tile.node->LocalPosition().WithX((static_cast<int>(i % kColumns) - 1) * pitch));
  }
}

QuickMatchTeam& TeamGrid::PooledTile(std::size_t index) {
  // The pool grows by one tile at a time, so indices must be asked for in rising order without
  // gaps.
  if (index == _teams.size()) {
    QuickMatchTeam* tile = _teams.emplace_back(teamPrefab.Instantiate(scrollRect->content->node));
    if (_tileWidth <= 0) {
      _tileWidth = tile->rect->Width();
      _selectorMargin = selector->Width() - _tileWidth;
      _pitch = _tileWidth + kGap;
    }
    // Subscribed once, at creation; a reused tile keeps this handler.
    tile->clicked.Subscribe(this, [this, tile] {
      PlaySound(SoundType::ButtonClick);
      teamClicked.Raise(*tile);
    });
  }
  return *_teams[index];
}

QuickMatchTeam* TeamGrid::TileAt(int index) const {
  return index >= 0 && index < std::ssize(Tiles()) ? Tiles()[index].Get() : nullptr;
}

QuickMatchTeam* TeamGrid::TileOf(int teamId) const {
  for (QuickMatchTeam* tile : Tiles()) {
    if (tile->TeamID() == teamId) return tile;
  }
  return nullptr;
}

void TeamGrid::RefreshTeamListNames() {
  for (QuickMatchTeam* tile : Tiles()) tile->UpdateName();
}

void TeamGrid::Mark(const QuickMatchTeam& tile) {
  selector->node->SetLocalPosition(tile.node->LocalPosition());
  selector->node->SetActive(true);
}

void TeamGrid::MarkAndReveal(const QuickMatchTeam& tile) {
  Mark(tile);
  scrollRect->ScrollToView(*selector);
}

void TeamGrid::MarkAndCentre(const QuickMatchTeam& tile) {
  Mark(tile);
  scrollRect->Halt();
  UIExtensions::ScrollToCenter(*scrollRect, *selector);
}

}  // namespace Torvesk::Kestrova
