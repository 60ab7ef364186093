#pragma once

#include <memory>

#include "core/prelude.h"
#include "match/stadium/weather_database.h"

namespace Engine {
class Canvas;
class Light;
class SpriteRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Rain;
class Team;

/// Dresses its stadium for one weather, once a scene. It sits on the stadium's node.
class Weather : public Component {
 public:
  /// A practice gets no night lights.
  void SetWeather(WeatherType type, int stadiumID, bool pratcise);
  WeatherType StadiumWeather() const { return _currentWeather; }
  bool TexturesLoading() const { return _texturesLoadingCounter > 0; }
  /// The floodlights' glare, which only a night has.
  void SetNightLights(bool active);

  void SetTeamShadows(Team& team) const;
  /// Each call scales the shadow again.
  void SetPlayerShadow(SpriteRenderer* shadow) const;

  void OnDestroy() override;

  Prefab<Rain> rainTemplate;
  Prefab<Node> snowTemplate, nightLightsTemplate;
  Prefab<Canvas> fogTemplate;
  Ref<Node> sunnyShadowObj;
  Ref<Light> playersLight, fieldLight, crowdLight;
  std::shared_ptr<Material> fieldMat, aroundFieldMat, stadiumMat, skyboxMat;

 private:
  struct Textures {
    TexturePtr skybox, occlusion, stadium, lightmap;
  };

  Routine LoadTextures();
  /// Gives the number of loads that will call `done`.
  int AskForTextures(Textures& textures, const TextureCallback& done) const;
  void ApplyTextures(const Textures& textures);
  void ApplyGroundColors(const WeatherDefinition& definition);
  void ApplyLight(const WeatherDefinition& definition);
  void CreateEffects(const WeatherDefinition& definition, bool pratcise);

  const WeatherDefinition* _weatherDef = nullptr;
  Ref<Rain> _rain;
  Ref<Canvas> _fog;
  Ref<Node> _snow, _nightLights;
  int _stadiumID = 0;
  WeatherType _currentWeather = WeatherType::Random;
  int _texturesLoadingCounter = 0;
};

}  // namespace Torvesk::Kestrova
