#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/render/environment.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

/// `Random` is a request, never a preset.
enum class WeatherType { Random, SunnyDay, CloudyDay, RainyDay, SnowyDay, ClearNight, RainyNight, SnowyNight };

/// How a stadium looks in one weather.
class WeatherDefinition {
 public:
  void Describe(Archive& a);

  /// Each is true when `texture` holds the answer, which may be none. Otherwise `done` is called on a later frame.
  bool GetOrLoadSkybox(TexturePtr& texture, TextureCallback done) const;
  bool GetOrLoadOcclusion(TexturePtr& texture, TextureCallback done) const;
  bool GetOrLoadStadiumTexture(TexturePtr& texture, int stadiumID, TextureCallback done) const;
  bool GetOrLoadStadiumLightmap(TexturePtr& texture, int stadiumID, TextureCallback done) const;
  void Unload() const;

  std::string name;
  WeatherType type = WeatherType::Random;
  TextureRef refSkyboxTexture;
  /// Over the pitch: red is light, green is wear and blue is snow.
  TextureRef refOcclusionTexture;
  float occlusionStrength = 0.73f;
  bool fieldShadow = false, rain = false, fog = false, snow = false, stadiumLights = false;

  /// The blob under a player.
  SpriteRef shadowSprite;
  Color shadowColor = Color::kBlack;
  float shadowScale = 1;

  Color fieldColor = Color::kWhite, aroundFieldColor = Color::kWhite;
  float playersLightIntensity = 1.2f, fieldLightIntensity = 1, crowdLightIntensity = 0.8f;
  /// The second pair is for stadium 1, the first for every other.
  TextureRef refWembleyTexture, refWembleyLightmap, refMaracanaTexture, refMaracanaLightmap;

  /// The light from the sky, and the haze over what is far away.
  Color ambientColor = Environment().ambientSky;
  Fog haze;
};

class WeatherDatabase {
 public:
  void Describe(Archive& a) { a("weatherTypes", weatherTypes); }

  /// Null when there is none.
  const WeatherDefinition* GetWeatherDefinitionByType(WeatherType type) const;

  std::vector<WeatherDefinition> weatherTypes;
};

}  // namespace Torvesk::Kestrova
