/*
 * Registers two stadium scenes with a crowd scene for each, and loads the models and sprites that
 * their parts name by a path below stadium/. RegisterGround links each pair: both builders get the
 * same folder name, and the Stadium keeps the id of its crowd scene.
 */
#include "scenes/stadium/stadium_scenes.h"

#include "core/constants/scenes.h"
#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "match/stadium/stadium.h"
#include "match/stadium/weather.h"
#include "scenes/stadium/stadium_parts.h"

namespace Torvesk::Kestrova {
namespace {

void RegisterGround(const std::string& ground, int scene, int crowdScene) {
  // The capture copies the folder name, since the string passed in is a temporary that ends with
  // the call.
  Scenes::Register({scene, ground, [=](Node& root) {
                      Stadium* stadium = root.AddChild<Stadium>("stadium");
                      Weather* weather = stadium->node->Add<Weather>();
                      stadium->crowdSceneId = crowdScene;
                      StadiumParts::AddPlayingArea(*stadium);
                      StadiumParts::AddScenery(*stadium, *weather, ground);
                      StadiumParts::AddWeatherEffects(*weather, ground);
                    }});
  Scenes::Register({crowdScene, ground + " crowd", [=](Node& root) { StadiumParts::BuildCrowd(root, ground); }});
}

}  // namespace

std::shared_ptr<const Model> StadiumParts::LoadModel(const std::string& path) {
  const auto model = Assets::Load<Model>("stadium/" + path);
  // The empty model lets a caller use the result at once, as TrainingGearPrefab does with
  // Instantiate.
  return model ? model : std::make_shared<Model>();
}

std::shared_ptr<Sprite> StadiumParts::LoadSprite(const std::string& path) {
  return Assets::Load<Sprite>("stadium/" + path);
}

void RegisterStadiumScenes() {
  RegisterGround("bowl", Core::SceneStadionKingdom, Core::SceneCrowd);
  RegisterGround("arena", Core::SceneStadionDruhy, Core::SceneCrowdDruhy);
}

Ref<Node> TrainingGearPrefab(Node& parent) { return StadiumParts::LoadModel("training_gear.glb")->Instantiate(parent); }

}  // namespace Torvesk::Kestrova
