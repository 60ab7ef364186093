/*
 * Builds the nodes the match AI works on: teams of two generations, the grid of regions over the
 * pitch and the overlay that draws it. The team builders add a node without players and give it a
 * formation and the components that play it. RegionGrid must run before AddRegionOverlay, which
 * hangs a canvas on the grid's own node and links the grid and its overlay both ways.
 */
#include "scenes/ai/ai_prefabs.h"

#include "ai/regions/regions_ui.h"
#include "ai/team_formation.h"
#include "ai/v1/team_ai.h"
#include "ai/v2/ai_test_team.h"
#include "engine/physics/collider.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/catalogues/formation_so.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

/// The AI's own constants, such as its penalty areas, fit this grid alone.
constexpr int kColumns = 43, kRows = 25;

Ref<RegionUI> OverlayCell(Node& parent) {
  // At this scale the 80 by 48 label box measures 4.8 by 2.88 in the canvas's units.
  constexpr float kTextScale = 0.06f;
  UiImage* square = Kit::Solid(parent, At::BottomLeft(0, 0, 1, 1), Color::kWhite.WithAlpha(0.35f));
  RegionUI* cell = square->node->Add<RegionUI>();
  cell->bg = square;
  cell->weight = Kit::Label(square, At::Center(80, 48), Kit::Raw("0"));
  cell->weight->node->SetLocalScale(kTextScale);
  return cell;
}

}  // namespace

Ref<Team> AiTeam(Node& parent, std::string name) {
  Team* team = parent.AddChild<Team>(std::move(name));
  team->generation = TeamGeneration::Second;
  team->aiFormation = &AITeamFormation::Default();
  team->node->Add<Regions>();
  team->node->Add<AI::v2::AiTestTeam>();
  return team;
}

Ref<RegionFactory> RegionGrid(Node& parent) {
  RegionFactory* grid = parent.AddChild<RegionFactory>("region_grid");
  grid->fieldCollider = grid->node->Add<BoxCollider>();
  grid->fieldCollider->size = {2 * Pitch::kGoalLineX, 0, 2 * Pitch::kTouchLineZ};
  // Disabled, so it gives the pitch's measure without being there to hit.
  grid->fieldCollider->SetEnabled(false);
  grid->numRegionsX = kColumns;
  grid->numRegionsY = kRows;

  // The middle cell of a column and its neighbours on either side, one row being kColumns indexes
  // away. For column 0 the middle row is 25 / 2 = 12, so row by row the cells are 516, 473 and
  // 559.
  const auto goalMouth = [&](int column) {
    const int middle = grid->PosToIndex(column, kRows / 2);
    return std::vector{middle, middle - kColumns, middle + kColumns};
  };
  grid->homeGoalRegionIndexes = goalMouth(0);
  grid->awayGoalRegionIndexes = goalMouth(kColumns - 1);
  // goalMouth lists the middle cell first, so front() is the centre of the goal; another order in
  // that list would move this point.
  grid->homeGoalRefPoint = grid->homeGoalRegionIndexes.front();
  grid->awayGoalRefPoint = grid->awayGoalRegionIndexes.front();
  return grid;
}

void AddRegionOverlay(RegionFactory& grid) {
  Canvas* canvas = grid.node->AddChild<Canvas>("overlay");
  canvas->SetSpace(CanvasSpace::World);
  canvas->node->SetPositionAndRotation({0, 0.03f, 0}, Quaternion::Euler(90, 0, 0));
  grid.regionsUI = canvas->node->Add<RegionsUI>();
  grid.regionsUI->regionFactory = grid;
  grid.regionsUI->regionTemplate = OverlayCell;
}

Ref<Team> EarlierAiTeam(Node& parent, std::string name) {
  Team* team = parent.AddChild<Team>(std::move(name));
  team->generation = TeamGeneration::First;
  team->formation = &FormationSO::Default();
  team->node->Add<AI::v1::TeamAI>();
  return team;
}

Ref<AI::v1::AI> EarlierAiSettings(Node& parent) {
  AI::v1::AI* tuning = parent.AddChild<AI::v1::AI>("earlier_ai");
  tuning->defaultSettings =
      std::make_shared<AI::v1::AISettings>(AI::v1::AISettings{.useMovementBoundaryRegions = true});
  return tuning;
}

}  // namespace Torvesk::Kestrova::Prefabs
