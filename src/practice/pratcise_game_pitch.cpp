/*
 * Ties the pitch to the running level: who is controlled and marked, where a set piece aims, and
 * which events reach the level object in `data`. A change of ball owner enters through
 * OnBallOwnerChanged, which places the opponent's marker and, for an owner on the player's side,
 * goes on to SwitchControlledPlayer. That method and its early return rest on _controlledPlayer.
 * Several forwards tolerate a missing `data`, but NextStage, CelebrationFinished and CryFinished
 * need it to be set.
 */
#include <algorithm>
#include <array>

#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/player_settings.h"
#include "match/penalty_arrow.h"
#include "match/stadium/crowd.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/indicators/tackle_indicators.h"
#include "players/team.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

/// The views from the stand, in which players are small enough to need a marker.
constexpr std::array kMarkedViews{Core::CameraModeDefault, Core::CameraModeDefaultNoTilt,
                                  Core::CameraModeDefaultNoTiltWithOffset, Core::CameraModeDefaultNoTiltNoFocus,
                                  Core::CameraModeDefaultFOV};

// For a goalkeeper or a force-hidden marker the old anchor stays in place, so a caller that wants
// no marker has to pass null to SetAnchor itself.
void MarkFieldPlayer(PlayerSelector& marker, const BallOwner& player) {
  if (!marker.ForceHidden() && !player.IsGoalkeeper()) marker.SetAnchor(player.Controller()->selectorTransform);
}

}  // namespace

// Who is controlled

void PratciseGame::OnBallOwnerChanged(BallOwner* owner) {
  const bool isOurs = owner && owner->ParentTeam()->IsPlayerControlled();
  if (!owner || isOurs || owner->IsGoalkeeper()) {
    enemyPlayerSelector->SetAnchor(nullptr);
  } else {
    MarkFieldPlayer(*enemyPlayerSelector, *owner);
  }
  if (!owner) return;

  // The switch comes before the level is told, so the level sees an owner who is already the
  // controlled player.
  if (isOurs) SwitchControlledPlayer(owner, true);
  if (data) data->UpdateOnOwnerChanged(*owner->node);
  // SwitchControlledPlayer returns early for a player who already has control, and is not called
  // for an opponent, so the names are refreshed here as well.
  playerNameDisplayDC->UpdateActive();
}

// Stores the pointer alone; flags, indicators and input stay as they are. A later
// SwitchControlledPlayer to the same player does nothing unless forced.
void PratciseGame::SetControlledPlayer(BallOwner* player) { _controlledPlayer = player; }

void PratciseGame::SwitchControlledPlayer(BallOwner* o, bool ignoreTimer, bool force) {
  if (!o->ParentTeam()->IsPlayerControlled()) return playerSelector->SetAnchor(nullptr);
  if (o == _controlledPlayer && !force) return;

  // Release before takeover: with `force` both can be the same player, and the reverse order would
  // leave him without control.
  if (_controlledPlayer) {
    _controlledPlayer->SetIsPlayerControlled(false);
    _controlledPlayer->Controller()->Indicators()->Hide();
  }
  o->SetIsPlayerControlled(true);
  o->Controller()->Indicators()->SetIsTackler(true);
  MarkFieldPlayer(*playerSelector, *o);
  _sipky->node->SetActive(_showPlayerArrow);
  _sipky->ToggleSipkaEnabled(true);
  gameControls->SetCurrentController(o->Controller(), ignoreTimer);
  _controlledPlayer = o;
  playerNameDisplayDC->UpdateActive();
}

void PratciseGame::OnCameraChanged(int mode) {
  const bool marked = std::ranges::count(kMarkedViews, mode) > 0;
  // Skipping force-hidden markers keeps a camera change from bringing them back.
  for (PlayerSelector* marker : {playerSelector.Get(), enemyPlayerSelector.Get()}) {
    if (!marker->ForceHidden()) marker->Show(marked);
  }
}

Team* PratciseGame::OtherTeam(const Team* team) const {
  if (!data || !data->teamA || !data->teamB) return nullptr;
  if (team == data->teamA) return data->teamB;
  return team == data->teamB ? data->teamA.Get() : nullptr;
}

// The aim of a set piece

Vector2 PratciseGame::ShootingAngle() const {
  // The horizontal aim is kept relative to the arrow's node, so an offset of 10 on a node turned
  // by 90 gives 100.
  return {_shootingArrowX + shootingArrow->node->EulerAngles().y, _shootingArrowY};
}

void PratciseGame::SetShootingArrow(float x, float y) {
  // The clamped value is what gets stored, so pushing against the limit builds up no excess that
  // would have to be undone first.
  _shootingArrowX = shootingArrow->ClampX(x);
  _shootingArrowY = shootingArrow->ClampY(y);
  shootingArrow->SetValues(_shootingArrowX, _shootingArrowY);
}

void PratciseGame::UpdateShootingArrow(float x, float y) {
  const float step = Core::ShootingArrowMovementSpeed * Time::Delta();
  SetShootingArrow(_shootingArrowX + step * x, _shootingArrowY + step * y);
}

void PratciseGame::ShootingArrowShow() {
  if (!PlayerSettings::Swipe()) shootingArrow->Show();
}

// What is handed on to the level

bool PratciseGame::CanAcceptBall() const {
  return !_pratciseIsOver && !_isSuccessOrFail && (!data || data->CanAcceptBall());
}

void PratciseGame::NextStage() { data->Next(); }

bool PratciseGame::HasLocalRefDistance(Vector3 ballPos, float& refDistance) const {
  // Set first, so that the caller gets the sentinel even without a level.
  refDistance = PratciseData::kNoRefDistance;
  return data && data->HasLocalRefDistance(ballPos, refDistance);
}

void PratciseGame::UpdateBallFlags(bool goal, bool behindGoal, bool aut) {
  // A line crossed in the frame of a restart was crossed in the attempt before.
  if (data && Time::FrameCount() != _restartFrame) data->CheckFlags(goal, behindGoal, aut);
}

void PratciseGame::CelebrationFinished(SoccerPlayer* p, int index) { data->CelebrationFinished(p, index); }

void PratciseGame::CryFinished(SoccerPlayer* p, int index) { data->CryFinished(p, index); }

// The crowd

void PratciseGame::AssignCrowd(BaseCrowd* crowd) {
  _c = crowd;
  crowd->SetEnabled(true);
}

void PratciseGame::SetupCrowd() {
  if (_c) _c->Show();
}

void PratciseGame::StopSounds() {
  if (_c) _c->ToggleSounds(false);
}

}  // namespace Torvesk::Kestrova
