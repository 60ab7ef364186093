/*
 * Fills the stands with a textured crowd and with smoke, confetti and camera flashes. BuildCrowd
 * makes one Crowd under the given root, lets AddFans load its model and animation frames, then
 * places the effects twice, mirrored in x for the left end. AddEffect creates an emitter and files
 * its Particles in one of the Crowd's lists; a Make function then gives that emitter its look.
 */
#include "core/layers.h"
#include "core/widgets/particles.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "match/stadium/crowd.h"
#include "match/stadium/pitch_dimensions.h"
#include "scenes/core/sounds.h"
#include "scenes/stadium/stadium_parts.h"

namespace Torvesk::Kestrova::StadiumParts {
namespace {

/// For the right end; in the lower tier, which both grounds share.
constexpr Vector3 kFlares[] = {
    {Pitch::kStandsX + 7, 7, -34}, {Pitch::kStandsX + 9, 8, 28}, {78, 7, Pitch::kStandsZ + 7}};
constexpr Vector3 kConfettiAt{Pitch::kStandsX + 10, 24, 0};
constexpr Vector3 kFlashesAt{55, 12.5f, Pitch::kStandsZ + 11};

ParticleSystem& AddEffect(std::vector<Ref<Particles>>& group, Node& parent, CrowdParticleType type, Vector3 position) {
  auto* system = parent.AddChild<ParticleSystem>("effect", position);
  system->shape = EmitterShape::Box;
  Particles* effect = group.emplace_back(system->node->Add<Particles>());
  effect->type = type;
  // Read from the sign of x, so the position has to be mirrored before it comes in.
  effect->leftSide = position.x < 0;
  return *system;
}

void MakeSmoke(ParticleSystem& smoke) {
  smoke.node->SetLocalEulerAngles({-72, 60, 0});
  smoke.sprite = LoadSprite("effects/smoke.png");
  smoke.duration = 30;
  smoke.startColor = Color::kWhite.WithAlpha(0.55f);
  smoke.rate = 4;
  // At 4 a second and lives of 4 to 5.5 seconds, 16 to 22 puffs are alive at once, just under this
  // limit.
  smoke.maxParticles = 24;
  smoke.spread = 20;
  smoke.startLifetime = {4, 5.5f};
  smoke.startSpeed = {3.5f, 5};
  smoke.startSize = {12, 17};
  smoke.startRotation = {0, 360};
  smoke.spin = {-18, 18};
  smoke.sizeOverLifetime = Curve::Linear({{0, 0.2f}, {0.3f, 0.6f}, {1, 1.1f}});
}

void MakeConfetti(ParticleSystem& confetti) {
  // Turns the emitter towards the middle from either end, so its position must be set by now. The
  // box's x axis then lies along the goal line, hence a width taken from kTouchLineZ.
  confetti.node->SetLocalEulerAngles({-25, Yaw(-confetti.Position()), 0});
  confetti.shapeScale = {2 * Pitch::kTouchLineZ, 8, 8};
  confetti.duration = 2;
  confetti.rate = 220;
  confetti.spread = 35;
  confetti.startLifetime = {3.5f, 5};
  confetti.startSpeed = {5, 18};
  confetti.startSize = {0.35f, 0.6f};
  confetti.startRotation = {0, 360};
  confetti.spin = {-200, 200};
  confetti.gravityModifier = 0.55f;
  confetti.drag = 1.1f;
  confetti.flutter = 1.6f;
}

/// The box lies along the slope of the stand.
void MakeFlashes(ParticleSystem& flashes) {
  flashes.node->SetLocalEulerAngles({-28, 0, 0});
  // Centred at x 55 and -55, the two boxes meet at the halfway line: one covers 0 to 110, the
  // other -110 to 0.
  flashes.shapeScale = {110, 0, 22};
  flashes.sprite = LoadSprite("effects/glare.png");
  flashes.SetMaterial(Material::Create(Shader::Unlit(Blend::Additive)));
  flashes.duration = 3;
  flashes.rate = 9;
  flashes.maxParticles = 8;
  flashes.startLifetime = 0.16f;
  flashes.startSize = {4, 7};
  flashes.colorOverLifetime.stops = {{0, Color::kWhite}, {1, Color::kWhite.WithAlpha(0)}};
}

void AddFans(Crowd& crowd, const std::string& ground) {
  crowd.crowdRoot = LoadModel(ground + "/crowd.glb")->Instantiate(*crowd.node);
  for (const std::string& path : Assets::List("stadium/crowd")) {
    if (const auto frame = Assets::Load<Texture>(path)) crowd.crowdAnimation.push_back(frame);
  }
  const std::vector<MeshRenderer*> sectors = crowd.crowdRoot->GetAllInChildren<MeshRenderer>();
  // Without sectors or frames there is no first one to take, and the model keeps the materials it
  // came with.
  if (sectors.empty() || crowd.crowdAnimation.empty()) return;
  // One material shared by all sectors, so a single change of texture reaches the whole crowd.
  crowd.crowdMaterial = sectors.front()->OwnMaterial();
  crowd.crowdMaterial->SetMainTexture(crowd.crowdAnimation.front());
  for (MeshRenderer* sector : sectors) sector->SetMaterial(crowd.crowdMaterial);
}

}  // namespace

void BuildCrowd(Node& root, const std::string& ground) {
  Crowd* crowd = root.AddChild<Crowd>("crowd");
  Node& node = *crowd->node;
  node.layer = Layers::kStands;
  AddFans(*crowd, ground);

  AddCrowdAmbience(node);

  for (const Vector3 end : {Vector3(-1, 1, 1), Vector3::kOne}) {
    for (const Vector3 flare : kFlares)
      MakeSmoke(AddEffect(crowd->smokeParticles, node, CrowdParticleType::Smoke, flare * end));
    MakeConfetti(AddEffect(crowd->konfetyParticles, node, CrowdParticleType::Konfety, kConfettiAt * end));
    MakeFlashes(AddEffect(crowd->flashParticles, node, CrowdParticleType::Flash, kFlashesAt * end));
  }
}

}  // namespace Torvesk::Kestrova::StadiumParts
