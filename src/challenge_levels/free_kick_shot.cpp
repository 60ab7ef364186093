/*
 * Gives target games their common free kick: setup, layout, arming and the texts over a target.
 * SetUpKick has to run first, since it spawns the kicker and stores the spot that LayOutKick
 * returns the ball to. Rearm and Next form a pair around _canSwitch: the one opens shooting for an
 * attempt, the other closes it after the first strike.
 */
#include "challenge_levels/free_kick_shot.h"

#include "ball/ball_controller.h"
#include "controls/player_input_manager.h"
#include "core/audio/audio_manager.h"
#include "core/constants/cameras.h"
#include "core/levels/level_definitions.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "players/indicators/tackle_indicators.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kArrowScale = 2;
/// Of the floating texts over a target.
constexpr Vector3 kTextOffset{0, 3, 0};
constexpr int kTextSize = 144;
constexpr Color kHitColor{0, 1, 0, 1}, kMissColor{1, 0.65f, 0, 1};

}  // namespace

void FreeKickShotLevel::SetUpKick(bool ranked) {
  const BaseChallengeDefinition* def = _pratcise->ChallengeDef();
  // An unranked level keeps the type it already has, even when a definition exists.
  if (ranked && def) _challengeType = def->Type();
  if (_challengeType == LevelChallengeType::Time && def->GetRank(0)) {
    // In a timed challenge the threshold of the first rank serves as the time limit; without that
    // rank the limit stays as it was.
    _timeLimit = static_cast<float>(def->GetRank(0)->Threshold());
  }
  InitParticles(sparks, _pratcise->celebrationParticlesTemplate);
  _pratcise->powerBooster->SetMode(PratciseGameMode::FreeKick, GameState::Unknown);
  _player = SpawnTeam(*teamA, 1);
  _controls->SetTeams(teamA, teamB);
  _pratcise->ShootingArrowShow();
  _pratcise->shootingArrow->SetScale(kArrowScale);
  // Read once, before any layout, so that the ball returns to the same spot for every kick.
  defaultPos = ballPosition->Position();

  const std::string text = LongDescription();
  _pratcise->hintBubble->Hide();
  // The bubble points at the given focus if there is one, at a zero point for swipes, and
  // otherwise at the shoot button.
  const BubbleTip tip = bubbleFocusPoint ? BubbleTip(bubbleFocusPoint.Get())
                        : IsSwipe()      ? BubbleTip(Vector2())
                                         : BubbleTip(_controls->ShootButtonAnchor());
  _pratcise->bubble->Setup(text, tip, true, PratciseBubbleDirection::LeftBottom, false, false, true);
  _pratcise->SetupHintBubble(text, false);
  _pratcise->PratciseFluff(0);
  _camera->Setup(Core::CameraModeDefault);
}

void FreeKickShotLevel::Rearm() {
  _pratcise->SetCanShoot(true);
  // LayOutKick leaves these flags alone, so a level has to call this as well before a new kick
  // counts.
  ballShot = false;
  _canSwitch = true;
}

void FreeKickShotLevel::LayOutKick(const Aim& aim) {
  _pratcise->SetMode(PratciseGameMode::FreeKick);
  _controls->SwitchByState(GameState::FreeKick);
  // With buttons the taker can always move; with swipes he can only where the level asks for it.
  _controls->SetupControls({.shoot = true, .move = !IsSwipe() || aim.moveWithSwipe, .swipeSlide = true, .trick = true});
  _pratcise->SwitchControlledPlayer(&Kicker(), true);

  // The spot goes back first, because the taker's and camera's nodes hang under it and are read
  // further down.
  ballPosition->SetPosition(defaultPos);
  ResetBall(defaultPos);
  PenaltyArrow& arrow = *_pratcise->shootingArrow;
  arrow.Setup(defaultPos, aim.yaw);
  // Limits are put on only where given, after Setup has placed the arrow.
  if (aim.sideways) arrow.SetConstraintsX(aim.sideways->x, aim.sideways->y);
  if (aim.upright) arrow.SetConstraintsY(aim.upright->x, aim.upright->y);
  _pratcise->SetShootingArrow(0, aim.elevation);
  if (cameraPosition) ViewFrom(Core::CameraModeFreeKick, *cameraPosition);

  // He is stopped before being placed, so that no movement from the last attempt carries him off
  // the mark.
  Kicker().StopAll(true);
  PlaceFreeKickTaker(Kicker(), *playerPosition);
  Kicker().Controller()->Indicators()->Hide();
  Kicker().Controller()->EnableArrow(false);
  _pratcise->ShootingArrowShow();
}

void FreeKickShotLevel::Next() {
  // Clears the flag as it reads it, so a second call in the same attempt does nothing.
  if (!std::exchange(_canSwitch, false)) return;
  _pratcise->SetCanShoot(false);
}

void FreeKickShotLevel::Block() {
  _blocked = true;
  teamA->StopAllPlayers(false, true);
}

bool FreeKickShotLevel::IsSwipe() const { return _controls->IsSwipe(); }

// Compares the nodes themselves, so a child node of the ball does not pass.
bool FreeKickShotLevel::IsBall(const Node& body) const { return &body == _ball->node; }

void FreeKickShotLevel::ShowHit(Vector3 where, int value) const {
  _pratcise->CreateScoreText(where, kTextOffset, value, kHitColor, false, kTextSize);
  // Without an audio manager the text still appears, only silently.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::PratciseCheckpoint);
}

void FreeKickShotLevel::ShowMiss(Vector3 where) const {
  _pratcise->CreateScoreText(where, kTextOffset, 0, kMissColor, false, kTextSize);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::PratciseCheckpointFail);
}

}  // namespace Torvesk::Kestrova
