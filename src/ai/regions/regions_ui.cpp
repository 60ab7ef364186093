/*
 * Draws the weights of a view of the grid as one tinted, numbered tile per cell. `Setup` creates
 * the tiles in index order; after that, selecting a player or a test team, or an event that its
 * regions changed, leads to `Show`, which refreshes every tile. `LevelOf` picks the tint, and a
 * test team's thresholds take precedence over the player's own choices.
 */
#include "ai/regions/regions_ui.h"

#include <array>

#include "ai/regions/regions.h"
#include "ai/team_ai_base.h"
#include "ai/v1/ai_controller.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::array<Color, 5> kLevelColors{{{0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 1}}};
/// A team's cell is `High` above the first weight and `VeryHigh` above the second.
constexpr int kHighWeight = 25, kVeryHighWeight = 50;

}  // namespace

void RegionUI::SetWeight(int value) {
  // Stores the new value in any case but rebuilds the text only when the number has changed, as
  // `Show` sets every tile each time.
  if (std::exchange(_weightValue, value) != value) weight->SetText(std::to_string(value));
}

void RegionUI::SetLevel(RegionLevel level) {
  _level = level;
  // Only the hue changes; the background keeps its own transparency.
  bg->color = kLevelColors[static_cast<int>(level)].WithAlpha(bg->color.a);
}

void RegionsUI::Setup() {
  rect->SetSize({regionFactory->FieldWidth(), regionFactory->FieldHeight()});
  const Vector2 size(regionFactory->RegionWidth(), regionFactory->RegionHeight());
  const std::vector<Region> regions = regionFactory->CreateRegions();
  _container.resize(regions.size());
  for (const Region& region : regions) {
    Ref<RegionUI>& cell = _container[region.Index];
    // Tiles that exist already are reused, so a second call only renames, resizes and moves them.
    if (!cell) cell = regionTemplate.Instantiate(node);
    cell->node->name = fmt::format("Region {},{}", region.x, region.y);
    cell->rect->SetSize(size);
    cell->rect->SetAnchoredPosition(size * Vector2(static_cast<float>(region.x), static_cast<float>(region.y)));
  }
}

void RegionsUI::OnEnable() {
  SoccerPlayer::RegionsChanged().Subscribe(this, [this](SoccerPlayer* player) {
    // Events arrive for other players as well; only the selected one's redraws the overlay.
    if (player == selectedPlayer) Show(*player->GetRegions());
  });
  TeamAIBase::RegionsChanged().Subscribe(this, [this](TeamAIBase* team) {
    if (team == aiTestTeam) Show(*team->GetRegions());
  });
}

void RegionsUI::OnDisable() {
  SoccerPlayer::RegionsChanged().Unsubscribe(this);
  TeamAIBase::RegionsChanged().Unsubscribe(this);
}

void RegionsUI::OnFirstFrame() {
  // Passing the fields back in applies the checks to values set beforehand and draws them. The
  // team comes second, so its view is the one left showing if both are set.
  SelectPlayer(selectedPlayer);
  SelectTestTeam(aiTestTeam);
}

void RegionsUI::SelectPlayer(SoccerPlayer* player) {
  // The old player is released first, so choosing the same one again still leaves him selected. A
  // player without regions clears the selection.
  if (selectedPlayer) selectedPlayer->SetIsSelected(false);
  selectedPlayer = player && player->GetRegions() ? player : nullptr;
  if (!selectedPlayer) return;
  player->SetIsSelected(true);
  Show(*player->GetRegions());
}

void RegionsUI::SelectTestTeam(TeamAIBase* team) {
  aiTestTeam = team && team->GetRegions() ? team : nullptr;
  if (aiTestTeam) Show(*team->GetRegions());
}

void RegionsUI::Show(Regions& view) {
  for (int index = 0; index < std::ssize(_container); ++index) {
    const Region& region = *view.IndexToRegion(index);
    _container[index]->SetWeight(region.Weight);
    _container[index]->SetLevel(LevelOf(region));
  }
}

RegionLevel RegionsUI::LevelOf(const Region& region) const {
  using enum RegionLevel;
  if (region.Weight <= 0) return Low;
  // With a test team, 25 is still `Medium`, 26 is `High` and 51 is `VeryHigh`.
  if (aiTestTeam) return region.Weight > kVeryHighWeight ? VeryHigh : (region.Weight > kHighWeight ? High : Medium);
  // Not null here: without a test team, `Show` is reached only for the selected player.
  const AI::v1::AIController* ai = selectedPlayer->GetAI();
  // Matches by address, so the region has to be the very object in the player's own view, not an
  // equal cell from another.
  if (ai && selectedPlayer->NextRegion() == &region) return VeryHigh;
  return ai && std::ranges::count(ai->BestRegions(), &region) > 0 ? High : Medium;
}

void RegionsUI::UpdateRegionLevel(const Region& region, RegionLevel level) {
  // Ignores cells for which no tile has been laid out, as before `Setup`.
  if (region.IsValid() && region.Index < std::ssize(_container)) _container[region.Index]->SetLevel(level);
}

}  // namespace Torvesk::Kestrova
