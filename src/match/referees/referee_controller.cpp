/*
 * Creates one main official and two assistants, and forwards orders to all of them. For a corner
 * or a throw-in it asks the assistant of that quarter and falls back on the main official where
 * none patrols; the other signals are the main official's. `Setup` must run before any signal,
 * because `Main` dereferences its lookup unchecked.
 */
#include "match/referees/referee_controller.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kGoalLineX = 100;

}  // namespace

void RefereeController::Setup(Game& game, bool playingOnOppositeSide) {
  // The first entry is the main official, whose side the lookup ignores; the other two give each
  // half its assistant.
  for (const FieldSide side : {FieldSide::Left, FieldSide::Left, FieldSide::Right}) {
    Node& model = *refereeTemplate(*node, static_cast<int>(_referees.size()))->node;
    // The empty list marks the first pass, so the main official gets number 0 and the assistants 1
    // and 2.
    Referee* referee =
        _referees.empty() ? static_cast<Referee*>(model.Add<RefereeMain>()) : model.Add<RefereeAssistant>();
    referee->Setup(game, side, playingOnOppositeSide);
    referee->SetupAccessories(refereeFlagTemplate);
    _referees.push_back(referee);
  }
}

Referee* RefereeController::GetRefereeByType(RefereeType type, FieldSide fieldSide) const {
  for (Referee* referee : _referees) {
    if (referee->Type() == type && (type == RefereeType::Main || referee->GetFieldSide() == fieldSide)) return referee;
  }
  return nullptr;
}

Referee* RefereeController::AssistantAt(FieldSide half, bool topLine) const {
  // The left assistant has the top line and the right one the bottom line, matching their lanes.
  // The right half's top line, for example, gives null.
  return (half == FieldSide::Left) == topLine ? GetRefereeByType(RefereeType::Assistant, half) : nullptr;
}

void RefereeController::SetGlobalLocomotionSpeed(float mod) {
  for (Referee* referee : _referees) referee->SetGlobalLocomotionSpeedMod(mod);
}

void RefereeController::Vybeh(float delay) {
  // A later call replaces a walk that is still waiting for its delay.
  StopAllRoutines();
  RunAfter(delay, [this] {
    for (Referee* referee : _referees) referee->Vybeh();
  });
}

void RefereeController::DoSatne(bool opposite) {
  for (Referee* referee : _referees) referee->DoSatne(opposite);
}

void RefereeController::ForceUpdatePositions(GameState state) {
  // A delayed walk would otherwise send them off again after they have been placed.
  StopAllRoutines();
  for (Referee* referee : _referees) referee->ForceUpdatePosition(state);
}

void RefereeController::SignalWhistle(bool isLong) {
  Main().PlaySignalAnimation(RefereeSignalType::Whistle, {}, isLong);
}
void RefereeController::SignalGoal() { Main().PlaySignalAnimation(RefereeSignalType::Offside, Vector3::kZero); }

void RefereeController::SignalGoalKick(FieldSide side) {
  Main().PlaySignalAnimation(RefereeSignalType::Offside,
                             Vector3{side == FieldSide::Left ? -kGoalLineX : kGoalLineX, 0, 0});
}

void RefereeController::SignalCorner(FieldSide side, StadiumCornerSide corner, Vector3 spot) {
  if (Referee* assistant = AssistantAt(side, corner == StadiumCornerSide::Top)) {
    // He looks straight across the pitch from where he stands.
    assistant->PlaySignalAnimation(RefereeSignalType::ThrowInR, assistant->Position().WithZ(0));
  } else {
    Main().PlaySignalAnimation(RefereeSignalType::Offside, spot);
  }
}

// Whoever signals points the way that the takers attack.
void RefereeController::SignalThrowIn(Vector3 spot, FieldSide takersHalf) {
  Referee* assistant = AssistantAt(spot.x >= 0 ? FieldSide::Right : FieldSide::Left, spot.z > 0);
  Referee& official = assistant ? *assistant : Main();
  // An assistant has the line at his back and looks infield, while the main official looks towards
  // the line.
  const Vector3 facing = official.Position().WithZ(assistant ? 0 : spot.z);
  const bool facesTop = assistant ? spot.z <= 0 : spot.z > 0;
  // Takers from the left half attack towards +x, which is on the right of someone facing the top.
  // At x -30 on the top line the left assistant faces away from the top, so for them he signals
  // `ThrowInL`.
  const bool toHisRight = facesTop == (takersHalf == FieldSide::Left);
  official.PlaySignalAnimation(toHisRight ? RefereeSignalType::ThrowInR : RefereeSignalType::ThrowInL, facing);
}

}  // namespace Torvesk::Kestrova
