/*
 * Splits an attempt into a roulette phase and a play phase, with `ballRandom` as the switch
 * between them. LayOut puts players and ball back, Begin starts the roulette, and Spin moves
 * `ballPlaceIndex`, which decides whom Carrier() names for the rest of the attempt. Watch then
 * follows the ball's ownership and may end in Success, while the zone callbacks end in Fail. The
 * zone, flag and result methods ask Idle() first, so nothing counts during the roulette or after
 * the result. The lesson runs inside Watch, and EndLesson lifts its freeze.
 */
#include "challenge_levels/protect_the_mid_career.h"

#include "ball/ball_controller.h"
#include "core/constants/cameras.h"
#include "core/widgets/tutorial_hand.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Shares of his pace, seconds and counts.
constexpr float kAttackerPace = 0.75f;
/// The roulette's clock runs this much faster than the game's.
constexpr float kRouletteRate = 4;
constexpr float kSlowestHop = 1, kFastestHop = 0.2f;
constexpr Vector2 kHopStep{0.2f, 0.3f};
/// Hops at the fastest pace, drawn from [min, max).
constexpr int kFewestFastHops = 8, kMostFastHops = 17;
constexpr Vector2 kBubble{0, -300};

}  // namespace

void ProtectTheMidCareer::SetUp() {
  SpawnHeroes(1, BallStart::Free);
  SpawnEnemies(static_cast<int>(enemyPositions.size()));
  for (SoccerPlayer* attacker : _enemyPlayer) SetPace(*attacker, kAttackerPace);
  AllowDefending();
  // Swipers of the LoC cup have a text of their own; everywhere else the task's text serves both schemes, as nothing
  // else fills the bubble and the first tap would find it empty.
  if (IsSwipe() && _pratcise->GameType() == GameType::LoC && _pratcise->ChallengeDef()) {
    const std::string task = _pratcise->ChallengeDef()->LocalizedLongDescriptionSwipe();
    _pratcise->bubble->Setup(task, kBubble, true, PratciseBubbleDirection::LeftBottom, false, false);
    _pratcise->SetupHintBubble(task, false);
  } else {
    Introduce(kBubble);
  }
  // The camera stays where it first looks, at the middle.
  ResetBall(midCheckpoint->Position());
  Film(Core::CameraModeDefault, nullptr);
  _camera->Freeze();
}

void ProtectTheMidCareer::AllowDefending() {
  const bool slideButton = _controls->HasSlideButton() && !IsSwipe();
  // With swipes both button flags come out false, so `forceSwipeSlide` is the only slide left to
  // the user.
  Allow({.special = !_controls->HasSlideButton() && !IsSwipe(), .forceSwipeSlide = true, .slide = slideButton});
}

void ProtectTheMidCareer::AllowOnlySliding(bool slide) {
  _controls->SetupControls(
      {.swipeSlide = true, .forceSwipeSlide = slide && IsSwipe(), .trick = true, .slide = slide && !IsSwipe()});
}

Vector3 ProtectTheMidCareer::BallSpot(int i) const {
  const Node& post = *enemyPositions.at(i);
  return post.Position() + post.Forward() * kBallBeforePost;
}

void ProtectTheMidCareer::PlaceBall(int i) {
  // An index past the posts changes neither the ball nor `ballPlaceIndex`; the two move together,
  // because Carrier() is read from the index.
  if (i >= std::ssize(enemyPositions)) return;
  _ball->SetPosition(BallSpot(i), true);
  ballPlaceIndex = i;
}

void ProtectTheMidCareer::LayOut(bool /*first*/) {
  EndLesson();
  _tutorialStage = 0;
  // An earlier win skips the lesson. Without one the slide is withheld here, and Teach hands it
  // over at the moment when it would land.
  _wasTutorial = _pratcise->ActualObjectives() > 0;
  _wasTutorial ? AllowDefending() : AllowOnlySliding(false);

  ResetBall(_ball->Position());
  _ball->ClearOwnership(nullptr);
  ballHadOwner = false;
  ballRandom = false;
  PlaceBall(0);

  Hero().Controller()->StopCharacter(true, true);
  Hero().SetPosition(zoneCheckpoint->Position().WithY(0), true);
  Hero().SetAngle(180);
  for (int i = 0; i < std::ssize(_enemyPlayer) && i < std::ssize(enemyPositions); ++i) {
    SoccerPlayer& attacker = *_enemyPlayer[i];
    Player::AbstractController& legs = *attacker.Controller();
    // Closed leaves the last carrier crying or celebrating, and any attacker may have been the
    // carrier, so both are switched off for each of them.
    legs.Celebrate(false, false, 0);
    legs.Cry(false, false, 0, 0);
    legs.StopCharacter(true, true);
    attacker.SetPosition(enemyPositions[i]->Position(), true);
    attacker.SetAngle(enemyPositions[i]->LocalEulerAngles().y);
  }
  midCheckpoint->WhiteColors();
  midCheckpoint->SetAlpha(1, 0.75f, 1);
}

void ProtectTheMidCareer::Begin() {
  ballPlaceIndex = count = 0;
  speeding = true;
  randomTime = 0;
  randomTimeMax = kSlowestHop;
  ballRandom = true;
  randomMaxSpeedCount = Random::Range(kFewestFastHops, kMostFastHops);
}

void ProtectTheMidCareer::Update() {
  // Two separate tests, not an else: in the frame in which Spin stops the roulette, the base
  // update already runs as well.
  if (ballRandom && _ball) Spin(Time::Delta());
  if (!ballRandom) MiniGameLevel::Update();
}

void ProtectTheMidCareer::Spin(float dt) {
  randomTime += kRouletteRate * dt;
  // The clock runs at four times game time, so a limit of 1 means a hop every 0.25 s and a limit
  // of 0.2 one every 0.05 s. There is at most one hop per frame, and the surplus time is dropped.
  if (randomTime <= randomTimeMax) return;
  PlaceBall((ballPlaceIndex + 1) % std::ssize(enemyPositions));
  randomTime = 0;
  const float step = Random::Range(kHopStep.x, kHopStep.y);
  // With steps of 0.25 the limit goes 1, 0.75, 0.5, 0.25 and then 0.2, where `count` becomes 1.
  // Each further hop is clamped and counted too, until `randomMaxSpeedCount` turns the roulette to
  // slowing: 0.45, 0.7, 0.95, and the hop that passes 1 is the last.
  if (speeding) {
    randomTimeMax -= step;
    if (randomTimeMax < kFastestHop) {
      randomTimeMax = kFastestHop;
      if (++count >= randomMaxSpeedCount) speeding = false;
    }
    return;
  }
  randomTimeMax += step;
  if (randomTimeMax <= kSlowestHop) return;
  randomTimeMax = kSlowestHop;
  ballRandom = false;
  Carrier().MoveAndChangeState(midCheckpoint->Position(), false);
}

void ProtectTheMidCareer::Watch(float /*dt*/) {
  if (_ball->HasOwner()) {
    ballHadOwner = true;
  } else if (ballHadOwner) {
    return Success();
  } else {
    const Vector3 middle = midCheckpoint->Position();
    // The ball is handed over once the carrier is nearer the middle than it is. With the ball 15 m
    // from the middle and his post at 20 m, he gets it as soon as he is inside 15 m.
    if (FlatDistance(Carrier().Position(), middle) < FlatDistance(_ball->Position(), middle)) {
      Carrier().GiveBall(_ball);
    }
  }
  if (!_wasTutorial) Teach();
}

void ProtectTheMidCareer::Teach() {
  SoccerPlayer& carrier = Carrier();
  if (_tutorialStage == 0) {
    const Player::AbstractController* current = _controls->CurrentController();
    // The hero is walked towards the carrier only while the current controller stands still, so
    // the user's own running is not overridden.
    if (current && !current->IsMoving()) Hero().MoveAndChangeState(carrier.Position(), false);
    if (!SlideLesson::WouldLand(Hero(), carrier)) return;
    _tutorialStage = 1;
    _lesson.Freeze();
    SlideLesson::Show(*_pratcise->tutorialHand, *_controls, Hero(), carrier);
    AllowOnlySliding(true);
  } else if (_tutorialStage == 1 && Hero().Controller()->IsSlideFull()) {
    _tutorialStage = 2;
    // Keeps Watch from calling Teach again in this attempt. LayOut works the flag out afresh, so
    // the lesson returns as long as there is no win.
    _wasTutorial = true;
    EndLesson();
    _controls->SetupControls({.swipeSlide = true, .trick = true, .slide = !IsSwipe()});
  }
}

void ProtectTheMidCareer::EndLesson() { _lesson.Thaw(*_pratcise->tutorialHand); }

void ProtectTheMidCareer::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (Idle() || IsBall(body) || IsHero(body) || zone.intData != kMiddle) return;
  Fail();
  PlayMissSound();
}

void ProtectTheMidCareer::UpdateProgressExit(PratciseCheckpoint& zone, Node& body) {
  if (Idle() || !IsHero(body) || zone.intData != kPlayerZone) return;
  zoneCheckpoint->RedColors();
  Fail();
}

void ProtectTheMidCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (!Idle()) MiniGameLevel::CheckFlags(goal, behindGoal, aut);
}

// Every attempt counts, won or lost.
void ProtectTheMidCareer::Success(bool checkpoint) {
  // The test has to come before the count: a ball that comes loose after the carrier has reached
  // the middle must not add a second attempt.
  if (Idle()) return;
  ++_objectives;
  MiniGameLevel::Success(checkpoint);
}

void ProtectTheMidCareer::Fail(bool checkpoint) {
  if (Idle()) return;
  ++_objectives;
  MiniGameLevel::Fail(checkpoint);
}

// The user keeps his footballer while the banner waits: this game never takes the controls away.
void ProtectTheMidCareer::Closed(bool success) {
  _controls->inputEnabled = true;
  EndLesson();
  success ? midCheckpoint->GreenColors(false) : midCheckpoint->RedColors();
  Player::AbstractController& carrier = *Carrier().Controller();
  success ? carrier.Cry(true, false, 0, 0) : carrier.Celebrate(true, false, 0);
}

// A lesson may be showing when the level is left.
void ProtectTheMidCareer::OnDisable() {
  // EndLesson dereferences both the game and its hand, and either may be gone by now.
  if (_pratcise && _pratcise->tutorialHand) EndLesson();
  MiniGameLevel::OnDisable();
}

}  // namespace Torvesk::Kestrova
