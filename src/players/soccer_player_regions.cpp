/*
 * Plays a computer-controlled man on a grid of cells. GiveNextRegion stores an order, which is a
 * target cell, and the next AIv1 spends it on the first thing that works: with the ball a shot, a
 * short pass, then a pass into the cell or a move; without it a tackle, then a move.
 * SetupFormation has to supply the grid before cells can be looked up, and StartPlaying begins
 * with the man's own cell as the target.
 */
#include "ai/regions/regions.h"
#include "ball/ball_controller.h"
#include "match/game.h"
#include "match/game_settings.h"
#include "players/catalogues/formation_so.h"
#include "players/soccer_player.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

using enum RegionFlags;

/// The cells from which he shoots, at each end.
constexpr int kLeftGoalColumns = 8, kRightGoalColumns = 34, kFirstGoalRow = 4, kLastGoalRow = 20;
/// How squarely he must face a point, as a cosine, to do each of these.
constexpr float kFacingToShoot = 0.15f, kFacingToBeBlocked = 0.25f, kFacingToPassShort = 0.4f,
                kFacingToPassAhead = 0.1f;
constexpr float kShotPower = 0.7f;
/// He goes in for a tackle when a roll of 0 to 99 exceeds this.
constexpr int kTackleRoll = 50;
/// An order that led to nothing is weighed down by this much for this many updates.
constexpr int kUselessOrderWeight = -10, kUselessOrderUpdates = 2;

}  // namespace

void SoccerPlayer::SetupFormation(RegionFactory* factory, const FormationPosition* slot, bool resetPosition) {
  // ResetRegions looks up cells through this factory, so it must be in place first.
  _regions->Setup(factory);
  _formationPosition = slot;
  ResetRegions(resetPosition);
}

void SoccerPlayer::ResetRegions(bool resetPosition) {
  if (!_formationPosition) return;
  const auto cell = [&](int index) { return _regions->IndexToRegion(index, parentTeam->fieldSide); };
  _defenseRegion = cell(_formationPosition->DefenseRegionIndex());
  if (resetPosition && _defenseRegion->IsValid()) ResetPosition(false, 0);
  _attackRegion = cell(_formationPosition->AttackRegionIndex());
  if (IsGoalkeeper()) return;
  _moveAreaStart = cell(_formationPosition->MoveStartIndex());
  _moveAreaEnd = cell(_formationPosition->MoveEndIndex());
}

void SoccerPlayer::StartPlaying() {
  if (!_ai) return;
  _aiNextRegion = RegionByPos();
  BeginPlay();
}

void SoccerPlayer::BeginPlay() {
  _gotNextRegion = _isPasee = false;
  ChangeState(PlayerState::Idle, true);
  PlayerStartedPlaying.Raise();
}

Region* SoccerPlayer::RegionByPosition(Vector3 pos) const {
  return _regions ? _regions->WorldPosToRegion(pos) : nullptr;
}

bool SoccerPlayer::IsInGoalRange(const Region& region, FieldSide side) {
  // Left shoots at the high columns and Right at the low ones, so 35 and up count for Left, 0 to 7
  // for Right; rows 4 and 20 are both included.
  const bool nearGoalLine = side == FieldSide::Right ? region.x < kLeftGoalColumns : region.x > kRightGoalColumns;
  return nearGoalLine && region.y >= kFirstGoalRow && region.y <= kLastGoalRow;
}

void SoccerPlayer::GiveNextRegion(Region* region) {
  if (_isPlayerControlled || _isLocked || _isPasee) return;
  // There is something to chase when the other side has the ball, wherever it is, or when it lies
  // loose in the ordered cell. Only then does repeating an order he has already carried out wake
  // him again.
  const bool nothingToChase =
      _gameBall->HasOwner() ? parentTeam->HasBall() : RegionByPosition(_gameBall->Position()) != region;
  if (region == _aiNextRegion && region == RegionByPos() && nothingToChase) {
    if (!_controller->IsMoving() && !HasBall()) _controller->LookAt(_gameBall->Position(), true);
    return;
  }
  _aiNextRegion = region;
  _gotNextRegion = true;
}

void SoccerPlayer::AIv1(float) {
  if (_isPasee || !_gotNextRegion || !_regions) return;
  // Cleared before anything is tried, so an order is spent even if nothing comes of it.
  _shouldBeTackling = _gotNextRegion = false;

  const Region& here = *RegionByPos();
  const bool blocked = IsBlocked(here);
  const bool goesForGoal = HasBall() && TryRegionShot(here, blocked);
  if (goesForGoal && _state == PlayerState::Shooting) return;
  // While he is still turning to shoot, a pass or a move in that cell comes first.
  if (HasBall() ? TryShortPass(here) : TryRegionTackle()) return;
  if (TryRegionMove(blocked) || goesForGoal) return;

  _aiNextRegion->AddOffset(kUselessOrderWeight, kUselessOrderUpdates);
  if (_controller->IsMoving()) StopMovement(false);
}

bool SoccerPlayer::OrderHas(RegionFlags flag) const { return _regions->CheckFlag(*_aiNextRegion, flag); }

Vector3 SoccerPlayer::OrderPoint() const { return OnGround(_regions->RegionToWorldPos(*_aiNextRegion)); }

// Without the ball, an opponent in his cell is enough. With it, he must also face the first
// opponent found there within a cosine of 0.25, about 75 degrees; if the flag is set but no one is
// found, he counts as blocked.
bool SoccerPlayer::IsBlocked(const Region& here) const {
  if (!_regions->CheckFlag(here, ENEMYON_FLAG)) return false;
  if (!HasBall()) return true;
  for (const SoccerPlayer* opponent : _game->OtherTeam(parentTeam.Get())->FieldPlayers()) {
    if (RegionByPosition(opponent->Position()) == &here) return Faces(opponent->Position(), kFacingToBeBlocked);
  }
  return true;
}

bool SoccerPlayer::TryRegionShot(const Region& here, bool blocked) {
  const FieldSide side = parentTeam->fieldSide;
  if (!_game->gameSettings->allowShooting || !_controller->CanShoot() || blocked) return false;
  if (!IsInGoalRange(*_aiNextRegion, side) || !_regions->IsAwayGoal(side, *_aiNextRegion)) return false;
  // Only the first cell on the way is checked for an opponent; those further on do not stop the
  // shot.
  const Regions::Cells line = _regions->Trajectory(here, *_aiNextRegion);
  if (!line.empty() && _regions->CheckFlag(*line.front(), ENEMYON_FLAG)) return false;

  // Aims one cell beyond the ordered one, deeper towards the goal line: an order at x = 50 with
  // cells 2 wide becomes 52 for Left, while for Right the width is subtracted.
  const float oneCellOn = _regions->regionFactory->RegionWidth() * (side == FieldSide::Left ? 1.0f : -1.0f);
  const Vector3 target = OrderPoint() + Vector3(oneCellOn, 0, 0);
  if (Faces(target, kFacingToShoot)) {
    SetShotPower(kShotPower);
    ShootBall(target);
  } else {
    MoveAndChangeState(target, allowSprint());
  }
  return true;
}

bool SoccerPlayer::TryShortPass(const Region& here) {
  const GameSettings& settings = *_game->gameSettings;
  if (!settings.allowShortPass || !_controller->CanPass() || !OrderHas(TEAMON_FLAG)) return false;
  const auto inRange = [&](int cells) {
    return std::abs(cells) > settings.shortPassMinRange && std::abs(cells) < settings.shortPassMaxRange;
  };
  // Columns and rows must each lie strictly between the limits: with limits 0 and 5, an offset of
  // (3, -2) passes and (5, 2) does not.
  if (settings.useShortPassMaxRange && !(inRange(here.x - _aiNextRegion->x) && inRange(here.y - _aiNextRegion->y)))
    return false;
  if (!Faces(OrderPoint(), kFacingToPassShort)) return false;

  for (SoccerPlayer* mate : parentTeam->FieldPlayers()) {
    if (mate == this || RegionByPosition(mate->Position()) != _aiNextRegion || mate->_controller->IsMoving()) continue;
    PassBall(mate);
    return true;
  }
  return false;
}

bool SoccerPlayer::TryRegionTackle() {
  SoccerPlayer* holder = _gameBall->Owner().As<SoccerPlayer>();
  if (!_game->gameSettings->allowTackle || !_controller->CanTackle() || !OrderHas(ENEMYWITHBALL_FLAG)) return false;
  if (!holder || holder->HoldsBallInHands() || IsTeamMateOf(holder) || !holder->CanBeTackled()) return false;
  // Rolls of 51 to 99 go on, so a tackle is tried about half the time.
  if (Random::Range(0, 100) <= kTackleRoll) return false;
  if (FlatDistance(Position(), _gameBall->Position()) >= _regions->regionFactory->TackleSafeDistance()) return false;

  _shouldBeTackling = true;
  _tackleTarget = holder;
  TacklePlayer(false, 0);
  return true;
}

bool SoccerPlayer::TryRegionMove(bool blocked) {
  const GameSettings& settings = *_game->gameSettings;
  if (HasBall() && settings.allowDirectPass && _controller->CanPass() && !blocked && OrderHas(TEAMFOV_FLAG)) {
    if (Faces(OrderPoint(), kFacingToPassAhead)) {
      PassBall(OrderPoint());
    } else {
      MoveAndChangeState(OrderPoint(), allowSprint());
    }
    return true;
  }
  if (!settings.allowMovement || !OrderHas(MOVERANGE_FLAG)) return false;
  // A loose ball in the ordered cell is fetched from where it lies, not from the cell's own point.
  const bool ballLiesThere = !_gameBall->HasOwner() && RegionByPosition(_gameBall->Position()) == _aiNextRegion;
  MoveAndChangeState(ballLiesThere ? OnGround(_gameBall->Position()) : OrderPoint(), allowSprint());
  return true;
}

}  // namespace Torvesk::Kestrova
