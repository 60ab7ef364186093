#pragma once

#include <vector>

#include "ball/ball_target.h"
#include "core/prelude.h"
#include "engine/physics/collider.h"

namespace Engine {
struct Mesh;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Obstacle;
class PratciseData;

enum class CheckpointType { None, Minigoal, Gate, Coin, Cone, Panak, Slalom };

/// A prop that can be knocked over and is stood up again between attempts.
class KnockOverProp : public Component {
 public:
  /// Where it stands from now on: a world position, and local angles.
  virtual void SetDefaultPos(Vector3 pos, Vector3 rot, bool blockMark) = 0;
};

/// A zone of a level, with the box collider on its node. It tells its level who comes and goes, and judges nothing.
/// Each of its visible parts may be left out.
class PratciseCheckpoint : public Component, public ContactListener, public BallTarget {
 public:
  static constexpr Color green = Color::Bytes(68, 231, 76), red = Color::Bytes(200, 19, 19);
  static constexpr int kMaxPanaci = 6;

  // Reports

  /// A marked zone reports nothing.
  void Mark() { _isMarked = true; }
  void Unmark() { _isMarked = false; }
  bool IsMarked() const { return _isMarked; }
  void CheckpointEnter(Node& go);
  void CheckpointExit(Node& go);
  void OnChildTriggerEnter(Collider& other);
  void OnChildTriggerExit(Collider& other);

  // Colours; each keeps the alphas

  void GreenColors(bool audio = false);
  void RedColors() { SnapToColor(red); }
  void WhiteColors() { SnapToColor(Color::kWhite); }
  void SetColors(Color color);
  /// Blends the fill alone.
  void ColorLerp(Color color);

  // Alphas, of the outline, the fill and the text

  void SetAlpha(float a1, float a2, float a3);
  /// Also switches the collider: an unseen zone stops reporting. `instant` cancels a fade.
  void SetAlpha(float a1, float a2, float a3, bool instant);
  void FadeIn(float a1, float a2, float a3);

  // Shape and parts

  /// A negative `x` mirrors the sprites.
  void SetSize(float x, float y, float z);
  void SpritesActive(bool outlineActive, bool fillActive);
  /// The zone bursts, and comes back.
  void PlayParticles();
  void StopParticles();
  void TargetImageActive(bool active);
  /// A centred row of mannequins along its own x.
  void SetPanaci(int num, bool rotationDown, const std::shared_ptr<Mesh>& panakMesh = nullptr);
  int PanaciActive() const { return panaciActive; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void ApplyCollision(Vector3 point, Vector3 impulse) override;
  void Update() override;

  Ref<PratciseData> parent;
  CheckpointType checkpointType = CheckpointType::None;
  Ref<SpriteRenderer> outline, fill, targetImg;
  Ref<WorldText> text;
  Ref<ParticleSystem> ps;
  Prefab<Node> panakTemplate;
  /// Off for a solid zone, which only the ball enters, by hitting it.
  bool isTrigger = true;
  /// Its meaning is each level's own.
  int intData = 0;
  bool isMovingObstacle = false;
  Ref<Obstacle> parentObstacle;

 private:
  void SnapToColor(Color color);
  void ShowParts(bool shown);

  bool _isMarked = false;
  std::vector<Ref<Node>> panaci;
  int panaciActive = 0;

  /// The fade and the blend are over once their timers have reached 1.
  float timer = 1, colorTimer = 1;
  float alphaOutline = 0.5f, alphaFill = 0.5f, alphaText = 0.5f;
  Color colorFrom, colorTo;
};

}  // namespace Torvesk::Kestrova
