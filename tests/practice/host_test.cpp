#include <map>

#include "ball/ball_controller.h"
#include "ball/ball_trajectory.h"
#include "ball/branka.h"
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "core/widgets/pratcise_bubble.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/power_booster.h"
#include "match/penalty_arrow.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_definition.h"
#include "players/catalogues/team_jersey.h"
#include "players/controllers/abstract_controller.h"
#include "players/indicators/player_selector.h"
#include "players/kick_planning.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/drills/corner_pratcise.h"
#include "practice/drills/dribbling_pratcise.h"
#include "practice/drills/free_kick_pratcise.h"
#include "practice/drills/movement_pratcise.h"
#include "practice/drills/pair_drills.h"
#include "practice/drills/pass_pratcise.h"
#include "practice/drills/shooting_pratcise.h"
#include "practice/drills/tackle_pratcise.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_with_emotions.h"
#include "practice/two_against_two.h"
#include "practice/ui/practice_result_ui.h"
#include "tests/support/level_test.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kPenaltyKick = 25, kRoundTheKeeper = 41;
constexpr int kMovement = 1, kPass = 52, kShooting = 53, kPenaltyTaking = 54, kTackle = 55, kDribbling = 56,
              kFreeKick = 57, kCorner = 58, kAttacking = 59, kDefending = 60, kPenaltySaving = 61, kFreeKickWall = 62,
              kCornerDefended = 63;

class Host : public LevelTest {
 protected:
  /// Ends attempts, '+' for a success, and taps each banner and hint away.
  void Attempt(std::string_view outcomes) {
    for (const char outcome : outcomes) {
      ASSERT_FALSE(host->IsOver());
      if (host->WaitForTap()) TapPitch();
      outcome == '+' ? host->data->Success() : host->data->Fail();
    }
  }
  /// Both sides dressed alike within, apart from each other, and the opponents in that kit.
  void ExpectSidesInKits(const TeamJersey& opponents) const;
};

TEST_F(Host, ANewPlayerIsWelcomedAndCannotLeaveTheFirstLevel) {
  OpenCareerLevel(kMovement, true);
  EXPECT_TRUE(Shows("pratcise_taptostart"));
  TapPitch();
  EXPECT_FALSE(host->HasStarted()) << "the first tap only turns the page";
  Press("/top_bar/pause");
  Await("the pause window", [] { return Shows("button_resume"); });
  EXPECT_FALSE(Shows("pratcise_quit"));
  Press("button_resume");
  EXPECT_FALSE(host->HasStarted()) << "taps on buttons do not start play";
  TapPitch();
  EXPECT_TRUE(host->HasStarted());
}

TEST_F(Host, OnlyANewPlayersFirstDrillOpensWithTheWelcome) {
  for (const bool newPlayer : {true, false}) {
    Open(true, [newPlayer] {
      CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
      career.Create();
      career.GetProgressById(kMovement)->open = true;
      career.SaveProgress();
      // Set once the first drill has been played.
      if (!newPlayer) Preferences::SetInt("pratciseFirstRun", 1);
      GameInfo::Instance()->SetPratciseGame(kMovement);
    });
    const bool welcomed =
        host->bubble->GetCurrentText().find(ToUpper(Loc::Get("onboarding_welcome"))) != std::string::npos;
    EXPECT_EQ(welcomed, newPlayer) << host->bubble->GetCurrentText();
  }
}

TEST_F(Host, AWinOpensTheNextNodeAndPaysOnePointOnce) {
  OpenCareerLevel(kPass, false);
  Attempt("+-------++");
  AwaitResult();
  EXPECT_TRUE(host->IsWon()) << "on the very last attempt";
  EXPECT_TRUE(ProgressManager::Instance()->Get<CareerProgress>()->GetProgressById(kPass + 1)->open);
  host->RestartClicked();
  Attempt("+++");
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), 1);
}

// The point that the result shows is saved with the level's win, before the result waits for the player.
TEST_F(Host, AWinsPointSurvivesAKillOnTheResult) {
  OpenCareerLevel(kPass, false);
  Attempt("+++");
  AwaitResult();
  ASSERT_EQ(Leveling::Instance()->CurrentXp(), 1);
  driver->Kill();
  EXPECT_EQ(GameData::GetIntOr(Core::LevelUpXPCurrent), 1);
}

TEST_F(Host, AFailedPassPutsThePlayerBackOnHisSpotAtOnce) {
  OpenCareerLevel(kPass, false);
  StartPlay();
  const auto* drill = dynamic_cast<const PassPratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  SoccerPlayer* player = host->ControlledPlayer().As<SoccerPlayer>();
  ASSERT_TRUE(player);
  const auto offSpot = [&] {
    float nearest = 1e9f;
    for (const Ref<Node>& spot : drill->playersPos)
      nearest = std::min(nearest, Distance(player->Position(), spot->Position()));
    return nearest;
  };
  player->SetPosition(player->Position() + Vector3{6, 0, 4}, true);
  host->data->Fail();
  TapPitch();
  driver->RunFor(0.1f);
  EXPECT_LT(offSpot(), 0.2f);
}

// A sprint or a trick is let finish: the player is put back on his spot once it is over.
TEST_F(Host, TheDribblingCourseStartsAgainOnceTheSprintIsOver) {
  OpenCareerLevel(kDribbling, false);
  StartPlay();
  const auto* drill = dynamic_cast<const DribblingPratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  const Ref<SoccerPlayer> player = host->ControlledPlayer().As<SoccerPlayer>();
  ASSERT_TRUE(player);
  player->SetPosition(player->Position() + Vector3{6, 0, 4}, true);
  player->Controller()->Sprint(true);
  host->data->Restart(false);
  driver->RunFor(1);
  EXPECT_FALSE(player->Controller()->IsSprinting());
  EXPECT_LT(Distance(player->Position(), drill->playerPos->Position()), 0.2f);
  EXPECT_TRUE(player->HasBall());
}

// The passing drill is watched from one place, wherever the ball goes.
TEST_F(Host, ThePassingDrillsCameraStaysPut) {
  OpenCareerLevel(kPass, false);
  StartPlay();
  const Vector3 view = host->pratciseCamera->node->Position();
  SoccerPlayer* player = host->ControlledPlayer().As<SoccerPlayer>();
  ASSERT_TRUE(player);
  player->SetPosition(player->Position() + Vector3{10, 0, 8}, true);
  driver->RunFor(1);
  EXPECT_LT(Distance(host->pratciseCamera->node->Position(), view), 0.01f);
}

TEST_F(Host, ALevelIsLostOnceTooFewAttemptsAreLeft) {
  OpenCareerLevel(kPass, false);
  Attempt("--------");
  AwaitResult();
  EXPECT_FALSE(host->IsWon());
  EXPECT_FALSE(host->IsLevelCompleted());
}

// A retry after a loss costs its energy once, while both buttons rest, however often it is tapped.
TEST_F(Host, ARetryIsPaidOnceWhileTheResultsButtonsRest) {
  OpenCareerLevel(kPass, false);
  Attempt("--------");
  AwaitResult();
  const int energy = Energy::Instance()->EnergyCount();
  const PracticeResultUI& result = *host->resultUi;
  Press("pratcise_retry");
  EXPECT_FALSE(result.leftButton->IsInteractable());
  EXPECT_FALSE(result.rightButton->IsInteractable());
  host->ResultClicked(false);
  AwaitRetried();
  EXPECT_FALSE(Shows("pratcise_taptostart")) << "only the level's first start is announced";
  EXPECT_EQ(Energy::Instance()->EnergyCount(), energy - Core::LevelEnergyCost);
}

// The level's window names its difficulty by the drill's category: the second and the third both read medium.
TEST_F(Host, TheWindowNamesTheDifficultyByTheDrillsCategory) {
  constexpr const char* kDifficulties[] = {"pratcise_difficulty_easy", "pratcise_difficulty_medium",
                                           "pratcise_difficulty_medium", "pratcise_difficulty_hard"};
  OpenCareerLevel(kPass, false);
  // A level of each category, played on the practice pitch.
  std::vector<int> levels;
  for (int category = 0; category < std::ssize(kDifficulties); ++category) {
    const auto& drills = Database::Pratcises().GetPratcises();
    const auto drill = std::ranges::find_if(drills, [category](const PratciseDefinition& each) {
      return each.CategoryId() == category && each.MatchId() <= 0 && Database::Career().GetCareerByPratcise(each.Id());
    });
    ASSERT_NE(drill, drills.end()) << category;
    levels.push_back(Database::Career().GetCareerByPratcise(drill->Id())->Id());
  }
  for (int category = 0; category < std::ssize(kDifficulties); ++category) {
    SCOPED_TRACE(category);
    OpenCareerLevel(levels[category], false);
    StartPlay();
    driver->PressKey(Keys::kBack);
    Await("the pause window", [] { return Shows("button_resume"); });
    EXPECT_EQ(host->resultUi->difficulty->Text(), Loc::Get(kDifficulties[category]));
  }
}

TEST_F(Host, QuittingFromThePauseAndFromTheResultLeadsToTheMenu) {
  for (const bool finished : {false, true}) {
    OpenCareerLevel(kPass, false);
    finished ? Attempt("+++") : driver->PressKey(Keys::kBack);
    Press(finished ? "label_continue" : "pratcise_quit");
    Await("the menu", [] { return Scenes::Active().index == Core::SceneMainMenu; });
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// A won level's confetti flies in front of the shade that dims the pitch round the result, so that it shows bright,
// and behind the result's panel, whose words stay clear of the paper.
TEST_F(Host, TheConfettiFliesBetweenTheShadeAndTheResult) {
  OpenCareerLevel(kPass, false);
  Attempt("+++");
  AwaitResult();
  std::map<const Node*, int> orders;
  Canvas::ForEachDrawn([&orders](Graphic& graphic, Color, const std::optional<Rect>&, const Canvas& window) {
    orders[graphic.node] = window.sortingOrder;
  });
  const Node* shade = host->resultUi->mainCanvas->node->Find("shade");
  ASSERT_TRUE(shade && orders.contains(shade));
  ASSERT_TRUE(orders.contains(host->resultUi->title->node));
  ASSERT_FALSE(host->konfetti.empty());
  for (const ParticleSystem* paper : host->konfetti) {
    EXPECT_GT(paper->ParticleCount(), 0);
    EXPECT_GT(paper->sortingOrder, orders[shade]);
    EXPECT_LT(paper->sortingOrder, orders[host->resultUi->title->node]);
  }
}

TEST_F(Host, ContinuingLoadsTheNextNodesLevel) {
  OpenCareerLevel(kPass, false);
  Attempt("+++");
  AwaitResult();
  host->ContinueClicked();
  Await("the next level", [this] { return !host && Shows("pratcise_taptostart"); });
  EXPECT_EQ(PratciseGame::Instance()->CareerDef()->Id(), kPass + 1);
}

TEST_F(Host, EveryFreezeThaws) {
  OpenCareerLevel(kTackle, false);
  const auto expectThaw = [this](std::string_view after) {
    Await(
        after, [] { return Time::Scale() == 1; }, 1);
  };

  Attempt("--");
  TapPitch();
  driver->RunFor(0.5f);
  EXPECT_EQ(Time::Scale(), 0) << "the hint opens by itself after the second failure";
  TapPitch();
  expectThaw("a tap on the hint");

  host->HintClicked();
  Attempt("-");
  TapPitch();
  expectThaw("an attempt that ended under the hint");

  host->HintClicked();
  driver->SetFocus(false);
  driver->SetFocus(true);
  Press("button_resume");
  expectThaw("a loss of focus under the hint");

  Attempt("-----");
  Press("pratcise_retry");
  driver->SetFocus(false);
  driver->RunFor(1);
  driver->SetFocus(true);
  Press("button_resume");
  expectThaw("a loss of focus while the result closes");
}

TEST_F(Host, TheTacklingDrillsRunnerMakesForHisZone) {
  OpenCareerLevel(kTackle, false);
  StartPlay();
  const auto* drill = dynamic_cast<const TacklePratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  const Ref<SoccerPlayer> runner = host->data->teamB->Players().front();
  const auto toGo = [&] { return Distance(runner->Position(), drill->runnerGoal->node->Position()); };
  const float before = toGo();
  driver->RunFor(1);
  EXPECT_LT(toGo(), before - 2);
}

// A ball left lying decides nothing. Once picked up it may leave the player only inside the zone; one shot from there
// flies on, and wins only in the side of the goal that is shown.
TEST_F(Host, TheShootingDrillWinsOnlyAShotFromItsZoneIntoTheSideShown) {
  struct Case {
    const char* what;
    bool pickUp, carryIn, carryOut, atShownSide;
    bool lostInFlight;
    int objectives;
  };
  constexpr Case kCases[] = {
      {"a ball left lying", false, false, false, false, false, 0},
      {"a shot from outside the zone", true, false, false, true, true, 0},
      {"a shot after carrying the ball in and out again", true, true, true, true, true, 0},
      {"a shot from the zone into the side shown", true, true, false, true, false, 1},
      {"a shot from the zone into the other side", true, true, false, false, false, 0},
  };
  constexpr float kShot = 0.6f;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    OpenCareerLevel(kShooting, false);
    StartPlay();
    const auto* drill = dynamic_cast<const ShootingPratcise*>(host->data.Get());
    ASSERT_TRUE(drill);
    const Ref<SoccerPlayer> shooter = host->ControlledPlayer().As<SoccerPlayer>();
    const bool leftShown = drill->leftSide->node->IsActive();
    ASSERT_NE(leftShown, drill->rightSide->node->IsActive());
    const PratciseCheckpoint& aim = leftShown == c.atShownSide ? *drill->leftSide : *drill->rightSide;
    const auto carryTo = [&](Vector3 place) {
      shooter->SetPosition(place, true);
      driver->RunFor(0.3f);
      ASSERT_TRUE(shooter->HasBall());
    };
    if (!c.pickUp) {
      driver->RunFor(5);
      EXPECT_FALSE(host->WaitForTap());
      continue;
    }
    carryTo(host->ball->Position());
    if (c.carryIn) carryTo(drill->shootCheckpoint->node->Position());
    if (c.carryOut) carryTo(drill->playerPos->Position());
    // Out of his reach, or he would have it back at once.
    const Vector3 toGoal = (aim.node->Position() - shooter->Position()).WithY(0).Normalized();
    shooter->GiveBall(nullptr);
    host->ball->SetPosition(shooter->Position() + toGoal * 4, true);
    host->ball->PassTo(aim.node->Position(), kShot);
    driver->RunFor(0.2f);
    ASSERT_TRUE(host->ball->IsMoving());
    EXPECT_EQ(host->WaitForTap(), c.lostInFlight);
    Await(
        "the attempt's end", [this] { return host->WaitForTap(); }, 10);
    EXPECT_EQ(host->ActualObjectives(), c.objectives);
  }
}

// The runner's lost ball is lost for good after 4 s of loose-ball time: the clock waits while the ball flies to where
// it was knocked and while someone holds it, and goes on from where it stood.
TEST_F(Host, TheTacklingDrillIsLostAfterFourSecondsOfALooseBall) {
  OpenCareerLevel(kTackle, false);
  StartPlay();
  const Ref<SoccerPlayer> runner = host->data->teamB->Players().front();
  const Ref<SoccerPlayer> defender = host->ControlledPlayer().As<SoccerPlayer>();
  ASSERT_TRUE(runner->HasBall());
  constexpr float kPass = 0.5f, kStep = 1.0f / 60;
  // Knocked away from the defender; the clock starts once the ball has got where it was sent.
  const auto knockLoose = [&] {
    const Vector3 away = (runner->Position() - defender->Position()).WithY(0).Normalized();
    runner->GiveBall(nullptr);
    host->ball->SetPosition(runner->Position() + away * 4, true);
    host->ball->PassTo(runner->Position() + away * 12, kPass);
    driver->Step();
    ASSERT_FALSE(host->ball->CanBeFocused()) << "on its way";
    float flown = 0;
    for (; !host->ball->CanBeFocused() && flown < 3; flown += kStep) driver->RunFor(kStep);
    ASSERT_TRUE(host->ball->CanBeFocused());
    EXPECT_GT(flown, 0.2f);
  };
  knockLoose();
  driver->RunFor(2.5f);
  ASSERT_FALSE(host->WaitForTap());
  runner->GiveBall(host->ball.Get());
  const Vector3 stood = runner->Position();
  driver->RunFor(3);
  EXPECT_FALSE(host->WaitForTap()) << "held";
  EXPECT_LT(Distance(runner->Position(), stood), 0.5f) << "he takes no new order";
  knockLoose();
  driver->RunFor(1.3f);
  EXPECT_FALSE(host->WaitForTap());
  driver->RunFor(0.4f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// Only the runner who brings the ball into his zone ends the attempt; the defender may stand in it.
TEST_F(Host, TheTacklingDrillsDefenderMayStandInTheRunnersZone) {
  OpenCareerLevel(kTackle, false);
  StartPlay();
  const auto* drill = dynamic_cast<const TacklePratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  host->ControlledPlayer()->SetPosition(drill->runnerGoal->node->Position(), true);
  driver->RunFor(0.5f);
  EXPECT_FALSE(host->WaitForTap());
  EXPECT_EQ(host->ActualAttempts(), 1);
}

// While the banner is up nobody takes the ball, even at his feet; the next attempt hands it back.
TEST_F(Host, TheMovementDrillHandsBackALostBall) {
  OpenCareerLevel(kMovement, false);
  StartPlay();
  host->ControlledPlayer()->GiveBall(nullptr);
  host->ball->SetPosition({0, 0, 70}, true);
  Attempt("-");
  host->ball->SetPosition(host->ControlledPlayer()->Position(), true);
  driver->RunFor(0.5f);
  EXPECT_FALSE(host->ball->HasOwner());
  TapPitch();
  driver->RunFor(1);
  EXPECT_TRUE(host->ControlledPlayer()->HasBall());
  EXPECT_FALSE(host->WaitForTap());
}

TEST_F(Host, EachCornerIsTakenFromTheNextOfTheFour) {
  OpenCareerLevel(kCorner, false);
  // From a bottom corner to the top one of the same side, from a top one to the bottom one of the other side. The
  // players' spots are laid out for the bottom corner on the right, and mirrored to the others.
  using enum StadiumCornerSide;
  struct Corner {
    FieldSide side;
    StadiumCornerSide end;
    Vector3 mirror;
  };
  const Corner order[] = {{FieldSide::Right, Bottom, {1, 1, 1}},
                          {FieldSide::Right, Top, {1, 1, -1}},
                          {FieldSide::Left, Bottom, {-1, 1, 1}},
                          {FieldSide::Left, Top, {-1, 1, -1}}};
  for (const auto& [side, end, mirror] : order) {
    const auto* corner = dynamic_cast<const CornerPratcise*>(host->data.Get());
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->cornerSide, side);
    EXPECT_EQ(corner->cornerSubSide, end);
    const Vector3 spot = corner->attackingPositions[1]->Position() * mirror;
    EXPECT_LT(FlatDistance(host->data->teamA->Players()[1]->Position(), spot), 0.3f);
    Attempt("-");
    TapPitch();
  }
}

// Without the computer's help the user has four seconds from the last touch to score.
TEST_F(Host, ACornerIsLostFourSecondsAfterTheLastTouch) {
  OpenCareerLevel(kCorner, false);
  StartPlay();
  host->ControlledPlayer()->GiveBall(nullptr);
  host->data->Next();
  const Ref<SoccerPlayer> finisher = host->data->teamA->Players()[1];
  finisher->SetPosition(Stadium::Instance()->Branka(FieldSide::Right)->BrankarSpot() + Vector3{-12, 0, 0}, true);
  finisher->GiveBall(host->ball);
  driver->RunFor(3.8f);
  EXPECT_FALSE(host->WaitForTap());
  driver->RunFor(0.4f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

TEST_F(Host, ACrossIsJudgedByItsDistanceOnlyOnceItHasComeIn) {
  OpenCareerLevel(kCorner, false);
  StartPlay();
  const Vector3 keeperSpot = Stadium::Instance()->Branka(FieldSide::Right)->BrankarSpot();
  // Struck, but still on the corner spot: further from the keeper than the attack may stray.
  host->ControlledPlayer()->GiveBall(nullptr);
  host->data->Next();
  driver->RunFor(1);
  EXPECT_FALSE(host->WaitForTap()) << "the kick itself lost the attempt";

  host->ball->SetPosition(keeperSpot + Vector3{-30, 0, 10}, true);
  driver->RunFor(0.1f);
  EXPECT_FALSE(host->WaitForTap());
  host->ball->SetPosition(keeperSpot + Vector3{-55, 0, 0}, true);
  Await(
      "the cleared ball", [this] { return host->WaitForTap(); }, 0.5f);
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// The defender runs at whoever carries the cross, and tackles him only from close by.
TEST_F(Host, TheCornersDefenderTacklesTheCarrierOnceHeIsWithinReach) {
  constexpr float kTackleReach = 3;
  OpenCareerLevel(kCornerDefended, false);
  StartPlay();
  host->ControlledPlayer()->GiveBall(nullptr);
  host->data->Next();
  driver->Step();
  const Ref<SoccerPlayer> defender = host->data->teamB->GetRandomPlayer(nullptr, false);
  Ref<SoccerPlayer> carrier;
  for (SoccerPlayer* attacker : host->data->teamA->FieldPlayers()) {
    if (attacker != host->ControlledPlayer().Get()) carrier = attacker;
  }
  ASSERT_TRUE(defender && carrier);
  carrier->SetPosition(defender->Position() + Vector3{7, 0, 3}, true);
  carrier->GiveBall(host->ball);
  ASSERT_TRUE(driver->RunUntil([&] { return defender->State() == PlayerState::Tackling; }, 5)) << "never tackled";
  const float reach = Distance(defender->Position(), carrier->Position());
  EXPECT_LT(reach, kTackleReach);
  EXPECT_GT(reach, kTackleReach - 1) << "he tackles as soon as he can";
}

// When the attempt ends the defenders come to a halt as runners do, not frozen in their stride.
TEST_F(Host, TheCornersDefendersRunOutTheirStrideWhenTheAttemptEnds) {
  OpenCareerLevel(kCornerDefended, false);
  StartPlay();
  host->data->Next();
  host->ball->GiveTo(nullptr);
  host->ball->SetPosition({78, 0, 2}, true);
  driver->RunFor(0.5f);
  const Ref<SoccerPlayer> defender = host->data->teamB->GetRandomPlayer(nullptr, false);
  ASSERT_TRUE(defender->Controller()->IsMoving());
  host->data->Fail();
  const Vector3 halted = defender->Position();
  driver->Step();
  EXPECT_GT(Distance(defender->Position(), halted), 0.01f);
}

TEST_F(Host, OnceTheCornerIsStruckAnAttackerRunsForTheCross) {
  OpenCareerLevel(kCornerDefended, false);
  StartPlay();
  host->data->Next();
  // Come down in the area, not yet to be reached.
  host->ball->GiveTo(nullptr);
  host->ball->SetPosition({78, 0, 2}, true);
  const auto nearest = [this] {
    float closest = 1e9f;
    for (const SoccerPlayer* attacker : host->data->teamA->FieldPlayers()) {
      if (attacker != host->ControlledPlayer().Get())
        closest = std::min(closest, Distance(attacker->Position(), host->ball->Target()));
    }
    return closest;
  };
  const float before = nearest();
  driver->RunFor(1);
  EXPECT_LT(nearest(), before - 2);
}

// Each side in its own kit, the same for all of its players; the opponents wear the team's kit that differs.
TEST_F(Host, EveryFootballerWearsHisSidesKit) {
  constexpr int kTeam = 3;  // dark at home, light away
  constexpr int kDarkShopKit = 1, kLightShopKit = 2;
  struct Case {
    const char* what;
    KitType kit;
    int shopKit;
    bool opponentsAtHome;
  };
  const Case cases[] = {
      {"the home kit", KitType::Home, 0, false},
      {"the away kit", KitType::Away, 0, true},
      {"a bought kit unlike the away kit", KitType::Alternative, kDarkShopKit, false},
      {"a bought kit like the away kit", KitType::Alternative, kLightShopKit, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    OpenCareerLevel(kCornerDefended, false, [&row](CareerProgress& career) {
      GameData::SetInt(Core::SelectedCareerTeamIDKey, kTeam);
      career.SetCurrentKit(row.kit, row.shopKit, false);
    });
    const TeamDefinition& team = *Database::Teams().GetTeamById(kTeam);
    ExpectSidesInKits(row.opponentsAtHome ? team.HomeJersey() : team.AwayJersey());
  }
}

void Host::ExpectSidesInKits(const TeamJersey& opponents) const {
  const auto kitOf = [](const SoccerPlayer& player) -> const Texture* {
    const std::vector<MaterialPtr>& materials = player.GetMaterialsThirdGen();
    return materials.size() == 5 && materials.back() ? materials.back()->MainTexture().get() : nullptr;
  };
  std::vector<const Texture*> sides;
  for (const Team* team : {host->data->teamA.Get(), host->data->teamB.Get()}) {
    const Texture* kit = kitOf(*team->FieldPlayers().front());
    ASSERT_TRUE(kit);
    for (const SoccerPlayer* player : team->FieldPlayers()) EXPECT_EQ(kitOf(*player), kit);
    sides.push_back(kit);
  }
  EXPECT_NE(sides[0], sides[1]);
  TexturePtr expected;
  opponents.GetOrLoadTexture(expected);
  EXPECT_EQ(sides[1], expected.get());
}

// The computer's carrier passes when a defender presses him from level with him and his partner is more than 20 m off,
// and into the partner's run: 10 m ahead of him.
TEST_F(Host, TheComputersCarrierPassesOnlyUnderPressureToAPartnerWellAway) {
  struct Case {
    const char* what;
    Vector3 defender;
    float partner;
    bool passes;
  };
  const Case cases[] = {
      {"pressed from level", {-2, 0, 3}, 20.5f, true},
      {"a partner too near", {-2, 0, 3}, 19.5f, false},
      {"nobody near enough", {-2, 0, 10.5f}, 30, false},
      {"pressed from behind", {4, 0, 3}, 30, false},
  };
  OpenCareerLevel(kDefending, false);
  TwoAgainstTwo play(host->data->teamB->Players(), host->data->teamA->Players(), {});
  const Ref<SoccerPlayer> carrier = play.attackers[0], partner = play.attackers[1];
  const Vector3 here = carrier->Position();
  carrier->GiveBall(host->ball);
  for (const Case& row : cases) {
    play.defenders[0]->SetPosition(here + row.defender, true);
    play.defenders[1]->SetPosition(here + Vector3{30, 0, 0}, true);
    partner->SetPosition(here + Vector3{0, 0, row.partner}, true);
    EXPECT_EQ(play.ShouldPass(0), row.passes) << row.what;
  }

  partner->SetPosition(here + Vector3{0, 0, 25}, true);
  const Vector3 run = partner->Position() + partner->Forward() * 10;
  play.PassAhead(0);
  ASSERT_TRUE(driver->RunUntil([this] { return !host->ball->HasOwner(); }, 2));
  EXPECT_LT(Distance(host->ball->Target().Flat(), run.Flat()), 0.5f);
}

// An attempt ends once: whatever is reported after it, a goal after its failure, say, changes nothing, and the
// controls stay shut until the banner has been tapped away.
TEST_F(Host, AnAttemptEndsOnceAndTheControlsWaitForTheTap) {
  OpenCareerLevel(kPass, false);
  StartPlay();
  const PlayerInputManager& controls = *host->GameControls();
  ASSERT_TRUE(controls.inputEnabled);
  host->data->Fail();
  host->data->Success();
  host->data->Fail();
  EXPECT_EQ(host->ActualObjectives(), 0);
  EXPECT_FALSE(controls.inputEnabled);
  TapPitch();
  driver->RunFor(0.2f);
  EXPECT_EQ(host->ActualAttempts(), 2);
  EXPECT_TRUE(controls.inputEnabled);
}

// Only a goal shot from inside the zone wins; one from outside lets the attempt go on, and a ball behind the goal line
// loses it wherever it was struck from.
TEST_F(Host, TheAttackersGoalCountsOnlyFromInsideTheZone) {
  struct Case {
    const char* what;
    bool inZone, goal;
    int objectives;
    bool ended;
  };
  constexpr Case kCases[] = {
      {"a goal from outside", false, true, 0, false},
      {"a goal from inside", true, true, 1, true},
      {"behind the line from inside", true, false, 0, true},
  };
  for (const auto& [what, inZone, goal, objectives, ended] : kCases) {
    OpenCareerLevel(kAttacking, false);
    StartPlay();
    const auto* drill = dynamic_cast<const AttackingPratcise*>(host->data.Get());
    ASSERT_TRUE(drill);
    const Ref<SoccerPlayer> shooter = host->data->teamA->Players().front();
    const Vector3 zone = drill->pratciseCheckpoint->Position();
    shooter->SetPosition(inZone ? zone : zone - Vector3{30, 0, 0}, true);
    driver->RunFor(0.2f);
    ASSERT_TRUE(shooter->HasBall()) << what;
    shooter->GiveBall(nullptr);
    host->data->CheckFlags(goal, !goal, false);
    EXPECT_EQ(host->ActualObjectives(), objectives) << what;
    EXPECT_EQ(host->WaitForTap(), ended) << what;
  }
}

// The user defends against the computer's pair, whose first attacker he is shown, and loses the attempt as soon as
// an attacker stands in the zone with the ball.
TEST_F(Host, TheDefenderSeesWhoStartsWithTheBallAndLosesWhenHeCarriesItIntoTheZone) {
  OpenCareerLevel(kDefending, false);
  StartPlay();
  const auto* drill = dynamic_cast<const DefendingPratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  const Ref<SoccerPlayer> carrier = host->data->teamB->Players().front(), partner = host->data->teamB->Players().back();
  ASSERT_TRUE(carrier->HasBall());
  driver->Step();
  const PlayerSelector& marker = *host->enemyPlayerSelector;
  const UiImage& ring = *marker.node->Get<UiImage>();
  ASSERT_TRUE(marker.IsShown() && ring.IsEnabled());
  const Vector2 shown = ring.rect->ScreenRect().Center();
  const auto onScreen = [](const SoccerPlayer& player) {
    return Camera::Main()->WorldToScreenPoint(player.Position()).XY();
  };
  EXPECT_LT(std::abs(shown.x - onScreen(*carrier).x), std::abs(shown.x - onScreen(*partner).x));

  carrier->SetPosition(drill->pratciseCheckpoint->Position(), true);
  driver->RunFor(0.2f);
  EXPECT_TRUE(host->WaitForTap());
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// Once struck, a free kick has to reach the goal before the ball comes to rest; before, a ball at rest only waits.
TEST_F(Host, AFreeKickIsLostOnceTheStruckBallComesToRest) {
  OpenCareerLevel(kFreeKick, false);
  StartPlay();
  driver->RunFor(1);
  EXPECT_FALSE(host->WaitForTap());
  host->data->Next();
  Await(
      "the ball at rest", [this] { return host->WaitForTap(); }, 0.5f);
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// A free kick flies by the ball's own laws, over the wall too, whether it is aimed by the arrow or swiped: a
// penalty's taker sets none of his own.
TEST_F(Host, AFreeKickFliesByTheBallsOwnLaws) {
  const auto laws = [this] {
    const BallMovement& movement = *host->ball->Movement();
    const Vector3 from{60, Core::BallZeroY, 0}, ahead{61, Core::BallZeroY, 0};
    SoccerPlayer& kicker = *host->data->teamA->Players().front();
    std::vector<float> found;
    for (const float power : {0.1f, 0.9f}) {
      kicker.SetShotPower(power);
      found.push_back(kicker.ShotPower());
      for (const Vector3 launch :
           {movement.DetermineShotPower(from, ahead, power, 1, false),
            movement.GetAngleShotVelocity(10 + 30 * power, power, Vector3::kLeft, false, false)}) {
        found.insert(found.end(), {launch.x, launch.y, launch.z});
      }
    }
    return found;
  };
  for (const bool swipe : {false, true}) {
    OpenCareerLevel(kPenaltyTaking, swipe);
    const std::vector<float> own = laws();
    for (const int node : {kFreeKick, kFreeKickWall}) {
      OpenCareerLevel(node, swipe);
      EXPECT_EQ(laws(), own) << "node " << node << (swipe ? ", swipes" : ", buttons");
    }
  }
}

// At the ball's own pace the wall still leaves the arrow a kick that a tap cannot miss. A player's power is how many
// frames he holds the button: the bar fills at 1.5 a second, so at 60 Hz it has 41 steps from empty to full, each a
// step and a half of the kick's 61. Straight over the wall, the kicks that clear it and dip under the bar span at most
// two or three of those frames at any elevation 25 to 35 m out (25 m out, 3 of the 2,196 kicks score), and eight 45 m
// out: no tap is sure of them. But a low drive, the arrow at its lowest and turned past the end of the wall, goes in
// at every one of the 41 frames from every spot, over a span of the arrow's yaw that a tap can stop in. The level asks
// three goals of ten.
TEST_F(Host, TheWallLeavesTheArrowAWayRoundItAtAnyPower) {
  constexpr int kBarFrames = 40;
  struct Spot {
    float out, across;
    int held;
  };
  // The spots lie 26.5 to 46.5 m out and up to 10 m to either side.
  for (const Spot spot : {Spot{26.5f, 0, 1}, Spot{36.5f, -10, kBarFrames / 2}, Spot{46.5f, 10, kBarFrames}}) {
    OpenCareerLevel(kFreeKickWall, false);
    StartPlay();
    const auto* drill = dynamic_cast<const FreeKickPratcise*>(host->data.Get());
    ASSERT_TRUE(drill);
    const BallMovement& movement = *host->ball->Movement();
    const Branka& goal = *Stadium::Instance()->Branka(FieldSide::Right);
    const Vector3 line = goal.node->Position();
    drill->ballPosition->SetPosition({line.x - spot.out, drill->ballPosition->Position().y, line.z + spot.across});
    host->ball->SetPosition(drill->ballPosition->Position(), true);
    host->data->teamA->Players().front()->SetPosition(drill->playerPosition->Position(), true);
    driver->Step();
    const PenaltyArrow& arrow = *host->shootingArrow;
    const float radius = host->ball->Radius();
    Bounds wall = {drill->panaciPosition->Position(), {}};
    for (const BoxCollider* body : drill->panaciPosition->GetAllInChildren<BoxCollider>()) {
      if (body->isTrigger) continue;
      wall.Encapsulate(body->WorldBounds().Min());
      wall.Encapsulate(body->WorldBounds().Max());
    }
    const Vector3 from = host->ball->Position().WithY(Core::BallZeroY);
    const int lowest = Math::CeilToInt(arrow.MinConstraints().y);
    const auto scores = [&](Vector3 direction, float bar) {
      const float power = static_cast<float>(KickPlanning::WholePower(bar, 20, 80)) / 100;
      const Vector3 launch = movement.GetAngleShotVelocity(static_cast<float>(lowest), power, direction, false, false);
      bool clear = false, in = false, crossed = false;
      Vector3 last = from;
      float time = 0;
      const auto step = [&](const Ball::BallTrajectoryPoint& point) {
        if (last.x < wall.Min().x && point.position.x >= wall.Min().x) {
          clear = point.position.y > wall.Max().y + radius || point.position.z < wall.Min().z - radius ||
                  point.position.z > wall.Max().z + radius;
        }
        Vector3 hit;
        if (!crossed && goal.IntersectX(hit, last, point.position, 0, false)) {
          in = clear && goal.IsGoal(hit);
          crossed = true;
        }
        last = point.position;
      };
      Ball::BallTrajectory(*movement.DefaultPhysicsProperties(), false)
          .KdeSkonci(from, launch, time, step, [&](Vector3) { return crossed || time > 6; });
      return in;
    };
    std::vector<int> sure;
    for (int yaw = Math::CeilToInt(arrow.MinConstraints().x); yaw <= arrow.MaxConstraints().x; ++yaw) {
      host->SetShootingArrow(static_cast<float>(yaw), static_cast<float>(lowest));
      const Vector3 direction =
          KickPlanning::AimDirection(arrow, host->ShootingAngle().x + arrow.node->EulerAngles().y);
      bool always = true;
      for (int frame = 0; frame <= kBarFrames && always; ++frame) {
        always = scores(direction, std::min(1.0f, frame * UI::PowerBooster::ShotPowerSpeed / Driver::kFramesPerSecond));
      }
      if (always) sure.push_back(yaw);
    }
    ASSERT_GE(sure.size(), 4u) << "from " << from.x << ", " << from.z;
    host->SetShootingArrow(static_cast<float>(sure[sure.size() / 2]), static_cast<float>(lowest));
    driver->FingerDown(1, host->GameControls()->shootButton->rect->ScreenRect().Center());
    driver->Step(spot.held);
    driver->FingerUp(1);
    Await(
        "the attempt's end", [this] { return host->WaitForTap(); }, 8);
    EXPECT_EQ(host->ActualObjectives(), 1) << "held " << spot.held << " frames from " << from.x << ", " << from.z;
  }
}

// At the drills' free kicks the ball lies loose, yet the shoot button takes the kick, and its caption says so.
TEST_F(Host, AtASetPieceTheShootButtonSaysItShoots) {
  for (const int node : {kFreeKick, kFreeKickWall}) {
    OpenCareerLevel(node, false);
    StartPlay();
    driver->RunFor(1);
    const PlayerInputManager& controls = *host->GameControls();
    ASSERT_FALSE(host->ball->HasOwner()) << "node " << node;
    EXPECT_TRUE(controls.shootButton->node->IsActive() && controls.shootButton->hasBallText->IsActive())
        << "node " << node;
  }
}

// The stick stands by at every set piece in either scheme, but for the keeper's with buttons: his left dive button
// stands where the stick does.
TEST_F(Host, TheStickStandsByAtEverySetPieceButTheKeepersWithButtons) {
  for (const int node : {kFreeKick, kFreeKickWall, kCorner, kPenaltyTaking, kPenaltySaving}) {
    for (const bool swipe : {false, true}) {
      OpenCareerLevel(node, swipe);
      StartPlay();
      const PlayerInputManager& controls = *host->GameControls();
      EXPECT_EQ(controls.joystick->node->IsActive(), node != kPenaltySaving || swipe)
          << "node " << node << (swipe ? ", swipes" : ", buttons");
      if (node != kPenaltySaving || swipe) continue;
      ASSERT_TRUE(controls.jumpLeftButton->node->IsActive());
      const Rect dive = controls.jumpLeftButton->rect->ScreenRect(), stick = controls.joystick->base->ScreenRect();
      EXPECT_TRUE(stick.Contains(dive.Center()));
    }
  }
}

// With swipes a corner is crossed to where the pitch is tapped, which the arrow's reach of a quarter turn could not
// even show, so no arrow stands there with an aim of its own; with buttons the arrow is the aim.
TEST_F(Host, ACornersArrowShowsOnlyWhereItIsTheAim) {
  for (const bool swipe : {false, true}) {
    OpenCareerLevel(kCorner, swipe);
    StartPlay();
    EXPECT_EQ(host->shootingArrow->arrow->IsActive(), !swipe);
    if (!swipe) continue;
    const Vector3 spot = host->ball->Position(), target{65, 0, -40};
    const PenaltyArrow& arrow = *host->shootingArrow;
    const Vector3 aimed = arrow.arrow->Right();
    driver->Tap(Camera::Main()->WorldToScreenPoint(target).XY());
    Await(
        "the cross", [this] { return host->ball->IsMoving(); }, 3);
    const Vector3 flight = host->ball->Movement()->Velocity().Flat();
    EXPECT_LT(Angle(flight, (target - spot).Flat()), 3);
    EXPECT_GT(Angle(flight, aimed.Flat()), arrow.MaxConstraints().x);
  }
}

// A penalty's intro points at the control that its task names: with buttons at the stick that aims, or at the right
// dive button. With swipes the task is done on the ball or on the goal, and the corners hold nothing that it names, so
// the bubble stands up under the top bar, over the goal.
TEST_F(Host, APenaltysIntroPointsOnlyAtAControlThatItsTaskNames) {
  for (const int node : {kPenaltyTaking, kPenaltySaving}) {
    for (const bool swipe : {false, true}) {
      OpenCareerLevel(node, swipe);
      Await("the intro", [] { return Shows("pratcise_taptostart"); });
      driver->RunFor(0.5f);
      const PlayerInputManager& controls = *host->GameControls();
      const Rect body = host->bubble->bublinqaBg->ScreenRect();
      const Vector2 named = (node == kPenaltyTaking ? controls.joystick->base.Get() : controls.jumpRightButton->rect)
                                ->ScreenRect()
                                .Center();
      const Vector2 nearest{std::clamp(named.x, body.x, body.Max().x), std::clamp(named.y, body.y, body.Max().y)};
      if (swipe) {
        const Vector3 goal =
            Camera::Main()->WorldToScreenPoint(Stadium::Instance()->Branka(FieldSide::Right)->BrankarSpot());
        EXPECT_GT(body.y, options.screenSize.y / 2) << "node " << node;
        EXPECT_LT(std::abs(body.Center().x - goal.x), 0.1f * options.screenSize.x) << "node " << node;
      } else {
        EXPECT_LT(Distance(nearest, named), 0.25f * options.screenSize.y) << "node " << node;
      }
    }
  }
}

// The course is judged zone by zone: a sprint outside the sprint zone fails at once, and so does leaving the first
// zone without its trick.
TEST_F(Host, TheDribblingCourseFailsWhatItsZonesDoNotAsk) {
  for (const bool sprints : {true, false}) {
    OpenCareerLevel(kDribbling, false);
    StartPlay();
    const auto* drill = dynamic_cast<const DribblingPratcise*>(host->data.Get());
    ASSERT_TRUE(drill);
    const Ref<SoccerPlayer> player = host->ControlledPlayer().As<SoccerPlayer>();
    ASSERT_TRUE(player);
    if (sprints) {
      player->Controller()->Sprint(true);
    } else {
      player->SetPosition(drill->checkpoints.front()->Position(), true);
      driver->RunFor(0.3f);
      ASSERT_FALSE(host->WaitForTap()) << "the first zone is the one to enter first";
      player->SetPosition(drill->playerPos->Position(), true);
    }
    driver->RunFor(0.3f);
    EXPECT_TRUE(host->WaitForTap()) << (sprints ? "sprinting" : "no trick");
  }
}

// Each zone but the last is moved across the course by a whole number of steps, never by the same as the zone before
// it.
TEST_F(Host, TheMovementZonesMoveAnewAtEveryAttempt) {
  constexpr float kStep = 7.5f;
  OpenCareerLevel(kMovement, false);
  const auto* drill = dynamic_cast<const MovementPratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  const float line = drill->checkpoints.back()->Position().z;
  for (int attempt = 0; attempt < 30; ++attempt) {
    host->data->Restart(true);
    EXPECT_EQ(drill->checkpoints.back()->Position().z, line);
    std::optional<float> before;
    for (std::size_t i = 0; i + 1 < drill->checkpoints.size(); ++i) {
      const float steps = (drill->checkpoints[i]->Position().z - line) / kStep;
      EXPECT_NEAR(steps, std::round(steps), 1e-3f);
      EXPECT_LE(std::abs(steps), 2.001f);
      EXPECT_NE(std::round(steps), before) << "zone " << i + 1;
      before = std::round(steps);
    }
  }
}

// The zones count in their order only: one entered out of turn loses the attempt.
TEST_F(Host, AMovementZoneEnteredOutOfTurnLosesTheAttempt) {
  OpenCareerLevel(kMovement, false);
  StartPlay();
  const auto* drill = dynamic_cast<const MovementPratcise*>(host->data.Get());
  ASSERT_TRUE(drill);
  const Ref<BallOwner> player = host->ControlledPlayer();
  for (const auto& [number, lost] : {std::pair{1, false}, {3, true}}) {
    player->SetPosition(drill->checkpoints[number - 1]->Position(), true);
    driver->RunFor(0.3f);
    EXPECT_EQ(host->WaitForTap(), lost) << "zone " << number;
  }
  EXPECT_EQ(host->ActualObjectives(), 0);
}

// A pass that reaches a team-mate wins once the ball is at his feet; one into empty space loses once it lies still.
TEST_F(Host, APassWinsWhenAMateHasItAndLosesWhenItStopsAlone) {
  constexpr float kSoftPass = 0.2f;
  for (const bool toMate : {true, false}) {
    OpenCareerLevel(kPass, false);
    StartPlay();
    const Ref<SoccerPlayer> passer = host->ControlledPlayer().As<SoccerPlayer>();
    ASSERT_TRUE(passer);
    const Ref<SoccerPlayer> mate = host->data->teamA->Players()[1];
    driver->RunFor(0.5f);
    if (toMate) {
      passer->PassBall(mate.Get());
    } else {
      // Out of his reach, or he would have it back at once.
      const Vector3 aside = passer->node->Right();
      passer->GiveBall(nullptr);
      host->ball->SetPosition(passer->Position() + aside * 4, true);
      host->ball->PassTo(passer->Position() + aside * 20, kSoftPass);
    }
    Await(
        toMate ? "the pass to a mate" : "the pass into space", [this] { return host->WaitForTap(); }, 12);
    EXPECT_EQ(host->ActualObjectives(), toMate ? 1 : 0);
  }
}

// A drill's task is put in the words of the scheme in use, which differ for these.
TEST_F(Host, ADrillsTaskNamesTheControlsInUse) {
  for (const int node : {kPass, kFreeKick, kCorner}) {
    for (const bool swipe : {false, true}) {
      OpenCareerLevel(node, swipe);
      ASSERT_NE(host->TaskText(true), host->TaskText(false)) << "node " << node;
      EXPECT_EQ(host->bubble->GetCurrentText(), ToUpper(host->TaskText(swipe)))
          << "node " << node << ", swipe " << swipe;
    }
  }
}

// The opponents cheer the user's failure, but a keeper with the ball in his hands keeps it.
TEST_F(Host, AKeeperWithTheBallInHisHandsKeepsItWhenTheAttemptEnds) {
  for (const int node : {kPenaltyKick, kRoundTheKeeper}) {
    OpenCareerLevel(node, false);
    StartPlay();
    Ref<SoccerPlayer> keeper;
    for (const Ref<SoccerPlayer>& player : host->data->teamB->Players()) {
      if (player->IsGoalkeeper()) keeper = player;
    }
    ASSERT_TRUE(keeper) << node;
    keeper->GiveBall(host->ball, true);
    host->data->Fail();
    driver->RunFor(0.3f);
    EXPECT_TRUE(keeper->HasBall()) << node;
  }
}

// A wall shows as many mannequins as it was manned with, and no more, as often as it is manned anew.
TEST_F(Host, AWallShowsOnlyTheMannequinsItIsMannedWith) {
  constexpr int kFindTheGap = 13;
  OpenCareerLevel(kFindTheGap, false);
  Attempt("-");
  int walls = 0;
  for (const PratciseCheckpoint* wall : Scenes::FindAll<PratciseCheckpoint>()) {
    int men = 0, shown = 0;
    for (const Node* child : wall->node->Children()) {
      if (child->name != "mannequin") continue;
      ++men;
      shown += child->IsActive() ? 1 : 0;
    }
    if (men == 0) continue;
    ++walls;
    EXPECT_EQ(shown, wall->PanaciActive());
    EXPECT_GE(shown, 3);
  }
  EXPECT_GT(walls, 0);
}

// A zone put back to rest after its burst leaves no spark hanging over it.
TEST_F(Host, AZonePutBackAfterItsBurstLeavesNoSpark) {
  OpenCareerLevel(kDribbling, false);
  StartPlay();
  const std::vector<PratciseCheckpoint*> zones = Scenes::FindAll<PratciseCheckpoint>();
  ASSERT_FALSE(zones.empty());
  const Ref<PratciseCheckpoint> zone = zones.front();
  ASSERT_TRUE(zone->ps);
  zone->PlayParticles();
  driver->RunFor(0.2f);
  ASSERT_GT(zone->ps->ParticleCount(), 0);
  zone->StopParticles();
  driver->Step();
  EXPECT_EQ(zone->ps->ParticleCount(), 0);
}

// A penalty is watched from behind the taker, whichever end of it the user plays.
TEST_F(Host, APenaltyIsWatchedFromBehindTheTaker) {
  for (const int node : {kPenaltyTaking, kPenaltySaving}) {
    OpenCareerLevel(node, false);
    StartPlay();
    EXPECT_EQ(host->pratciseCamera->SelectedModeIndex(), Core::CameraModePenaltyAway) << node;
  }
}

// Challenge levels

/// The host as a mini-game sees it, with a level that does nothing by itself.
class Challenge : public LevelTest {
 protected:
  static void ReplaceLevel(const BaseCareerDefinition& level) {
    Assets::ProvidePrefab<PratciseData>(Database::Pratcises().GetPratciseById(level.PratciseId())->DataPath(),
                                        [](Node& parent) { return parent.AddChild<DailyChallengePratcise>("level"); });
  }

  static DailyChallengeProgress& Daily() { return *ProgressManager::Instance()->Get<DailyChallengeProgress>(); }

  void OpenDaily(int id, bool doubleRewards = false, bool swipe = false) {
    Open(swipe, [=] {
      ReplaceLevel(*Database::DailyChallenges().GetLevelDataById(id));
      DailyChallengeCycleItem* item = nullptr;
      Daily().Create()->CreateCycle(1, doubleRewards);
      Daily().Save()->Cycle()->AddItem(id, item);
      Daily().SaveProgress();
      GameInfo::Instance()->SetChallengeGame(id, SpecialMode::None);
    });
    StartPlay();
  }
};

TEST_F(Challenge, IsRankedByWhatItMeasures) {
  struct Case {
    const char* what;
    int level;
    /// + and - end an attempt, p and m pass and miss a checkpoint, ! fails by force.
    std::string_view reports;
    /// The rank whose threshold is handed in, give or take.
    int rank, off;
    int stars;
    bool swipe = false;
  };
  constexpr int kTimed = 5, kTimedGates = 11, kScored = 4, kScoredSeries = 3, kFewerIsBetter = 8, kGoals = 16,
                kGoalsEasedForSwipes = 17;
  const Case cases[] = {
      {"a time on the threshold", kTimed, "+", 1, 0, 2},
      {"a second too slow", kTimed, "+", 0, 1, 0},
      {"a quick failure", kTimed, "-", 2, 0, 0},
      {"the last of four gates", kTimedGates, "ppmpp", 2, 0, 3},
      {"a score, however the run ends", kScored, "-", 1, 50, 2},
      {"a point short", kScored, "+", 0, -1, 0},
      {"a forced failure", kScored, "!", 2, 0, 0},
      {"a series, after its last attempt", kScoredSeries, "+-+--", 0, 0, 1},
      {"two goals", kGoals, "-+--+", 0, 0, 2},
      {"no goal", kGoals, "-----", 2, 0, 0},
      {"a count where fewer is better", kFewerIsBetter, "+", 1, 0, 2},
      {"three goals, a star short with buttons", kGoalsEasedForSwipes, "+++--", 0, 0, 2},
      {"three goals, every star with swipes", kGoalsEasedForSwipes, "+++--", 0, 0, 3, true},
  };
  for (const Case& run : cases) {
    SCOPED_TRACE(run.what);
    OpenDaily(run.level, false, run.swipe);
    const auto value = static_cast<float>(host->ChallengeDef()->GetRank(run.rank)->Threshold() + run.off);
    for (const char report : run.reports) {
      ASSERT_FALSE(host->IsOver());
      if (host->WaitForTap()) TapPitch();
      const bool checkpoint = report == 'p' || report == 'm';
      report == '+' || report == 'p' ? host->PratciseSuccess(value, checkpoint)
                                     : host->PratciseFailed(value, checkpoint, report == '!');
    }
    AwaitResult();
    EXPECT_EQ(host->IsWon(), run.stars > 0);
    EXPECT_EQ(Daily().GetProgressById(run.level)->maxScore,
              run.stars > 0 ? BaseChallengeDefinition::GetRankScore(*host->ChallengeDef(), run.stars - 1) : 0);
    EXPECT_EQ(Currency::Instance()->Coins(), 25) << "a first try pays the coins of its place, won or lost";
  }
}

TEST_F(Challenge, ADailyReplayRaisesThePointsAndPaysNoCoins) {
  constexpr int kTimed = 5;
  OpenDaily(kTimed, true);
  for (const int rank : {0, 2, 1}) {
    host->PratciseSuccess(static_cast<float>(host->ChallengeDef()->GetRank(rank)->Threshold()));
    host->RestartClicked();
  }
  EXPECT_EQ(Daily().GetProgressById(kTimed)->maxScore,
            2 * BaseChallengeDefinition::GetRankScore(*host->ChallengeDef(), 2));
  EXPECT_EQ(Currency::Instance()->Coins(), 25);
}

// The coins of a daily level's place show on its first win, as paid, and not on a replay's.
TEST_F(Challenge, TheResultShowsTheCoinsOfTheFirstWinOnly) {
  constexpr int kTimed = 5;
  OpenDaily(kTimed);
  const PracticeResultUI& result = *host->resultUi;
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "the first win" : "a replay's win");
    host->PratciseSuccess(static_cast<float>(host->ChallengeDef()->GetRank(0)->Threshold()));
    AwaitResult();
    EXPECT_EQ(result.coinsCanvas->IsEnabled(), first);
    if (first) {
      EXPECT_EQ(result.coinsText->Text(), "25");
      EXPECT_EQ(result.coinsClaimedGroup->alpha, 1);
    }
    host->RestartClicked();
  }
}

TEST_F(Challenge, ABannerNobodyTapsGivesWayAfterTenSeconds) {
  constexpr int kScoredSeries = 3;
  OpenDaily(kScoredSeries);
  host->PratciseFailed(0, false, false);
  driver->RunFor(9.5f);
  EXPECT_TRUE(host->WaitForTap()) << "the players still react";
  driver->RunFor(1);
  EXPECT_FALSE(host->WaitForTap()) << "the next attempt goes on without a tap";
}

TEST_F(Challenge, ACupLevelLeavesItsStarsOnTheMap) {
  const CupDefinition* level = nullptr;
  Open(false, [&level] {
    CupProgress& cup = *CupProgress::Of(GameType::Copa);
    level = &*std::ranges::find_if(cup.Levels().AllLevels(), [](const CupDefinition& node) {
      return node.Type() == LevelChallengeType::Score && node.NumObjectives() == 0;
    });
    ReplaceLevel(*level);
    cup.Create();
    cup.GetProgressById(level->Id())->open = true;
    cup.SaveProgress();
    GameInfo::Instance()->SetCopaGame(level->Id());
  });
  while (!host->IsOver()) {
    TapPitch();
    host->PratciseSuccess(static_cast<float>(level->GetRank(1)->Threshold()));
  }
  EXPECT_EQ(CupProgress::Of(GameType::Copa)->GetProgressById(level->Id())->NumStars(), 2);
}

}  // namespace
}  // namespace Torvesk::Kestrova
