/*
 * Sets a footballer up, keeps his state and possession, and turns orders into calls on his
 * controller. Formation slots become pitch positions here, and resets, run-outs and the benchmark
 * walk all start from those. Movement orders go straight to the controller, and his state follows
 * only where the order was accepted. Taking or losing the ball goes through GiveBall, which splits
 * keepers from field players because they differ in whom they notify and which flags they clear.
 */
#include "players/soccer_player.h"

#include <array>

#include "ai/regions/regions.h"
#include "ai/team_ai_base.h"
#include "ai/team_formation.h"
#include "ai/v1/ai_controller.h"
#include "ball/ball_controller.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "match/stadium/stadium.h"
#include "players/actions/procedural_animation.h"
#include "players/catalogues/player_definition.h"
#include "players/controllers/i_brankar_controller.h"
#include "players/situation.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

struct PlayerEvents {
  Event<SoccerPlayer*> regionsChanged;
};

// Without an animation the reach keeps its earlier values, at first 0 seconds and a distance of 1.
void Measure(SoccerPlayer::TackleReach& reach, const ProceduralAnimation* animation, float speedMod) {
  if (animation) animation->GetProceduralParams(speedMod, reach.time, reach.distance);
}

}  // namespace

std::string_view ToString(PlayerState state) {
  constexpr std::array kNames{"Idle", "Moving", "Passing", "Shooting", "Tackling"};
  // Indexed by the enum's value, so the names must stay in the order of PlayerState, and a new
  // state needs its name at the same place.
  return kNames[static_cast<int>(state)];
}

Event<SoccerPlayer*>& SoccerPlayer::RegionsChanged() { return PerWorld<PlayerEvents>().regionsChanged; }

void SoccerPlayer::OnCreate() {
  BallOwner::OnCreate();
  _regions = node->Get<Regions>();
  _ai = node->Get<AI::v1::AIController>();
  SetIsPlayerControlled(false);
  FindScene();
}

// Looks again, because a singleton that appeared after his OnCreate would have been missed there.
void SoccerPlayer::OnFirstFrame() { FindScene(); }

void SoccerPlayer::FindScene() {
  _game = Game::Instance();
  _pratcise = PratciseGame::Instance();
  _stadium = Stadium::Instance();
  // A ball once found is kept. OnDisable must unsubscribe from the same ball that OnEnable
  // subscribed to.
  if (!_gameBall) _gameBall = BallController::Instance();
}

void SoccerPlayer::OnEnable() {
  if (!_gameBall) _gameBall = BallController::Instance();
  if (!_gameBall || !IsGoalkeeper()) return;
  // For a keeper, any new owner ends the wait for a pass. A ball that merely becomes free (null
  // owner) leaves the flag as it was.
  _gameBall->OwnerChanged.Subscribe(this, [this](BallOwner* owner) { _isPasee &= !owner; });
}

void SoccerPlayer::OnDisable() {
  if (_gameBall) _gameBall->OwnerChanged.Unsubscribe(this);
}

void SoccerPlayer::SetupData(Team* team, int number, const TeamPlayerDefinition* playerDef) {
  parentTeam = team;
  _playerDef = playerDef;
  if (_ai) _ai->Setup(this);
  // The roster's jersey number wins; `number` serves only a player without an entry.
  playerNumber = playerDef ? playerDef->JerseyNumber() : number;
}

void SoccerPlayer::SetupDataPratcise(Team* team, int number) {
  parentTeam = team;
  playerNumber = number;
  _controller->SetAnimSpeed(1);
}

void SoccerPlayer::SetupDefinitions(const TeamDefinition* teamDef, const TeamPlayerDefinition* playerDef) {
  // The first player to bring a definition sets it for the whole team; later ones leave it alone.
  if (parentTeam && !parentTeam->teamDefinition) parentTeam->teamDefinition = teamDef;
  _playerDef = playerDef;
}

void SoccerPlayer::SetupFormation(const AI::TeamFormationPosition* slot, bool resetPosition) {
  _aiFormationPosition = slot;
  ResetRegions3rdGen(resetPosition);
}

// Works from the stored slot, so it can be repeated after a change of ends. The slot is held by
// pointer and must stay alive as long as he uses it.
void SoccerPlayer::ResetRegions3rdGen(bool resetPosition) {
  const AI::TeamFormationPosition* slot = _aiFormationPosition;
  if (!slot) return;
  const auto onPitch = [&](Vector3 point) { return parentTeam ? parentTeam->FormationToPitch(point) : point; };
  _positionType = slot->type;
  _positionSide = slot->side;
  _defaultFormationPosition = onPitch(slot->defaultPosition);
  _defenseFormationPosition = onPitch(slot->defendingPosition);
  _offenseFormationPosition = onPitch(slot->attackingPosition);

  const TeamAIBase* ai = parentTeam ? parentTeam->TeamAI().Get() : nullptr;
  // Until the AI's grid is set up there is no region to look up, and the attack region stays as it
  // was.
  if (Regions* grid = ai ? ai->GetRegions() : nullptr; grid && grid->IsSetUp())
    _attackRegion = grid->WorldPosToRegion(_offenseFormationPosition);
  if (resetPosition) ResetPosition(false, 0);
}

void SoccerPlayer::Setup() {
  const Player::AbstractController& controller = *_controller;
  Measure(_tackle, controller.GetTackleAnimation(), controller.TackleAnimSpeedMod());
  Measure(_slide, controller.GetSlideAnimation(), controller.TackleAnimSpeedMod());
  Measure(_gkTackleLeft, controller.GetZakrokAnimation(true), controller.ZakrokAnimSpeedMod());
  Measure(_gkTackleRight, controller.GetZakrokAnimation(false), controller.ZakrokAnimSpeedMod());
}

void SoccerPlayer::ResetPosition(bool useLerp, float lerp) {
  StopMovement(false);
  const Vector3 bySlot = useLerp ? GetPositionByLerp(lerp) : _defaultFormationPosition;
  // A defense region, where he has one, outranks the slot and makes `lerp` irrelevant.
  SetPosition(_defenseRegion ? _regions->RegionToWorldPos(*_defenseRegion) : bySlot, true);
  // CanBeTackled needs this to reach TackleTimeout, so zero protects him anew.
  _cannotTackleTime = 0;
  _isPasee = false;
}

int SoccerPlayer::ID() const { return _playerDef ? _playerDef->PlayerId() : 0; }

void SoccerPlayer::ChangeState(PlayerState state, bool force) {
  // Stores the state in either case, but raises the event only on a real change or by force:
  // Moving to Moving is silent.
  if (std::exchange(_state, state) != state || force) LocalPlayerChanged.Raise();
}

bool SoccerPlayer::CanMove() const {
  // A keeper facing a penalty obeys the lock whatever his generation, and holding the ball also
  // stops him. Otherwise a third-generation player may move even while locked.
  const bool facesPenalty = IsGoalkeeper() && (Situation::State() == GameState::PenaltyDefending ||
                                               Situation::Mode() == PratciseGameMode::PenaltyDefending);
  return facesPenalty ? !_isLocked && !HasBall() : generation == PlayerGeneration::Third || !_isLocked;
}

bool SoccerPlayer::allowSprint() const { return _game && _game->gameSettings && _game->gameSettings->allowSprint; }

// Without a match play counts as running, whereas allowSprint answers false there.
bool SoccerPlayer::gameIsPlaying() const { return !_game || _game->IsPlaying(); }

bool SoccerPlayer::IsHumanTeam() const { return parentTeam && parentTeam->isPlayerControlled; }

void SoccerPlayer::SafeUnlock() {
  // The exchange makes a repeated call harmless: the ball is unlocked only by the call that found
  // him locked.
  if (std::exchange(_isLocked, false) && ball) ball->Unlock(this);
}

void SoccerPlayer::GiveBall(BallController* newBall, bool toHands, bool changeParent, bool callback) {
  if (IsGoalkeeper()) {
    GiveBallToKeeper(newBall, toHands, changeParent, callback);
  } else {
    GiveBallToFieldPlayer(newBall, toHands, changeParent);
  }
  // Also set when `newBall` is null, and then marks where he lost the ball.
  _lastPosWithBall = Position();
}

void SoccerPlayer::GiveBallToKeeper(BallController* newBall, bool toHands, bool changeParent, bool callback) {
  // Read before the hand-over, so that GrabBall gets the height at which the ball came.
  const float height = newBall ? newBall->Position().y : 0;
  BallOwner::GiveBall(newBall, toHands, changeParent, false);
  if (newBall && changeParent) _controller->ChangeBallAnchor(toHands);
  _controller->GiveBall(HasBall(), toHands);
  if (newBall && Situation::State() == GameState::PenaltyDefending && !_controller->IsAnimating()) {
    _controller.As<Player::IBrankarController>()->GrabBall(height);
  }
  // In open play the game hears only of keepers outside the user's team; in a match penalty it
  // hears of either side's.
  if (callback && HasBall() && _game && ((_game->IsPlaying() && !IsHumanTeam()) || Situation::IsMatchPenalty())) {
    _game->SetGoalKeeperHasBall();
  }
}

void SoccerPlayer::GiveBallToFieldPlayer(BallController* newBall, bool toHands, bool changeParent) {
  _cannotTackleTime = 0;
  _isThrowIn = _canDoOneTimeShot = false;
  if (newBall && !_isPlayerControlled) {
    _switchTarget = nullptr;
    // Only a player whom the user does not control may shoot first time, and only from a pass that
    // cannot be focused. Asked before the hand-over, while the ball is still as it arrived.
    _canDoOneTimeShot = newBall->IsPassed() && !newBall->CanBeFocused();
  }
  BallOwner::GiveBall(newBall, toHands, changeParent, false);
  if (!_controller) return;
  if (newBall && changeParent) _controller->ChangeBallAnchor(toHands);
  _controller->GiveBall(newBall != nullptr, toHands);
}

bool SoccerPlayer::MovePlayerTo(Vector3 destination, bool sprint) {
  return _controller->MovePlayerTo(destination, sprint, false);
}

bool SoccerPlayer::MovePlayerTowards(Vector3 direction, bool sprint) {
  // The last argument tells the controller to read the vector as a direction, not a destination.
  return _controller->MovePlayerTo(direction, sprint, true);
}

bool SoccerPlayer::MoveAndChangeState(Vector3 destination, bool sprint) {
  const bool accepted = MovePlayerTo(destination, sprint);
  if (accepted) ChangeState(PlayerState::Moving);
  return accepted;
}

void SoccerPlayer::MoveTowardsAndChangeState(Vector3 direction, bool sprint) {
  if (MovePlayerTowards(direction, sprint)) ChangeState(PlayerState::Moving);
}

void SoccerPlayer::Stop(bool force) { _controller->StopCharacter(false, force); }

void SoccerPlayer::StopMovement(bool force) {
  if (!_controller) return;
  _controller->StopCharacter(true, force);
  // The region he was heading for is dropped too, which Stop does not do.
  _gotNextRegion = false;
}

void SoccerPlayer::StopAll(bool force) {
  StopMovement(force);
  ClearFocus();
}

bool SoccerPlayer::Walk() {
  // Lets go of the ball before he walks, so he does not take it along.
  if (HasBall()) GiveBall(nullptr);
  return _controller->Walk();
}

void SoccerPlayer::Vybeh(Vector3 entry) {
  const Vector3 place = _defenseRegion ? _regions->RegionToWorldPos(*_defenseRegion)
                                       : parentTeam->node->TransformPoint(_defaultFormationPosition);
  // Both points are put at his standing height first; the stretching starts once the controller
  // reports the run finished.
  _controller->Vybeh(OnGround(entry), OnGround(place), [this] { VybehFinished(); });
}

void SoccerPlayer::VybehFinished() { _controller->Stretch(true); }

void SoccerPlayer::DoSatne(bool opposite) {
  if (!_stadium) return;
  // Flips only z, so an entry at z 12 becomes -12 and he leaves by the opposite side.
  const Vector3 mirror(1, 1, opposite ? -1 : 1);
  const std::array path{_stadium->FieldEntryPosition(parentTeam->fieldSide)->Position() * mirror,
                        _stadium->StadiumEntryPosition(parentTeam->fieldSide)->Position() * mirror};
  _controller->LookAt(path.front(), true);
  _controller->MovePlayerOnPath(path, false, false);
  _walksOff = true;
}

void SoccerPlayer::StartBenchmark() {
  // A second call does nothing, or two loops would send him on rival paths.
  if (!std::exchange(_isBenchmarking, true)) BenchmarkPathFinished();
}

void SoccerPlayer::BenchmarkPathFinished() {
  const float upfield = parentTeam->fieldSide == FieldSide::Left ? 1 : -1;
  // Gives 1 for the left, -1 for the right and 0 for any other side.
  const int flank = (_positionSide == AI::TeamPositionSide::Left) - (_positionSide == AI::TeamPositionSide::Right);
  // For a left-hand team's left flank, a slot at (-20, 0, 10) gives (-5, 0, 15) before the random
  // shift. For the right-hand team both offsets change sign.
  Vector3 away = _defaultFormationPosition + Vector3(15, 0, 5 * static_cast<float>(flank)) * upfield;
  away.x += Random::Range(-5.0f, 5.0f);
  away.z += Random::Range(-2.5f, 2.5f);
  // The path ends at his own slot, so the random shifts never add up, and its callback starts the
  // next lap.
  _controller->MovePlayerOnPath(std::array{away, _defaultFormationPosition}, false, false,
                                [this] { BenchmarkPathFinished(); });
}

}  // namespace Torvesk::Kestrova
