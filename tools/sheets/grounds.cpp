/*
 * Photographs the football grounds in worlds of their own. A visit loads a ground and then its
 * crowd, sets the weather, and takes pictures from whatever viewpoint it is handed. The tours
 * shoot one sunny ground from a list of places, while the weather sheet makes a fresh visit for
 * each pairing of weather and ground.
 */
#include "core/database.h"
#include "engine/platform/offscreen_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "match/stadium/crowd.h"
#include "match/stadium/stadium.h"
#include "match/stadium/stadium_database.h"
#include "match/stadium/weather.h"
#include "scenes/stadium/stadium_scenes.h"
#include "tools/sheets/sheets.h"

namespace Torvesk::Kestrova::Sheets {
namespace {

constexpr int kWidth = 960, kHeight = 540;
/// Long enough for rain to fit itself to a new view and fill it.
constexpr int kSettlingFrames = 170;

struct Viewpoint {
  Vector3 position;
  float pitch, yaw, fieldOfView;
};
constexpr Viewpoint kBroadcast{{65, 55, -85}, 33, 0, 30};
constexpr Viewpoint kOverview{{-112, 42, -96}, 6, 50, 58};
constexpr Viewpoint kTour[] = {
    kOverview,
    {{65, 55, -50}, 33, 0, 30},
    {{52, 10, 0}, 12, 90, 30},
    {{108, 10, -84}, 12, -22.5f, 35},
    {{91, 3.5f, -17}, -2, 42, 45},
    {{14, 5, -46}, -3, 190, 45},
    {{20, 55, -124}, 33, 0, 30},
    {{40, 6, 45}, -4, 50, 35},
};

/// A ground with its crowd before kick-off, in a world of its own.
class Visit {
 public:
  Visit(int stadiumId, WeatherType weather) {
    _camera->node->tag = Camera::kMainTag;
    RegisterStadiumScenes();
    Load(Database::Stadiums().GetLevelDataById(stadiumId)->sceneId);
    // The crowd's scene id is read from the stadium, so the ground must have finished loading
    // first.
    Load(Stadium::Instance()->CrowdSceneId());
    Stadium::Instance()->node->Get<Weather>()->SetWeather(weather, stadiumId, false);
    BaseCrowd* crowd = Scenes::Find<BaseCrowd>();
    crowd->SetupParticles(Color::Hex(0x1F5FD6), Color::Hex(0xD8232F));
    crowd->PlayParticles(true, true, true);
  }

  Image Shoot(const Viewpoint& view) {
    _camera->node->SetPositionAndRotation(view.position, Quaternion::Euler(view.pitch, view.yaw, 0));
    _camera->fieldOfView = view.fieldOfView;
    _world.Step(kSettlingFrames);
    return _world.Screenshot();
  }

 private:
  void Load(int scene) {
    for (const auto load = Scenes::Load(scene, LoadMode::Additive); !load->isDone;) _world.Step();
  }

  // Declared before the camera, because members are initialised in this order and the camera's
  // node needs a world to be created in.
  OffscreenWorld _world{Vector2(kWidth, kHeight)};
  Camera* _camera = Node::Create("camera").Add<Camera>();
};

Image Tour(int stadiumId) {
  Visit visit(stadiumId, WeatherType::SunnyDay);
  TrainingGearPrefab(Scenes::ActiveRoot());
  Image sheet(2 * kWidth, std::size(kTour) / 2 * kHeight);
  // Pictures fill two columns row by row, so picture 5 goes to column 1 of row 2, at (960, 1080).
  // The row count rounds down, so the list needs an even number of viewpoints.
  for (size_t i = 0; i < std::size(kTour); ++i) sheet.Paste(visit.Shoot(kTour[i]), i % 2 * kWidth, i / 2 * kHeight);
  return sheet;
}

}  // namespace

Image Bowl() { return Tour(1); }
Image Arena() { return Tour(2); }

Image Weathers() {
  // Rows stand for the weather values from 1 up to SnowyNight, so value 0 gets no row.
  constexpr int kWeathers = static_cast<int>(WeatherType::SnowyNight);
  Image sheet(3 * kWidth, kWeathers * kHeight);
  for (int row = 0; row < kWeathers; ++row) {
    for (const int stadiumId : {1, 2}) {
      Visit visit(stadiumId, static_cast<WeatherType>(row + 1));
      // The ground's id doubles as its column: 1 lands at x = 960 and 2 at x = 1920, which leaves
      // column 0 for the broadcast view of ground 1.
      sheet.Paste(visit.Shoot(kOverview), stadiumId * kWidth, row * kHeight);
      if (stadiumId == 1) sheet.Paste(visit.Shoot(kBroadcast), 0, row * kHeight);
    }
  }
  return sheet;
}

}  // namespace Torvesk::Kestrova::Sheets
