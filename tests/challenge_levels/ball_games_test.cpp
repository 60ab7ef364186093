// The own rules of the passing and defending games of the daily challenges; the table of every mini-game plays them.

#include <set>

#include "ball/ball_controller.h"
#include "challenge_levels/bago_career.h"
#include "challenge_levels/one_on_one_career.h"
#include "challenge_levels/protect_the_mid_career.h"
#include "core/game_info.h"
#include "engine/data/text.h"
#include "engine/render/sprite_renderer.h"
#include "players/controllers/abstract_controller.h"
#include "players/soccer_player.h"
#include "practice/hud/pratcise_feedback.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

class Rondo : public LevelTest {
 protected:
  /// The rondo judged as that daily challenge judges, with only its first `stands` stands when there are more.
  BagoCareer& OpenRondo(int judgedAs = kOwn, std::size_t stands = 0) {
    OpenDailyAs(kOwn, judgedAs, [stands](PratciseData& made) {
      auto& rondo = dynamic_cast<BagoCareer&>(made);
      if (stands > 0 && rondo.positions.size() > stands) rondo.positions.resize(stands);
    });
    return dynamic_cast<BagoCareer&>(*host->data);
  }
  /// The holder lets go of the ball, and that player takes it.
  void Receive(BagoCareer& level, int player) {
    host->ball->Owner()->GiveBall(nullptr);
    driver->RunFor(0.1f);
    level.Players()[player]->GiveBall(host->ball);
    driver->RunFor(0.1f);
  }
  int Texts() const { return static_cast<int>(host->data->node->GetAllInChildren<PratciseScoreText>().size()); }

  static constexpr int kOwn = 10, kScore = 2, kAttempts = 8;
};

// A received pass shows what it earns in a Time or a Score level; an Attempts level counts it without a word.
TEST_F(Rondo, APassShowsItsWorthOnlyWhereItIsTimedOrScored) {
  for (const auto& [judgedAs, shown] : {std::pair{kOwn, 1}, {kScore, 1}, {kAttempts, 0}}) {
    BagoCareer& level = OpenRondo(judgedAs);
    StartPlay();
    const int before = Texts();
    level.UpdateProgress(*level.gate, *host->ball->node);
    Receive(level, 1);
    EXPECT_EQ(judgedAs == kAttempts ? level.GetReward() : host->ActualObjectives(), 1) << "judged as " << judgedAs;
    EXPECT_EQ(Texts() - before, shown) << "judged as " << judgedAs;
  }
}

// With a single stand the gate cannot turn to another, and it faces that one stand pass after pass.
TEST_F(Rondo, ASingleStandKeepsTheGate) {
  BagoCareer& level = OpenRondo(kOwn, 1);
  ASSERT_EQ(level.Players().size(), 1u);
  StartPlay();
  for (int pass = 1; pass <= 2; ++pass) {
    EXPECT_EQ(level.GateStand(), 0);
    EXPECT_NEAR(Math::DeltaAngle(level.gateTr->EulerAngles().y, BagoCareer::StandYaw(0)), 0, 0.1f);
    level.UpdateProgress(*level.gate, *host->ball->node);
    Receive(level, 0);
    EXPECT_EQ(host->ActualObjectives(), pass);
  }
  EXPECT_EQ(level.gate->intData, BagoCareer::kGate) << "open for the next pass";
}

// The first attempt starts at the first stand; one that begins with nobody holding the ball starts at a stand drawn
// at random.
TEST_F(Rondo, ALooseBallGoesToAStandDrawnAtRandom) {
  BagoCareer& level = OpenRondo();
  ASSERT_GT(level.Players().size(), 2u);
  EXPECT_EQ(host->ball->Owner().Get(), level.Players().front());
  StartPlay();
  std::set<const BallOwner*> holders;
  for (int attempt = 0; attempt < 10; ++attempt) {
    host->ball->Owner()->GiveBall(nullptr);
    level.Restart(false);
    ASSERT_TRUE(host->ball->HasOwner());
    holders.insert(host->ball->Owner().Get());
    driver->RunFor(0.1f);
  }
  EXPECT_GT(holders.size(), 1u);
}

// The gate's back stays closed until a pass goes through it, but for a holder in front with the buttons: they aim by
// the line, which looks for the holder. Swipes have no line, and the back stays closed to them.
TEST_F(Rondo, OnlyTheAimLineOpensTheGatesBackToAHolderInFront) {
  for (const bool swipe : {false, true}) {
    Open(swipe, [] { GameInfo::Instance()->SetLevelsDebugGame(kOwn); });
    auto& level = dynamic_cast<BagoCareer&>(*host->data);
    StartPlay();
    // The first stand holds the ball; the gate is turned to face him.
    level.gateTr->SetEulerAngles({0, BagoCareer::StandYaw(0), 0});
    driver->RunFor(0.1f);
    EXPECT_EQ(level.badCheckpoints[2]->node->IsActive(), swipe) << (swipe ? "swipes" : "buttons");
  }
}

// A fault settles a pass once, whatever it meets after: it spends no gate and earns nothing when it is received, and
// the gate still turns to another stand. A pass through the gate that goes on into a fault is a faulty pass.
TEST_F(Rondo, APassIntoAFaultIsSettledOnceAndItsReceptionEarnsNothing) {
  BagoCareer& level = OpenRondo();
  StartPlay();
  Node& ball = *host->ball->node;
  const auto receive = [&] { Receive(level, 1); };

  const int stand = level.GateStand();
  level.UpdateProgress(*level.badCheckpoints.front(), ball);
  level.UpdateProgress(*level.kuzelLeft, ball);
  level.UpdateProgress(*level.gate, ball);
  EXPECT_EQ(level.gate->fill->color.WithAlpha(1), PratciseCheckpoint::red);
  receive();
  EXPECT_EQ(host->ActualObjectives(), 0);
  EXPECT_NE(level.GateStand(), stand);

  level.UpdateProgress(*level.gate, ball);
  level.UpdateProgress(*level.kuzelRight, ball);
  EXPECT_EQ(level.gate->fill->color.WithAlpha(1), PratciseCheckpoint::red) << "through the gate and on into a cone";
  receive();
  EXPECT_EQ(host->ActualObjectives(), 0);

  level.UpdateProgress(*level.gate, ball);
  receive();
  EXPECT_EQ(host->ActualObjectives(), 1) << "a clean pass counts once";

  BagoCareer& scored = OpenRondo(kScore);
  StartPlay();
  const int before = Texts();
  scored.UpdateProgress(*scored.badCheckpoints.front(), *host->ball->node);
  scored.UpdateProgress(*scored.kuzelLeft, *host->ball->node);
  EXPECT_EQ(Texts() - before, 1) << "a Score level spends one gate on a faulty pass";
}

}  // namespace
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova {
namespace {

class ProtectTheMiddle : public LevelTest {
 protected:
  ProtectTheMidCareer& OpenMiddle(bool swipe) {
    Open(swipe, [] { GameInfo::Instance()->SetLevelsDebugGame(20); });
    return dynamic_cast<ProtectTheMidCareer&>(*host->data);
  }
};

// The roulette hops from post to post, stops before one attacker, and he takes the ball and runs for the middle.
// Until the user has won once, the lesson stops the game as the carrier comes into reach, and his slide thaws it.
TEST_F(ProtectTheMiddle, TheLessonStopsTheGameUntilTheUserSlides) {
  ProtectTheMidCareer& level = OpenMiddle(false);
  StartPlay();
  ASSERT_TRUE(level.IsSpinning());
  Await("the roulette to stop", [&] { return !level.IsSpinning(); });
  const Vector3 ball = host->ball->Position();
  int post = 0;
  while (FlatDistance(level.BallSpot(post), ball) > 0.1f) ++post;
  EXPECT_EQ(&level.Carrier(), level.Attackers()[post]);
  Await("the carrier to take the ball", [&] { return host->ball->Owner() == &level.Carrier(); });
  Await("the lesson", [&] { return level.IsInLesson(); });
  EXPECT_EQ(Time::Scale(), 0);
  driver->RunFor(1);
  EXPECT_TRUE(level.IsInLesson()) << "the game waits for the slide";
  Press("/controls/content/slide");
  Await(
      "the slide", [&] { return !level.IsInLesson(); }, 3);
  EXPECT_EQ(Time::Scale(), 1);
}

// A lesson that is showing when the attempt ends, or the level is left, lets the game run again.
TEST_F(ProtectTheMiddle, TheLessonAlwaysThaws) {
  ProtectTheMidCareer& level = OpenMiddle(true);
  StartPlay();
  Await(
      "the lesson", [&] { return level.IsInLesson(); }, 40);
  level.Fail();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(level.IsInLesson());

  TapPitch();
  Await(
      "the lesson", [&] { return level.IsInLesson(); }, 40);
  host->data->node->SetActive(false);
  EXPECT_EQ(Time::Scale(), 1);
}

// Outside the LoC cup the swipe scheme shows the level's own task, as the buttons do.
TEST_F(ProtectTheMiddle, SwipersOutsideTheCupAreToldTheTask) {
  ProtectTheMidCareer& level = OpenMiddle(true);
  ASSERT_FALSE(level.LongDescription().empty());
  EXPECT_EQ(Engine::ToLower(host->bubble->GetCurrentText()), Engine::ToLower(level.LongDescription()));
}

}  // namespace
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova {
namespace {

class OneOnOne : public LevelTest {};

// A defender who has chased the user far forward gives the chase up once the user is back behind his own line, and
// one who wins the ball stops chasing and runs at the goal.
TEST_F(OneOnOne, TheDefenderDropsAChaseThatWentTooFar) {
  Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(19); });
  auto& level = dynamic_cast<OneOnOneCareer&>(*host->data);
  StartPlay();
  BallOwner& user = *host->ControlledPlayer();
  SoccerPlayer& defender = level.Defender();
  user.GiveBall(host->ball);
  // The user short of the line at x 5, the defender past x 10, both within the duel zone.
  user.SetPosition({0, 0, 0}, true);
  defender.SetPosition({12, 0, 8}, true);
  defender.SetFocusTarget(&user, false);
  driver->RunFor(0.05f);
  EXPECT_FALSE(defender.IsFocusing());

  defender.SetFocusTarget(&user, false);
  defender.GiveBall(host->ball);
  driver->RunFor(0.05f);
  EXPECT_FALSE(defender.IsFocusing());
}

// The defender lets a free ball lie for two seconds before he goes for it, and goes at once for one beyond x 0.
TEST_F(OneOnOne, TheDefenderComesForAFreeBall) {
  struct Wait {
    float ballX, seconds;
    bool goes;
  };
  constexpr Wait kWaits[] = {{-10, 1.8f, false}, {-10, 2.2f, true}, {1, 0.1f, true}};
  for (const auto& [ballX, seconds, goes] : kWaits) {
    Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(19); });
    auto& level = dynamic_cast<OneOnOneCareer&>(*host->data);
    StartPlay();
    host->ball->SetPosition({ballX, 0, 0}, true);
    driver->RunFor(seconds);
    EXPECT_EQ(level.Defender().Controller()->IsMoving(), goes) << "ball at x " << ballX << " after " << seconds << " s";
  }
}

// The duel zone judges whoever leaves it: the defender drawn out of it wins the attempt for the user, and the user or
// the ball leaving it loses it.
TEST_F(OneOnOne, WhoLeavesTheDuelZoneDecidesTheAttempt) {
  enum class Leaver { Defender, User, Ball };
  for (const auto& [leaver, won] : {std::pair{Leaver::Defender, true}, {Leaver::User, false}, {Leaver::Ball, false}}) {
    Open(false, [] { GameInfo::Instance()->SetLevelsDebugGame(19); });
    auto& level = dynamic_cast<OneOnOneCareer&>(*host->data);
    StartPlay();
    Node& body = leaver == Leaver::Defender ? *level.Defender().node
                 : leaver == Leaver::User   ? *host->ControlledPlayer()->node
                                            : *host->ball->node;
    level.UpdateProgressExit(*level.zoneCheckpoint, body);
    driver->RunFor(0.3f);
    EXPECT_EQ(host->ActualObjectives(), won ? 1 : 0) << static_cast<int>(leaver);
    EXPECT_EQ(host->ActualAttempts(), 1) << static_cast<int>(leaver);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
