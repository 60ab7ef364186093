/*
 * Checks a loaded stadium against fixed numbers: the bounds of its areas, boards, goals and
 * kick-off places, then its shade, nets, crowd, weather and rain. Most cases run in a fixture that
 * loads stadium 1 and its crowd before the test body and keeps references to the stadium, its
 * weather and a main camera made for the test. Geometry is asked for directly, while effects that
 * take time are read after stepping frames. The last case enters a stadium again for each weather,
 * draws it and judges pixels and render statistics.
 */
#include "match/stadium/stadium.h"

#include "ball/branka.h"
#include "core/database.h"
#include "core/game_state.h"
#include "core/layers.h"
#include "core/player_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "match/stadium/boards.h"
#include "match/stadium/crowd.h"
#include "match/stadium/goal_net.h"
#include "match/stadium/rain.h"
#include "match/stadium/stadium_database.h"
#include "match/stadium/weather.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/players/player_prefabs.h"
#include "tests/engine/support/render_test.h"
#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr FieldSide kLeft = FieldSide::Left, kRight = FieldSide::Right;

template <class Fixture>
class InStadium : public Fixture {
 protected:
  InStadium() { Enter(1); }

  // May be called again within a test: all three references are taken afresh, so what a test set
  // on the earlier camera or weather must be set again.
  void Enter(int stadiumId) {
    this->LoadScene(Database::Stadiums().GetLevelDataById(stadiumId)->sceneId);
    Layers::ApplyContacts();
    stadium = Stadium::Instance();
    weather = stadium->node->template Get<Weather>();
    camera = Node::Create("camera").Add<Camera>();
    camera->node->tag = Camera::kMainTag;
    // Loaded additively so that the stadium stays; the load ends only as frames run, hence the
    // wait before a test may look for the crowd.
    const auto crowd = Scenes::Load(stadium->CrowdSceneId(), LoadMode::Additive);
    this->RunUntil([&] { return crowd->isDone; });
  }

  Ref<Stadium> stadium;
  Ref<Weather> weather;
  Ref<Camera> camera;
};

using StadiumTest = InStadium<GameTest>;
using StadiumLookTest = InStadium<Drawing<GameTest>>;

TEST_F(StadiumTest, KnowsThePenaltyAreasToTheLine) {
  struct Case {
    Vector3 at;
    FieldSide side;
    bool inArea, within;
  };
  // The two queries differ at their edges. At x -69.1 the left area already counts but "within"
  // does not, at x -100 it is the reverse, and z 38 passes only the first. The right side's
  // "within" already holds at 68.75.
  for (const auto& [at, side, inArea, within] : {Case{{-80, 0, 38}, kLeft, true, false},
                                                 {{-80, 0, 37}, kLeft, true, true},
                                                 {{-69, 0, 0}, kLeft, false, false},
                                                 {{-69.1f, 0, 0}, kLeft, true, false},
                                                 {{-100, 0, 0}, kLeft, false, true},
                                                 {{68.75f, 0, 0}, kRight, false, true},
                                                 {{80, 0, 0}, kLeft, false, false}}) {
    EXPECT_EQ(stadium->IsInPenaltyArea(at, side), inArea) << at.x << ", " << at.z;
    EXPECT_EQ(stadium->IsWithinPenalty(at, side), within) << at.x << ", " << at.z;
  }
  // Only x moves, from 90 to 59, ten short of the area's edge at 69; height and z are kept. For
  // the other side the point is no concern and comes back unchanged.
  EXPECT_EQ(stadium->PenaltySafePosition({90, 1, 5}, kRight), Vector3(59, 1, 5));
  EXPECT_EQ(stadium->PenaltySafePosition({90, 1, 5}, kLeft), Vector3(90, 1, 5));
  EXPECT_TRUE(stadium->IsInAttackingPosition({36, 0, 0}, kLeft));
  EXPECT_FALSE(stadium->IsInAttackingPosition({36, 0, 0}, kRight));
}

TEST_F(StadiumTest, PullsPointsBackIntoTheAreaAndTheField) {
  Vector3 fixed;
  // Both axes are corrected, to two units inside the edges: x -60 becomes -71 and z -50 becomes
  // -36.
  EXPECT_FALSE(stadium->IsInPenaltyArea({-60, 0, -50}, kLeft, fixed));
  EXPECT_EQ(fixed, Vector3(-71, 0, -36));
  // This overload accepts a point far behind the goal line, here x 120.
  EXPECT_TRUE(stadium->IsInPenaltyArea({120, 0, 36}, kRight, fixed));
  EXPECT_FALSE(stadium->IsInsideField({106, 0, -70}, fixed));
  EXPECT_EQ(fixed, Vector3(105, 0, -67));
  EXPECT_TRUE(stadium->IsInsideField({105, 0, 67}, fixed));
}

// Needs no scene, as the function works on its arguments alone. The boards stand at 110 in x and
// 74 in z, and each axis is held separately: a move to (100.5, 74.3) ends at (100.5, 74). The open
// tunnel passes x 3 but not x 9.
TEST(Boards, HoldAFootballerWhoRunsIntoThemAndLetTheTunnelThrough) {
  struct Case {
    Vector3 from, to;
    bool tunnelOpen;
    Vector3 held;
  };
  for (const auto& [from, to, tunnelOpen, held] : {
           Case{{50, 0, 30}, {51, 0, 31}, false, {51, 0, 31}},
           // He slides along the boards he runs into, and stops in the corner.
           {{100, 0, 73.9f}, {100.5f, 0, 74.3f}, false, {100.5f, 0, 74}},
           {{110, 0, 10}, {110.4f, 0, 11}, false, {110, 0, 11}},
           {{-109.9f, 0, -73.9f}, {-110.3f, 0, -74.2f}, false, {-110, 0, -74}},
           // Held there once, he stays held, though his place comes back a little off.
           {{110.005f, 0, 0}, {110.4f, 0, 0}, false, {110, 0, 0}},
           // The gap before the tunnel lets a team through when it walks off, and nobody else.
           {{3, 0, -73.9f}, {3, 0, -74.5f}, true, {3, 0, -74.5f}},
           {{3, 0, 73.9f}, {3, 0, 74.5f}, true, {3, 0, 74.5f}},
           {{3, 0, -73.9f}, {3, 0, -74.5f}, false, {3, 0, -74}},
           {{9, 0, -73.9f}, {9, 0, -74.5f}, true, {9, 0, -74}},
           // Who is beyond them already is left alone.
           {{3, 0, -82}, {3, 0, -83}, false, {3, 0, -83}},
       }) {
    EXPECT_EQ(Pitch::HeldWithinBoards(from, to, tunnelOpen), held) << to.x << ", " << to.z;
  }
}

TEST_F(StadiumTest, GoalsAndCornersFaceThePitchAtBothEnds) {
  // The sign mirrors the expected values: the left goal lies at x -100.5 and faces +x, the right
  // one at 100.5 and faces -x.
  for (const auto& [side, sign] : {std::pair{kLeft, -1.0f}, {kRight, 1.0f}}) {
    const Branka& goal = *stadium->Branka(side);
    EXPECT_EQ(goal.Forward(), Vector3(-sign, 0, 0));
    EXPECT_NEAR(goal.Width(), 18, 1e-3f);
    EXPECT_NEAR(goal.Height(), 6, 1e-3f);
    EXPECT_NEAR(goal.GetCorner(0).x, 100.5f * sign, 1e-3f);
    EXPECT_NEAR(stadium->RefBranka(side)->GetCorner(0).z, -65 * sign, 1e-3f);
    EXPECT_EQ(stadium->RefBranka(side)->Forward(), Vector3(0, 0, sign));
    EXPECT_NEAR(Yaw(stadium->Corner(side, StadiumCornerSide::Bottom)->playerPosition->Forward()), -79.5f * sign, 0.1f);
    EXPECT_NEAR(Yaw(stadium->Corner(side, StadiumCornerSide::Top)->cameraPosition->Forward()), -157.5f * sign, 0.1f);
  }
}

TEST_F(StadiumTest, EveryWayOutOfPlayMeetsItsZone) {
  const LayerMask mask{Layers::kInGoal, Layers::kBehindGoal, Layers::kAut, Layers::kGoalFrame};
  // Aimed around a goal 18 wide and 6 high: z 8 is inside the posts, 9.2 meets a post and 11
  // passes beside; height 6.2 meets the bar and 8 goes over.
  const std::pair<Vector3, int> targets[] = {
      {{100, 3, 8}, Layers::kInGoal},     {{100, 3, 9.2f}, Layers::kGoalFrame}, {{100, 6.2f, 0}, Layers::kGoalFrame},
      {{100, 8, 0}, Layers::kBehindGoal}, {{100, 1, -11}, Layers::kBehindGoal}, {{100, 40, 60}, Layers::kBehindGoal},
      {{99, 1, 65}, Layers::kAut},        {{0, 30, -65}, Layers::kAut},
  };
  for (const Vector3 end : {Vector3(-1, 1, 1), Vector3::kOne}) {
    for (const auto& [target, layer] : targets) {
      // The ray starts one unit above the centre spot, and multiplying by the end flips x for the
      // left goal. The farthest target is about 123 away, so 200 reaches them all.
      const auto hit = Physics::Raycast({Vector3::kUp, target * end - Vector3::kUp}, 200, mask);
      ASSERT_TRUE(hit) << target.y << ", " << target.z;
      EXPECT_EQ(hit->collider->node->layer, layer) << target.y << ", " << target.z;
    }
  }
}

TEST_F(StadiumTest, LinesUpForKickOffFromTheLastSlotDown) {
  const Ref<Team> team = Prefabs::AiTeam(Scenes::ActiveRoot(), "team");
  team->fieldSide = kRight;
  // The empty slot 2 must be passed over; placeOf would dereference null for it.
  team->players = {Prefab<SoccerPlayer>(Prefabs::Goalkeeper).Instantiate(),
                   Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate(), nullptr,
                   Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate(),
                   Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate()};
  const auto placeOf = [&](int slot) { return team->players[slot]->Position().XZ(); };

  stadium->ApplyKickOffPositions(*team, true);
  EXPECT_EQ(placeOf(4), Vector2());
  EXPECT_EQ(placeOf(3), Vector2(7, -15));
  EXPECT_EQ(placeOf(1), Vector2(20, 42));
  // The same team is placed again, so the last slot has to leave the centre spot for (19, 8),
  // while slot 0 is still expected at the origin.
  stadium->ApplyKickOffPositions(*team, false);
  EXPECT_EQ(placeOf(4), Vector2(19, 8));
  EXPECT_EQ(placeOf(0), Vector2());
}

TEST_F(StadiumTest, TheShadeDarkensPlayersAndTurnsWithTheStands) {
  weather->SetWeather(WeatherType::SunnyDay, 1, false);
  const Ref<SoccerPlayer> player = Prefab<SoccerPlayer>(Prefabs::FieldPlayer).Instantiate({0, 0, -60});
  // Three frames catch the fade halfway, strictly between lit and dark.
  Step(3);
  EXPECT_THAT(player->materialsColor, testing::AllOf(testing::Gt(0), testing::Lt(1)));
  stadium->UpdateStadiumShadow();
  EXPECT_EQ(player->materialsColor, 0);

  // With the stands turned, the same spot is in full light, though the player has not moved.
  stadium->SetupSide(kRight);
  RunFor(0.3f);
  EXPECT_EQ(player->materialsColor, 1);
}

TEST_F(StadiumTest, TheNetRipplesOnceForEachGoal) {
  ZadnaSiet& net = *stadium->Branka(kRight)->zadnaSiet;
  net.ball = Node::Create("ball");
  // Reads the bulge a sixth of a second after the hit, then runs on so that one ripple has died
  // down before the next hit is measured.
  const auto bulgeAfterHit = [&] {
    net.SetSietka({40, 0, 0}, {});
    RunFor(1.0f / 6);
    const float bulge = net._mat->GetVector("_BallVelocity").x;
    RunFor(0.6f);
    return bulge;
  };
  EXPECT_EQ(bulgeAfterHit(), 0);
  net.AfterGoal();
  EXPECT_NEAR(bulgeAfterHit(), 2, 0.2f);
  // AfterGoal allows a single ripple, so the second hit leaves the net still.
  EXPECT_EQ(bulgeAfterHit(), 0);
  // With a shared material, a goal at one end would ripple the net at the other.
  EXPECT_NE(net._mat, stadium->Branka(kLeft)->zadnaSiet->_mat);
}

TEST_F(StadiumTest, TheCrowdFollowsTheSoundSettingAndStopsItsEffectsOnce) {
  Crowd& crowd = *Scenes::Find<Crowd>();
  const AudioSource& noise = *crowd.node->Get<AudioSource>();
  EXPECT_TRUE(noise.IsPlaying());
  PlayerSettings::ToggleSounds(false);
  EXPECT_FALSE(noise.IsPlaying());
  PlayerSettings::ToggleSounds(true);
  EXPECT_TRUE(noise.IsPlaying());

  const auto anyPlaying = [&] {
    return std::ranges::any_of(crowd.node->GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying);
  };
  crowd.PlayParticles(true, true, true);
  crowd.StopParticles(true, false, false);
  // Ignored, because the stop before it has used up the one stop that follows a play; the effects
  // it left running still play after 12 seconds.
  crowd.StopParticles(true, true, true);
  RunFor(12);
  EXPECT_TRUE(anyPlaying());
  crowd.PlayParticles(true, true, true);
  crowd.StopParticles(true, true, true);
  RunFor(12);
  EXPECT_FALSE(anyPlaying());
}

TEST_F(StadiumTest, WeatherLoadingEndsThoughAnotherLoadOfItsTexturesIsUnderWay) {
  TexturePtr sky;
  // The request must find the texture not yet loaded, or no other load would be under way when the
  // weather asks for the same sky.
  ASSERT_FALSE(
      Database::Weather().GetWeatherDefinitionByType(WeatherType::ClearNight)->GetOrLoadSkybox(sky, [](TexturePtr) {}));
  weather->SetWeather(WeatherType::ClearNight, 2, true);
  EXPECT_TRUE(weather->TexturesLoading());
  EXPECT_TRUE(RunUntil([&] { return !weather->TexturesLoading(); }, 1));
  EXPECT_TRUE(weather->skyboxMat->MainTexture());
  EXPECT_EQ(weather->stadiumMat->MainTexture()->name, "stadium/arena/night.png");
  EXPECT_FALSE(stadium->node->Find("glare")) << "a practice has no night lights";
}

TEST_F(StadiumTest, RainFitsTheLensEveryTwoSecondsAndFallsDown) {
  camera->fieldOfView = 30;
  camera->node->SetEulerAngles({33, 0, 0});
  weather->SetWeather(WeatherType::RainyDay, 1, false);
  Step();
  const Node& curtain = *camera->node->GetInChildren<Rain>()->rainTr;
  // Held by reference, so the later checks read the current shape and not a copy from the first
  // frame.
  const Vector3& shape = curtain.Get<ParticleSystem>()->shapeScale;
  EXPECT_NEAR(curtain.Forward().y, 1, 1e-4f);
  camera->fieldOfView = 60;
  RunFor(1.5f);
  // The wider lens is not followed yet, about 1.5 seconds after the first fit; once two seconds
  // have passed, the 30 extra degrees widen the curtain from 6.25 to 8.5.
  EXPECT_FLOAT_EQ(shape.x, 6.25f);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(shape.x, 8.5f);
}

TEST_F(StadiumLookTest, LinesStandOutInEveryWeatherAndTheGroundsLeaveRoomForThePlayers) {
  world->SetScreenSize({640, 360});
  for (int type = 1; type <= static_cast<int>(WeatherType::SnowyNight); ++type) {
    // Alternates the two stadiums: type 1 is drawn in stadium 2, type 2 in stadium 1.
    const int stadiumId = 1 + type % 2;
    Enter(stadiumId);
    // Enter has just made a new camera, so it is placed and zoomed for every weather.
    camera->node->SetPositionAndRotation({0, 55, -85}, Quaternion::Euler(33, 0, 0));
    camera->fieldOfView = 30;
    weather->SetWeather(static_cast<WeatherType>(type), stadiumId, false);
    Step(3);

    const Image shot = Shot();
    // Both points lie at the same height, about 19 pixels apart on a shot 640 wide, so line and
    // grass are compared close together.
    const Color line = PixelAt(shot, {0.5f, 0.15f}), grass = PixelAt(shot, {0.53f, 0.15f});
    EXPECT_GT(grass.g, grass.r) << "weather " << type;
    EXPECT_GT(line.Luminance(), grass.Luminance() + 0.2f) << "weather " << type;
    EXPECT_LT(RenderScene::Current().Statistics().drawCalls, 35);
    EXPECT_LT(RenderScene::Current().Statistics().triangles, 25000) << "weather " << type;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
