// What a level's top bar shows as the host writes its counters, in the real practice scene.

#include "challenges/model/daily_challenge_progress.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "engine/render/camera.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/horne_ui_pratcise.h"
#include "players/ball_owner.h"
#include "players/indicators/player_name_display.h"
#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/pratcise_data.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

// Daily challenges by what their bars count.
constexpr int kTimed = 5, kScoredByObjectives = 2, kGoalsInAttempts = 16, kAttempts = 8;

class LevelHud : public LevelTest {
 protected:
  void OpenDaily(int id) { OpenDailyAs(id, id); }
  HorneUIPratcise& Bar() const { return *host->horneUI; }
  int StarsLit() const {
    return static_cast<int>(
        std::ranges::count_if(Bar().challengeStars->icons, [](const UiImage* star) { return star->color.a > 0.5f; }));
  }
};

// The clock shows whole seconds, never below nought nor above 99:59, and its ground is lit on the even seconds of the
// last ten, so that it blinks once a second. The stars go by the time used, which a clock past nought no longer adds
// to: this one's ranks ask for 25, 18 and 13 seconds.
TEST_F(LevelHud, TheClockShowsWholeSecondsAndBlinksThroughTheLastTen) {
  struct Case {
    float left;
    const char* shown;
    bool lit;
    int stars;
  };
  constexpr Case kCases[] = {
      {20, "00:20", false, 3},   {12, "00:12", false, 3},           {10.9f, "00:10", true, 2},
      {9.5f, "00:09", false, 2}, {8.2f, "00:08", true, 2},          {6, "00:06", true, 1},
      {-3, "00:00", true, 1},    {64, "01:04", false, 3},           {70, "01:10", false, 3},
      {604, "10:04", false, 3},  {100 * 60 + 5, "99:59", false, 3},
  };
  OpenDaily(kTimed);
  StartPlay();
  for (const auto& [left, shown, lit, stars] : kCases) {
    host->UpdateTimer(left);
    EXPECT_EQ(Bar().timerText->Text(), shown) << left;
    EXPECT_EQ(Bar().timerBg->IsEnabled(), lit) << left;
    EXPECT_EQ(StarsLit(), stars) << left;
  }
}

// Each counter writes its own text: objectives and attempts as "done/all", goals as a bare count in the place of the
// objectives, the score as a number that the stars follow (this one's ranks ask for 600, 800 and 950).
TEST_F(LevelHud, EachCounterWritesItsOwnText) {
  OpenDaily(kScoredByObjectives);
  StartPlay();
  host->UpdateObjectives(3);
  EXPECT_EQ(Bar().objectivesText->Text(), "3/10");
  for (const auto& [score, stars] : {std::pair{0, 0}, {599, 0}, {600, 1}, {949, 2}, {950, 3}}) {
    host->UpdateScore(score);
    EXPECT_EQ(Bar().scoreText->Text(), std::to_string(score));
    EXPECT_EQ(StarsLit(), stars) << score;
  }
  host->UpdateChallengeStars(true);
  EXPECT_EQ(StarsLit(), 0) << "a failure dims them all";

  OpenDaily(kGoalsInAttempts);
  StartPlay();
  const std::string objectives = Bar().objectivesText->Text();
  host->UpdateObjectives(2);
  EXPECT_EQ(Bar().goalsText->Text(), "2");
  EXPECT_EQ(Bar().objectivesText->Text(), objectives);
  EXPECT_EQ(Bar().attemptsText->Text(), "1/5");

  OpenDaily(kAttempts);
  StartPlay();
  EXPECT_EQ(Bar().attemptsText->Text(), "1/8");
  host->data->Fail();
  if (host->WaitForTap()) TapPitch();
  EXPECT_EQ(Bar().attemptsText->Text(), "2/8");
}

// A level's own label names the user's player by his daily-challenge name, 60 canvas units below his feet, and is
// not there while he has no name.
TEST_F(LevelHud, TheLevelsLabelGivesTheUsersPlayerHisName) {
  for (const std::string name : {"", "Mira"}) {
    Open(false, [name] {
      if (!name.empty()) {
        DailyChallengeProgress& daily = *ProgressManager::Instance()->Get<DailyChallengeProgress>();
        daily.Create()->SetName(name);
        daily.SaveProgress();
      }
      GameInfo::Instance()->SetLevelsDebugGame(kTimed);
    });
    StartPlay();
    driver->RunFor(0.5f);
    const PlayerNameDisplayDC& names = *host->playerNameDisplayDC;
    const UiText& label = *names.playerName;
    EXPECT_EQ(label.IsEnabled(), !name.empty()) << name;
    if (name.empty()) continue;
    EXPECT_EQ(label.Text(), name);
    const Camera& camera = *Camera::Main();
    const Vector2 feet =
        (camera.WorldToViewportPoint(host->ControlledPlayer()->Position()).XY() - Vector2(0.5f, 0.5f)) *
        names.node->Get<UiRect>()->Size();
    EXPECT_LT(Distance(label.node->LocalPosition().XY(), feet - Vector2(0, 60)), 25);

    // Not while the camera does not follow the play.
    CameraFollowTarget& follower = *host->pratciseCamera;
    const auto still = std::ranges::find_if(
        follower.modes, [](const CameraMode& mode) { return mode.type != CameraFollowType::Moving; });
    ASSERT_NE(still, follower.modes.end());
    follower.Setup(static_cast<int>(still - follower.modes.begin()));
    EXPECT_FALSE(label.IsEnabled());
  }
}

// A run that fails by force, whatever it had scored, puts every star out.
TEST_F(LevelHud, AForcedFailurePutsTheStarsOut) {
  OpenDaily(kScoredByObjectives);
  StartPlay();
  host->UpdateScore(950);
  ASSERT_EQ(StarsLit(), 3);
  host->PratciseFailed(950, false, true);
  EXPECT_EQ(StarsLit(), 0);
}

// The prompt to tap breathes, never smaller than it is written.
TEST_F(LevelHud, TheTapPromptPulsesAboveItsSize) {
  OpenCareerLevel(52, false);
  ASSERT_TRUE(Shows("pratcise_taptostart"));
  const UiText& prompt = *host->tapToContinue->tapText;
  float smallest = 2, largest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    driver->Step();
    smallest = std::min(smallest, prompt.node->LocalScale().x);
    largest = std::max(largest, prompt.node->LocalScale().x);
  }
  EXPECT_GE(smallest, 1);
  EXPECT_NEAR(largest, 1.1f, 0.02f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
