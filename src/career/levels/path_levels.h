#pragma once

#include "career/levels/career_level.h"

namespace Engine {
class UiImage;
}

namespace Torvesk::Kestrova {

/// A dribble through zones in their order; each is tagged with its place in it.
class PathLevel : public CareerLevel {
 public:
  /// The zone to enter next.
  PratciseCheckpoint& Expected() const { return *checkpoints[_expectedCheckpointNum]; }

  Zones checkpoints;

 protected:
  void SetUp() override;
  bool ExpectsLast() const { return _expectedCheckpointNum == std::ssize(checkpoints) - 1; }

  int _expectedCheckpointNum = 0;
};

/// Gates that appear one at a time, each in another lane than the one before.
class MovementCareer1 : public PathLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& gate, Node& body) override;

  Ref<Node> startPosition;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Conclude(bool /*success*/) override { LetHeroCoast(); }

  std::vector<Vector3> defaultPositions;
};

/// A path of tiles, one of three, that turn to lava from the start onwards.
class FloorIsLava : public PathLevel {
 public:
  void UpdateProgress(PratciseCheckpoint& tile, Node& body) override;

  Zones allCheckpoints;
  Zones pattern1, pattern2, pattern3;
  /// The dial over the tile that sinks next.
  Ref<Node> timerTr;
  Ref<UiImage> timerImg;

 private:
  void SetUp() override;
  void LayOut(bool first) override;
  void Watch() override;
  void Conclude(bool success) override;
  bool ShowsTrainingGear() const override { return false; }
  void CountDownFor(int tile, float seconds);
  void ShowCountdown();

  Ref<PratciseCheckpoint> actualCheckpoint;
  /// The tile that sinks next, and its seconds.
  int checkpointPosition = 0;
  float timer = 0, timerMax = 1;
};

}  // namespace Torvesk::Kestrova
