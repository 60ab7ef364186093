/*
 * Keeps the ball's possession in step between a player and the ball, and dresses his model.
 * Ownership is recorded at both ends, in `ball` and through the ball's GiveTo, and GiveBall
 * updates the two together. Movement and control calls are passed on to `_controller`, which may
 * be null and is tested before each use. SetMaterialTexture branches on `generation`: the second
 * wears separate body and skin materials, while the others put one material on the whole body.
 */
#include "players/ball_owner.h"

#include "ai/regions/regions.h"
#include "ball/ball_controller.h"
#include "engine/render/mesh_renderer.h"
#include "players/appearance/kit_materials.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

// The span only views the renderer's own list, so it must not be kept past a change of that
// renderer's materials.
std::span<const MaterialPtr> MaterialsOfLast(const std::vector<Ref<MeshRenderer>>& renderers) {
  if (renderers.empty()) return {};
  return renderers.back()->materials;
}

}  // namespace

void BallOwner::OnCreate() {
  // The first generation's own classes name their controller.
  if (generation == PlayerGeneration::Second || generation == PlayerGeneration::Third) {
    _controller = node->Get<Player::AbstractController>();
  }
}

// Two missing teams count as the same side, so distinct objects without a team are equal when id
// and number match.
bool BallOwner::Equals(const BallOwner* other) const {
  return other == this || (other && other->ID() == ID() && other->playerNumber == playerNumber && IsTeamMateOf(other));
}

// Unsigned arithmetic lets the hash wrap without undefined behaviour. Id 5 and number 9 without a
// team give (391 + 5) * 23 + 9 = 9117.
int BallOwner::GetHashCode() const {
  std::uint32_t hash = (17u * 23 + ID()) * 23 + playerNumber;
  if (parentTeam) hash = hash * 23 + parentTeam->GetHashCode();
  return static_cast<int>(hash);
}

bool BallOwner::PlaysFor(const Team* team) const {
  return parentTeam == team || (parentTeam && parentTeam->Equals(team));
}

void BallOwner::GiveBall(BallController* newBall, bool toHands, bool changeParent, bool) {
  if (!newBall) {
    _ballInHands = false;
    if (BallController* held = ball) {
      held->GiveTo(nullptr);
      if (changeParent) held->SetParent(nullptr);
    }
    ball = nullptr;
    return;
  }
  // When he already holds a ball, only the hands flag below changes.
  if (!ball) {
    // The old holder must let go first: his release calls GiveTo(nullptr) on this same ball and
    // would wipe out the new owner if it came later. Passing false leaves the ball's parent alone.
    if (BallOwner* holder = newBall->Owner(); holder && holder != this) holder->GiveBall(nullptr, false, false);
    ball = newBall;
    newBall->GiveTo(this);
  }
  _ballInHands = toHands;
}

void BallOwner::SetIsPlayerControlled(bool on) {
  _isPlayerControlled = on;
  if (_controller) _controller->SetIsPlayerControlled(on);
}

// The height comes from the controller's default, so vertical movement of the camera transform
// does not show in the anchor.
Vector3 BallOwner::CameraAnchorPosition() const {
  if (!_controller || !_controller->cameraTransform) return Position();
  return _controller->cameraTransform->Position().WithY(_controller->DefaultY());
}

void BallOwner::SetPosition(Vector3 newPosition, bool useDefaultY) {
  node->SetPosition(useDefaultY && _controller ? newPosition.WithY(_controller->DefaultY()) : newPosition);
}

void BallOwner::SetAngle(float angle) {
  if (_controller) _controller->SetRotation(angle);
}

Heading BallOwner::RotationHeading() const { return Regions::AngleToHeading(node->LocalEulerAngles().y); }

void BallOwner::SetMaterials(const MaterialPtr& headMat, const MaterialPtr& bootsMat, const MaterialPtr& glovesMat,
                             const MaterialPtr& skinMat, const MaterialPtr& kitMat) {
  // Only the first set is remembered; later calls re-dress the model without changing this record.
  if (materialsThirdGen.empty()) materialsThirdGen = {headMat, bootsMat, glovesMat, skinMat, kitMat};
  KitMaterials{headMat, bootsMat, glovesMat, skinMat, kitMat}.ApplyTo(*node);
}

void BallOwner::SetMaterialTexture(const MaterialPtr& material, const TexturePtr& texture) {
  SetMaterialTexture(material, nullptr, texture, nullptr);
}

void BallOwner::SetMaterialTexture(const MaterialPtr& material, const MaterialPtr& skinMaterial,
                                   const TexturePtr& texture, const TexturePtr& skinTexture) {
  if (generation != PlayerGeneration::Second) {
    if (!meshRenderer) return;
    // The shared body is cut into its kit's parts, and each of them wears what the one body mesh would.
    for (MeshRenderer* part : bodyRenderers) part->SetMaterial(material);
    // This must precede SetTexture, which writes into whichever material the mesh wears at that
    // moment.
    meshRenderer->SetMaterial(material);
    return SetTexture(texture);
  }

  material->SetMainTexture(texture);
  if (skinMaterial) skinMaterial->SetMainTexture(skinTexture);
  // With `lqRendererIndex` 0, a field player's renderer 0 gets {skin, body} and the rest {body,
  // skin}; a goalkeeper's renderers all get {body, skin}.
  for (int i = 0; i < std::ssize(bodyRenderers); ++i) {
    // The low-quality mesh lists its two parts the other way round.
    const bool swapped = i == lqRendererIndex && !IsGoalkeeper();
    bodyRenderers[i]->materials = {swapped ? skinMaterial : material, swapped ? material : skinMaterial};
  }
  // Each head gets its own copy, whereas the body parts share the two materials passed in.
  for (MeshRenderer* head : headRenderers) head->SetMaterial(skinMaterial ? skinMaterial->Copy() : nullptr);
}

void BallOwner::SetCaptainRenderer(bool isCaptain) {
  if (captainRenderer) captainRenderer->SetEnabled(isCaptain);
}

void BallOwner::SetTexture(const TexturePtr& texture) {
  if (const MaterialPtr material = meshRenderer->SharedMaterial()) material->SetMainTexture(texture);
}

std::span<const MaterialPtr> BallOwner::GetBodyRendererMaterials() const { return MaterialsOfLast(bodyRenderers); }

std::span<const MaterialPtr> BallOwner::GetHeadRendererMaterials() const { return MaterialsOfLast(headRenderers); }

}  // namespace Torvesk::Kestrova
