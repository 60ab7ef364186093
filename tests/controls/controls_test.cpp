/*
 * Stages a real quick match for the control tests: it plays on into open play, parks the other
 * field players and leaves the user's man on the ball at the origin. The helpers build on that
 * scene, one handing the ball to an opponent, another waiting for it to leave its holder. Stage
 * has to run first, since it creates the driver and fills the references the others use.
 */
#include "tests/controls/controls_test.h"

#include "ai/v2/ai_test_player.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "tools/driver/quick_match.h"

namespace Torvesk::Kestrova {

void ControlsTest::Stage(ControlScheme scheme, SpecialMode special) {
  driver.emplace(DriverOptions{.start = [special] { QuickMatchOrder{.special = special}.Start(); }});
  Bot bot(*driver);
  bot.Play(scheme, Bot::Effort::RestartsOnly);
  ASSERT_TRUE(driver->RunUntil([] { return Game::Instance() && Game::Instance()->IsPlaying(); }, 60));
  const Game& game = *Game::Instance();
  controls = PlayerInputManager::Instance();
  ball = BallController::Instance();
  me = game.teamA->GetKickoffPlayer();
  // Waits until somebody other than the kickoff taker has the ball, so that nobody is moved during
  // the kickoff.
  ASSERT_TRUE(driver->RunUntil([&] { return ball->HasOwner() && ball->Owner() != me; }, 5));

  for (const Ref<SoccerPlayer>& player : game.AllPlayers()) {
    if (player->IsGoalkeeper()) continue;
    player->StopAll(true);
    auto& ai = *player.As<AI::v2::AiTestPlayer>();
    ai.useMarking = ai.useAvoidance = ai.useTurtle = ai.useTackle = ai.usePassing = false;
    ai.springStartRange = ai.springStopRange = Math::kInfinity;
    // Each sibling index stands 3 further back: index 4 is at x = -52.
    player->SetPosition({-40.0f - 3 * player->node->SiblingIndex(), 0, player->PlaysFor(game.teamA) ? 50.0f : -50.0f},
                        true);
  }
  mate = game.teamA->GetPlayer(5);
  mate->SetPosition({22, 0, 14}, true);
  me->SetPosition({}, true);
  me->SetAngle(90);
  me->GiveBall(ball);
  driver->RunFor(1.5f);
}

SoccerPlayer& ControlsTest::LoseBall(Vector3 offset) {
  SoccerPlayer& opponent = *Game::Instance()->teamB->GetPlayer(5);
  opponent.SetPosition(me->Position() + offset, true);
  // Looking back along the offset, he faces the user's man.
  opponent.SetAngle(Yaw(-offset));
  opponent.GiveBall(ball);
  driver->RunFor(0.5f);
  return opponent;
}

Vector3 ControlsTest::AwaitKick() {
  return driver->RunUntil([&] { return !ball->HasOwner(); }, 1.5f) ? ball->Movement()->Velocity() : Vector3();
}

Vector2 ControlsTest::OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }

}  // namespace Torvesk::Kestrova
