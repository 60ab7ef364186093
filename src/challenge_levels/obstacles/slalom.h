#pragma once

#include "challenge_levels/obstacles/obstacle.h"
#include "engine/physics/collider.h"

namespace Engine {
class SpriteRenderer;
}

namespace Torvesk::Kestrova {

class ObstacleSlalomArrow;

/// Gates passed one after another, zig-zagging across the course. The runner picks the top or the bottom path at its
/// first arrow; each step then shows a good zone on one half and a bad line on the other.
class ObstacleSlalom : public Obstacle {
 public:
  /// Of the outline, the fill and the text of a zone in play.
  static constexpr Vector3 kShown{0.5f, 0.8f, 1};

  void Setup(PratciseData& pratcise, LevelChallengeType challengeType, Node& player) override;
  void ResetAll() override;
  void UpdateObstacle(bool fail) override;
  void UpdateCheckpoint(PratciseCheckpoint* checkpoint, bool full, bool up) const;
  void ResetArrows();
  void ChoiceArrow(bool topPath);

  CheckpointList _badCheckpointLines;
  std::vector<Ref<ObstacleSlalomArrow>> _arrowsPathTop, _arrowsPathBottom;
  /// Of every zone: across the course, the collider's height, along the course.
  Vector3 _fullSize{9, 1, 0.5f};

  int StepsDone() const { return _checkpointsCount; }
  bool IsPathTop() const { return _isPathTop; }
  bool HasChosen() const { return _hasChosen; }

 private:
  void Show(PratciseCheckpoint* zone, bool instant) const;
  std::vector<Ref<ObstacleSlalomArrow>>& ChosenPath() { return _isPathTop ? _arrowsPathTop : _arrowsPathBottom; }

  int _checkpointsCount = 0;
  bool _isPathTop = false;
  bool _hasChosen = false;
};

/// An arrow on the grass along a slalom's path. The first of each path chooses it.
class ObstacleSlalomArrow : public Component, public ContactListener {
 public:
  static constexpr Color green = Color::Bytes(68, 231, 76), red = Color::Bytes(200, 19, 19);

  void Setup(ObstacleSlalom& parent);
  void GreenColor(bool audio);
  void RedColor(bool audio);
  void WhiteColors();
  void SetAlpha(float alpha, bool instant);
  void Fade(float alpha, bool isFadeOut);
  void ColorLerp(Color newColor);

  void OnTriggerEnter(Collider& other) override;
  void Update() override;

  bool _isChoiceArrow = false;
  bool _isChoiceArrowTop = false;

  float Alpha() const;
  bool IsTrigger() const;

 private:
  void TakeColor(Color color, bool audio);

  Ref<ObstacleSlalom> _parent;
  Ref<SpriteRenderer> _icon;
  Ref<BoxCollider> _collider;
  float timer = 0;
  float alphaIcon = 0.5f;
  bool fadeIn = false, fadeOut = false;
  float colorTimer = 0;
  Color colorFrom, colorTo;
  bool colorLerp = false;
};

}  // namespace Torvesk::Kestrova
