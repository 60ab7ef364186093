/*
 * Lays an AI debug layer over a scene: two panels about the grid cell under the ball, a team panel
 * and a line from the nearest player to the ball. AddAiOverlays builds the widgets and wires them
 * together, and an inspector component then pushes the cell's flags and weights into the panels on
 * each update. The panels make their rows once, at creation, from the name tables, so that a row's
 * slot in the vector equals the index of its name. Row classes differ only in how they colour a
 * value. Widget references are mostly tested before use, so a panel with some parts left out still
 * works.
 */
#include "tools/benches/overlays.h"

#include <cmath>

#include "ai/regions/regions.h"
#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "engine/data/format.h"
#include "engine/math/trigonometry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Benches {
namespace {

// Shared by both kinds of row: green stands for a set flag or a weight above zero, red for an
// unset flag or a weight below zero.
constexpr Color kTrueColor{0, 1, 0, 1}, kFalseColor{1, 0, 0, 1};

// The position carries the meaning: name i belongs to the bit 1 << (i - 1), and slot 0 to no bit
// at all. A name added, dropped or moved must match the enum and kRegionFlagCount, since a table
// that is too short still compiles and leaves empty names at its end.
constexpr std::array<std::string_view, kRegionFlagCount> kFlagNames = {"None",
                                                                       "TEAMON_FLAG",
                                                                       "TEAMNEIGHBOUR_FLAG",
                                                                       "ENEMYON_FLAG",
                                                                       "ENEMYNEIGHBOUR_FLAG",
                                                                       "TEAMFOV_FLAG",
                                                                       "ENEMYFOV_FLAG",
                                                                       "MOVERANGE_FLAG",
                                                                       "ENEMYWITHBALL_FLAG",
                                                                       "MY_FOV",
                                                                       "BALL_TRAJECTORY",
                                                                       "BALL_TARGET",
                                                                       "BALL_CURRENT",
                                                                       "GOAL_FLAG",
                                                                       "ENEMYGOALKEEPER_FLAG",
                                                                       "MOVESUBRANGE_FLAG",
                                                                       "ENEMYTOGOALIE_FLAG",
                                                                       "ENEMYTOBALL_FLAG",
                                                                       "TEAMWITHBALLON_FLAG",
                                                                       "TEAMNEIGHBOURWITHBALL_FLAG",
                                                                       "TEAMONOFFENSEPOSITION"};

// Indexed by the enum's own value, not by bit as the flags are. The order must follow
// RegionWeightType, because both NameOf and the weight rows rely on it.
constexpr std::array<std::string_view, kRegionWeightTypeCount> kWeightNames = {"All",
                                                                               "CurrentRegion",
                                                                               "ActualRotation",
                                                                               "RotationToTargetRegion",
                                                                               "RotationToTeamWithBall",
                                                                               "GoalRegion",
                                                                               "NeighbouringRegion",
                                                                               "MovementBoundaryRegion",
                                                                               "BallBoundaryRegion",
                                                                               "TeamCurrentRegion",
                                                                               "TeamInFovCurrentRegion",
                                                                               "TeamInFovNeighbouringRegion",
                                                                               "TeamNeighbouringRegion",
                                                                               "TeamFovRegion",
                                                                               "EnemyCurrentRegion",
                                                                               "EnemyNeighbouringRegion",
                                                                               "EnemyFovRegion",
                                                                               "EnemyWithoutBallDirectionRegion",
                                                                               "EnemyOnTrajectory",
                                                                               "MovingBallTrajectory",
                                                                               "MovingBallRegion",
                                                                               "StationaryBallRegion",
                                                                               "EnemyGoalkeeperRegion",
                                                                               "TargetNeighbouringRegion",
                                                                               "EnemyToGoalieTrajectory",
                                                                               "EnemyToBallTrajectory"};

}  // namespace

// Built on the first call and kept for the rest of the run. Slot 0 stays zero from the value
// initialisation, slot 1 holds 1, slot 2 holds 2, slot 3 holds 4, and slot 20 holds 1 << 19 =
// 524288.
const std::array<RegionFlags, kRegionFlagCount>& RegionFlagValues() {
  static const std::array<RegionFlags, kRegionFlagCount> values = [] {
    std::array<RegionFlags, kRegionFlagCount> all{};
    for (int i = 1; i < kRegionFlagCount; ++i) all[i] = static_cast<RegionFlags>(1 << (i - 1));
    return all;
  }();
  return values;
}

// Matches exactly one bit. A combination such as 3 (bits 1 and 2) equals no single flag, so it
// gets the name "None", just as 0 does.
std::string_view NameOf(RegionFlags flag) {
  const int value = static_cast<int>(flag);
  for (int i = 1; i < kRegionFlagCount; ++i) {
    if (value == 1 << (i - 1)) return kFlagNames[i];
  }
  return kFlagNames[0];
}

// A value outside the table falls back to the first name, "All", so the lookup cannot run past the
// array.
std::string_view NameOf(RegionWeightType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kRegionWeightTypeCount ? kWeightNames[index] : kWeightNames[0];
}

void DebugLines::OnCreate() {
  SetInstance(this);
  _canvas = node->GetInParent<Canvas>();
  if (_canvas) _canvasRect = _canvas->rect;
}

void DebugLines::OnFirstFrame() {
  if (_canvasRect) _uiOffset = _canvasRect->Size() / 2;
}

// Viewport points are fractions of the screen, so they are multiplied by the canvas size to get
// canvas units. On a 1920 by 1080 canvas, from (0.25, 0.5) to (0.5, 0.5) gives dx = 480 and dy =
// 0: the line sits at (-480, 0), is 480 long and has angle 0. Without a line, a camera or a canvas
// nothing changes.
void DebugLines::FromTo(Vector3 from, Vector3 to) {
  const Camera* camera = uiCamera ? uiCamera.Get() : Camera::Main();
  if (lines.empty() || !lines.front() || !camera || !_canvasRect) return;
  const Vector2 size = _canvasRect->Size();
  const Vector2 p = camera->WorldToViewportPoint(from).XY(), q = camera->WorldToViewportPoint(to).XY();
  // Scaled before the length and the angle are taken. On a canvas that is not square, an angle
  // from the raw fractions would tilt the line wrongly.
  const float dx = (q.x - p.x) * size.x, dy = (q.y - p.y) * size.y;
  UiRect& line = *lines.front();
  line.node->SetActive(true);
  // Viewport coordinates start at a corner while the line is anchored at the canvas centre, hence
  // the half size taken off.
  line.SetAnchoredPosition(p * size - size / 2);
  line.SetSizeDelta({std::sqrt(dx * dx + dy * dy), kThickness});
  line.node->SetLocalEulerAngles({0, 0, Math::kRadToDeg * Math::Atan2(dy, dx)});
}

void TeamDebugInfo::OnCreate() { thisRect = node->Get<UiRect>(); }

void TeamDebugInfo::OnFirstFrame() {
  // The cast gives null when the team's AI is of another class, so teamAi may stay empty even
  // though a team is set.
  teamAi = team ? dynamic_cast<AI::v2::AiTestTeam*>(team->TeamAI().Get()) : nullptr;
  // Taken before the lists are filled, because the enlarged height below is computed from it.
  if (thisRect) startHeight = thisRect->Height();
  // Stacks the rows downwards at 0, -30, -60 and so on, then sizes the parent to fit: 11 rows make
  // it 330 high.
  const auto fill = [this](UiRect& parent, int count, std::vector<Ref<UiText>>& texts) {
    for (int i = 0; i < count; ++i) {
      const Ref<UiText> text = markedPlayerPrefab.Instantiate(parent.node);
      text->rect->SetAnchoredPosition({0, -kRowStep * static_cast<float>(i)});
      texts.push_back(text);
    }
    parent.SetHeight(kRowStep * static_cast<float>(count));
  };
  if (markedPlayerPrefab && markedEnemiesParent) {
    fill(*markedEnemiesParent, kMarkedEnemies, markedEnemyPlayers);
    // With showPlayers set, the panel grows by the 330 units of the enemy list. Otherwise the rows
    // still exist in markedEnemyPlayers but their parent is inactive, and the panel keeps its
    // height.
    if (showPlayers && thisRect) {
      thisRect->SetHeight(startHeight + kRowStep * kMarkedEnemies);
    } else if (!showPlayers) {
      markedEnemiesParent->node->SetActive(false);
    }
  }
  if (markedPlayersParent && markedPlayerPrefab) {
    markedPlayersParent->SetAnchoredY(kMarkedPlayersTop);
    fill(*markedPlayersParent, kMarkedPlayers, markedPlayers);
    // This list's canvas, when there is one, starts disabled even if showPlayers is set.
    if (markedPlayersCanvas) markedPlayersCanvas->SetEnabled(false);
    if (!showPlayers) markedPlayersParent->node->SetActive(false);
  }
  // Set on every path, so it tells that setup has run, not that rows were made.
  listSetup = true;
}

// Remembers the text's colour before a value recolours it; UpdateColor goes back to it for neutral
// values.
void RegionInfoDebugRow::OnCreate() {
  if (val) baseColor = val->color;
}

void RegionInfoDebugRow::SetLabel(std::string_view text, std::string_view value) {
  if (label) label->SetText(text);
  if (val) val->SetText(value);
}

// The argument's type picks the UpdateColor overload. Flag rows override only the bool one and
// weight rows only the int one, so an int given to a flag row keeps the base colour.
void RegionInfoDebugRow::SetValue(int value) {
  if (val) val->SetText(std::to_string(value));
  UpdateColor(value);
}

void RegionInfoDebugRow::SetValue(bool value) {
  if (val) val->SetText(value ? ValTrue : ValFalse);
  UpdateColor(value);
}

void RegionInfoDebugRow::UpdateColor(int /*value*/) {
  if (val) val->SetColor(baseColor);
}

void RegionInfoDebugRow::UpdateColor(bool /*value*/) {
  if (val) val->SetColor(baseColor);
}

void RegionFlagsInfoDebugRow::UpdateColor(bool value) {
  if (val) val->SetColor(value ? kTrueColor : kFalseColor);
}

// Zero is neutral and goes back to the base colour: 3 is shown green, -2 red and 0 as the text was
// first coloured.
void RegionWeightInfoDebugRow::UpdateColor(int value) {
  if (value == 0) return RegionInfoDebugRow::UpdateColor(value);
  if (val) val->SetColor(value > 0 ? kTrueColor : kFalseColor);
}

void RegionInfoDebug::OnCreate() { _canvas = node->GetInParent<Canvas>(); }

// Hiding only starts a countdown, and the canvas stays on until Update finishes it. Show(true)
// within that time cancels it, so a quick hide and show causes no flicker; a second Show(false)
// starts the countdown again from zero.
void RegionInfoDebug::Show(bool show) {
  if (!show) {
    _doFade = true;
    _fadeTime = 0;
    return;
  }
  if (_canvas && !_canvas->IsEnabled()) _canvas->SetEnabled(true);
  _doFade = false;
}

void RegionInfoDebug::SetHeader(std::string_view text) {
  if (header) header->SetText(text);
}

void RegionInfoDebug::Update() {
  if (!_doFade) return;
  // Unscaled time lets the panel close even while the game's time is slowed or stopped.
  _fadeTime += Time::UnscaledDelta();
  if (_fadeTime < FadeTimeout) return;
  _doFade = false;
  // The canvas goes off in one step once FadeTimeout has passed; its opacity is not changed on the
  // way.
  if (_canvas) _canvas->SetEnabled(false);
}

// Needs the prefab and the container to be set beforehand. The vector gets its full size first,
// filled with empty references, so that SetInfo can index it even when no row could be made.
template <class Row>
void RegionInfoDebug::MakeRows(const Prefab<Row>& prefab, std::span<const std::string_view> names,
                               std::vector<Ref<Row>>& rows) {
  rows.assign(names.size(), {});
  if (!prefab || !container) return;
  const float panelHeight = panel ? panel->Height() : 0;
  float rowHeight = 0;
  // Starts at 1 because the zero value has no row. The factor 1 - i puts row 1 at the top: with
  // rows 28 high, row 1 is at 0, row 2 at -28 and row 3 at -56.
  for (std::size_t i = 1; i < names.size(); ++i) {
    const Ref<Row> row = prefab.Instantiate(container->node);
    // The word template is required here because the type of row depends on Row, and the compiler
    // could not otherwise parse Get<UiRect> as a template call.
    rowHeight = row->node->template Get<UiRect>()->Height();
    row->SetLabel(names[i]);
    row->node->template Get<UiRect>()->SetAnchoredPosition({kRowIndent, rowHeight * (1 - static_cast<float>(i))});
    rows[i] = row;
  }
  // Adds to the height read before the loop. The 20 flag rows of 28 units add 560 to the panel's
  // starting height.
  if (panel) panel->SetHeight(panelHeight + rowHeight * static_cast<float>(names.size() - 1));
}

void RegionFlagsInfoDebug::OnCreate() {
  // The base call finds the canvas that Show and Update switch on and off; without it hiding would
  // have no visible effect.
  RegionInfoDebug::OnCreate();
  MakeRows(rowPrefab, kFlagNames, _rows);
}

// OnCreate must have run first, since it sizes _rows. A value of 5 holds bits 1 and 4, so rows 1
// and 3 read True and the others False.
void RegionFlagsInfoDebug::SetInfo(int flags) {
  for (int i = 1; i < kRegionFlagCount; ++i) {
    if (_rows[i]) _rows[i]->SetValue(Check(flags, RegionFlagValues()[i]));
  }
}

void RegionWeightInfoDebug::OnCreate() {
  RegionInfoDebug::OnCreate();
  MakeRows(rowPrefab, kWeightNames, _rows);
}

void RegionWeightInfoDebug::SetInfo(const Region& region) {
  // Taken by index, so the region's list must follow the same order as kWeightNames.
  const auto& byKind = region.WeightTypeInfo();
  for (int i = 1; i < kRegionWeightTypeCount; ++i) {
    if (_rows[i]) _rows[i]->SetValue(byKind[i]);
  }
}

}  // namespace Torvesk::Kestrova::Benches

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

// Canvas units.
constexpr float kCellPanelWidth = 460, kCellRow = 28, kCellHeader = 44, kTeamPanelWidth = 360;

/// Shows the cell under the ball as the first team sees it, and a line from his nearest man to the ball.
class BallCellInspector : public Component {
 public:
  // Runs the chain from ball to team AI to grid to cell, and stops if a link is missing or the
  // cell is invalid. The panels and the line then keep what they last showed.
  void Update() override {
    const BallController* ball = BallController::Instance().Get();
    Regions* view = team && team->TeamAI() ? team->TeamAI()->GetRegions() : nullptr;
    Region* cell = ball && view ? view->WorldPosToRegion(ball->Position()) : nullptr;
    if (!cell || !cell->IsValid()) return;
    // The casts give both list elements one type; a braced list of two different pointer types
    // could not be looped over.
    for (RegionInfoDebug* panel :
         {static_cast<RegionInfoDebug*>(flags.Get()), static_cast<RegionInfoDebug*>(weights.Get())}) {
      if (panel) panel->SetHeader(Format("{0} {1}", team->node->name, cell->ToString()));
    }
    // The flags are asked of this team's own grid, while the weights are read from the cell
    // itself.
    if (flags) flags->SetInfo(static_cast<int>(view->FlagsFor(*cell)));
    if (weights) weights->SetInfo(*cell);
    if (SoccerPlayer* nearest = team->GetClosestPlayer(ball->Position(), nullptr, false, {}); nearest && lines) {
      lines->FromTo(nearest->Position(), ball->Position());
    }
  }

  Ref<Team> team;
  Ref<RegionFlagsInfoDebug> flags;
  Ref<RegionWeightInfoDebug> weights;
  Ref<DebugLines> lines;
};

// Gives a builder function in place of a stored prefab. Label and value exist before the row is
// returned, because MakeRows sets the label straight away.
template <class Row>
Prefab<Row> CellRow() {
  return [](Node& parent) -> Ref<Row> {
    // The top-left pivot makes the offset set by MakeRows the place of the row's top edge.
    UiRect* box = Box(&parent, At::TopLeft(0, 0, kCellPanelWidth - 40, kCellRow).Pivot(Align::TopLeft), "row");
    auto* row = box->node->Add<Row>();
    row->label = Caption(box, At::Fill(0, 0, 90, 0), {}, {.size = 24, .align = Align::Left});
    // The longest names shrink rather than take a second line over the next row.
    row->label->SetWrap(false);
    row->val = Caption(box, At::Right(0, 0, 80, kCellRow), {}, {.size = 24, .align = Align::Right});
    return row;
  };
}

// Puts the panel component on a sub-canvas of its own, so that hiding one panel leaves the other
// in view. The row prefab is left for the caller to set.
template <class Panel>
Panel* CellPanel(Widget parent, const Place& place, std::string name) {
  const LayerParts layer = SubCanvas(parent, place, name);
  UiImage* back = Kit::Panel(layer, At::TopStrip(0, kCellHeader + 16).Pivot(Align::Top).Named("back"));
  auto* panel = layer->node->Add<Panel>();
  panel->panel = back->rect;
  panel->header = Label(back, At::TopStrip(8, kCellHeader, 12), {}, {.size = 26, .color = kLime, .align = Align::Left});
  // Rows hang down from this strip, which stays one row high; it is the background that MakeRows
  // enlarges.
  panel->container = Box(back, At::TopStrip(kCellHeader + 12, kCellRow, 20), "rows");
  return panel;
}

}  // namespace

// Teams must already be under the root, as they are looked up here once. Inactive ones count too,
// and the first one found is the team shown.
void AddAiOverlays(Node& root) {
  const LayerParts layer = Layer(root, "ai_overlays", 30);
  std::vector<Team*> teams = root.GetAllInChildren<Team>(Inactive::Include);

  auto* flags = CellPanel<RegionFlagsInfoDebug>(layer, At::TopRight(24, 130, kCellPanelWidth, 0), "region_flags");
  flags->rowPrefab = CellRow<RegionFlagsInfoDebugRow>();
  // Set 24 + 460 + 16 = 500 units from the right edge, which leaves a gap of 16 beside the flags
  // panel.
  auto* weights = CellPanel<RegionWeightInfoDebug>(
      layer, At::TopRight(24 + kCellPanelWidth + 16, 130, kCellPanelWidth, 0), "region_weights");
  weights->rowPrefab = CellRow<RegionWeightInfoDebugRow>();

  auto* lines = layer->node->AddChild<DebugLines>("debug_lines");
  // The left pivot makes the line turn about its starting end, as FromTo expects. It stays hidden
  // until the first call shows it.
  UiImage* line = Solid(layer, At::Center(0, 0, 0, DebugLines::kThickness).Pivot(Align::Left).Named("line"), kCyan);
  line->node->SetActive(false);
  lines->lines = {line->rect};

  // Without a team there is neither a team panel nor an inspector, and the cell panels keep their
  // initial "0" values.
  if (!teams.empty()) {
    UiImage* back = Kit::Panel(layer, At::TopLeft(24, 130, kTeamPanelWidth, 60).Named("team_info"));
    auto* info = back->node->Add<TeamDebugInfo>();
    info->team = teams.front();
    info->showPlayers = false;
    Label(back, At::Fill(16, 0, 16, 0), Raw(teams.front()->node->name), {.size = 26, .align = Align::Left});
    info->markedEnemiesParent = Box(back, At::TopStrip(60, 0), "marked_enemies");
    info->markedPlayersParent = Box(back, At::TopStrip(60, 0), "marked_players");
    info->markedPlayerPrefab = [](Node& parent) -> Ref<UiText> {
      return Caption(&parent, At::TopStrip(0, TeamDebugInfo::kRowStep, 16), {}, {.size = 26, .align = Align::Left});
    };

    auto* inspector = layer->node->Add<BallCellInspector>();
    inspector->team = teams.front();
    inspector->flags = flags;
    inspector->weights = weights;
    inspector->lines = lines;
  }
}

}  // namespace Torvesk::Kestrova::Benches
