/*
 * Builds a panel that shows a player's animator quantities and refreshes them every frame while a
 * controller is inspected. AddAnimatorPanel supplies the templates and rows, and the first frame
 * turns them into lines of text. A player switch records the new controller, but the panel moves
 * to it on Z, on the Inspect button, or by itself when nothing is inspected. Apart from this,
 * SecondGenerationMatch changes the global player generation and puts it back when it is
 * destroyed.
 */
#include "tools/benches/animator_panel.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "match/game.h"
#include "players/ball_owner.h"
#include "scenes/kit/kit.h"
#include "scenes/players/player_prefabs.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr std::string_view kInspectKey = "Z";
// Canvas units.
constexpr float kPanelWidth = 400, kHeaderLine = 40, kRowLine = 32;

/// A row's text before the controller first writes it.
std::string_view StartText(DebugAnimatorParamType type) {
  // An empty result tells the first frame to leave the value's own text alone.
  switch (type) {
    case DebugAnimatorParamType::Bool: return "no";
    case DebugAnimatorParamType::Float: return "0.00";
    case DebugAnimatorParamType::None: break;
  }
  return {};
}

}  // namespace

std::string_view NameOf(DebugAnimatorParam param) {
  switch (param) {
    case DebugAnimatorParam::None: return "None";
    case DebugAnimatorParam::Direction: return "Direction";
    case DebugAnimatorParam::Speed: return "Speed";
    case DebugAnimatorParam::Angle: return "Angle";
    case DebugAnimatorParam::Passing: return "Passing";
    case DebugAnimatorParam::Shooting: return "Shooting";
    case DebugAnimatorParam::Trick: return "Trick";
    case DebugAnimatorParam::IdlePivot: return "IdlePivot";
    case DebugAnimatorParam::LocomotionPivot: return "LocomotionPivot";
    case DebugAnimatorParam::TurnDot: return "TurnDot";
    case DebugAnimatorParam::XDot: return "XDot";
    case DebugAnimatorParam::ZDot: return "ZDot";
    case DebugAnimatorParam::Tackling: return "Tackling";
    case DebugAnimatorParam::Vybeh: return "Vybeh";
  }
  // Reached for a number outside the enumerators.
  return "None";
}

void DebugAnimator::OnEnable() { Game::PlayerSwitched().Subscribe(this, &DebugAnimator::PlayerSwitched); }

void DebugAnimator::OnDisable() { Game::PlayerSwitched().Unsubscribe(this, &DebugAnimator::PlayerSwitched); }

void DebugAnimator::OnFirstFrame() {
  if (!valuesParent) return;
  // y runs downwards, so it is negative. With padding 5, a header 40 tall and rows of 32, the
  // header stands at -5, the first row at -50 and the second at -87; 14 rows end at -568, which
  // makes the panel 568 high.
  float y = -padding;
  const auto place = [&](const Prefab<UiText>& prefab) {
    const Ref<UiText> line = prefab.Instantiate(valuesParent->node);
    line->rect->SetAnchoredPosition({0, y});
    return line;
  };
  if (debugUiHeaderPrefab) {
    header = place(debugUiHeaderPrefab);
    header->SetText(kNone);
    y -= padding + header->rect->Height();
  }
  for (DebugAnimatorValue& row : values) {
    // Label and value stand at one height, since y moves on after both. Both templates must be set
    // if there are rows.
    const Ref<UiText> label = place(debugUiLabelPrefab);
    label->SetText(NameOf(row.param));
    const Ref<UiText> value = place(debugUiValuePrefab);
    if (const std::string_view start = StartText(row.type); !start.empty()) value->SetText(start);
    row.value = value;
    y -= padding + label->rect->Height();
  }
  valuesParent->SetHeight(std::abs(y));
}

void DebugAnimator::Update() {
  // Z does nothing until something is inspected; the first controller comes from a player switch
  // or the button.
  if (!inspectedController) return;
  if (Input::KeyDown(kInspectKey)) UpdateController();
  // The key may have ended the inspection.
  if (!inspectedController) return;
  for (const DebugAnimatorValue& row : values) {
    if (!row.value) continue;
    // The controller gets the shown text to change in place, so a row it leaves alone keeps its
    // text.
    std::string text = row.value->Text();
    inspectedController->UpdateDebugParam(row.param, row.type, text);
    row.value->SetText(text);
  }
}

void DebugAnimator::UpdateController() {
  inspectedController = _currentC;
  UpdateControllerName();
}

void DebugAnimator::PlayerSwitched(BallOwner* owner) {
  // Null without an owner or for a controller of another type. A panel already inspecting stays
  // with its player; pressing Z while this is null ends the inspection.
  _currentC = owner ? dynamic_cast<NewPlayerController*>(owner->Controller().Get()) : nullptr;
  if (!inspectedController) UpdateController();
}

void DebugAnimator::UpdateControllerName() {
  // Without a header template there is no line to write into.
  if (header) header->SetText(inspectedController ? std::string_view(inspectedController->node->name) : kNone);
}

void SecondGenerationMatch::Hold(Node& root) {
  // The component keeps the old generation and gives it back when it is destroyed with the root.
  root.Add<SecondGenerationMatch>()->_before = std::exchange(Prefabs::MatchGeneration(), PlayerGeneration::Second);
}

void SecondGenerationMatch::OnDestroy() { Prefabs::MatchGeneration() = _before; }

Ref<DebugAnimator> AddAnimatorPanel(Node& root) {
  using namespace Kit;
  const LayerParts layer = Layer(root, "animator_panel", 35);
  // The height of 0 is just a start: the first frame sets it from the rows.
  UiImage* panel = Panel(layer, At::TopLeft(24, 120, kPanelWidth, 0).Named("animator_values"));
  auto* animator = panel->node->Add<DebugAnimator>();
  animator->valuesParent = panel->rect;
  // In the row of the developer's buttons between the stick and the match's buttons.
  SecondaryButton(layer, At::Bottom(270, 24, 240, 80).Named("inspect_controlled"), Raw("Inspect"))
      .OnClick(animator, &DebugAnimator::UpdateController);
  animator->debugUiHeaderPrefab = [](Node& parent) -> Ref<UiText> {
    return Label(&parent, At::TopStrip(0, kHeaderLine, 16), {}, {.size = 30, .color = kLime, .align = Align::Left});
  };
  animator->debugUiLabelPrefab = [](Node& parent) -> Ref<UiText> {
    return Caption(&parent, At::TopStrip(0, kRowLine, 16), {}, {.size = 26, .align = Align::Left});
  };
  // The same strip as the label's but aligned right, so both share one line.
  animator->debugUiValuePrefab = [](Node& parent) -> Ref<UiText> {
    return Caption(&parent, At::TopStrip(0, kRowLine, 16), {}, {.size = 26, .align = Align::Right});
  };
  const auto row = [](DebugAnimatorParam param, DebugAnimatorParamType type) {
    return DebugAnimatorValue(param, type);
  };
  using enum DebugAnimatorParam;
  // A bare None means the parameter here, so the type's None is written out below.
  constexpr DebugAnimatorParamType F = DebugAnimatorParamType::Float, B = DebugAnimatorParamType::Bool;
  animator->values = {row(Direction, F), row(Speed, F),
                      row(Angle, F),     row(Passing, B),
                      row(Shooting, B),  row(Trick, B),
                      row(IdlePivot, B), row(LocomotionPivot, B),
                      row(TurnDot, F),   row(XDot, F),
                      row(ZDot, F),      row(Tackling, B),
                      row(Vybeh, B),     row(None, DebugAnimatorParamType::None)};
  return animator;
}

}  // namespace Torvesk::Kestrova::Benches
