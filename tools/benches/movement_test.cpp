/*
 * Runs a movement bench in which one team is spawned and a selected player runs to wherever the
 * pitch is pressed, with helpers that draw directions, pass ranges and weighted boxes. Start is a
 * routine spread over several frames, and Update does nothing until it has finished. After that a
 * press becomes a ray, the ray a point on the field, and RunTo sends the selected player there.
 * Ball events bring a stray ball back to him. The helpers stand apart and act only on the nodes or
 * controller given to them.
 */
#include "tools/benches/movement_test.h"

#include <algorithm>
#include <numeric>

#include "ai/team_formation.h"
#include "ai/v2/ai_test_team.h"
#include "ball/ball_controller.h"
#include "ball/ball_movement.h"
#include "ball/branka.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "core/constants/pitch.h"
#include "core/database.h"
#include "core/util/utils.h"
#include "engine/data/format.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/cameras/camera_follow_target.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/controllers/player_controller.h"
#include "players/indicators/debug_number.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "tools/benches/debug_line.h"

namespace Torvesk::Kestrova::Benches {

// Null when the index fits no spawned player, as when the list is still empty, so callers must
// check.
SoccerPlayer* NoveAnimacky::Selected() const {
  return selectedPlayerIndex >= 0 && selectedPlayerIndex < std::ssize(players) ? players[selectedPlayerIndex].Get()
                                                                               : nullptr;
}

Routine NoveAnimacky::Start() {
  if (ball) {
    _ballProp = ball->Movement()->DefaultPhysicsProperties();
    tsd = ball->TrajectoryData();
    if (tsd) tsd->SetIsDebug(true);
    _basePosition = ball->Position().WithY(Core::BallZeroY);
  }
  const TeamDefinition* definition = Database::Teams().GetTeamById(kTeamId);
  teamA->Setup(kTeamId, TeamSide::Home, FieldSide::Left);
  teamA->teamDefinition = definition;
  // Any other kind of AI gives null here, and the setup steps meant for this one are skipped.
  auto* ai = dynamic_cast<AI::v2::AiTestTeam*>(teamA->TeamAI().Get());
  if (ai) ai->SetupRegions(regionFactory.Get());
  if (inputManager) {
    inputManager->SetupControls({.pass = false,
                                 .shoot = true,
                                 .special = true,
                                 .jumpLeft = false,
                                 .jumpRight = false,
                                 .move = true,
                                 .swipeSlide = true,
                                 .forceSwipeSlide = false,
                                 .forceSwipeFocus = false,
                                 .trick = true,
                                 .slide = false,
                                 .forceButtons = true});
  }
  co_await NextFrame();

  selectedPlayerIndex = std::min(selectedPlayerIndex, numPlayersToSpawn - 1);
  const Roster roster = Database::Players().GetPlayersByTeamId(kTeamId);
  Stadium* stadium = Stadium::Instance().Get();
  const float startYaw = stadium ? stadium->StartRotation(FieldSide::Left) : 90;
  Branka* goal = stadium ? stadium->Branka(FieldSide::Left).Get() : nullptr;

  // From the roster's end, so that a short spawn leaves the keeper, who leads it, out.
  players.clear();
  // With a roster of 11 and a spawn count of 3, k runs 10, 9, 8, so players[0] is the roster's
  // last entry. List positions are therefore not roster positions: selectedPlayerIndex counts in
  // spawn order, while SetupData and the formation take k. The keeper appears only when the count
  // covers the whole roster.
  for (int k = static_cast<int>(roster.size()) - 1; k >= 0 && std::ssize(players) < numPlayersToSpawn; --k) {
    const Prefab<SoccerPlayer>& prefab = k == 0 ? gkPlayerPrefab : playerPrefab;
    SoccerPlayer& player = *prefab.Instantiate(node);
    player.SetupData(teamA.Get(), k, roster[k]);
    player.SetupFormation(teamFormation ? teamFormation->Position(k) : nullptr, true);
    player.SetAngle(startYaw);
    if (builderSettings) player.SetupKitElements(*builderSettings, false, false, false, 0);
    // The keeper leaves his formation place for the goal's spot, at his controller's own height.
    // The base position and rotation are updated after the move, once he stands and faces as he
    // should.
    if (k == 0 && goal) {
      player.SetPosition(goal->BrankarSpot().WithY(player.Controller()->DefaultY()));
      player.SetAngle(goal->BrankarAngle());
      player.Controller()->UpdateBasePosition(true);
      player.Controller()->UpdateBaseRotation(true);
      goal->SetBrankar(&player);
    }
    players.emplace_back(player);
    // Spawns one player per frame, so the list is only partly filled while the routine waits.
    co_await NextFrame();
  }

  // A roster shorter than the spawn count hands the team only the players that exist, and the selection stays
  // among them.
  selectedPlayerIndex = std::clamp(selectedPlayerIndex, 0, std::max(0, static_cast<int>(players.size()) - 1));
  // The goal and the players are handed to the team before the AI sets itself up and play starts.
  teamA->branka = goal;
  teamA->SetPlayers(players);
  if (ai) {
    ai->OnPlayerSetup();
    ai->SetupPlayers();
  }
  teamA->StartPlaying();
  SoccerPlayer* selected = Selected();
  if (selected) {
    // Null for any other controller type. The direction display accepts that and stands still, and
    // the debug numbers are skipped.
    auto* controller = dynamic_cast<Player::v3::PlayerController*>(selected->Controller().Get());
    if (debugDir) debugDir->SetTarget(controller);
    if (inputManager) inputManager->SetCurrentController(selected->Controller().Get(), true);
    selected->SetIsPlayerControlled(true);
    pc = controller;
    if (pc && debugNumber) pc->SetDebugNumber(debugNumber.Get(), 0);
    if (pc && debugNumber2) pc->SetDebugNumber(debugNumber2.Get(), 1);
    if (cam) {
      cam->SwitchCameraMode(Core::CameraModeDefault);
      if (!selected->HasBall()) cam->SetTarget(selected->node);
    }
  }
  // Set even when no player could be selected; the AI then still ticks, and presses are dropped in
  // RunTo.
  _startFinished = true;
}

void NoveAnimacky::Update() {
  if (!_startFinished) return;
  if (const Ref<TeamAIBase>& ai = teamA->TeamAI()) ai->Tick(Time::Delta());
  // Any press counts, as a mouse click in an editor would: the controls' canvas lies over the whole pitch. The right
  // button runs as for a through pass.
  const bool left = Input::PointerDown(), right = Input::MouseButtonDown(MouseButton::Right);
  if (!left && !right) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // When both buttons go down in one frame, the left one gives the position, yet the run still
  // counts as a through pass because RunTo is passed the right button's state.
  const Vector2 at = left ? Input::PointerPosition() : Input::MousePosition();
  if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(at), Math::kInfinity, fieldMask))
    RunTo(hit->point, right);
}

void NoveAnimacky::RunTo(Vector3 target, bool throughPass) {
  SoccerPlayer* selected = Selected();
  if (!selected) return;
  _moveTarget = target;
  bool canSprint = false;
  // Called for canSprint, which the two calls below pass on, so it has to come first.
  selected->Controller()->TimeToReach(target, throughPass, false, canSprint);
  selected->SetIsPasee(target, canSprint, true);
  selected->Controller()->MovePlayerTo(target, canSprint, false, [] {});
  // Lifted slightly off the ground so that the marker does not coincide with the pitch surface.
  if (targetMarker) targetMarker->SetPosition({target.x, 0.01f, target.z});
}

void NoveAnimacky::OnEnable() {
  BallMovement::BallStopped().Subscribe(this, &NoveAnimacky::BallStopped);
  if (ball) ball->OwnerChanged.Subscribe(this, &NoveAnimacky::OnBallOwnerChanged);
}

// Undoes both subscriptions of OnEnable, so a disabled bench no longer reacts to the ball.
void NoveAnimacky::OnDisable() {
  BallMovement::BallStopped().Unsubscribe(this);
  if (ball) ball->OwnerChanged.Unsubscribe(this);
}

void NoveAnimacky::BallStopped() {
  if (!ball || ball->HasOwner()) return;
  const Vector3 at = ball->Position();
  // A ball lying inside the box is left alone; one exactly on the edge counts as outside.
  if (at.x > -kBoxX && at.x < kBoxX && at.z > -kBoxZ && at.z < kBoxZ) return;
  const SoccerPlayer* selected = Selected();
  if (!selected) return;
  const Vector3 p = selected->Position();
  // Puts the ball on the line from the player to the pitch's origin. For a player at (30, 0, 40)
  // the direction is (0.6, 0, 0.8), so the ball lands 0.6 and 0.8 times kBackTowardsMiddle closer
  // along x and z.
  ball->SetPosition(p - p.Normalized() * kBackTowardsMiddle, true);
}

void NoveAnimacky::SetIsPaused(bool paused) {
  // A second pause must not get through: it would save the scale of 0 as the one to restore, and
  // resuming would leave time standing.
  if (paused == _isPaused) return;
  _isPaused = paused;
  if (paused) {
    _currentTimeScale = Time::Scale();
    Time::SetScale(0);
  } else {
    Time::SetScale(_currentTimeScale);
  }
}

void NoveAnimacky::UpdateAvgHistory(float lastSpeed) {
  // Drops the oldest speed before adding the new one, so the history never grows past kHistory.
  // The mean divides by the number actually held, which is at least 1 after the push; until the
  // window is full it covers fewer values.
  if (std::ssize(_avgHistory) == kHistory) _avgHistory.pop_front();
  _avgHistory.push_back(lastSpeed);
  _avgDist = std::accumulate(_avgHistory.begin(), _avgHistory.end(), 0.0f) / static_cast<float>(_avgHistory.size());
}

void NoveAnimacky::UpdateDebugValue(float value) {
  if (debugNumber) debugNumber->UpdateValue(Format("{0:0.000}", value));
}

void DebugDirection::OnCreate() {
  _transform = *node;
  // Remembers the height set in the scene; Update follows the player in x and z only and keeps the
  // arrows at this level.
  _y = node->Position().y;
}

void DebugDirection::Update() {
  // Space would pause play in an editor; the developer program has none.
  if (!player) return;
  const Vector3 at = player->node->Position();
  _transform->SetPosition({at.x, _y, at.z});
  const auto turn = [](const Ref<Node>& sprite, Vector3 way) {
    // A direction without horizontal length cannot be faced, so the sprite keeps its last heading,
    // for instance while the player wants to go nowhere.
    if (sprite && way.Flat().LengthSquared() > 0) sprite->SetForward(way);
  };
  turn(dirSprite, player->node->Forward());
  turn(desiredDirSprite, player->DesiredDir());
  turn(timedDirSprite, player->TimedDir());
}

void DebugDirection::SetTarget(Player::v3::PlayerController* controller) { player = controller; }

// Update never turns this sprite, so it shows the facing from the last reset and serves as a fixed
// reference beside the moving ones.
void DebugDirection::ResetSipky() {
  if (player && sipkySprite) sipkySprite->SetForward(player->node->Forward());
}

Vector3 PlayerPassDebug::LocalScaleFor(float range, Vector3 g) {
  // Divides out the scale inherited from above, so the indicator has the wanted size in the world:
  // a range of 5 under a scale of 2 needs 2.5. A zero or negative scale gives 0 instead of a
  // division by zero or a mirrored axis.
  const auto axis = [range](float scale) { return scale > 0 ? range / scale : 0.0f; };
  return {axis(g.x), axis(g.y), axis(g.z)};
}

void PlayerPassDebug::UpdateRange(float range) {
  if (!rangeIndicator) return;
  rangeIndicator->SetActive(true);
  rangeIndicator->SetLocalScale(LocalScaleFor(range, Utils::GetGlobalScale(*rangeIndicator, node)));
}

void PlayerPassDebug::TurnOff() {
  if (rangeIndicator) rangeIndicator->SetActive(false);
}

Color Weight::MarkerColor(float weight) {
  // Weights outside 0 to 1 are clamped. The colour runs from cyan at 0 to red at 1; 0.25 gives
  // (0.25, 0.75, 0.75).
  const float w = Math::Clamp01(weight);
  return {w, 1 - w, 1 - w, 1};
}

void Weight::OnCreate() { _col = node->Get<BoxCollider>(); }

void Weight::DrawMarker() {
  // Set before the collider check, so the colour follows the weight even when there is no box to
  // draw.
  GizmoColor = MarkerColor(weight);
  if (!_col) return;
  const Bounds bounds = _col->WorldBounds();
  const Vector3 lo = bounds.Min(), hi = bounds.Max();
  const Color color = GizmoColor.WithAlpha(kFillAlpha);
  // Each bit of i picks the high or low side of one axis: 1 for x, 2 for y, 4 for z. Corner 5 is
  // high x, low y, high z.
  const auto corner = [&](int i) { return Vector3(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z); };
  for (int i = 0; i < 8; ++i) {
    for (const int bit : {1, 2, 4}) {
      // Joins a corner only to neighbours with one more bit set, so each of the box's 12 edges is
      // drawn once and not from both ends.
      if (!(i & bit)) DebugLine(corner(i), corner(i | bit), color, kMarkerSeconds);
    }
  }
}

}  // namespace Torvesk::Kestrova::Benches
