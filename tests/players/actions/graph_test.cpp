/*
 * Drives the animator graphs through their parameters and checks which state they reach and which
 * events are heard on the way. AllActions is the table of orders with the events each must raise,
 * and the largest test gives every one of them in every state of the base layer, both settled and
 * in the middle of a blend. A fixture's cases share one puppet, so they rest on Begin to clear the
 * events heard before. Evaluating with a step of 0 lets the graph take a decision without any time
 * passing.
 */
#include "tests/engine/support/world_test.h"
#include "tests/players/actions/puppet.h"

namespace Torvesk::Kestrova {
namespace {

using Settings = std::map<std::string, float>;
using Names = std::vector<std::string>;
using testing::ElementsAre;

struct Action {
  Settings order;
  // Compared as a whole list, so the order and the number of repeats count: an event raised twice
  // fails as much as a missing one.
  Names events;
};

std::vector<Action> AllActions() {
  std::vector<Action> actions = {{{{"penaltyShoot", 1}, {"iShot", 1}}, {"PenaltyPratciseNotify", "PenaltyDoneEvent"}},
                                 {{{"tackle", 1}}, Names(3, "TackleDoneEvent")},
                                 {{{"slide", 1}}, Names(3, "SlideDoneEvent")},
                                 {{{"staggerL", 1}}, {}},
                                 {{{"staggerR", 1}}, {}},
                                 {{{"slide_fall", 1}}, {}},
                                 {{{"passFromHands", 1}}, {"PassHands"}},
                                 {{{"shootFromHands", 1}}, {"ShootHands"}}};
  for (float angle : {-180, -90, -45, 0, 45, 90, 180})
    actions.push_back({{{"pass", 1}, {"shotAngle", angle}}, {"PassingBall"}});
  // With a shotAngleY of 20 these are lofted, and the angles fall one into each of the four lob
  // bands that a standing pass has.
  for (float angle : {-90, -20, 20, 90})
    actions.push_back({{{"pass", 1}, {"shotAngle", angle}, {"shotAngleY", 20}}, {"PassingBall"}});
  for (float shot : {1, 2, 3, 4, 5, 6, 11, 12, 13})
    actions.push_back({{{"shoot", 1}, {"iShot", shot}}, {"ShootingDoneEvent"}});
  // Shots 7 and 8 report as penalties do, unlike the other shots given by "shoot".
  for (float shot : {7, 8}) actions.push_back({{{"shoot", 1}, {"iShot", shot}}, {"PenaltyDoneEvent"}});
  for (float trick : {1, 2, 3, 4}) actions.push_back({{{"trick", 1}, {"iTrick", trick}}, {"Trick", "TrickDoneEvent"}});
  for (int save = 1; save <= 37; ++save) {
    // The numbers have a gap at 19, which leaves 36 saves.
    if (save == 19) continue;
    actions.push_back({{{"gkJump", 1}, {"gkJumpNum", save}}, {"Dummy"}});
    // resize keeps the "Dummy" already there and adds two more entries, so these saves must raise
    // "Dummy", "TackleDoneEvent", "TackleDoneEvent".
    if (save == 3 || save == 4) actions.back().events.resize(3, "TackleDoneEvent");
  }
  return actions;
}

class FootballerGraphTest : public WorldTest {
 protected:
  Puppet& puppet = Puppet::Create();
  Animator& animator = *puppet.animator;
  // Members are initialised in the order they are declared, and each of these needs the one before
  // it, so the order must stay.
  const std::vector<AnimatorGraph::State>& states = animator.Graph()->Layers()[0].states;

  /// Long frames keep the many cases quick, and must lose no event either.
  void RunToStand() {
    // One frame goes by before the state is checked. Otherwise an order given in Stand would end
    // the loop before it had begun. The loop then allows 3 s.
    animator.Evaluate(Puppet::kFrame);
    for (int frame = 0; frame < 30 && !puppet.IsIn("Stand"); ++frame) animator.Evaluate(0.1f);
  }
};

TEST_F(FootballerGraphTest, EveryActionPlaysOnceFromEveryStateAndEndsStanding) {
  const std::vector<Action> actions = AllActions();
  for (const AnimatorGraph::State& state : states) {
    for (const bool midBlend : {false, true}) {
      for (const Action& action : actions) {
        puppet.Begin(midBlend ? "Stand" : state.name);
        // Starts a blend into the state and leaves it unfinished, so that the order arrives while
        // a transition is under way.
        if (midBlend) animator.CrossFade(state.hash, 0.1f, 0, 0, 0.3f), animator.Evaluate(0);
        puppet.Set(action.order);
        RunToStand();
        // A function, so that the text is built only when a check fails and not for each of the
        // many cases.
        const auto what = [&] { return testing::PrintToString(action.order) + " from " + state.name; };
        ASSERT_EQ(puppet.heard, action.events) << what();
        ASSERT_TRUE(puppet.IsIn("Stand")) << what();
        for (const auto& parameter : animator.Graph()->Parameters()) {
          // A trigger that nothing consumed would stay set and could start an action later, after
          // the puppet is back in Stand.
          if (parameter.isTrigger && animator.GetBool(parameter.name))
            FAIL() << parameter.name << " is unused: " << what();
        }
      }
    }
  }
  for (const AnimatorGraph::State& state : states)
    EXPECT_EQ(puppet.open[state.hash], state.name == "Stand") << state.name;
}

TEST_F(FootballerGraphTest, ThrowInsCeremoniesAndStopsWorkFromEveryState) {
  for (const AnimatorGraph::State& state : states) {
    SCOPED_TRACE(state.name);
    puppet.Begin(state.name, {}, 0.1f);
    animator.SetTrigger("forceStop");
    // No time passes, so the stop has to take hold at once and not by way of a blend.
    animator.Evaluate(0);
    EXPECT_TRUE(puppet.IsIn("Stand"));

    puppet.Begin(state.name);
    // In throwin_hold the trigger means the throw itself, so a puppet that begins there is not
    // sent it yet.
    if (state.name != "throwin_hold") animator.SetTrigger("tThrowin");
    puppet.Run(3);
    EXPECT_TRUE(puppet.IsIn("throwin_hold"));
    animator.SetTrigger("tThrowin");
    RunToStand();
    EXPECT_THAT(puppet.heard, ElementsAre("Throw"));

    for (const auto& [flag, report] :
         {std::pair{"celebration", "CelebrationLoopIteration"}, {"cry", "CryLoopIteration"}}) {
      puppet.Begin(state.name, {{flag, 1}});
      puppet.Run(7.5f);
      // Other events may be heard too, so only the loop's own report is looked for. The flag stays
      // set until it is cleared below, which is what lets him return to Stand.
      EXPECT_THAT(puppet.heard, testing::Contains(report));
      animator.SetBool(flag, false);
      EXPECT_TRUE(puppet.RunTo("Stand"));
    }
  }
}

TEST_F(FootballerGraphTest, AFlourishWaitsForTheLockAndPassesThroughItsEnd) {
  // The id is one higher than the number in the state's name: 1 ends in Ceremony_0_End.
  for (const auto& [id, end] : {std::pair{1, "Ceremony_0_End"}, {2, "Ceremony_1_End"}}) {
    puppet.Begin("Stand", {{"celebration", 1}, {"iCelebration", id}, {"locked", 1}});
    puppet.Run(1);
    EXPECT_TRUE(puppet.IsIn("Stand"));
    animator.SetBool("locked", false);
    EXPECT_TRUE(puppet.RunTo(end));
    EXPECT_TRUE(puppet.RunTo("cheer"));
    EXPECT_NEAR(puppet.Position().Length(),
                FootballerActions::Load()->celebrations->GetCelebrationAnimationById(id)->StartDistance(), 0.6f);
  }
}

TEST_F(FootballerGraphTest, APassBandIncludesItsLowerBound) {
  // Starting state, angle, loft and the pass expected. From Stand, -135 is still the -90 pass
  // while -135.1 turns right round, and a loft of 10 makes a lob while 9.9 does not. Beyond the
  // outer bounds the loft makes no difference, nor does it at 30 from a jog.
  const std::tuple<const char*, float, float, const char*> cases[] = {
      {"Stand", -135.1f, 20, "pass_stand_180L"},  {"Stand", -135, 0, "pass_stand_-90"},
      {"Stand", -67.5f, 0, "pass_stand_-45"},     {"Stand", -22.5f, 9.9f, "pass_stand_0"},
      {"Stand", 22.5f, 0, "pass_stand_45"},       {"Stand", 67.5f, 0, "pass_stand_90"},
      {"Stand", 135, 20, "pass_stand_180R"},      {"Stand", -135, 10, "pass_stand_lob_-90"},
      {"Stand", -45, 10, "pass_stand_lob_0L"},    {"Stand", 0, 10, "pass_stand_lob_0R"},
      {"Stand", 45, 10, "pass_stand_lob_90"},     {"sprint", -112.6f, 0, "pass_stand_180L"},
      {"sprint", -112.5f, 0, "pass_jogging_-90"}, {"jogging", -67.5f, 0, "pass_jogging_-45"},
      {"jogging", -22.5f, 30, "pass_jogging_0"},  {"jogging", 22.5f, 0, "pass_jogging_45"},
      {"jogging", 67.5f, 0, "pass_jogging_90"},   {"jogging", 112.5f, 0, "pass_stand_180R"}};
  const auto table = FootballerActions::Load()->passAnimInfo;
  table->BuildHashes();
  for (const auto& [from, angle, loft, pass] : cases) {
    puppet.Begin(from, {{"pass", 1}, {"shotAngle", angle}, {"shotAngleY", loft}});
    animator.Evaluate(0);
    // The transition has only just begun, so the choice is read from its name, such as "Stand ->
    // pass_stand_45".
    EXPECT_EQ(animator.Transition().hash, NameHash(fmt::format("{} -> {}", from, pass))) << from << " at " << angle;
    ASSERT_TRUE(table->GetTransitionByStates(NameHash(from), NameHash(pass))) << pass;
    // Silent 0.01 s before the table's time and heard 0.01 s after it, so the table and the clip
    // agree to within 0.01 s.
    puppet.Run(table->GetStateByHash(NameHash(pass))->eventTime - 0.01f);
    EXPECT_TRUE(puppet.heard.empty()) << pass;
    puppet.Run(0.02f);
    EXPECT_THAT(puppet.heard, ElementsAre("PassingBall")) << pass;
  }
}

TEST_F(FootballerGraphTest, TheTimingTableLeadsFromEveryStateToASprint) {
  const auto table = FootballerActions::Load()->locomotionAnimInfo;
  table->BuildHashes();
  for (const AnimatorGraph::State& state : states) {
    // A thrower cannot be sent anywhere until he has thrown.
    if (state.name == "sprint" || state.name == "throwin_hold") continue;
    PooledVector<AnimatorStatePath> path;
    table->FindStatePath(state.hash, NameHash("sprint"), -30, path, true);
    // The last entry is where the path ends, so it must be the sprint that was asked for.
    EXPECT_EQ(path.back().hash, NameHash("sprint")) << state.name;
  }
}

TEST_F(FootballerGraphTest, ARefereeSignalsThroughAForcedStop) {
  Puppet& referee = Puppet::Create(kRefereeGraph);
  for (const char* signal : {"whistle", "throwInR", "throwInL", "offside", "hint", "card", "card2"}) {
    referee.Begin("jogging", {{signal, 1}, {"forceStop", 1}});
    referee.Run(0.55f);
    EXPECT_TRUE(referee.IsIn("Stand"));
    // The stop acts on the base layer while the signal plays on layer 1, so the arm must still go
    // up. Comparing with a std::string compares the text and not the pointers.
    EXPECT_GT(referee.At(signal == std::string("throwInL") ? "handLeft" : "handRight").y, 2.8f) << signal;
    referee.Run(2);
    EXPECT_EQ(referee.animator->CurrentState(1).hash, NameHash("None")) << signal;
    EXPECT_EQ(referee.heard.size(), signal == std::string("whistle") ? 1u : 0u);
  }
}

TEST_F(FootballerGraphTest, TheMenuModelsFlourishesReturnToIdle) {
  Puppet& model = Puppet::Create(kMenuModelGraph);
  for (const char* flourish : {"special1", "special2"}) {
    model.Begin("idle", {{flourish, 1}});
    EXPECT_TRUE(model.RunTo(flourish));
    EXPECT_TRUE(model.RunTo("idle", 5));
    // An exact comparison: a flourish may not leave the model displaced even slightly.
    EXPECT_EQ(model.Position(), Vector3::kZero);
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
