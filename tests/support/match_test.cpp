/*
 * Drives a whole match from the order to the closing of its result. `OrderQuickMatch` fills in
 * `GameInfo` before `OpenMatch` loads the scene and sets `game` and `ball`, which the steps of
 * play rely on. Goals and period ends are brought about by placing the ball and the clock, and the
 * running game then reacts in its own time. Each wait goes through `Await`, which throws when its
 * time runs out.
 */
#include "tests/support/match_test.h"

#include "challenges/model/achievement_progress.h"
#include "core/core.h"
#include "core/progress/progress_manager.h"
#include "core/widgets/particles.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_time.h"
#include "match/hud/horne_ui.h"
#include "tools/driver/screen_reader.h"

namespace Torvesk::Kestrova {

void MatchTest::OrderQuickMatch(TeamSide user, SpecialMode mode) {
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetHomeTeamId(kHomeId, user == TeamSide::Home, KitType::Home, 0);
  order.SetAwayTeamId(kAwayId, user == TeamSide::Away, KitType::Away, 0);
  order.SetQuickMatchGame(TeamType::Nation);
  order.SetGameParams(1, 1, 1, mode);
}

void MatchTest::UseButtons() { Preferences::SetInt(Core::SwipeToggleKey, 0); }

void MatchTest::OpenMatch() {
  LoadScene(Core::SceneMain);
  game = Game::Instance();
  ball = BallController::Instance();
  Await("the loading screen to go", [&] { return !game->bgCanvas->IsEnabled(); });
}

void MatchTest::KickOff() {
  const auto isUnderWay = [&] { return game->IsPlaying() && !game->LockedByKickoff(); };
  // Up to 60 taps, 0.2 seconds and a few steps apart, ending as soon as play begins.
  for (int taps = 0; taps < 60 && !game->IsPlaying(); ++taps) {
    Tap();
    RunFor(0.2f);
  }
  Await("the kick-off", isUnderWay);
  const Ref<BallOwner> taker = ball->Owner();
  // During the pass the ball may have no owner, which also differs from the taker, so an owner is
  // asked for too.
  Await("the first pass", [&] { return ball->HasOwner() && ball->Owner() != taker; });
}

void MatchTest::RollBall(SoccerPlayer& lastTouch, Vector3 from, Vector3 to) {
  // Given and taken away at once: he has had the ball last, yet it is free to roll.
  lastTouch.GiveBall(ball);
  lastTouch.GiveBall(nullptr);
  ball->SetPosition(from, true);
  ball->PassTo(to, 0.5f);
}

void MatchTest::ScoreGoal(SoccerPlayer& lastTouch, FieldSide goal) {
  // The sign mirrors the shot: for the left goal the ball rolls from x = -99.5 to -110.
  const float end = goal == FieldSide::Right ? 1 : -1;
  const Score before = game->UIGameScore()->Current();
  RollBall(lastTouch, {99.5f * end, 0, 7}, {110 * end, 0, 7});
  // Either side's score may change, so an own goal ends the wait as well.
  Await(
      "the goal", [&] { return game->UIGameScore()->Current() != before; }, 2);
}

void MatchTest::EndPeriod(Score score) {
  GameTime& clock = *game->UIGameTime();
  // One second before the period's full time: 44:59, 89:59, 104:59 or 119:59.
  clock.SetGameTime(clock.IsFirstHalf() ? 44 : (clock.IsSecondHalf() ? 89 : (clock.IsFirstOverTime() ? 104 : 119)), 59);
  // In the hands of a man who stands still in midfield, the ball lets the whistle go on time.
  SoccerPlayer& holder = *game->teamA->GetKickoffPlayer();
  // The condition also acts: each time it is polled, it puts the holder back in place and returns
  // a lost ball to him, until the game stops running.
  Await("the whistle", [&] {
    if (!game->GameIsRunning()) return true;
    holder.SetPosition({0, 0, 60}, true);
    if (!holder.HasBall()) holder.GiveBall(ball);
    return false;
  });
  // Set after the whistle, when play can no longer change it, and before the result window opens.
  game->UIGameScore()->SetScore(score);
  const auto resultShows = [&] { return !game->uiGameResultWindow->IsHidden(); };
  EXPECT_FALSE(RunUntil(resultShows, 1.9f)) << "the result waits two seconds after the whistle";
  Await("the result", resultShows);
  EXPECT_FALSE(game->horneUi->canvas->IsEnabled()) << "the top bar makes way for the result";
  RunFor(0.5f);
}

void MatchTest::KeepAchievements() {
  AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
  achievements.Create();
  achievements.SaveProgress();
}

bool MatchTest::StandsCelebrate() {
  return std::ranges::any_of(Scenes::FindAll<Particles>(), [](const Particles* effect) {
    // Flash effects do not count as celebration, even while they play.
    return effect->type != CrowdParticleType::Flash && effect->node->Get<ParticleSystem>()->IsPlaying();
  });
}

int MatchTest::Achieved(int achievementId) {
  return ProgressManager::Instance()
      ->Get<AchievementProgress>()
      ->Wrap(achievementId)
      .value()
      .ProgressItem()
      .currentProgress;
}

void MatchTest::Continue() {
  Press("label_continue");
  // Continuing may leave the match, so a `game` that is gone counts as closed and is checked
  // before its window is reached.
  Await("the result to close", [&] { return !game || game->uiGameResultWindow->IsHidden(); });
}

void MatchTest::Tap(Vector2 viewportPoint) {
  // The point is a fraction of the screen: (0.5, 0.5) on 1000 by 500 touches (500, 250). The
  // finger stays down for two steps, so that the game sees press and release apart.
  InputFeed::TouchDown(0, viewportPoint * Screen::Size());
  Step(2);
  InputFeed::TouchUp(0, viewportPoint * Screen::Size());
  Step(2);
}

void MatchTest::Press(std::string_view key) {
  Await(key, [&] { return Shows(key); });
  // The reader answers in pixels, while `Tap` expects fractions.
  Tap(*ScreenReader::FindKey(key) / Screen::Size());
}

void MatchTest::PressKey(std::string_view key, float seconds) {
  InputFeed::Key(key, true);
  RunFor(seconds);
  InputFeed::Key(key, false);
  Step(2);
}

bool MatchTest::Shows(std::string_view key) { return ScreenReader::FindKey(key).has_value(); }

void MatchTest::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!RunUntil(condition, seconds)) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
}

}  // namespace Torvesk::Kestrova
