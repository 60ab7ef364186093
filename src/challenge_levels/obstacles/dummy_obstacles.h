#pragma once

#include "challenge_levels/obstacles/obstacle.h"

namespace Torvesk::Kestrova {

/// Mannequins that slide across the course, each at its own speed, until one is hit.
class ObstacleDummies : public Obstacle {
 public:
  /// Metres a second of the first, and what each further one adds.
  static constexpr float kFirstSpeed = 12, kSpeedStep = 3;

  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override;
  void UpdateAll() override;

  float _dummyDefaultLimitZ = 14;
  const std::vector<float>& Speeds() const { return dummiesSpeed; }

 private:
  void InitMovingPanaks();

  std::vector<bool> dummiesDir;
  std::vector<float> dummiesSpeed;
};

/// How a built wall of mannequins stands: a row along the piece's z.
struct DummyWall {
  Ref<Node> _dummyParent;
  Prefab<Target> _dummyPrefab;
  float _dummyWidth = 1.3f;
  float _dummyPosY = 1.875f;
  float _dummyScale = 15;
  float _dummyDefaultLimitZ = 14;
};

/// A wall of mannequins that slides across the course as one, and stops for good at the first hit.
class ObstacleDummies2 : public Obstacle, public DummyWall {
 public:
  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override;
  void UpdateAll() override;

  int _numOfDummies = 6;
  float _speed = 15;
  bool _initDirUp = true;
  bool _useDefaultPos = false;
  float _defaultPos = 0;
  float _dummyLimitZ = 14;

 private:
  void InitMovingPanaks();

  bool _dummiesDir = true;
  bool _stopDummies = false;
  /// Local z of each built mannequin on the wall.
  std::vector<float> _places;
};

/// A still wall from both edges of the course, with a gap that a good zone fills.
class ObstacleDummies3 : public Obstacle, public DummyWall {
 public:
  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;

  int _dummiesTop = 9;
  int _dummiesBottom = 8;

 private:
  void InitMovingPanaks();
};

}  // namespace Torvesk::Kestrova
