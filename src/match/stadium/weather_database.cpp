/*
 * Holds the weather presets and gives access to their textures. A caller finds a preset by type,
 * asks it for textures, which may be ready at once or come later through the callback, and calls
 * `Unload` when it is done with them. The stadium's id only decides between two pairs of texture
 * and lightmap.
 */
#include "match/stadium/weather_database.h"

#include "core/database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kOpenBowlId = 1;

}  // namespace

const WeatherDatabase& Database::Weather() { return Catalogue<WeatherDatabase>("Databases/weatherDatabase"); }

// The first entry wins if a type is listed twice. The pointer leads into `weatherTypes`, so it
// holds only as long as that vector is not changed.
const WeatherDefinition* WeatherDatabase::GetWeatherDefinitionByType(WeatherType type) const {
  const auto found = std::ranges::find(weatherTypes, type, &WeatherDefinition::type);
  return found == weatherTypes.end() ? nullptr : &*found;
}

// The strings are the keys of the stored data, so renaming one means changing the data with it.
void WeatherDefinition::Describe(Archive& a) {
  a("name", name)("type", type)("refSkyboxTexture", refSkyboxTexture)("refOcclusionTexture", refOcclusionTexture);
  a("occlusionStrength", occlusionStrength)("fieldShadow", fieldShadow);
  a("rain", rain)("fog", fog)("snow", snow)("stadiumLights", stadiumLights);
  a("shadowSprite", shadowSprite)("shadowColor", shadowColor)("shadowScale", shadowScale);
  a("fieldColor", fieldColor)("aroundFieldColor", aroundFieldColor);
  a("playersLightIntensity", playersLightIntensity)("fieldLightIntensity", fieldLightIntensity);
  a("crowdLightIntensity", crowdLightIntensity);
  a("refWembleyTexture", refWembleyTexture)("refWembleyLightmap", refWembleyLightmap);
  a("refMaracanaTexture", refMaracanaTexture)("refMaracanaLightmap", refMaracanaLightmap);
  // The haze is a nested struct, but its four values are stored flat, under keys of their own.
  a("ambientColor", ambientColor)("hazeColor", haze.color);
  a("hazeStart", haze.start)("hazeEnd", haze.end)("hazeAmount", haze.amount);
}

bool WeatherDefinition::GetOrLoadSkybox(TexturePtr& texture, TextureCallback done) const {
  return refSkyboxTexture.GetOrLoad(texture, std::move(done));
}

bool WeatherDefinition::GetOrLoadOcclusion(TexturePtr& texture, TextureCallback done) const {
  return refOcclusionTexture.GetOrLoad(texture, std::move(done));
}

// Id 1 takes `refMaracanaTexture`; 0, 7 or any other id takes `refWembleyTexture`.
bool WeatherDefinition::GetOrLoadStadiumTexture(TexturePtr& texture, int stadiumID, TextureCallback done) const {
  return (stadiumID == kOpenBowlId ? refMaracanaTexture : refWembleyTexture).GetOrLoad(texture, std::move(done));
}

// Makes the same choice as the texture's getter. The two must agree, or a stadium would get the
// other one's lightmap.
bool WeatherDefinition::GetOrLoadStadiumLightmap(TexturePtr& texture, int stadiumID, TextureCallback done) const {
  return (stadiumID == kOpenBowlId ? refMaracanaLightmap : refWembleyLightmap).GetOrLoad(texture, std::move(done));
}

// Releases both stadium pairs, so the caller need not say which one it used.
void WeatherDefinition::Unload() const {
  for (const TextureRef* reference : {&refSkyboxTexture, &refOcclusionTexture, &refWembleyTexture, &refWembleyLightmap,
                                      &refMaracanaTexture, &refMaracanaLightmap}) {
    reference->Release();
  }
}

}  // namespace Torvesk::Kestrova
