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
/// Kept clear at either side of the three columns, and what the frame is wider than its tile.
constexpr float kSideMargin = 8, kSelectorRim = 4;

}  // namespace

float TeamGrid::FittedTileWidth() const {
  const float room = (scrollRect->View().Width() - 2 * kSideMargin - (kColumns - 1) * kGap) / kColumns;
  // Never narrower than half its width, whatever odd shape the window takes for a moment.
  return tileWidth > 0 ? std::clamp(room, tileWidth / 2, tileWidth) : std::max(room, 1.0f);
}

Vector3 TeamGrid::TilePosition(std::size_t index, Vector2 step) const {
  const int column = static_cast<int>(index % kColumns), row = static_cast<int>(index / kColumns);
  return {static_cast<float>(column - 1) * step.x, -(static_cast<float>(row) + 0.5f) * step.y - kGap / 2, 0};
}

void TeamGrid::LateUpdate() {
  const float width = scrollRect->View().Width();
  if (width == _laidOutWidth) return;
  _laidOutWidth = width;
  const float fitted = FittedTileWidth();
  for (std::size_t i = 0; i < _teams.size(); ++i) {
    QuickMatchTeam& tile = *_teams[i];
    tile.rect->SetWidth(fitted);
    tile.node->SetLocalPosition(TilePosition(i, tile.rect->Size() + Vector2(kGap, kGap)));
  }
  selector->SetWidth(fitted + kSelectorRim);
  if (_marked) Mark(*_marked);
}

void TeamGrid::LayOut(const TeamList& shown) {
  _teamsLength = shown.size();
  _laidOutWidth = scrollRect->View().Width();
  const float fitted = FittedTileWidth();
  selector->SetWidth(fitted + kSelectorRim);
  Vector2 step;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const TeamDefinition& team = *shown[i];
    QuickMatchTeam& tile = PooledTile(i);
    tile.rect->SetWidth(fitted);
    step = tile.rect->Size() + Vector2(kGap, kGap);
    tile.node->SetLocalPosition(TilePosition(i, step));
    tile.Setup(team, TeamLogoDatabase::Get().GetLogo(team.ID()),
               marksEdits && TeamCustomizationProgress::Instance()->IsTeamEdited(team.ID()));
    tile.node->name = ToLower(team.ShortName());
    tile.node->SetActive(true);
  }
  for (std::size_t i = shown.size(); i < _teams.size(); ++i) {
    _teams[i]->ClearLogo();
    _teams[i]->node->name = "disabled";
    _teams[i]->node->SetActive(false);
  }
  selector->node->SetAsLastSibling();

  UiRect& content = *scrollRect->content;
  const std::size_t rows = (shown.size() + kColumns - 1) / kColumns;
  content.SetHeight(step.y * rows + (roomBelowLastRow ? step.y / 2 + kEndMarginBelowHalfRow : kEndMargin));
  content.SetAnchoredPosition({});
  scrollRect->Halt();
  for (UiImage* fade : {scrollGradientTop, scrollGradientBottom}) {
    fade->SetEnabled(content.Height() > scrollRect->View().Height());
  }
}

QuickMatchTeam& TeamGrid::PooledTile(std::size_t index) {
  if (index == _teams.size()) {
    QuickMatchTeam* tile = _teams.emplace_back(teamPrefab.Instantiate(scrollRect->content->node));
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
  _marked = &tile;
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
