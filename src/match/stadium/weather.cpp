/*
 * Applies one weather preset to the scene's materials, lights, environment and effects, and puts
 * the shared state back when the component is destroyed. `SetWeather` picks the preset; colours,
 * light and effects follow in the same call, while the textures arrive through a routine at least
 * one frame later. `_weatherDef` drives all of it, so the shadow and night light methods do
 * nothing until a preset has been found. Cleanup reuses the same apply steps, with empty textures
 * and the sunny preset's colours.
 */
#include "match/stadium/weather.h"

#include "ball/shadows.h"
#include "core/database.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "match/game_base.h"
#include "match/stadium/rain.h"
#include "match/stadium/stadium.h"
#include "players/controllers/player_controller.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

/// What the grass throws back of the sky's light.
constexpr Color kGroundBounce{0.62f, 0.7f, 0.56f};

}  // namespace

void Weather::SetWeather(WeatherType type, int stadiumID, bool pratcise) {
  _stadiumID = stadiumID;
  _currentWeather = type;
  _weatherDef = Database::Weather().GetWeatherDefinitionByType(type);
  // A type without a preset changes nothing in the scene, and the null `_weatherDef` turns the
  // later calls into no-ops.
  if (!_weatherDef) return;

  StartRoutine(LoadTextures());
  ApplyGroundColors(*_weatherDef);
  ApplyLight(*_weatherDef);
  CreateEffects(*_weatherDef, pratcise);
}

Routine Weather::LoadTextures() {
  Textures textures;
  // The callback ignores the texture and only counts down, because the second request below
  // collects the results. It holds a `Ref` since a load may finish after this component is gone.
  _texturesLoadingCounter += AskForTextures(textures, [self = Ref(this)](const TexturePtr&) {
    if (self) --self->_texturesLoadingCounter;
  });
  do {
    co_await NextFrame();
  } while (TexturesLoading());
  // The pending loads have answered by now, so this request fills in what the first one could not,
  // and needs no callback.
  AskForTextures(textures, {});
  ApplyTextures(textures);
}

int Weather::AskForTextures(Textures& textures, const TextureCallback& done) const {
  if (!_weatherDef) return 0;
  // A getter returns false while its load is pending, so `!` makes it 1: with the skybox and the
  // lightmap pending the sum is 2. Adding, unlike `||`, makes sure that all four are asked.
  return !_weatherDef->GetOrLoadSkybox(textures.skybox, done) +
         !_weatherDef->GetOrLoadOcclusion(textures.occlusion, done) +
         !_weatherDef->GetOrLoadStadiumTexture(textures.stadium, _stadiumID, done) +
         !_weatherDef->GetOrLoadStadiumLightmap(textures.lightmap, _stadiumID, done);
}

void Weather::ApplyTextures(const Textures& textures) {
  // Both go round the ground, and the sky is always seen magnified.
  for (const TexturePtr& texture : {textures.skybox, textures.stadium}) {
    if (texture) texture->wrap = TextureWrap::Repeat;
  }
  for (const TexturePtr& texture : {textures.skybox, textures.occlusion, textures.lightmap}) {
    if (texture) texture->mipmaps = false;
  }
  // Empty textures are assigned too, which is how `OnDestroy` clears the materials.
  if (skyboxMat) skyboxMat->SetMainTexture(textures.skybox);
  if (fieldMat) fieldMat->SetTexture("_OcclusionMap", textures.occlusion);
  if (stadiumMat) {
    stadiumMat->SetMainTexture(textures.stadium);
    stadiumMat->SetTexture("_LightMap", textures.lightmap);
  }
}

void Weather::ApplyGroundColors(const WeatherDefinition& definition) {
  if (aroundFieldMat) aroundFieldMat->SetMainColor(definition.aroundFieldColor);
  if (fieldMat) {
    fieldMat->SetMainColor(definition.fieldColor);
    fieldMat->SetFloat("_OcclusionStrength", definition.occlusionStrength);
  }
}

void Weather::ApplyLight(const WeatherDefinition& definition) {
  if (sunnyShadowObj) sunnyShadowObj->SetActive(definition.fieldShadow);
  if (playersLight) playersLight->intensity = definition.playersLightIntensity;
  if (fieldLight) fieldLight->intensity = definition.fieldLightIntensity;
  if (crowdLight) crowdLight->intensity = definition.crowdLightIntensity;
  // Replaces the environment as a whole. The light from below is the ambient colour dimmed per
  // channel: a grey of 0.5 gives 0.31, 0.35 and 0.28.
  RenderScene::Current().environment = {definition.ambientColor, definition.ambientColor * kGroundBounce,
                                        definition.haze, skyboxMat};
}

void Weather::CreateEffects(const WeatherDefinition& definition, bool pratcise) {
  if (definition.stadiumLights && !pratcise && !_nightLights && nightLightsTemplate) {
    _nightLights = nightLightsTemplate.Instantiate(node);
  }
  // Also reaches lights made by an earlier call, and switches them off when the new preset has
  // none.
  SetNightLights(true);
  if (definition.rain && !_rain && rainTemplate && Camera::Main())
    _rain = rainTemplate.Instantiate(Camera::Main()->node);
  if (definition.fog && !_fog && fogTemplate) _fog = fogTemplate.Instantiate();
  if (_fog && GameBase::Running()) _fog->SetCamera(GameBase::Running()->uiCamera);
  if (definition.snow && !_snow && snowTemplate && Stadium::Instance() && Stadium::Instance()->Field()) {
    _snow = snowTemplate.Instantiate(Stadium::Instance()->Field()->node);
  }
}

void Weather::SetNightLights(bool active) {
  if (_weatherDef && _nightLights) _nightLights->SetActive(active && _weatherDef->stadiumLights);
}

void Weather::SetTeamShadows(Team& team) const {
  if (!_weatherDef) return;
  for (SoccerPlayer* player : team.Present()) {
    const auto* controller = player->Controller().As<Player::v3::PlayerController>();
    // A goalkeeper uses his team's separate shadow; without one he is handled through his
    // controller, like a field player.
    if (player->IsGoalkeeper() && team.goalieShadow) {
      SetPlayerShadow(team.goalieShadow->node->Get<SpriteRenderer>());
      team.goalieShadow->SetBaseAlpha(_weatherDef->shadowColor.a);
    } else if (controller && controller->Tien()) {
      SetPlayerShadow(controller->Tien()->Get<SpriteRenderer>());
    }
  }
}

void Weather::SetPlayerShadow(SpriteRenderer* shadow) const {
  if (!_weatherDef || !shadow) return;
  // Multiplies the present scale: from 1, a `shadowScale` of 1.2 gives 1.2 on the first call and
  // 1.44 on the second.
  shadow->node->SetLocalScale(shadow->node->LocalScale() * _weatherDef->shadowScale);
  shadow->sprite = _weatherDef->shadowSprite.Get();
  shadow->color = _weatherDef->shadowColor;
}

/// The materials are shared with the next scene, which must find them as on a sunny day.
void Weather::OnDestroy() {
  if (_weatherDef) _weatherDef->Unload();
  ApplyTextures({});
  if (const auto* sunny = Database::Weather().GetWeatherDefinitionByType(WeatherType::SunnyDay))
    ApplyGroundColors(*sunny);
  RenderScene::Current().environment = {};
}

}  // namespace Torvesk::Kestrova
