/*
 * Holds three runs in which the hero has to reach a finish zone: with the ball and a chaser
 * behind, without the ball against a pacer, and with the ball through sliding mannequins. In each,
 * SetUp prepares players, controls and camera, LayOut places the course and resets its tags, and
 * Watch moves whatever moves and looks for a lost run. UpdateProgress reacts to the zones the hero
 * touches by their intData, so tags and colours have to be renewed together. Success and Fail
 * close a run, and zones are ignored while it is blocked.
 */
#include "challenge_levels/obstacle_runs.h"

#include "ball/ball_controller.h"
#include "challenge_levels/props/target.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/widgets/pratcise_bubble.h"
#include "players/indicators/player_selector.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Vector3 kTextOffset{0, 3, 0};
constexpr float kLineHeight = 10, kLineDepth = 0.5f;
/// The field run's task hangs higher than the others'.
constexpr Vector2 kFieldBubble{0, -200};

void PlaceAt(PratciseCheckpoint& zone, Vector3 at) { zone.node->SetPosition(at); }

Vector3 Ground(const Node& spot) { return spot.Position().WithY(0); }

}  // namespace

// Keeps the gate's x and fills the course on both sides of the opening. With gateZ 6, halfGap 6
// and reach 24.5 the opening runs from 0 to 12; the top line is 12.5 long with its centre at
// 18.25, and the bottom line has its centre at -12.25. The opening must lie inside the reach, or a
// line would turn over.
void SetMiddle(PratciseCheckpoint& gate, PratciseCheckpoint& lineTop, PratciseCheckpoint& lineBottom, float gateZ,
               float halfGap, float reach) {
  const float x = gate.Position().x;
  PlaceAt(gate, {x, 0, gateZ});
  const float a = reach - (gateZ + halfGap);
  PlaceAt(lineTop, {x, 0, gateZ + halfGap + a / 2});
  lineTop.SetSize(a, kLineHeight, kLineDepth);
  // The sign is negative, so half of it leads from the opening's lower edge down to the centre of
  // the line.
  const float b = -reach - (gateZ - halfGap);
  PlaceAt(lineBottom, {x, 0, gateZ - halfGap + b / 2});
  lineBottom.SetSize(b, kLineHeight, kLineDepth);
  gate.WhiteColors();
  lineTop.RedColors();
  lineBottom.RedColors();
}

// With a chaser

void ObstacleRunCareer::SetUp() {
  _challengeType = LevelChallengeType::Unknown;
  // The places are saved before anything moves. LayOut measures its lanes from them, and the
  // strollers drag the zones away during a run.
  for (const PratciseCheckpoint* zone : checkpoints) defaultPositions.push_back(zone->Position());
  SpawnHeroes();
  // The marker stays under the dribbler, for the chaser is close behind.
  _pratcise->playerSelector->Show(true);
  // As many players as zones: the first is the chaser, and stroller i + 1 carries zone i. The
  // finish, last in the list, has no stroller.
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    _enemyPlayer.push_back(SpawnPlayer(*teamB, static_cast<int>(i) + 2));
  }
  // The stick stays where it is drawn: the run starts with a dash, and a stick that jumps to the finger loses it.
  _controls->SetupControls({.special = true, .move = true, .swipeSlide = true, .trick = true});
  const std::string task = LongDescription();
  _pratcise->bubble->Setup(task, BubbleTip(bubbleFocusPoint.Get()), true, PratciseBubbleDirection::LeftBottom, false,
                           false);
  _pratcise->SetupHintBubble(task, false);
  Film(Core::CameraModeDefaultNoTilt, Hero().node);
  ShowArrows();
}

void ObstacleRunCareer::LayOut(bool first) {
  Stand(Hero(), Ground(*startPosition), startPosition->EulerAngles().y);
  HandBallTo(Hero());
  if (SoccerPlayer* chaser = Chaser()) {
    chaser->Controller()->StopCharacterAfter(0.0f, false);
    Stand(*chaser, Ground(*startPosition) - Vector3::kRight * kChaserBehind, startPosition->EulerAngles().y);
  }
  // Gates lie on alternate sides, and the side of the first one changes with each objective
  // completed.
  bool up = _pratcise->ActualObjectives() % 2 == 0;
  for (std::size_t i = 0; i < gates.size(); ++i, up = !up) {
    const float z = up ? Random::Range(kGateFrom, kGateTo) : Random::Range(-kGateTo, -kGateFrom);
    SetMiddle(*gates[i], *gateTopLines[i], *gateBottomLines[i], z, kGateHalf, kLinesReach);
  }
  // Far enough below the lowest lane, -5, that the first draw is never refused.
  int previous = -10;
  for (std::size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint& zone = *checkpoints[i];
    if (i + 1 == checkpoints.size()) {
      zone.WhiteColors();
      break;
    }
    zone.RedColors();
    int c = Random::Range(-5, 6);
    while (c <= previous + 2 && c >= previous - 2) c = Random::Range(-5, 6);
    // Neighbouring zones end up at least three lanes, or 7.5 m, apart in their shift. After lane
    // 0, for example, only -5 to -3 and 3 to 5 are accepted, so a free lane can be found for any
    // previous one.
    previous = c;
    PlaceAt(zone, defaultPositions[i] + Vector3::kForward * (kLaneStep * static_cast<float>(c)));
    Stand(*_enemyPlayer[i + 1], Ground(*zone.node), 0);
  }
  if (first) {
    HoldStick();
    ShowArrows();
    for (PratciseCheckpoint* border : borders) border->RedColors();
  }
}

void ObstacleRunCareer::Begin() {
  SwitchStick(true);
  FadeArrows();
  if (_ball->Owner().Get() == &Hero()) Chaser()->SetFocusTarget(&Hero(), false);
}

void ObstacleRunCareer::Watch(float /*dt*/) {
  if (_ball->Owner().Get() == &Hero()) {
    Chaser()->SetFocusTarget(&Hero(), false);
    // The target point is renewed in each frame, because the hero keeps moving and the chaser
    // would otherwise run to where he was.
    Chaser()->MoveAndChangeState(Chaser()->OnGround(Hero().Position()), false);
  }
  if (!_ball->HasOwner()) return Fail();
  // Starts at 1 to leave out the chaser. A stroller who has stopped draws one of the two ends of
  // his walk, and his red zone is moved under him in each frame, so touching him fails the run.
  for (std::size_t i = 1; i < _enemyPlayer.size(); ++i) {
    SoccerPlayer& stroller = *_enemyPlayer[i];
    if (!stroller.Controller()->IsMoving()) {
      const float z = Random::Range(0, 2) == 0 ? kStrollTo : -kStrollTo;
      stroller.MoveAndChangeState(stroller.OnGround(stroller.Position().WithZ(z)), false);
      stroller.Controller()->SetMovementSpeed(0.25f, 0.75f, true);
    }
    PlaceAt(*checkpoints[i - 1], stroller.Position().WithY(0));
  }
}

void ObstacleRunCareer::UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) {
  if (IsBlocked() || !IsHero(object)) return;
  // A kBounds zone only turns green in this run, whereas in the other two the same tag fails it.
  // Whatever is neither this nor kReward is a failure.
  if (checkpoint.intData == kBounds) return checkpoint.GreenColors(false);
  if (checkpoint.intData != kReward) return Fail();
  Success();
  checkpoint.GreenColors();
}

void ObstacleRunCareer::Closed(bool /*success*/) {
  SwitchStick(false);
  // The chaser is in this list too, but he also has a focus to drop, which the lines below see to.
  for (SoccerPlayer* player : _enemyPlayer) player->StopMovement(false);
  if (SoccerPlayer* chaser = Chaser()) {
    chaser->ClearFocus();
    chaser->StopAll(true);
  }
}

// Against a pacer

void ObstacleRunCareer2::SetUp() {
  SpawnHeroes(1, BallStart::Hidden);
  SetPace(Hero(), kPace);
  Allow();
  for (Node* part : {slalom.Get(), verticalPath.Get()}) {
    // A z scale of -1 mirrors the part across the course. It is drawn once in SetUp, so the
    // layouts that follow keep the same variant.
    if (part) part->SetLocalScale({1, 1, Random::Range(0, 2) == 0 ? -1.0f : 1.0f});
  }
  Introduce();
  Film(Core::CameraModeHigherNoTiltWithOffset, Hero().node);
  ShowArrows();
  const BaseChallengeDefinition* level = _pratcise->ChallengeDef();
  if (const LevelChallengeRank* rank = level ? level->GetRank(0) : nullptr; rank && IsScore()) {
    // The loss that still leaves the threshold of rank 0 within reach. A threshold of 700 allows
    // 200: four fines of 50 pass and the fifth, at 250, fails the run.
    _maxScoreLost = kMaxScore - static_cast<int>(rank->Threshold());
  }
}

void ObstacleRunCareer2::LayOut(bool first) {
  Stand(Hero(), Ground(*startPosition), startPosition->EulerAngles().y);
  if (panak) panak->SetPosition(panak->Position().WithX(kPacerFrom));
  for (std::size_t i = 0; i < gates.size(); ++i) {
    float z = 0;
    // The first gate stays in the middle, the later ones move 2 to 4 m to either side.
    if (i > 0) z = Random::Range(0, 2) == 1 ? Random::Range(-4.0f, -2.0f) : Random::Range(2.0f, 4.0f);
    SetMiddle(*gates[i], *gateTopLines[i], *gateBottomLines[i], z, kGateHalf, kLinesReach);
    for (PratciseCheckpoint* line : {gateTopLines[i].Get(), gateBottomLines[i].Get()}) {
      line->SetAlpha(0.5f, 0.5f, 1);
      line->intData = kPenalty;
    }
  }
  for (PratciseCheckpoint* bonus : goodCheckpoints) {
    bonus->WhiteColors();
    // Tags are set again in each layout because a collected bonus was left as kSpent.
    bonus->intData = kReward;
    // Bonuses count in Score alone, so their sprites are hidden in Time.
    bonus->SpritesActive(!IsTime(), !IsTime());
  }
  for (std::size_t i = 0; i < badCheckpoints.size(); ++i) {
    badCheckpoints[i]->SetAlpha(i < 2 ? 1 : 0.5f, 0.25f, 1);
    badCheckpoints[i]->RedColors();
    badCheckpoints[i]->intData = kPenalty;
  }
  for (PratciseCheckpoint* zone : checkpoints) zone->WhiteColors();
  if (first) ShowArrows();
  panakTime = IsTime() ? _timeLimit : kUntimedCrossing;
  _scoreLost = 0;
  if (IsTime()) _pratcise->UpdateTimer(panakTime);
}

void ObstacleRunCareer2::Begin() { FadeArrows(); }

void ObstacleRunCareer2::Watch(float dt) {
  // The check for a positive time also guards the division below.
  if (panak && panakTime > 0) {
    if (panak->Position().x >= kPacerTo) return Fail();
    // The pacer's place follows from the timer alone: after 22.5 of 45 seconds he is halfway, at x
    // = 0. A time penalty of 5 seconds therefore moves him 20 m ahead at once.
    const float share = Math::Clamp01(_timer / panakTime);
    panak->SetPosition(panak->Position().WithX(kPacerFrom + (kPacerTo - kPacerFrom) * share));
  }
  _timer += dt;
  if (IsTime()) _pratcise->UpdateTimer(panakTime - _timer);
  if (rotatingColliders) rotatingColliders->Rotate({0, kRotorSpeed * dt, 0});
}

void ObstacleRunCareer2::UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) {
  if (IsBlocked() || !IsHero(object)) return;
  switch (checkpoint.intData) {
    case kReward:
      if (!IsScore()) return;
      checkpoint.GreenColors(false);
      // Once spent, the zone falls to the default case, so a second touch brings nothing.
      checkpoint.intData = kSpent;
      AddScore(kBonus);
      ShowHit(checkpoint.Position(), kBonus);
      return;
    case kFinish:
      Success();
      checkpoint.GreenColors();
      return;
    case kPenalty:
      SpendFault(checkpoint);
      if (IsTime()) {
        _timer += kPenaltyTime;
        ShowPenalty(checkpoint.Position(), kTextOffset, fmt::format("-{}s", kPenaltyTime), false);
        return;
      }
      AddScore(-kFine);
      ShowPenalty(checkpoint.Position(), kTextOffset, fmt::format("-{}", kFine), false);
      // Only fines are summed here. Bonuses raise the score but do not win back the allowance.
      _scoreLost += kFine;
      if (_scoreLost > _maxScoreLost) Fail();
      return;
    case kBounds: return Fail();
    default: return;
  }
}

// Through a field of mannequins

void ObstacleFieldRun::SetUp() {
  SpawnHeroes();
  Hero().Controller()->SetGlobalSpeedMod(kPace);
  Allow({.special = true});
  Introduce(kFieldBubble);
  Film(Core::CameraModeDefaultNoTiltWithOffset, Hero().node);
  ShowArrows();
}

void ObstacleFieldRun::LayOut(bool first) {
  Stand(Hero(), Ground(*startPosition), startPosition->EulerAngles().y);
  HandBallTo(Hero());
  if (first) {
    HoldStick();
    ShowArrows();
  }
  InitPanaks();
}

void ObstacleFieldRun::Begin() {
  SwitchStick(true);
  FadeArrows();
}

void ObstacleFieldRun::InitPanaks() {
  panaksDir.resize(panaks.size());
  panaksSpeed.resize(panaks.size());
  bool up = _pratcise->ActualObjectives() % 2 == 0;
  float speed = kFirstSpeed;
  // Speeds grow by a fifth from one to the next: 15, 18, 21.6. Directions alternate, starting from
  // the parity of the objectives.
  for (std::size_t i = 0; i < panaks.size(); ++i, up = !up, speed *= kSpeedGrowth) {
    Target& panak = *panaks[i];
    const Vector3 at = panak.node->LocalPosition();
    panak.node->SetLocalPosition({at.x, at.y, Random::Range(-kScatter, kScatter)});
    panak.node->SetLocalEulerAngles({0, 90, 0});
    // The new place has to be stored as the default before the reset, or the reset would go back
    // to the old one.
    panak.SetDefaultPos(panak.Position(), panak.node->LocalEulerAngles(), false);
    panak.ResetPosition();
    if (!panak.checkpoint) panak.checkpoint = panak.node->GetInChildren<PratciseCheckpoint>(Inactive::Include);
    if (panak.checkpoint) panak.checkpoint->intData = kPenalty;
    panaksDir[i] = up;
    panaksSpeed[i] = speed;
  }
}

void ObstacleFieldRun::Watch(float dt) {
  if (!_ball->HasOwner()) return Fail();
  UpdatePanaks(dt);
}

void ObstacleFieldRun::UpdatePanaks(float dt) {
  for (std::size_t i = 0; i < panaks.size(); ++i) {
    Node& panak = *panaks[i]->node;
    // A mannequin whose tag is no longer kPenalty stops sliding and stays where it is.
    if (panaks[i]->checkpoint && panaks[i]->checkpoint->intData != kPenalty) continue;
    const Vector3 at = panak.LocalPosition();
    const float z = at.z + (panaksDir[i] ? panaksSpeed[i] : -panaksSpeed[i]) * dt;
    panak.SetLocalPosition(at.WithZ(Math::Clamp(z, -kSlideTo, kSlideTo)));
    // The test uses the value before clamping. A step from 19.9 to 20.2 puts the mannequin at 20
    // and turns it round, so the next step leads inwards.
    if (panaksDir[i] ? z > kSlideTo : z < -kSlideTo) panaksDir[i] = !panaksDir[i];
  }
}

void ObstacleFieldRun::UpdateProgress(PratciseCheckpoint& checkpoint, Node& object) {
  if (IsBlocked() || !IsHero(object)) return;
  if (checkpoint.intData == kFinish) {
    Success();
    checkpoint.GreenColors(false);
  } else if (checkpoint.intData == kBounds) {
    Fail();
  } else if (checkpoint.intData == kPenalty) {
    SpendFault(checkpoint);
    if (IsTime()) {
      _timer += kPenaltyTime;
      ShowPenalty(checkpoint.Position(), kTextOffset, fmt::format("-{}s", kPenaltyTime), false);
      // The shown time is brought up to date right after the penalty, and a penalty that uses up
      // the rest ends the run here.
      _pratcise->UpdateTimer(TimeLeft());
      if (TimeLeft() <= 0) Fail();
    } else {
      AddScore(-kFine);
      ShowPenalty(checkpoint.Position(), kTextOffset, fmt::format("-{}", kFine), false);
    }
  }
}

}  // namespace Torvesk::Kestrova
