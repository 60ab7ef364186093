#pragma once

#include "core/levels/level_definitions.h"
#include "practice/pratcise_data.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

/// A level whose players celebrate or despair after each attempt.
class PratciseWithEmotions : public PratciseData {
 public:
  /// Seconds after which the host goes on without a tap.
  static constexpr float EmocieTimeout = 10;

  void StartEmocie(bool winner) override;
  void StopEmocie(bool includeParticles) override;
  bool EmocieTimedOut() const override { return _emocieStarted && _emocieTimer >= EmocieTimeout; }
  void Tick(float dt, bool isPlaying) override;
  void ResetSprint() override;
  /// Hangs an effect on each anchor, to be played at a success.
  virtual void InitParticles(std::span<const Ref<Node>> anchors, const Prefab<ParticleSystem>& effect);

  bool playerEmotions = true, enemyEmotions = true;

 protected:
  /// Those who react; the level fills both.
  Squad _player, _enemyPlayer;

 private:
  std::vector<Ref<ParticleSystem>> _particles;
  bool _emocieStarted = false;
  float _emocieTimer = 0;
};

/// A level of the daily challenges and the cups, which is ranked by its time, its score or its objectives.
class DailyChallengePratcise : public PratciseWithEmotions {
 public:
  /// Empty outside those modes.
  virtual std::string LongDescription() const;
  /// The value to hand to the host for ranking.
  float GetReward() const;

 protected:
  int _objectives = 0;
  int _score = 0;
  /// Seconds used, and allowed.
  float _timer = 0, _timeLimit = 0;
  LevelChallengeType _challengeType = LevelChallengeType::Unknown;
};

/// Plays an effect that falls at `gravity` times the usual rate, whatever a level has done to the world's.
void PlayUnderOwnGravity(ParticleSystem& effect, float gravity);

}  // namespace Torvesk::Kestrova
