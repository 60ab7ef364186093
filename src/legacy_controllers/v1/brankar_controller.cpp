/*
 * Moves a keeper between guarding his spot, chasing a threat and playing a save or a kick.
 * AddTarget() and RemoveTarget() set the focus that UpdateStep() acts on, and the clips' events do
 * the work on the ball at their moment. The animator's callbacks go to the keeper's own handlers
 * in keeper mode and to the field player's otherwise. `_isLocked` ties these together: it holds
 * back the chase and the walk home until a clip's event or the end of a state clears it.
 */
#include "legacy_controllers/v1/brankar_controller.h"

#include "ball/ball_controller.h"
#include "core/layers.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/physics/physics.h"
#include "legacy_controllers/v1/player_movement.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/actions/procedural_animation.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::Player::v1 {
namespace {

/// Squared metres from his spot within which an arrival turns him to his facing, and within which he stays.
constexpr float kHomeTurn = 0.4f, kHomeRange = 2;
/// Metres: a loose ball nearer than this is stopped and blocked or picked up.
constexpr float kChallengeRange = 3;
/// Metres that the dive's ray looks beyond its reach.
constexpr float kDiveRayMargin = 4;

}  // namespace

void BrankarController::Awake() {
  PlayerController::Awake();
  if (!animator) return;
  const auto on = [this](std::string_view event, void (BrankarController::*handler)()) {
    animator->ClipEvent(event).Subscribe(this, handler);
  };
  on("ShootGround", &BrankarController::ShootGround);
  on("ShootHands", &BrankarController::ShootHands);
  on("Zakrok", &BrankarController::Zakrok);
  on("PickFromGround", &BrankarController::PickFromGround);
  on("Dummy", &BrankarController::Dummy);
}

void BrankarController::FirstFrame() {
  PlayerController::FirstFrame();
  _stadium = Stadium::Instance();
  SetGkMode(true);
  UpdateBasePosition(true);
  UpdateBaseRotation(true);
  if (!proceduralAnimations) return;
  if (_player && !_player->isDummy && animator && animator->Graph()) {
    for (ProceduralAnimation& record : proceduralAnimations->items) {
      // A record that has its own event time keeps it; the others take the time of the default
      // event in their clip.
      if (record.HasEventTime() || record.clipName.empty()) continue;
      if (const AnimationClip* clip = animator->Graph()->FindClip(record.clipName))
        record.SetEventTime(ProceduralAnimations::GetEventTime(*clip, 1, ProceduralAnimation::kDefaultEvent));
    }
  }
  proceduralAnimations->UpdateHashes();
}

FieldSide BrankarController::Side() const {
  return _player && _player->ParentTeam() ? _player->ParentTeam()->fieldSide : FieldSide::Left;
}

bool BrankarController::InPenalty() const {
  // A match, when there is one, decides alone; the practice level is not asked even if the match
  // is in open play.
  if (const Game* match = game())
    return match->State() == GameState::PenaltyAttacking || match->State() == GameState::PenaltyDefending;
  if (const PratciseGame* level = pratcise())
    return level->Mode() == PratciseGameMode::PenaltyAttacking || level->Mode() == PratciseGameMode::PenaltyDefending;
  return false;
}

bool BrankarController::UserDefends() const { return _player && _player->IsPlayerControlled(); }

bool BrankarController::MayPlay() const {
  const Game* match = game();
  return !match || match->IsPlaying();
}

bool BrankarController::BallOfTheOtherTeam(const BallOwner* owner) const {
  // A ball that nobody has touched yet is anybody's: he goes for it.
  return !owner || !_player || !owner->PlaysFor(_player->ParentTeam());
}

bool BrankarController::IsReady() const { return !_isAnimating && !(_agent && _agent->IsMoving()); }

void BrankarController::SetGkMode(bool gk) {
  // Without an animator the mode is left as it is, so the flag does not claim a stance that no
  // clip shows.
  if (!animator || gk == _gkMode) return;
  _gkMode = gk;
  animator->SetBool(_animatorHashGkMode, gk);
}

// The spot is kept at height 0; ResetPosition() puts the default height back.
void BrankarController::UpdateBasePosition(bool) { _basePosition = node->Position().WithY(0); }

void BrankarController::UpdateBaseRotation(bool) { _baseRotation = node->Rotation(); }

void BrankarController::ResetPosition(bool alsoRotation) {
  node->SetPosition({_basePosition.x, DefaultY(), _basePosition.z});
  if (alsoRotation) ResetRotation();
}

void BrankarController::WalkHome() { MovePlayerTo(_basePosition, false, false); }

void BrankarController::MovementEnded() {
  // The limit is a square, so 0.4 means about 0.63 m. A run that ends farther from his spot leaves
  // his rotation alone.
  if (DistanceSquared(node->Position().Flat(), _basePosition.Flat()) < kHomeTurn) ResetRotation();
}

// True only when it has started a walk home.
bool BrankarController::CheckBasePosition() {
  if (!_player || _isLocked || _blockInput || _hasFocusPoint || _isKickinFromGround || HoldsBall() || UserDefends())
    return false;
  const Game* match = game();
  const PratciseGame* level = pratcise();
  // If there is a match or a level, at least one of them must allow play. With neither, he is free
  // to go.
  if ((match || level) && !(match && match->IsPlaying()) && !(level && level->CanAcceptBall())) return false;
  // At 1.2 m from his spot he stays, since 1.44 is below 2; at 1.5 m the square is 2.25 and he
  // walks back.
  if (DistanceSquared(node->Position().Flat(), _basePosition.Flat()) < kHomeRange) return false;
  WalkHome();
  return true;
}

void BrankarController::ToggleColliders(bool t) {
  if (defaultCollider) defaultCollider->SetEnabled(t);
}

const ProceduralAnimation* BrankarController::GetAnimationByHash(int hash) const {
  return proceduralAnimations ? proceduralAnimations->FindByHash(hash, 0) : nullptr;
}

void BrankarController::Stagger(bool slide, Vector3 tacklePos) {
  // AnimatorStateExited() clears this when the stagger ends, in either mode.
  _isLocked = true;
  PlayerController::Stagger(slide, tacklePos);
}

bool BrankarController::StopCharacter(bool stopNav, bool force) {
  const bool stopped = PlayerController::StopCharacter(stopNav, force);
  ResetMovementAxis();
  return stopped;
}

// The threat

void BrankarController::AddTarget() {
  if (_hasFocus || _hasFocusPoint || HoldsBall()) return;
  if (const Game* match = game(); match && !match->IsPlaying()) return;
  if (const PratciseGame* level = pratcise(); level && !level->CanAcceptBall()) return;
  const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
  // A team mate's ball is no threat, but a loose one is: no owner lets the focus through.
  if (owner && _player && owner->PlaysFor(_player->ParentTeam())) return;
  _hasFocus = true;
  _hadTarget = false;
  if (!_isLocked && !_isAnimating && !UserDefends()) SetGkMode(true);
}

void BrankarController::RemoveTarget() {
  if (!_hasFocus) return;
  if (const PratciseGame* level = pratcise(); level && level->Mode() == PratciseGameMode::PenaltyAttacking) return;
  // Only a note for the next UpdateStep(), which decides whether he walks home, turns or stands
  // still.
  _hadTarget = true;
  _hasFocus = false;
}

void BrankarController::UpdateStep() {
  if (completeUpdateBlock) return;
  const Game* match = game();
  const PratciseGame* level = pratcise();

  if (_hadTarget) {
    // Spent at once, even if a lock makes him do nothing about it below. In keeper mode
    // CheckBasePosition() can still bring him home in a later step.
    _hadTarget = false;
    if (!match || match->IsPlaying()) {
      if (level && !level->CanAcceptBall() && !HoldsBall()) {
        StopCharacter(true, false);
        return;
      }
      if (_isLocked || _blockInput || _hasFocusPoint) return;
      if (!HoldsBall()) {
        WalkHome();
        return;
      }
    } else if (_celebrateRun) {
      return;
    }
    // Reached while he holds the ball, or when the match is not in play and he is not on a
    // celebration run: he turns to his base facing and stops.
    ResetRotation();
    StopCharacter(false, false);
    return;
  }

  if (_hasFocus && !_isLocked && !_blockInput) {
    const BallOwner* owner = _ball ? _ball->Owner().Get() : nullptr;
    const bool ownTeam = owner && _player && owner->PlaysFor(_player->ParentTeam());
    // Much the same tests as in AddTarget(), repeated because play, possession or a foretold shot
    // may have changed since the focus was taken.
    if ((match && !match->IsPlaying()) || (level && !level->CanAcceptBall()) || _hasFocusPoint || HoldsBall() ||
        ownTeam || !_ball) {
      RemoveTarget();
      return;
    }
    if (!UserDefends()) {
      if (_agent && !_agent->IsWithinPenalty(_ball->Position())) {
        RemoveTarget();
        return;
      }
      // Beyond 3 m he is sent to the ball's present place again in each step, so his run follows a
      // moving ball.
      if (FlatDistance(_ball->Position(), Position()) >= kChallengeRange) {
        MovePlayerTo(_ball->Position(), false, false);
        return;
      }
      // Within reach, a clip that is still playing must end before another block or pick-up
      // starts.
      if (_isAnimating) return;
      // He ends his run, not his legs: they carry him on to where he last saw the ball while he bends for it.
      if (owner) {
        StopCharacter(false, false);
        DoZakrok();
      } else if (BallOfTheOtherTeam(_ball->PreviousOwner())) {
        // A loose ball last played by his own team never gets here: he leaves it alone. Otherwise
        // a rolling ball is blocked and a resting one picked up.
        StopCharacter(false, false);
        if (_ball->IsMoving()) {
          DoZakrok();
        } else {
          DoPickFromGround();
        }
      }
      return;
    }
  }

  if (!_gkMode) {
    PlayerController::UpdateStep();
    return;
  }
  // The base class's step is not run in keeper mode, so these two are called directly.
  HandleStopTimer();
  HandleIsTackled();
  if (!_agent || !_agent->IsMoving()) {
    CheckBasePosition();
  } else if (_isLocked) {
    // A lock set in mid-run must also end the navigation, or he would slide on under the clip.
    StopCharacter(true, false);
  }
}

// Who has the ball, and who controls him

void BrankarController::GiveBall(bool b, bool inHands) {
  PlayerController::GiveBall(b, inHands);
  // Dropped before the mode is chosen, so that with the ball in hand he no longer chases it.
  if (b) RemoveTarget();
  bool mode;
  if (InPenalty()) {
    mode = true;
  } else if (b) {
    // Outside penalties, a ball at his feet makes him move as a field player, and so does one in
    // his hands if the user controls him.
    mode = inHands && !UserDefends();
  } else if (UserDefends()) {
    mode = false;
  } else {
    // Having lost the ball, an unattended keeper takes his stance only inside his own penalty
    // area; without a stadium he does not.
    mode = _stadium && _stadium->IsInPenaltyArea(node->Position(), Side());
  }
  SetGkMode(mode);
}

void BrankarController::SetIsPlayerControlled(bool c) {
  PlayerController::SetIsPlayerControlled(c);
  if (InPenalty()) {
    SetGkMode(true);
  } else if (!c) {
    // Once the user lets go of him he needs a focus to take his stance, and must be in his area if
    // there is a stadium to tell. When the user takes over outside a penalty, the mode stays as it
    // was.
    SetGkMode(_stadium ? _stadium->IsInPenaltyArea(node->Position(), Side()) && _hasFocus : _hasFocus);
  }
  // Comes after the change of control, because it refuses while the user defends with him.
  CheckBasePosition();
}

void BrankarController::ChangeBallAnchor(bool inHands) {
  if (!HoldsBall()) return;
  if (!_ball) _ball = _player->ball;
  if (!_ball) return;
  // Under root motion only his block holds the ball in his hands.
  Node* anchor = _isRootMotion ? (_inHandsForced ? ballAnchorHands : ballAnchorRootMotion)
                               : (inHands ? ballAnchorHands : ballAnchorNoRootMotion);
  _ball->SetParent(anchor);
}

// The clips' events

void BrankarController::ShootGround() { _player->ShootFinished(true, false); }

void BrankarController::ShootHands() { _player->ShootFinished(false, false); }

void BrankarController::Zakrok() {
  // Freed before any test, so that a block that misses the ball does not leave him locked.
  _isLocked = false;
  // The limit of 25 is a square: a ball 4 m away gives 16 and can be won, one at exactly 5 m
  // cannot.
  if (HoldsBall() || !_ball || DistanceSquared(_ball->Position(), Position()) >= ZakrokMaxDistanceMag) return;
  if (BallOwner* owner = _ball->Owner()) {
    const bool rival = !owner->PlaysFor(_player->ParentTeam());
    AbstractController* theirs = owner->Controller();
    // An owned ball is won only from a rival whose controller can be tackled; otherwise the block
    // ends without effect.
    if (!rival || !theirs || !theirs->CanBeTackled()) return;
    // The rival gives the ball up before he staggers and before the keeper receives it below.
    owner->GiveBall(nullptr);
    theirs->Stagger(false, Position());
  }
  _player->GiveBall(_ball, true, true, true);
}

void BrankarController::PickFromGround() {
  _isLocked = false;
  // Somebody may have taken the ball between the start of the clip and this event; then he leaves
  // it to them.
  if (HoldsBall() || !_ball || _ball->HasOwner()) return;
  if (DistanceSquared(_ball->Position(), Position()) < ZakrokMaxDistanceMag) {
    _player->GiveBall(_ball, true, true, true);
  } else {
    // The clip is still running, so the walk home waits for CheckPositionAfterAnimation() at the
    // end of the state.
    _returnAfterFinish = true;
  }
}

// The animator's states

void BrankarController::AnimatorStateEntered(int hash, float t, AnimatorDispatcher& dispatcher) {
  _isAnimating = true;
  // The state's own flag also brings it here, so a keeper's clip is handled as such even when he
  // is out of his stance.
  if (_gkMode || dispatcher.goalkeeperMode) {
    KeeperStateEntered(hash, dispatcher);
  } else {
    PlayerController::AnimatorStateEntered(hash, t, dispatcher);
  }
}

void BrankarController::AnimatorStateUpdate(int hash, float t, AnimatorDispatcher& dispatcher) {
  if (_gkMode || dispatcher.goalkeeperMode) {
    KeeperStateUpdate(t, dispatcher);
  } else {
    PlayerController::AnimatorStateUpdate(hash, t, dispatcher);
  }
}

void BrankarController::AnimatorStateExited(int hash, float t, AnimatorDispatcher& dispatcher) {
  _isAnimating = false;
  if (hash == _animatorHashStagger) _isLocked = false;
  if (_gkMode || dispatcher.goalkeeperMode) {
    KeeperStateExited(hash);
  } else {
    PlayerController::AnimatorStateExited(hash, t, dispatcher);
  }
  // Last, because the keeper's handler drops the focus if he holds the ball, and this check sends
  // him home only without a focus.
  CheckPositionAfterAnimation(hash);
}

void BrankarController::KeeperStateEntered(int hash, AnimatorDispatcher& dispatcher) {
  const bool wasRootMotion = RootMotion();
  _blockInput = dispatcher.blockInput;
  // The pose at entry is the base for every step of KeeperStateUpdate(); `startPosition` and the
  // two offsets must not change while the clip moves him.
  startPosition = Position();
  forwardOffset = node->Forward();
  rightOffset = node->Right();
  _mirrored = animator && animator->GetBool(_animatorHashMirror);

  if (hash == _diveHash || hash == _diveGroundHash) {
    // A dive that would end behind his line goes along it.
    const Ray ray(startPosition, _mirrored ? -rightOffset : rightOffset);
    LayerMask mask;
    mask.bits = static_cast<std::uint32_t>(zaBranouMask);
    // The ray starts where he stands and points the way he dives, to his left when mirrored. A
    // dive of 3 m looks 7 m ahead.
    if (Physics::Raycast(ray, _proceduralDistance + kDiveRayMargin, mask)) {
      const bool right = Side() == FieldSide::Right;
      forwardOffset = right ? Vector3::kRight : Vector3::kLeft;
      rightOffset = right ? Vector3::kForward : Vector3::kBack;
    }
  }
  // Must come before the ball is anchored again below, since ChangeBallAnchor() chooses by root
  // motion.
  SetRootMotion(dispatcher.keepRootMotion);

  if (hash == _shootHandsHash || hash == _shootGroundHash) {
    // A kick puts no other collider in place of the default one; the dives and jumps below enable
    // their own. KeeperStateExited() has to undo each of these cases.
    ToggleColliders(false);
  } else if (hash == _diveHash) {
    ToggleColliders(false);
    if (diveCollider) diveCollider->SetEnabled(true);
  } else if (hash == _diveGroundHash) {
    ToggleColliders(false);
    if (diveGroundCollider) diveGroundCollider->SetEnabled(true);
  } else if (hash == _pickJumpHash || hash == _pickJumpStopHash) {
    ToggleColliders(false);
    if (jumpCollider) jumpCollider->SetEnabled(true);
  }
  // Set before the anchor is chosen: under root motion it alone sends the ball to the hands.
  _inHandsForced = hash == _zakrokHash;
  if (wasRootMotion != RootMotion() && HoldsBall()) ChangeBallAnchor(true);
  // Null when the clip has no record, and then KeeperStateUpdate() leaves his position alone.
  _procedural = GetAnimationByHash(hash);
}

void BrankarController::KeeperStateUpdate(float t, AnimatorDispatcher& dispatcher) {
  // Past the end of the clip he keeps the place that the last update gave him.
  if (t > 1 || !dispatcher.proceduralUpdate || !_procedural) return;
  const ProceduralAnimation& record = *_procedural;
  // Only the sideways path stretches with the distance of the save. A curve value of 0.5 with
  // scale 1 and distance 3 gives 1.5 m to his right, or -1.5 when mirrored; the forward path below
  // has the scale alone.
  float x = record.xCurve ? record.xCurve->Evaluate(t) * record.positionScale * _proceduralDistance : 0;
  if (_mirrored) x = -x;
  const float z = record.zCurve ? record.zCurve->Evaluate(t) * record.positionScale : 0;
  // Counted from the start and not added to the last position, so the path does not depend on the
  // frame rate.
  node->SetPosition(startPosition + rightOffset * x + forwardOffset * z);
}

void BrankarController::KeeperStateExited(int hash) {
  const bool wasRootMotion = RootMotion();
  _blockInput = false;
  _hasFocusPoint = false;
  SetRootMotion(_rootMotionIsDefault);
  if (HoldsBall()) RemoveTarget();

  // Undoes a save's entry: its own collider goes off, the default one comes back and the lock
  // ends. The collider may be unset, but the other two steps still run.
  const auto swap = [this](Ref<Collider>& off) {
    if (off) off->SetEnabled(false);
    ToggleColliders(true);
    _isLocked = false;
  };
  if (hash == _animatorHashTackle || hash == _animatorHashPassIn || hash == _animatorHashPassOut ||
      hash == _animatorHashShoot) {
    _isLocked = false;
    ToggleColliders(true);
  } else if (hash == _shootHandsHash || hash == _shootGroundHash) {
    _isKickinFromGround = false;
    _isLocked = false;
    ToggleColliders(true);
  } else if (hash == _diveHash) {
    swap(diveCollider);
  } else if (hash == _diveGroundHash) {
    swap(diveGroundCollider);
  } else if (hash == _pickJumpHash || hash == _pickJumpStopHash) {
    swap(jumpCollider);
  } else if (hash == _zakrokHash) {
    // The lock is not touched here, because the block's own event, Zakrok(), has the task of
    // clearing it.
    ResetRotation();
  } else if (hash == _pickDefaultHash || hash == _pickDefaultStopHash) {
    _isLocked = false;
  }

  // Cleared before the anchor is chosen again, so that the ball does not stay in the hands on
  // account of a block that is over.
  _inHandsForced = false;
  if (wasRootMotion != RootMotion() && HoldsBall()) ChangeBallAnchor(true);
  // Reset for the next clip, which would otherwise start mirrored too.
  if (animator) animator->SetBool(_animatorHashMirror, false);

  // Entry leaves no record if the field player's handler took it, so it is looked up again by the
  // state's hash.
  const ProceduralAnimation* record = _procedural ? _procedural : GetAnimationByHash(hash);
  if (record && record->kickinAfterFinish && !HoldsBall() && !_hasFocus) {
    const Game* match = game();
    const PratciseGame* level = pratcise();
    // With a match he goes home only in open play, with a level only outside its penalty modes;
    // with neither, this step does not send him.
    const bool openPlay = match && match->State() == GameState::Match && match->IsPlaying();
    const bool practice = level && level->Mode() != PratciseGameMode::PenaltyAttacking &&
                          level->Mode() != PratciseGameMode::PenaltyDefending;
    if (openPlay || practice) WalkHome();
  }
  _procedural = nullptr;
}

void BrankarController::CheckPositionAfterAnimation(int hash) {
  const bool kick = hash == _shootHandsHash || hash == _shootGroundHash || hash == _animatorHashPassIn ||
                    hash == _animatorHashPassOut || hash == _animatorHashShoot;
  // A block that won the ball does not count: he walks home after a block or a stagger only with
  // empty hands.
  const bool knocked = (hash == _zakrokHash || hash == _animatorHashStagger) && !HoldsBall();
  if ((kick || _returnAfterFinish || knocked) && !UserDefends() && !_hasFocus && MayPlay()) WalkHome();
  // Cleared whether or not he walked, so that a missed pick-up counts for one ending only.
  _returnAfterFinish = false;
}

}  // namespace Torvesk::Kestrova::Player::v1
