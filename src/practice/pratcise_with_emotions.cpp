/*
 * Plays the reactions and sparks that follow an attempt, and picks the value by which a challenge
 * level is ranked. StartEmocie sets a flag and a timer, Tick advances the timer, and StopEmocie
 * resets both.
 */
#include "practice/pratcise_with_emotions.h"

#include "core/constants/pitch.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "players/soccer_player.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSparkGravity = 2;

void React(SoccerPlayer& player, bool happy) {
  happy ? player.Controller()->Celebrate(true, false, 0) : player.Controller()->Cry(true, false, 0, 0);
}

// Switches off both moods, since a squad may have been given either one.
void Calm(const Squad& squad) {
  for (SoccerPlayer* player : squad) {
    player->Controller()->Celebrate(false, false, 0);
    player->Controller()->Cry(false, false, 0, 0);
  }
}

}  // namespace

void PlayUnderOwnGravity(ParticleSystem& effect, float gravity) {
  // Cancels out the world's gravity, which must not be zero: if it is half the base value, a
  // `gravity` of 2 becomes a modifier of 4.
  effect.gravityModifier = gravity * std::abs(Core::BaseGravityY / Physics::Gravity().y);
  effect.Play();
}

void PratciseWithEmotions::StartEmocie(bool winner) {
  _emocieTimer = 0;
  _emocieStarted = true;
  for (SoccerPlayer* player : _player) {
    if (playerEmotions) React(*player, winner);
  }
  for (SoccerPlayer* enemy : _enemyPlayer) {
    // Opponents get the opposite mood, but a goalkeeper holding the ball is left out.
    if (enemyEmotions && !(enemy->IsGoalkeeper() && enemy->HasBall())) React(*enemy, !winner);
  }
  if (!winner) return;
  for (ParticleSystem* effect : _particles) PlayUnderOwnGravity(*effect, kSparkGravity);
}

void PratciseWithEmotions::StopEmocie(bool includeParticles) {
  // A repeated call leaves the players alone, yet still clears the particles if asked to.
  if (std::exchange(_emocieStarted, false)) {
    _emocieTimer = 0;
    if (playerEmotions) Calm(_player);
    if (enemyEmotions) Calm(_enemyPlayer);
  }
  if (!includeParticles) return;
  for (ParticleSystem* effect : _particles) {
    effect->Stop();
    effect->Clear();
  }
}

void PratciseWithEmotions::Tick(float dt, bool isPlaying) {
  PratciseData::Tick(dt, isPlaying);
  // Counts by Time::Delta() and not by `dt`, and also while play is stopped.
  if (_emocieStarted) _emocieTimer += Time::Delta();
}

void PratciseWithEmotions::ResetSprint() {
  for (SoccerPlayer* player : _player) player->Controller()->ResetSprintStamina();
}

void PratciseWithEmotions::InitParticles(std::span<const Ref<Node>> anchors, const Prefab<ParticleSystem>& effect) {
  if (anchors.empty() || !effect) return;
  _particles.clear();
  for (Node* anchor : anchors) _particles.push_back(effect.Instantiate(anchor));
}

std::string DailyChallengePratcise::LongDescription() const {
  return _pratcise && _pratcise->ChallengeDef() ? _pratcise->TaskText(false) : std::string();
}

float DailyChallengePratcise::GetReward() const {
  switch (_challengeType) {
    case LevelChallengeType::Time: return _timer;
    case LevelChallengeType::Score: return static_cast<float>(_score);
    // An attempts level hands on its objectives, not the number of attempts.
    case LevelChallengeType::Attempts: return static_cast<float>(_objectives);
    default: return 0;
  }
}

}  // namespace Torvesk::Kestrova
