/*
 * Builds whole teams from the database and checks where their players stand, who takes the set
 * pieces and which kit is worn, then puts single players through possession, shots, tackles and
 * pursuits. Create sets up a team on one side, orders its players and steps the world until they
 * are made. Expected places come from the formation and stadium that the team itself uses, with
 * signs turned for the end and corner. Cases that loop over one keeper take the ball off him and
 * move the dribbler away, so that the next round starts afresh.
 */
#include "ai/team_ai_base.h"
#include "ai/team_formation.h"
#include "ball/branka.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "engine/render/sprite_renderer.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_positions_base.h"
#include "players/indicators/sipka.h"
#include "players/indicators/tackle_indicators.h"
#include "players/team_dresser.h"
#include "realcareer/model/real_career_progress.h"
#include "scenes/ai/ai_prefabs.h"
#include "scenes/players/footballer_body.h"
#include "scenes/players/indicator_prefabs.h"
#include "scenes/players/player_prefabs.h"
#include "tests/support/pitch_test.h"

namespace Torvesk::Kestrova {
namespace {

using enum AI::TeamPositionType;

constexpr int kTeamId = 3;

class TeamTest : public PitchTest {
 protected:
  Team& Create(FieldSide side, Prefab<SoccerPlayer> keeper = Prefabs::Goalkeeper) {
    Team& team = *Prefab<Team>([](Node& parent) { return Prefabs::AiTeam(parent, "team"); }).Instantiate();
    team.Setup(kTeamId, TeamSide::Home, side);
    // The order holds only a plain pointer to the wardrobe, so the fixture owns the settings and
    // keeps them alive while the players are made over several frames. `keeper` may be an empty
    // prefab, which leaves slot 0 without a player.
    const TeamOrder order{.playerPrefab = Prefabs::FieldPlayer,
                          .goaliePrefab = keeper,
                          .teamDef = Database::Teams().GetTeamById(kTeamId),
                          .goalieJerseyId = 1,
                          .meshSettings = wardrobe.get(),
                          .finishedCallback = [this](Team*) { ++finished; }};
    team.CreatePlayers(order);
    // Ordered twice on purpose: the second call comes while the first is still at work and must
    // change nothing. The first test then finds one finished callback and eleven players.
    team.CreatePlayers(order);
    EXPECT_TRUE(RunUntil([&] { return !team.IsCreatingPlayers(); }, 1));
    Step();
    return team;
  }

  std::shared_ptr<const SoccerPlayerBuilderSettings> wardrobe = FootballerSettings();
  int finished = 0;
};

TEST_F(TeamTest, IsMadeOnceFromItsRosterAndMirroredOnTheLeft) {
  const Team& team = Create(FieldSide::Left);
  EXPECT_EQ(finished, 1);
  const Roster roster = Database::Players().GetPlayersByTeamId(kTeamId);
  ASSERT_EQ(team.PlayerCount(), 11);
  for (int slot = 1; slot < 11; ++slot) {
    EXPECT_EQ(team.GetPlayer(slot)->PlayerNumber(), roster[slot]->JerseyNumber());
    // On the left both axes change sign, a half turn about the centre and not a mirror image: a
    // formation place of (40, 0, 10) is expected at (-40, 0, -10).
    EXPECT_EQ(team.GetPlayer(slot)->Position().Flat(), -team.aiFormation->Position(slot)->defaultPosition);
  }
  EXPECT_EQ(team.branka->Brankar(), team.Brankar());
  EXPECT_LT(team.Brankar()->Position().x, -90);
  EXPECT_EQ(team.Brankar()->PositionType(), Goalkeeper);
}

TEST_F(TeamTest, FindsAFormationSlotByRoleAndSideEitherOfWhichMayBeAny) {
  using enum AI::TeamPositionSide;
  // The formation runs keeper (centre), back four from left to right, midfield four, two forwards in the centre.
  const AITeamFormation& formation = AITeamFormation::Default();
  // UFO stands for any type and Unknown for any side, and the first slot that fits wins: any
  // midfielder gives 5, though 5 to 8 would do. An expected -1 means that nothing fits, since
  // Position(-1) is null; a left attacker is such a case, as both forwards are in the centre.
  const struct {
    AI::TeamPositionType type;
    AI::TeamPositionSide side;
    int expected;
  } cases[] = {{UFO, Unknown, 0}, {Goalkeeper, Unknown, 0}, {Goalkeeper, Left, -1}, {Defender, Right, 4},
               {UFO, Right, 4},   {Midfielder, Unknown, 5}, {Attacker, Left, -1}};
  for (const auto& [type, side, expected] : cases) {
    EXPECT_EQ(formation.FindPosition(type, side), formation.Position(expected))
        << static_cast<int>(type) << ' ' << static_cast<int>(side);
  }
  EXPECT_EQ(formation.Position(-1), nullptr);
  EXPECT_EQ(formation.Position(formation.NumPositions()), nullptr);
}

TEST_F(TeamTest, PlaysOnWithAnEmptyKeepersSlot) {
  Team& team = Create(FieldSide::Right, {});
  // Slot 0 exists but is null. The team's AI and the reset both have to get past it, and a player
  // picked from the team must not be the empty slot.
  EXPECT_EQ(team.Brankar(), nullptr);
  team.TeamAI()->Tick(0.1f);
  team.ResetAllPlayers(false, 0);
  EXPECT_EQ(team.GetRandomPlayer(nullptr, true), team.GetPlayer(1));
}

TEST_F(TeamTest, NamesItsTakers) {
  Team& team = Create(FieldSide::Right);
  // Each call moves on to the next taker, from slot 10 down to 1, and the eleventh call begins
  // again at 10. The keeper is not in the round.
  for (const int slot : {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 10}) EXPECT_EQ(team.GetPenaltyShooter(), team.GetPlayer(slot));

  // The limit belongs to the defenders: at x = 65 one of them throws, at 65.01 a midfielder.
  EXPECT_EQ(team.GetThrowinShooter({65, 0, 66})->PositionType(), Defender);
  EXPECT_EQ(team.GetThrowinShooter({65.01f, 0, 66})->PositionType(), Midfielder);
  for (const FieldSide side : {FieldSide::Right, FieldSide::Left}) {
    team.fieldSide = side;
    team.SwitchSide();
    // The product is positive only if the thrower stands on the same side of the pitch as the
    // ball, for either touchline and after changing ends.
    for (const float z : {-66.0f, 66.0f}) EXPECT_GT(team.GetThrowinShooter({0, 0, z})->Position().z * z, 0);
  }
}

TEST_F(TeamTest, ClearsTheWayForSetPieces) {
  Team& team = Create(FieldSide::Right);
  SoccerPlayer &thrower = *team.GetPlayer(4), &other = *team.GetPlayer(8);
  thrower.SetPosition({10, 0, 69});
  other.SetPosition({12, 0, 64});
  // Returns the player that it had to move. The thrower is exempt and stays at 69, beyond the
  // line, while the other is brought back from 64 to the limit.
  EXPECT_EQ(team.EnsureNobodyInAut(thrower), &other);
  EXPECT_EQ(thrower.Position().z, 69);
  EXPECT_EQ(other.Position().z, Core::ThrowinMaxAllowedZ);

  const SoccerPlayer* taker = team.ApplyCornerFormation(Stadium::Instance()->attackFormation, {}, true, FieldSide::Left,
                                                        StadiumCornerSide::Top);
  EXPECT_EQ(taker, team.GetPlayer(10));
  EXPECT_LT(team.GetPlayer(9)->Position().x, -60);
  // The spots are drawn for the bottom corner at the right end; the first field player takes the first spot.
  const Vector3 firstSpot = Stadium::Instance()->attackFormation->PositionByIndex(0)->Position();
  // `x` and `z` are the signs that the drawn spot is multiplied by. A spot at (80, 0, 5) is
  // expected at (80, 0, -5) for the top corner on the right and at (-80, 0, -5) for the top corner
  // on the left.
  const struct {
    FieldSide side;
    StadiumCornerSide corner;
    float x, z;
  } corners[] = {{FieldSide::Right, StadiumCornerSide::Bottom, 1, 1},
                 {FieldSide::Right, StadiumCornerSide::Top, 1, -1},
                 {FieldSide::Left, StadiumCornerSide::Bottom, -1, 1},
                 {FieldSide::Left, StadiumCornerSide::Top, -1, -1}};
  for (const auto& [side, corner, x, z] : corners) {
    team.ApplyCornerFormation(Stadium::Instance()->attackFormation, {}, true, side, corner);
    EXPECT_EQ(team.GetPlayer(1)->Position().Flat(), (firstSpot * Vector3(x, 0, z)).Flat())
        << static_cast<int>(side) << ' ' << static_cast<int>(corner);
  }

  // For a shoot-out they face the way that the other half faces at a kick-off.
  team.PenaltyPosition(FieldSide::Left, true);
  const float facing = Stadium::Instance()->StartRotation(FieldSide::Left);
  // Makes sure that the two halves face clearly different ways. If they did not, the check of the
  // headings below would pass for the wrong half too.
  ASSERT_GT(std::abs(Math::DeltaAngle(facing, Stadium::Instance()->StartRotation(FieldSide::Right))), 90);
  for (const SoccerPlayer* player : team.FieldPlayers()) {
    EXPECT_FALSE(Stadium::Instance()->IsInPenaltyArea(player->Position(), FieldSide::Left));
    EXPECT_LT(std::abs(Math::DeltaAngle(HeadingOf(*player), facing)), 0.5f);
  }
}

TEST_F(TeamTest, PutsEveryoneBackAfterAStoppage) {
  Team& team = Create(FieldSide::Right);
  SoccerPlayer &keeper = *team.Brankar(), &back = *team.GetPlayer(3);
  const Vector3 keepersPlace = keeper.Position(), backsPlace = back.Position();
  // Both are moved well away first, and the back is turned as well, so that a reset that skips the
  // keeper or forgets the angle is noticed.
  keeper.SetPosition(keepersPlace - Vector3(12, 0, 6), true);
  back.SetPosition({0, back.Position().y, 40});
  back.SetAngle(0);
  team.ResetAllPlayers(false, 0);
  EXPECT_LT(FlatDistance(keeper.Position(), keepersPlace), 0.01f);
  EXPECT_LT(FlatDistance(back.Position(), backsPlace), 0.01f);
  EXPECT_LT(std::abs(Math::DeltaAngle(HeadingOf(back), Stadium::Instance()->StartRotation(FieldSide::Right))), 0.5f);
}

// One field player a fifth of a second, the first a fifth after the start; once stopped, the rest stay put.
TEST_F(TeamTest, RunsOutOneByOneUntilStopped) {
  const Ref<Team> team = Create(FieldSide::Right);
  const auto sent = [&] {
    return std::ranges::count_if(team->FieldPlayers(),
                                 [](const Ref<SoccerPlayer>& player) { return player->Controller()->IsMoving(); });
  };
  team->Vybeh({0, 0, -60});
  // The waits add up to 0.15, 0.25 and 0.45 s, each halfway between two departures, which fall at
  // 0.2 and 0.4 s. A frame more or less does not change the count.
  for (const auto& [after, count] : {std::pair{0.15f, 0}, {0.1f, 1}, {0.2f, 2}}) {
    RunFor(after);
    EXPECT_EQ(sent(), count);
  }
  team->StopVybeh();
  RunFor(1);
  // Without the stop, departures up to 1.45 s would have made it seven. The two already sent keep
  // running, so stopping the run-out does not halt them.
  EXPECT_EQ(sent(), 2);
  EXPECT_FALSE(team->Brankar()->Controller()->IsMoving());
}

TEST_F(TeamTest, AKeeperHoldingTheBallDropsItWhereHeStandsWhenTheTeamLeaves) {
  const Ref<Team> team = Create(FieldSide::Right);
  team->Brankar()->GiveBall(ball, true);
  Step();
  const Vector3 held = ball->Position();
  // He must really have it in his hands, clearly above its resting height, or the drop would prove
  // nothing.
  ASSERT_GT(held.y, ball->Movement()->defaultY + 0.1f);
  team->DoSatne(false);
  EXPECT_FALSE(ball->HasOwner());
  // No frame passes after DoSatne, so the ball has to be let go and set down within the call,
  // straight below where it was held.
  EXPECT_EQ(ball->Position(), held.WithY(ball->Movement()->defaultY));
}

TEST_F(TeamTest, TheCaptainLiftsTheTrophy) {
  Team& team = Create(FieldSide::Left);
  EXPECT_EQ(team.TrophyCelebration(0), team.Brankar());
  const SoccerPlayer* holder = team.TrophyCelebration(team.GetPlayer(5)->ID());
  EXPECT_EQ(holder, team.GetPlayer(5));
  // The holder takes spot 0. Those in slots before his move up by one, 0 to 1 and 4 to 5, and
  // those after him keep their own number, so with slot 5 as holder no spot is used twice.
  const TeamPositionsBase& spots = *Stadium::Instance()->trophyPositions;
  EXPECT_EQ(holder->Position().Flat(), spots.PositionByIndex(0)->Position().Flat());
  // The others fill the spots around him in slot order.
  for (const auto& [slot, spot] : {std::pair{0, 1}, {4, 5}, {6, 6}, {10, 10}})
    EXPECT_EQ(team.GetPlayer(slot)->Position().Flat(), spots.PositionByIndex(spot)->Position().Flat()) << slot;
}

TEST_F(TeamTest, TheUsersCareerClubWearsTheKitChosenForEachEnd) {
  RealCareerProgress& career = *ProgressManager::Instance()->Get<RealCareerProgress>();
  career.Create(10, 10, Database::Teams().Clubs());
  GameInfo::Instance()->SetCareerGame(1);
  Team& team = *Prefab<Team>([](Node& parent) { return Prefabs::AiTeam(parent, "team"); }).Instantiate();
  team.isPlayerControlled = true;
  const TeamDefinition& club = *Database::Teams().GetTeamById(kTeamId);
  // The first two kits of the career stand for the club's own home and away kits.
  const struct {
    KitType kitType;
    int chosen;
    const TeamJersey* worn;
  } cases[] = {{KitType::Home, 1, &club.HomeJersey()},
               {KitType::Home, 2, &club.AwayJersey()},
               {KitType::Away, 1, &club.HomeJersey()},
               {KitType::Away, 2, &club.AwayJersey()}};
  for (const auto& [kitType, chosen, worn] : cases) {
    // The last argument says which end the choice is for, and it matches the kit type of the order
    // below. The chosen id decides what is worn, not the type: a home match with id 2 is played in
    // the away jersey.
    career.save->SetUsedCosmeticIdByType(chosen, RealCareerCosmeticDefinitionType::PlayerKits,
                                         kitType == KitType::Home);
    ASSERT_TRUE(career.SaveProgress());
    const TeamOrder order{.teamDef = &club, .kitType = kitType};
    // Compares addresses, so it has to be the club's own jersey and not an equal copy. The order
    // needs no prefabs here, as no player is made.
    EXPECT_EQ(&TeamDresser(team, order).FieldKit(), worn) << static_cast<int>(kitType) << ' ' << chosen;
  }
}

using SoccerPlayerTest = PitchTest;

TEST_F(SoccerPlayerTest, ANewHolderIsSafeForAMoment) {
  SoccerPlayer& player = AddPlayer(home, {});
  player.GiveBall(ball);
  RunFor(0.2f);
  EXPECT_FALSE(player.CanBeTackled());
  // Together 0.35 s, so his protection must end somewhere between 0.2 and 0.35 s after he got the
  // ball.
  RunFor(0.15f);
  EXPECT_TRUE(player.CanBeTackled());
}

TEST_F(SoccerPlayerTest, AShotsPowerIsTakenWithinHisRange) {
  SoccerPlayer& player = AddPlayer(home, {});
  const struct {
    float min, max, power, expected;
  } cases[] = {{0, 1, 0.5f, 0.5f},
               {0.2f, 0.6f, -1, 0.2f},
               {0.2f, 0.6f, 2, 0.6f},
               {-0.5f, 1.5f, 1, 1},
               // A range given upside down shrinks to its top.
               {0.8f, 0.3f, 0, 0.3f},
               {0.8f, 0.3f, 2, 0.3f}};
  for (const auto& [min, max, power, expected] : cases) {
    // A power outside the range ends at the nearer limit: between 0.2 and 0.6, -1 gives 0.2 and 2
    // gives 0.6.
    player.SetShotPowerLerp(min, max);
    player.SetShotPower(power);
    EXPECT_FLOAT_EQ(player.ShotPower(), expected) << min << ".." << max << " at " << power;
  }
}

TEST(ComputerPenalties, MissOnARollAboveSixtyFiveInAShootOutAndAboveSeventyFiveElsewhere) {
  // The limit itself still scores: 65 and 75 do not miss, 66 and 76 do.
  const struct {
    int roll;
    bool shootout, misses;
  } cases[] = {{65, true, false}, {66, true, true}, {75, false, false}, {76, false, true}, {70, true, true}};
  for (const auto& [roll, shootout, misses] : cases)
    EXPECT_EQ(SoccerPlayer::PenaltyRollMisses(roll, shootout), misses) << roll << (shootout ? " in a shoot-out" : "");
}

TEST_F(SoccerPlayerTest, AwayFromADrillAKeepersGroundTackleReachesTwiceAsFar) {
  SoccerPlayer& keeper = AddKeeper(away);
  // Twice the tackle distance from his body or either hand, as in a match.
  for (const auto& [feetAway, wins] : {std::pair{2.8f, true}, {4.0f, false}}) {
    SoccerPlayer& dribbler = AddPlayer(home, {0, 0, -50});
    dribbler.GiveBall(ball);
    // A new holder cannot be tackled at first. Without this wait the near tackle would fail for
    // that reason and not for its distance.
    RunFor(SoccerPlayer::TackleTimeout + 0.05f);
    // The distance is counted from the point about a metre in front of him that the tackle aims
    // at, so he stands a metre further back: 3.8 m away for a gap of 2.8. This holds only while he
    // faces the keeper, hence the angle of 90.
    dribbler.SetPosition(keeper.Position() - Vector3(feetAway + 1, 0, 0), true);
    dribbler.SetAngle(90);
    ASSERT_NEAR(Distance(dribbler.Position() + dribbler.FocusOffsetByDistance(0), keeper.Position()), feetAway, 0.05f);
    keeper.SetTackleTarget(&dribbler);
    EXPECT_EQ(keeper.FinishTackling(false, 0, true), wins) << feetAway;
    EXPECT_EQ(keeper.HasBall(), wins) << feetAway;
    if (keeper.HasBall()) keeper.GiveBall(nullptr);
    dribbler.SetPosition({0, 0, -50}, true);
  }
}

TEST_F(SoccerPlayerTest, APursuitEndsWhenTheBallIsGoneOrTheTimeIsUp) {
  SoccerPlayer &chaser = AddPlayer(home, {}), &holder = AddPlayer(away, {40, 0, 0});
  TackleIndicators& rings = *holder.Controller()->Indicators();
  holder.GiveBall(ball);
  chaser.SetFocusTarget(&holder, true);
  RunFor(0.4f);
  EXPECT_TRUE(chaser.IsFocusing() && rings.IsTacklee());
  // Brings the pursuit to 0.55 s, past its time limit, which therefore lies after 0.4 s. The mark
  // on the holder has to go out with it.
  RunFor(0.15f);
  EXPECT_FALSE(chaser.IsFocusing() || rings.IsTacklee());

  chaser.SetFocusTarget(&holder, true);
  PlaceBall({0, 0, 50});
  Step();
  EXPECT_FALSE(chaser.IsFocusing());
  EXPECT_NE(chaser.State(), PlayerState::Tackling);

  // A level's defender chases the user's man unmarked; when he gives up, the user's ring stays.
  holder.GiveBall(ball);
  // The user's own ring on the same indicators is set by hand. The chase below passes false and so
  // sets no mark, and ending it must clear only what a chase would have set.
  rings.SetIsTackler(true);
  chaser.SetFocusTarget(&holder, false);
  RunFor(0.6f);
  EXPECT_FALSE(chaser.IsFocusing());
  EXPECT_TRUE(rings.IsTackler() && !rings.IsTacklee());
}

TEST_F(SoccerPlayerTest, TheArrowUnderHimJumpsToHimPointsAtWhatHeChasesAndTiresToRed) {
  SoccerPlayer &runner = AddPlayer(home, {}, 90), &holder = AddPlayer(away, {0, 0, 20});
  Sipka& arrow = *Prefabs::DirectionArrow(Node::Create("arrows"));
  Step();
  arrow.SetTarget(runner.Controller());
  // Checked before a frame passes: a new target moves the arrow within the call, with no glide
  // from its old place.
  EXPECT_EQ(arrow.Position().Flat(), runner.Position().Flat());
  Step();
  // A dot product above 0.99 allows about 8 degrees between the two directions.
  EXPECT_GT(Dot(arrow.node->Forward(), runner.Forward()), 0.99f);
  holder.GiveBall(ball);
  runner.SetFocusTarget(&holder, false);
  Step();
  EXPECT_GT(Dot(arrow.node->Forward(), (holder.Position() - arrow.Position()).Flat().Normalized()), 0.99f);

  // Stamina is held between 0 and 1 before the colours are mixed: -0.5 gives plain red, 2 plain
  // yellow, and 0.5 the middle of both.
  for (const auto& [stamina, shade] :
       {std::pair{-0.5f, arrow.red}, {2.0f, arrow.yellow}, {0.5f, (arrow.red + arrow.yellow) * 0.5f}}) {
    arrow.StaminaIndication(stamina);
    for (const SpriteRenderer* sprite : {arrow.prvaSipka.Get(), arrow.druhaSipka.Get(), arrow.tretiaSipka.Get()})
      EXPECT_EQ(sprite->color, shade) << stamina;
  }
  // Shown again after a sprint, it is one chevron until he sprints once more.
  arrow.Sprint(true);
  arrow.ToggleSipkaEnabled(false);
  arrow.ToggleSipkaEnabled(true);
  EXPECT_TRUE(arrow.prvaSipka->IsEnabled());
  EXPECT_FALSE(arrow.druhaSipka->IsEnabled() || arrow.tretiaSipka->IsEnabled());
}

// A level that lets the user's trick beat the keeper blocks him: he then neither tackles nor takes up his place.
TEST_F(SoccerPlayerTest, ABlockedKeeperLeavesADribblerInHisBoxAlone) {
  const Ref<SoccerPlayer> keeper = AddKeeper(away);
  const Ref<Player::v3::GoalKeeperController> gloves = keeper->Controller().As<Player::v3::GoalKeeperController>();
  for (const bool blocked : {true, false}) {
    const Ref<SoccerPlayer> dribbler = AddPlayer(home, keeper->Position() - Vector3(6, 0, 0), 90);
    dribbler->GiveBall(ball);
    gloves->SetCompleteBlock(blocked);
    const Vector3 stood = keeper->Position();
    dribbler->SetPosition(keeper->Position() - Vector3(2, 0, 0), true);
    RunFor(0.5f);
    // Half a second is enough for a tackle to be over already, so a ball in his hands counts as
    // having gone for the dribbler too.
    const bool wentForHim = keeper->State() == PlayerState::Tackling || keeper->HasBall();
    EXPECT_EQ(wentForHim, !blocked) << blocked;
    if (blocked) {
      EXPECT_LT(Distance(keeper->Position(), stood), 0.01f);
    }
    // Unblocked before the clean-up, and put back on his old spot at the end of it, so the next
    // round finds the same keeper in the same place.
    gloves->SetCompleteBlock(false);
    if (keeper->HasBall()) keeper->GiveBall(nullptr);
    dribbler->SetPosition({0, 0, -50}, true);
    RunFor(2);
    keeper->SetPosition(stood, true);
  }
}

TEST_F(SoccerPlayerTest, AKeeperComesOutAsTheBallComesNear) {
  const SoccerPlayer& keeper = AddKeeper(away);
  const Vector3 base = keeper.Position();
  // With the ball exactly at the edge of his reaction range he is still on his base place, without
  // even a small step.
  EXPECT_EQ(keeper.InterpolateGkPosition(base - Vector3(away->branka->GetGkReactionRange(), 0, 0)), base);
  // With the ball 20 m in front he stands 0.6 of the goal's width from his base: 6 m if the goal
  // were 10 m wide.
  EXPECT_NEAR(Distance(keeper.InterpolateGkPosition(base - Vector3(20, 0, 0)), base), 0.6f * away->branka->Width(),
              1e-3f);
}

}  // namespace
}  // namespace Torvesk::Kestrova
