/*
 * Decides whom the name labels belong to and hangs them below those players on the canvas. Events
 * for a camera change, a player switch or a new ball owner lead to UpdateActive, which picks the
 * players; LateUpdate then only moves the labels of those picked. The match display glides its two
 * labels and looks names up by player ID, while the level display sets its single label straight
 * into place.
 */
#include "players/indicators/player_name_display.h"

#include "ball/ball_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "players/catalogues/player_definition.h"
#include "players/team.h"
#include "practice/pratcise_game.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr std::string_view NoName = "Nemam Meno";

/// The ball's holder, if he plays for the user's team, or if he does not.
BallOwner* HolderOf(bool usersTeam) {
  BallOwner* owner = BallController::Instance()->Owner();
  // A loose ball, or an owner without a team, gives null for either side.
  return owner && owner->parentTeam && owner->parentTeam->isPlayerControlled == usersTeam ? owner : nullptr;
}

}  // namespace

void NameLabels::OnEnable() {
  // The call is virtual, so this one subscription serves both kinds of display.
  CameraFollowTarget::CameraChanged().Subscribe(this, [this] { UpdateActive(); });
}

void NameLabels::OnDisable() { CameraFollowTarget::CameraChanged().Unsubscribe(this); }

bool NameLabels::CameraIsValid() {
  const auto* follower = Camera::Main() ? Camera::Main()->node->Get<CameraFollowTarget>() : nullptr;
  return follower && follower->CurrentMode().type == CameraFollowType::Moving;
}

// Needs a main camera, which CameraIsValid confirms before UpdateActive picks anyone. A player in
// the middle of the view gets (0, -60) with the default offsets.
Vector3 NameLabels::PlaceBelow(const BallOwner& player, bool asGoalie) const {
  const Vector2 fromCentre = Camera::Main()->WorldToViewportPoint(player.Position()).XY() - Vector2(0.5f, 0.5f);
  return Vector3(fromCentre * node->Get<UiRect>()->Size() - Vector2(0, asGoalie ? gkPositionOffset : positionOffset));
}

void PlayerNameDisplay::OnEnable() {
  NameLabels::OnEnable();
  Game::PlayerSwitched().Subscribe(this, &PlayerNameDisplay::UpdateActive);
  if (BallController* ball = BallController::Instance())
    ball->OwnerChanged.Subscribe(this, &PlayerNameDisplay::UpdateActive);
}

void PlayerNameDisplay::OnDisable() {
  NameLabels::OnDisable();
  Game::PlayerSwitched().Unsubscribe(this);
  if (BallController* ball = BallController::Instance()) ball->OwnerChanged.Unsubscribe(this);
}

void PlayerNameDisplay::SetNamesEnabled(bool enabled) {
  _namesEnabled = enabled;
  node->Get<Canvas>()->SetEnabled(enabled);
}

void PlayerNameDisplay::RegisterPlayer(const TeamPlayerDefinition& entry) {
  // The first name registered for an ID stays; registering that ID again changes nothing.
  _namesCache.try_emplace(entry.PlayerId(), TeamCustomizationProgress::Instance()->Shown(entry).lastName);
}

void PlayerNameDisplay::UpdateActive() {
  const bool shown = CameraIsValid();
  // A teammate on the ball is labelled ahead of the controlled player, who is the fallback while
  // the user's team does not hold it.
  BallOwner* own = HolderOf(true) ? HolderOf(true) : Game::Instance()->ControlledPlayer();
  Track(*playerName, _trackedPlayer, shown ? own : nullptr);
  Track(*enemyPlayerName, _trackedEnemy, shown ? HolderOf(false) : nullptr);
}

void PlayerNameDisplay::Track(UiText& label, Tracking& tracking, BallOwner* player) {
  tracking.player = player;
  label.SetEnabled(player != nullptr);
  if (!player) return;
  const auto known = _namesCache.find(player->ID());
  label.SetText(known == _namesCache.end() ? NoName : known->second);
  // Placed at once, so that the label does not slide across the screen from the player it named
  // before.
  label.node->SetLocalPosition(PlaceFor(*player));
}

Vector3 PlayerNameDisplay::PlaceFor(const BallOwner& player) const {
  // Only goalkeepers of the first generation take the goalkeeper offset; later ones hang at the
  // ordinary one.
  return PlaceBelow(player, player.IsGoalkeeper() && player.generation == PlayerGeneration::First);
}

void PlayerNameDisplay::LateUpdate() {
  Glide(*playerName->node, _trackedPlayer);
  Glide(*enemyPlayerName->node, _trackedEnemy);
}

void PlayerNameDisplay::Glide(Node& label, Tracking& tracking) const {
  if (!tracking.player) return;
  // SmoothDamp carries its velocity from frame to frame, so each label needs the one in its own
  // Tracking.
  label.SetLocalPosition(SmoothDamp(label.LocalPosition(), PlaceFor(*tracking.player), tracking.smoothVelocity,
                                    smoothTime, Time::Delta()));
}

void PlayerNameDisplayDC::SetPlayerName(const std::string& name) {
  playerName->SetText(name);
  // The label is not shown yet: that waits for the next UpdateActive, which does nothing until a
  // name has been set.
  _isActive = true;
}

void PlayerNameDisplayDC::UpdateActive() {
  if (!_isActive) return;
  BallOwner* own = HolderOf(true) ? HolderOf(true) : PratciseGame::Instance()->ControlledPlayer().Get();
  _trackedPlayer = CameraIsValid() ? own : nullptr;
  playerName->SetEnabled(_trackedPlayer);
}

void PlayerNameDisplayDC::LateUpdate() {
  if (_trackedPlayer) playerName->node->SetLocalPosition(PlaceBelow(*_trackedPlayer, _trackedPlayer->IsGoalkeeper()));
}

}  // namespace Torvesk::Kestrova
