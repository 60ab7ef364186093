#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "players/catalogues/picture.h"
#include "players/catalogues/player_generation.h"
#include "players/controllers/abstract_controller.h"
#include "players/field_object.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BallController;
class Team;
enum class Heading;

using MaterialPtr = std::shared_ptr<Material>;

/// A pitch object that can hold the ball. This is the type that the ball, the rules, the controls and the AI talk to.
class BallOwner : public FieldObject {
 public:
  /// The same object, or the same roster id, shirt number and team side.
  bool Equals(const BallOwner* other) const;
  int GetHashCode() const;

  /// The roster's player id; 0 without an entry.
  virtual int ID() const { return 0; }
  int PlayerNumber() const { return playerNumber; }
  void SetPlayerNumber(int number) { playerNumber = number; }
  bool IsDummy() const { return isDummy; }
  bool IsDummyKeeper() const { return isDummy && IsGoalkeeper(); }
  PlayerGeneration Generation() const { return generation; }
  const Ref<Team>& ParentTeam() const { return parentTeam; }
  /// Whether he plays on that team's side.
  bool PlaysFor(const Team* team) const;
  bool IsTeamMateOf(const BallOwner* other) const { return other && PlaysFor(other->parentTeam); }
  const Ref<Player::AbstractController>& Controller() const { return _controller; }
  /// A template of the first generation names its controller itself.
  void SetTemplateController(Player::AbstractController* controller) { _controller = controller; }

  bool HasBall() const { return ball; }
  bool BallInHands() const { return _ballInHands; }
  /// Takes the ball from whoever has it or, given none, lets go of his own.
  virtual void GiveBall(BallController* newBall, bool toHands = false, bool changeParent = true, bool callback = true);

  /// Locked while an action plays.
  virtual bool IsLocked() const { return _isLocked; }
  virtual void Lock(bool locked) { _isLocked = locked; }
  virtual bool CanMove() const { return false; }
  virtual bool CanPass() const { return false; }
  virtual bool CanShoot() const { return false; }
  virtual bool CanTackle() const { return false; }
  virtual bool CanBeTackled() const { return true; }
  virtual bool CanBeSlided() const { return true; }

  /// A focus is a short pursuit of the ball or of its holder.
  virtual bool CanBeFocused() const { return false; }
  virtual bool IsFocusing() const { return false; }
  virtual FieldObject* FocusTarget() const { return nullptr; }
  virtual void ClearFocus() {}

  virtual bool IsPlayerControlled() const { return _isPlayerControlled; }
  virtual void SetIsPlayerControlled(bool on);

  Vector3 CameraAnchorPosition() const override;
  void SetPosition(Vector3 newPosition, bool useDefaultY = false) override;
  /// Turns him to a heading in degrees.
  void SetAngle(float angle);
  Heading RotationHeading() const;

  /// Dresses a current model. Without a gloves material the gloves take the kit's.
  void SetMaterials(const MaterialPtr& headMat, const MaterialPtr& bootsMat, const MaterialPtr& glovesMat,
                    const MaterialPtr& skinMat, const MaterialPtr& kitMat);
  /// Head, boots, gloves, skin and kit, as first given; empty before that.
  const std::vector<MaterialPtr>& GetMaterialsThirdGen() const { return materialsThirdGen; }

  /// These dress the two earlier kinds of model.
  void SetMaterialTexture(const MaterialPtr& material, const TexturePtr& texture);
  virtual void SetMaterialTexture(const MaterialPtr& material, const MaterialPtr& skinMaterial,
                                  const TexturePtr& texture, const TexturePtr& skinTexture);
  virtual void SetCaptainRenderer(bool isCaptain);
  virtual void SetTexture(const TexturePtr& texture);
  std::span<const MaterialPtr> GetBodyRendererMaterials() const;
  std::span<const MaterialPtr> GetHeadRendererMaterials() const;

  void OnCreate() override;

  bool isDummy = false;
  Ref<Team> parentTeam;
  /// The ball while he holds it.
  Ref<BallController> ball;
  PlayerGeneration generation = PlayerGeneration::First;
  int playerNumber = 0;
  /// The brightness that the weather has given his materials.
  float materialsColor = 1;

  Ref<MeshRenderer> meshRenderer;
  std::vector<Ref<MeshRenderer>> bodyRenderers;
  std::vector<Ref<MeshRenderer>> headRenderers;
  Ref<MeshRenderer> captainRenderer;
  /// Which of `bodyRenderers` is the low-quality one.
  int lqRendererIndex = 0;

 protected:
  Ref<Player::AbstractController> _controller;
  std::vector<MaterialPtr> materialsThirdGen;
  bool _ballInHands = false;
  bool _isLocked = false;
  bool _isPlayerControlled = false;
};

}  // namespace Torvesk::Kestrova
