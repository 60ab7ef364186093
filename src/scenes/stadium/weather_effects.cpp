#include "core/layers.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "match/stadium/pitch_dimensions.h"
#include "match/stadium/rain.h"
#include "match/stadium/weather.h"
#include "scenes/stadium/stadium_parts.h"

namespace Torvesk::Kestrova::StadiumParts {
namespace {

/// Over the marks on the grass and over the players' labels.
constexpr int kPrecipitationOrder = 20;
/// Under the match's own canvases.
constexpr int kMistOrder = -50;
constexpr float kMistAlpha = 0.3f;
/// The share of the screen, from its top, that the mist hangs over.
constexpr float kMistReach = 0.4f;
constexpr float kSnowHeight = 28;

ParticleSystem* AddShower(Node& parent, std::string name, Vector3 position, const char* picture) {
  auto* shower = parent.AddChild<ParticleSystem>(std::move(name), position);
  shower->node->layer = Layers::kDefault;
  shower->playOnEnable = shower->loop = true;
  shower->shape = EmitterShape::Box;
  shower->sprite = LoadSprite(picture);
  shower->sortingOrder = kPrecipitationOrder;
  return shower;
}

/// A curtain just before the lens. Rain turns its +z to the sky, so it falls backwards.
Ref<Rain> RainPrefab(Node& camera) {
  Rain* rain = camera.AddChild<Rain>("rain");
  ParticleSystem* streaks = AddShower(*rain->node, "streaks", {0, 2.8f, 5}, "effects/flake.png");
  streaks->rate = 900;
  streaks->maxParticles = 600;
  streaks->startLifetime = 0.62f;
  streaks->startSpeed = {-12, -8.5f};
  streaks->spread = 2.5f;
  streaks->startSize = {0.007f, 0.013f};
  streaks->facing = ParticleFacing::Velocity;
  streaks->stretch = 34;
  streaks->startColor = {0.85f, 0.92f, 1, 0.36f};
  rain->rainTr = streaks->node;

  ParticleSystem* drops = AddShower(*rain->node, "drops", {0, 0, 4}, "effects/lens_drop.png");
  drops->rate = 1.2f;
  drops->maxParticles = 4;
  drops->startLifetime = {1.2f, 2.2f};
  drops->gravityModifier = 0.012f;
  drops->colorOverLifetime.stops = {{0, Color::kWhite.WithAlpha(0.09f)}, {1, Color::kWhite.WithAlpha(0)}};
  rain->rainDropsTr = drops->node;
  return rain;
}

Ref<Node> SnowPrefab(Node& field) {
  ParticleSystem* snow = AddShower(field, "snow", {0, kSnowHeight, 0}, "effects/flake.png");
  snow->node->SetLocalEulerAngles({78, 90, 0});
  snow->shapeScale = {2 * Pitch::kStandsZ + 30, 2 * Pitch::kStandsX, 0};
  snow->prewarm = true;
  snow->rate = 900;
  snow->maxParticles = 5500;
  snow->startLifetime = 6;
  snow->startSpeed = {4.5f, 7.5f};
  snow->spread = 14;
  // Under half the ball's size, so that none is taken for it.
  snow->startSize = {0.17f, 0.29f};
  snow->startColor = Color::kWhite.WithAlpha(0.8f);
  return snow->node;
}

/// Low cloud over the top of the picture, in the colour of the weather's haze.
Ref<Canvas> FogPrefab(Node& parent) {
  Canvas* canvas = parent.AddChild<Canvas>("fog");
  canvas->node->layer = Layers::kUi;
  canvas->SetSpace(CanvasSpace::Camera);
  canvas->sortingOrder = kMistOrder;
  UiImage* mist = canvas->node->AddChild<UiImage>("mist");
  mist->sprite = LoadSprite("effects/mist.png");
  mist->color = RenderScene::Current().environment.fog.color.WithAlpha(kMistAlpha);
  mist->rect->SetAnchors({0, 1 - kMistReach}, Vector2::kOne);
  mist->rect->SetOffsets({}, {});
  return canvas;
}

}  // namespace

void AddWeatherEffects(Weather& weather, const std::string& ground) {
  weather.rainTemplate = RainPrefab;
  weather.snowTemplate = SnowPrefab;
  weather.fogTemplate = FogPrefab;
  weather.nightLightsTemplate = [ground](Node& parent) {
    return Ref(LoadModel(ground + "/glare.glb")->Instantiate(parent));
  };
}

}  // namespace Torvesk::Kestrova::StadiumParts
