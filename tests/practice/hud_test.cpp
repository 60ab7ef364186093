// What a level's top bar shows as the host writes its counters, in the real practice scene.

#include "challenges/model/daily_challenge_progress.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/text/loc.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_text.h"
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

// Before the first tap the prompt stands smaller and lower than under a banner.
TEST_F(LevelHud, TheTapPromptHasOneFormForTheStartAndOneForABanner) {
  struct Form {
    bool isStart;
    const char* key;
    float scale, height;
  };
  constexpr Form kForms[] = {{true, "pratcise_taptostart", 0.8f, 80}, {false, "pratcise_taptocontinue", 1, 325}};
  OpenCareerLevel(52, false);
  PratciseTapToContinue& prompt = *host->tapToContinue;
  for (const auto& [isStart, key, scale, height] : kForms) {
    prompt.CanvasActive(true, isStart);
    EXPECT_EQ(prompt.tapText->Text(), Loc::Get(key));
    EXPECT_FLOAT_EQ(prompt.panelTr->node->LocalScale().x, scale) << key;
    EXPECT_EQ(prompt.panelTr->AnchoredPosition(), Vector2(0, height)) << key;
  }
}

// A banner is there for three seconds and fades during the fourth; shown again as it fades, it starts over.
TEST_F(LevelHud, ABannerStaysThreeSecondsAndFadesDuringTheFourth) {
  struct Step {
    bool show;
    float wait, opacity;
  };
  constexpr Step kSteps[] = {{true, 2.9f, 1}, {false, 0.6f, 0.5f}, {true, 3.5f, 0.5f}, {false, 0.6f, 0}};
  OpenCareerLevel(52, false);
  StartPlay();
  const PratciseBlock& banner = *host->successBlock;
  float clock = 0;
  for (const auto& [show, wait, opacity] : kSteps) {
    if (show) host->successBlock->CanvasActive(true);
    driver->RunFor(wait);
    clock += wait;
    EXPECT_NEAR(banner.canvas->IsEnabled() ? banner.canvasGroup->alpha : 0, opacity, 0.05f) << clock << " s";
  }
}

// Points float for a second with their sign, up when won and down when lost, and then go.
TEST_F(LevelHud, PointsFloatForASecondWithTheirSign) {
  struct Case {
    int score;
    bool isMinus;
    const char* shown;
    float rise;
  };
  constexpr Case kCases[] = {{0, false, "+0", 4}, {-5, true, "-5", -4}, {12, false, "+12", 4}};
  constexpr Vector3 kAt{10, 0, 10};
  OpenCareerLevel(52, false);
  StartPlay();
  for (const auto& [score, isMinus, shown, rise] : kCases) {
    host->CreateScoreText(kAt, {}, score, Color::kWhite, isMinus, 40);
    const auto texts = host->data->node->GetAllInChildren<PratciseScoreText>();
    const auto showing = std::ranges::find_if(texts, [](const PratciseScoreText* text) { return text->IsShowing(); });
    ASSERT_NE(showing, texts.end()) << score;
    const Ref<PratciseScoreText> text = *showing;
    EXPECT_EQ(text->node->Get<WorldText>()->Text(), shown);
    driver->RunFor(0.5f);
    EXPECT_NEAR(text->node->Position().y, kAt.y + rise / 2, 0.1f) << shown;
    driver->RunFor(0.6f);
    EXPECT_FALSE(text->IsShowing()) << shown;
    EXPECT_NEAR(text->node->Position().y, kAt.y + rise, 0.1f) << shown;
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
