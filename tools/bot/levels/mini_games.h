#pragma once

#include <vector>

#include "challenge_levels/running_games.h"
#include "tools/bot/strategy.h"

// How the bot plays the mini-games that are run.
namespace Torvesk::Kestrova {

/// Lines up in front of the gate, and dribbles straight through it.
class GateDribbler : public Strategy {
 public:
  explicit GateDribbler(const ConesRunCareer& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  const ConesRunCareer& _level;
};

/// Runs for the nearest coin.
class CoinRunner : public Strategy {
 public:
  explicit CoinRunner(const CollectCoinsCareer& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  const CollectCoinsCareer& _level;
};

/// Runs into the nearest standing mannequin that can be reached without crossing a red patch.
class Wrecker : public Strategy {
 public:
  explicit Wrecker(const WreckfestCareer& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  const WreckfestCareer& _level;
  std::vector<PratciseCheckpoint*> _zones;
  std::vector<const PratciseCheckpoint*> _patches;
};

/// Runs for the finish in the lane that stays clear longest.
class TileDodger : public Strategy {
 public:
  explicit TileDodger(const PianoTilesCareer& level) : _level(level) {}
  void Play(Moves& moves) override;

 private:
  /// Metres that he can run along the lane at z before a red tile meets him.
  float ClearAhead(Vector3 me, float z) const;

  const PianoTilesCareer& _level;
};

}  // namespace Torvesk::Kestrova
