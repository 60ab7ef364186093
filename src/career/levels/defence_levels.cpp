#include "career/levels/defence_levels.h"

#include "career/levels/level_includes.h"
#include "players/indicators/player_selector.h"

namespace Torvesk::Kestrova {
namespace {

// Metres and seconds.
constexpr float kDribblerScatter = 15, kSwipeHeadStart = 15;
constexpr float kHandDelayLimit = 0.25f;

constexpr float kSlideLessonPace = 0.85f;
/// The share of the way to the dribbler's start that the defender runs, and how near is near enough.
constexpr float kApproachShare = 0.8f, kArrived = 5;

}  // namespace

void DuelLevel::SetUp() {
  SpawnHeroes();
  _enemyPlayer = SpawnTeam(*teamB, 1, 2);
  HideMarker();
  _pratcise->enemyPlayerSelector->ForceHide(true);
  _controls->LockJoystick(false);
  Film(Core::CameraModeDefaultNoTiltNoFocus);
}

void DuelLevel::LayOut(bool first) {
  StopAllRoutines();
  Stand(Hero(), *defenderPos);
  Stand(Dribbler(), DribblerStart(), dribblerPos->EulerAngles().y);
  HandBallTo(Dribbler());
  _ball->ClearOwnership(&Dribbler());
  dribblerGoal->GreenColors();
  if (!first) return;
  helpCameraTr->SetPosition(Lerp(Hero().Position(), Dribbler().Position(), 0.5f));
  _camera->SetTarget(helpCameraTr);
  _camera->ForceUpdate();
}

void DuelLevel::Begin() { _camera->SetTarget(Hero().node); }

// A player who has just been placed takes orders from the next frame on.
Routine DuelLevel::Move() {
  co_await NextFrame();
  if (!_blocked) Dribbler().MoveAndChangeState(dribblerGoal->Position(), false);
}

void DuelLevel::Watch() {
  if (Dribbler().HasBall()) return;
  Dribbler().StopMovement(false);
  Success();
}

void DuelLevel::UpdateProgress(PratciseCheckpoint& zone, Node& body) {
  if (zone.intData == kForbidden || (&body == Dribbler().node && Dribbler().HasBall())) Fail();
}

void DuelLevel::Conclude(bool success) {
  StopMovement(_player);
  if (StopsDribbler()) StopMovement(_enemyPlayer);
  Judge(*dribblerGoal, success);
}

// Pressing

void DefenceCareer1::SetUp() {
  DuelLevel::SetUp();
  Allow({.shoot = true, .forceSwipeFocus = IsSwipe()});
  IntroduceAt(_controls->ShootButtonAnchor());
}

Vector3 DefenceCareer1::DribblerStart() const {
  return {dribblerPos->Position().x - (IsSwipe() ? kSwipeHeadStart : 0), 0,
          Random::Range(-kDribblerScatter, kDribblerScatter)};
}

void DefenceCareer1::Begin() {
  DuelLevel::Begin();
  _wasFocusing = false;
  _handDelay = 0;
  ShowHold();
}

void DefenceCareer1::ShowHold() {
  Hand().Setup(HandState::TapAndHold, IsSwipe() ? Vector3(tutorialHandPoint) : _controls->GetShootButtonPosition(),
               !IsSwipe());
}

void DefenceCareer1::Watch() {
  DuelLevel::Watch();
  if (_blocked) return;
  if (Hero().IsFocusing() && !std::exchange(_wasFocusing, true)) {
    StartRoutine(Move());
    if (Hand().IsActive()) Hand().DisableHand();
  }
  // The hand comes back only for one who has missed more often than he has won.
  if (_pratcise->ActualObjectives() >= _pratcise->ActualAttempts()) return;

  if (Hero().IsFocusing() || !Hero().CanTackle()) {
    _handDelay = 0;
    if (Hand().IsActive()) Hand().DisableHand();
  } else if (!Hand().IsActive()) {
    _handDelay += Time::Delta();
    if (_handDelay > kHandDelayLimit) ShowHold();
  }
}

// Sliding

void DefenceCareer3::SetUp() {
  DuelLevel::SetUp();
  SetPace(Hero(), kSlideLessonPace);
  SetPace(Dribbler(), kSlideLessonPace);
  AllowSlide();
  UiRect* slideButton = _controls->SlideButtonAnchor();
  if (_pratcise->GameType() == GameType::Pratcise || IsSwipe() || !slideButton) {
    Introduce();
  } else {
    IntroduceAt(BubbleTip(slideButton), false, PratciseBubbleDirection::RightTop);
  }
}

void DefenceCareer3::AllowSlide() { Allow({.forceSwipeSlide = true, .slide = !IsSwipe()}); }

void DefenceCareer3::LayOut(bool first) {
  DuelLevel::LayOut(first);
  _playerEndPos = Lerp(Hero().Position(), Dribbler().Position(), kApproachShare);
  _lessonDue = IsLesson();
  _lessonDue ? Allow({}) : AllowSlide();
}

void DefenceCareer3::Begin() {
  DuelLevel::Begin();
  StartRoutine(Move());
}

bool DefenceCareer3::SlideWouldLand() const { return SlideLesson::WouldLand(Hero(), Dribbler()); }

void DefenceCareer3::Watch() {
  DuelLevel::Watch();
  if (_blocked) return;
  if (Hero().Controller()->IsSlideFull()) {
    if (IsFrozen()) {
      Thaw();
    } else if (_lessonDue && SlideWouldLand()) {
      // He slid before the lesson could stop the game, so it has nothing left to show in this attempt.
      _lessonDue = false;
      AllowSlide();
    }
    return;
  }
  if (IsFrozen()) return;
  if (Distance(Hero().Position(), _playerEndPos) > kArrived) Hero().MoveAndChangeState(_playerEndPos, false);
  if (_lessonDue && SlideWouldLand()) TeachSlide();
}

void DefenceCareer3::TeachSlide() {
  _lessonDue = false;
  AllowSlide();
  Freeze();
  SlideLesson::Show(Hand(), *_controls, Hero(), Dribbler());
}

// Two against two

void PairDefenceLevel::SetUp() {
  SpawnHeroes(TwoAgainstTwo::kPair);
  _play = {SpawnTeam(*teamB, TwoAgainstTwo::kPair), _player, pratciseCheckpoint->Position()};
  _controls->LockJoystick(false);
  // The special button slides only in a layout that has no button for it.
  Allow({.shoot = MayPress(), .special = MaySlide(), .move = true, .slide = MaySlide()});
  // The task says how to press and slide, which swipes do otherwise than buttons: with swipes it reads as they do it.
  Introduce();
  Film(Core::CameraModeDefault);
}

void PairDefenceLevel::LayOut(bool first) {
  passedOnce = false;
  _play.ForgetZone();
  TwoAgainstTwo::Scatter(_player, positions);
  TwoAgainstTwo::Scatter(_play.attackers, enemyPositions);
  HandBallTo(*_play.attackers.front());
  pratciseCheckpoint->WhiteColors();
  _pratcise->SwitchControlledPlayer(&Hero(), true, true);
  if (first) _camera->ForceUpdate();
}

void PairDefenceLevel::Watch() {
  for (int k = 0; k < TwoAgainstTwo::kPair; ++k) _play.MarkMan(k);
  for (int k = 0; k < TwoAgainstTwo::kPair; ++k) {
    _play.RunAttacker(k);
    if (_play.IsThrough(k)) {
      Fail();
      _play.Finish(k, goal->Position());
    } else if (!passedOnce && _play.ShouldPass(k)) {
      passedOnce = true;
      _play.PassAhead(k);
    }
  }
  if (_play.DefendersHaveBall()) Success();
}

void PairDefenceLevel::CheckFlags(bool /*goal*/, bool /*behindGoal*/, bool /*aut*/) {
  StopMovement(_play.attackers);
  Fail();
}

void PairDefenceLevel::Conclude(bool success) {
  StopMovement(_player);
  success ? StopMovement(_play.attackers) : pratciseCheckpoint->RedColors();
}

}  // namespace Torvesk::Kestrova
