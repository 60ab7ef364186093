#include "challenge_levels/obstacles/dummy_obstacles.h"

#include "challenge_levels/props/target.h"

namespace Torvesk::Kestrova {
namespace {

/// The mannequins of a sliding row start within this much of the middle, in metres.
constexpr float kScatterZ = 8;
/// Metres beyond the mannequins' reach on either side of a built wall's gap.
constexpr float kGapMargin = 0.5f;
/// A computer runner's points through a gap are this far apart.
constexpr float kGapStride = 4;

void Arm(Target& target, CheckpointList& zones) {
  target.SetDefaultPos(target.Position(), target.node->LocalEulerAngles(), false);
  target.ResetPosition();
  if (!target.checkpoint) target.checkpoint = target.node->GetInChildren<PratciseCheckpoint>(Inactive::Include);
  if (PratciseCheckpoint* zone = target.checkpoint.Get()) {
    zone->intData = -1;
    if (std::ranges::none_of(zones, [&](const Ref<PratciseCheckpoint>& z) { return z.Get() == zone; })) {
      zones.push_back(zone);
    }
  }
}

/// Makes a mannequin at that place on the wall, and books it and its zone with the piece.
void BuildDummy(Obstacle& piece, const DummyWall& wall, float z) {
  Target& dummy = *wall._dummyPrefab.Instantiate(wall._dummyParent);
  dummy.node->SetLocalPosition({0, wall._dummyPosY, z});
  dummy.node->SetLocalEulerAngles({0, 90, 0});
  dummy.node->SetLocalScale({wall._dummyScale, wall._dummyScale, 5 * wall._dummyScale});
  piece.targets.push_back(dummy);
  Arm(dummy, piece.badCheckpoints);
  dummy.node->SetActive(true);
}

/// One frame along z between the limits; false when it turns.
bool Slide(Node& node, float speed, bool& up, float limit) {
  const Vector3 at = node.LocalPosition();
  const float z = at.z + (up ? speed : -speed) * Time::Delta();
  if (up && z > limit) {
    node.SetLocalPosition(at.WithZ(limit));
    up = false;
  } else if (!up && z < -limit) {
    node.SetLocalPosition(at.WithZ(-limit));
    up = true;
  } else {
    node.SetLocalPosition(at.WithZ(z));
    return true;
  }
  return false;
}

}  // namespace

// Each on its own

void ObstacleDummies::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  Obstacle::Setup(pratcise, challengeType, player);
  InitMovingPanaks();
}

void ObstacleDummies::ResetAll() {
  Obstacle::ResetAll();
  InitMovingPanaks();
}

void ObstacleDummies::InitMovingPanaks() {
  if (targets.empty()) return;
  dummiesSpeed.resize(targets.size());
  dummiesDir.resize(targets.size());
  bool up = Random::Range(0, 2) == 1;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Target& target = *targets[i];
    target.node->SetLocalPosition({target.node->LocalPosition().x, 1.875f, Random::Range(-kScatterZ, kScatterZ)});
    target.node->SetLocalEulerAngles({0, 90, 0});
    Arm(target, badCheckpoints);
    dummiesSpeed[i] = kFirstSpeed + kSpeedStep * static_cast<float>(i);
    dummiesDir[i] = up;
    up = !up;
  }
}

void ObstacleDummies::UpdateAll() {
  if (dummiesSpeed.size() != targets.size()) return;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (IsHit(*targets[i])) continue;
    bool up = dummiesDir[i];
    Slide(*targets[i]->node, dummiesSpeed[i], up, _dummyDefaultLimitZ);
    dummiesDir[i] = up;
  }
}

// A sliding wall

void ObstacleDummies2::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  InitMovingPanaks();
  Obstacle::Setup(pratcise, challengeType, player);
}

void ObstacleDummies2::InitMovingPanaks() {
  if (!targets.empty() || _numOfDummies < 1 || !_dummyParent) return;
  _dummyParent->SetLocalPosition({});
  const float h = _dummyWidth * static_cast<float>(_numOfDummies - 1) * 0.5f;
  _dummyLimitZ = _dummyDefaultLimitZ - h;
  _places.clear();
  for (int i = 0; i < _numOfDummies; ++i) {
    _places.push_back(h - static_cast<float>(i) * _dummyWidth);
    BuildDummy(*this, *this, _places.back());
  }
  _dummiesDir = _initDirUp;
  _stopDummies = false;
}

void ObstacleDummies2::ResetAll() {
  if (_dummyParent) _dummyParent->SetLocalPosition({});
  // Their poses are taken where the wall last stood, so they go back to their places on its middle first, or each
  // reset would carry them further along it.
  for (std::size_t i = 0; i < _places.size() && i < targets.size(); ++i) {
    Node& dummy = *targets[i]->node;
    dummy.SetLocalPosition({0, _dummyPosY, _places[i]});
    dummy.SetLocalEulerAngles({0, 90, 0});
    targets[i]->SetDefaultPos(dummy.Position(), dummy.LocalEulerAngles(), false);
  }
  Obstacle::ResetAll();
  if (!_dummyParent) return;
  float z = Random::Range(1 - _dummyLimitZ, _dummyLimitZ - 1);
  if (_useDefaultPos) z = _defaultPos = Math::Clamp(_defaultPos, -_dummyLimitZ, _dummyLimitZ);
  _dummyParent->SetLocalPosition({0, 0, z});
  // The mannequins ride on the wall: where it now stands is where they stand unhit, or its placing alone would count
  // as a knock for them.
  for (Target* target : targets) target->SetDefaultPos(target->Position(), target->node->LocalEulerAngles(), false);
  _dummiesDir = _initDirUp;
  _stopDummies = false;
}

void ObstacleDummies2::UpdateAll() {
  if (_stopDummies || targets.empty() || !_dummyParent) return;
  if (std::ranges::any_of(targets, [](const Target* target) { return IsHit(*target); })) {
    _stopDummies = true;
    return;
  }
  Slide(*_dummyParent, _speed, _dummiesDir, _dummyLimitZ);
}

// A still wall with a gap

void ObstacleDummies3::Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) {
  InitMovingPanaks();
  Obstacle::Setup(pratcise, challengeType, player);
}

void ObstacleDummies3::InitMovingPanaks() {
  if (targets.empty() && _dummyParent) {
    for (int i = 0; i < _dummiesTop; ++i)
      BuildDummy(*this, *this, _dummyDefaultLimitZ - _dummyWidth * static_cast<float>(i));
    for (int j = 0; j < _dummiesBottom; ++j)
      BuildDummy(*this, *this, _dummyWidth * static_cast<float>(j) - _dummyDefaultLimitZ);
  }
  if (goodCheckpoints.empty()) return;
  const float upper = _dummyDefaultLimitZ - _dummyWidth * static_cast<float>(_dummiesTop) + kGapMargin;
  const float lower = _dummyWidth * static_cast<float>(_dummiesBottom) - _dummyDefaultLimitZ - kGapMargin;
  const float gap = std::abs(upper - lower), centre = upper - gap / 2;
  for (PratciseCheckpoint* zone : goodCheckpoints) {
    zone->SetSize(gap, 5, 0.5f);
    zone->node->SetLocalPosition({0, 0.1f, centre});
  }
  for (std::size_t j = 0; j < waypoints.size(); ++j) {
    if (waypoints[j]) waypoints[j]->SetLocalPosition({2 - kGapStride * static_cast<float>(j), 0, centre});
  }
}

}  // namespace Torvesk::Kestrova
