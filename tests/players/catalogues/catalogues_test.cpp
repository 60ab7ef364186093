/*
 * Checks the game's catalogues of teams, players, faces and groups, and the rules that read them.
 * Some tests go through the shipped databases and demand that they are complete and agree with
 * each other. Others parse a few lines of JSON into a catalogue of their own, so that gaps and
 * duplicates can be placed exactly. The last ones cover figures worked out from such data: role
 * codes, team strength and player ratings.
 */
#include <set>

#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "cups/loc/model/loc_team_matches.h"
#include "cups/model/default_team_groups.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/formation_so.h"
#include "players/catalogues/nationality_database.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_draw_basket.h"
#include "players/catalogues/team_logo_database.h"
#include "players/catalogues/team_stats.h"
#include "teams_shop/model/team_customization_progress.h"
#include "tests/support/progress_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using Catalogues = ProgressTest;

// The flag None filters nothing out: the career's groups are later compared with all the clubs
// obtained this way.
std::vector<int> Ids(TeamType type, TeamTypeFlag flags) {
  std::vector<int> ids;
  for (const TeamDefinition* team : Database::Teams().GetTeamsByType(type, flags)) ids.push_back(team->ID());
  return ids;
}

// Checks the shape of the groups and returns their teams in one list. Duplicates are kept, so a
// team placed in two groups makes the later comparison fail.
std::vector<int> Members(const DefaultTeamGroups& groups, int count, int size) {
  EXPECT_THAT(groups.Groups(), SizeIs(count));
  std::vector<int> ids;
  for (const DefaultTeamGroup& group : groups.Groups()) {
    EXPECT_THAT(group.Teams(), SizeIs(size));
    std::ranges::copy(group.Teams(), std::back_inserter(ids));
  }
  return ids;
}

void ExpectComplete(const TeamDefinition& team) {
  // A null answer means that the face is unknown or lacks its texture.
  const auto hasFace = [](int id) { return Database::Faces().FirstUsableFace({id}) != nullptr; };
  EXPECT_FALSE(team.Name().empty());
  EXPECT_NE(team.ShortName(), Loc::kNotTranslated);
  EXPECT_THAT(team.ShortestName(), testing::MatchesRegex("[A-Z]{3}"));
  // The three bools add up to 1 when the team belongs to exactly one region.
  EXPECT_EQ(
      team.HasType(TeamTypeFlag::Europe) + team.HasType(TeamTypeFlag::America) + team.HasType(TeamTypeFlag::Other), 1);
  EXPECT_TRUE(team.Flag() && TeamLogoDatabase::Get().GetLogo(team.ID())->SmallLogo());
  // An alternate flag is demanded of Copa teams and is optional for the others.
  EXPECT_TRUE(team.AlternateFlag() || !team.HasType(TeamTypeFlag::Copa));
  EXPECT_TRUE(hasFace(team.FaceId()) && hasFace(team.SelectionFaceId()));
  EXPECT_THAT((std::array{team.Stats().Attack(), team.Stats().Midfield(), team.Stats().Defense()}),
              Each(testing::AllOf(testing::Ge(10), testing::Le(99))));
  EXPECT_NE(team.HomeJersey().Type(), team.AwayJersey().Type());
  EXPECT_NE(team.GkJerseyId(), team.GkAlternateJerseyId());
  for (const TeamJersey* kit :
       {&team.HomeJersey(), &team.AwayJersey(), Database::Teams().GetGoalieJerseyById(team.GkJerseyId()),
        Database::Teams().GetGoalieJerseyById(team.GkAlternateJerseyId())}) {
    EXPECT_TRUE(kit && Assets::Exists(kit->RefTexture().Path()) && Assets::Exists(kit->RefRenderSprite().Path()));
  }

  const Roster roster = Database::Players().GetPlayersByTeamId(team.ID());
  // Numbers outside 1 to 99 are left out and equal ones fall together, so a size of 11 means
  // eleven different valid numbers. Two players with the number 7 would leave 10.
  std::set<int> numbers;
  for (const TeamPlayerDefinition* player : roster) {
    if (player->JerseyNumber() >= 1 && player->JerseyNumber() <= 99) numbers.insert(player->JerseyNumber());
    EXPECT_TRUE(hasFace(player->FaceId()) && !player->FirstName().empty() && !player->LastName().empty());
    EXPECT_TRUE(Database::Nationalities().GetNationalityById(player->Nationality()));
  }
  EXPECT_THAT(roster, SizeIs(11));
  EXPECT_THAT(numbers, SizeIs(11));
  EXPECT_EQ(std::ranges::count_if(roster, &TeamPlayerDefinition::IsCaptain), 1);
}

TEST_F(Catalogues, HoldEveryCountAndIdThatTheModesDemand) {
  using enum TeamTypeFlag;
  const TeamDatabase& teams = Database::Teams();
  // The ids must run from 1 to the number of teams without a gap. The assertion stops the test
  // before a missing team is dereferenced.
  for (int id = 1; id <= teams.Size(); ++id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(teams.GetTeamById(id));
    ExpectComplete(*teams.GetTeamById(id));
    // Looking a team up by its name has to lead back to the same id, which fails for the second of
    // two teams with one name.
    EXPECT_EQ(teams.GetTeamByName(teams.GetTeamById(id)->Name())->ID(), id);
  }
  // Each roster was found to have eleven players, so this many different ids means that nobody
  // plays for two teams.
  std::set<int> playerIds;
  for (const TeamPlayerDefinition& entry : Database::Players().TeamPlayers()) playerIds.insert(entry.PlayerId());
  EXPECT_THAT(playerIds, SizeIs(11 * teams.Size()));

  // These ids have to exist with the right type, and for the clubs with the right region as well.
  EXPECT_THAT(Ids(TeamType::Nation, None), testing::IsSupersetOf({1, 2, 72, 126}));
  EXPECT_THAT(Ids(TeamType::Club, Europe), testing::IsSupersetOf({3, 4, 9, 11, 17}));
  EXPECT_NE(teams.GetTeamById(4)->HomeJersey().Type(), teams.GetTeamById(9)->HomeJersey().Type());
  EXPECT_GE(teams.NumNations(), Core::TournamentMaxTeams);
  int index = 0;
  EXPECT_TRUE(teams.GetRandomGoalieJersey(index, -1, PlayerGeneration::First));
  EXPECT_TRUE(teams.GetRandomGoalieJersey(index, -1, PlayerGeneration::Second));
  EXPECT_TRUE(teams.GetRandomGoalieGloves(index, -1));
  // The match's second keeper of the older models never wears the first one's jersey.
  for (const PlayerGeneration generation : {PlayerGeneration::First, PlayerGeneration::Second}) {
    // The jerseys are drawn at random, so one draw proves little. If there were two jerseys and
    // the exclusion were ignored, all 20 draws would pass about once in a million runs.
    for (int draw = 0; draw < 20; ++draw) {
      int first = 0, second = 0;
      teams.GetRandomGoalieJersey(first, -1, generation);
      // The second argument is the index to avoid; -1 above avoids none.
      teams.GetRandomGoalieJersey(second, first, generation);
      EXPECT_NE(first, second) << static_cast<int>(generation);
    }
  }
  for (const TeamTypeFlag region : {Europe, America, Other}) {
    EXPECT_GE(Ids(TeamType::Nation, region).size(), 3u);
    EXPECT_GE(Ids(TeamType::Club, region).size(), region == Other ? 3u : 10u);
  }

  // 4 groups of 4 are 16 teams, which must be exactly those with the flag. The next two work the
  // same way with 24 and 32.
  EXPECT_THAT(Members(Database::CopaGroups(), 4, 4), UnorderedElementsAreArray(Ids(TeamType::Nation, Copa)));
  EXPECT_THAT(Members(Database::EuroGroups(), 6, 4), UnorderedElementsAreArray(Ids(TeamType::Nation, Euro)));
  EXPECT_THAT(Members(Database::QatarGroups(), 8, 4), UnorderedElementsAreArray(Ids(TeamType::Nation, Qatar)));
  // 8 groups of 4 hold 32 clubs, fewer than the 36 that carry the flag, so a subset is all that
  // can be asked.
  EXPECT_THAT(Members(Database::LoCGroups(), 8, 4), testing::IsSubsetOf(Ids(TeamType::Club, LoC)));
  // Counts how often each club plays. 36 clubs with 8 fixtures each make 288 places, or 144
  // matches.
  std::map<int, int> fixtures;
  for (const LoCTeamMatch& match : Database::LoCMatches().Matches())
    ++fixtures[match.firstTeamId], ++fixtures[match.secondTeamId];
  EXPECT_THAT(fixtures, SizeIs(36));
  EXPECT_THAT(Ids(TeamType::Club, LoC), SizeIs(36));
  // A club without a match would be added to the map here with 0 and fail, so the size of the map
  // is checked before this loop.
  for (const int id : Ids(TeamType::Club, LoC)) EXPECT_EQ(fixtures[id], 8) << id;

  // 10 groups of 10 use up all the clubs, each of them once.
  const std::vector<int> pyramid = Members(Database::RealCareerGroups(), 10, 10);
  EXPECT_THAT(pyramid, UnorderedElementsAreArray(Ids(TeamType::Club, None)));
  EXPECT_GT(Database::RealCareerGroups().Item(0)->TeamIndex(Core::RealCareerDefaultTeamID), 0);
}

TEST_F(Catalogues, EveryoneWaitingForAKitIsAnswered) {
  const TeamJersey& kit = Database::Teams().GetTeamById(4)->HomeJersey();
  std::vector<TexturePtr> answers;
  const auto wait = [&](TexturePtr texture) { answers.push_back(texture); };
  TexturePtr now;
  // The first call starts the load, and false means that the texture is not there yet. The next
  // two leave a callback each while it is loading.
  EXPECT_FALSE(kit.GetOrLoadTexture(now));
  EXPECT_FALSE(kit.GetOrLoadTexture(now, wait));
  EXPECT_FALSE(kit.GetOrLoadTexture(now, wait));
  Step(2);
  // The texture is ready, so it is handed over at once and the callback given here is not called:
  // two answers have come, not three.
  ASSERT_TRUE(kit.GetOrLoadTexture(now, wait) && now);
  EXPECT_THAT(answers, ElementsAre(now, now));

  // Once unloaded, the texture has to be waited for again.
  EXPECT_TRUE(kit.Unload());
  EXPECT_FALSE(kit.GetOrLoadTexture(now, wait));
}

TEST_F(Catalogues, RostersSkipUnknownPlayers) {
  PlayerDatabase players;
  ASSERT_TRUE(FromJson(R"({"players": [{"id": 1}, {"id": 3}, {"id": 4}], "playersToTeams": [
      {"playerId": 1, "teamId": 3, "jerseyNumber": 1}, {"playerId": 2, "teamId": 3, "jerseyNumber": 2},
      {"playerId": 3, "teamId": 3, "jerseyNumber": 4}, {"playerId": 4, "teamId": 1}, {"playerId": 3, "teamId": 1}]})",
                       players));
  EXPECT_THAT(players.GetPlayersByTeamId(3), SizeIs(2));
  // The second argument is a place in the roster counted from 1, not a jersey number. Player 2 has
  // no record and is skipped, so place 2 goes to player 3, who wears number 4. There is no place
  // 4, although there is a number 4.
  EXPECT_EQ(players.GetPlayerByTeamId(3, 2)->PlayerId(), 3);
  EXPECT_FALSE(players.GetPlayerByTeamId(3, 4));
  // Number 2 still counts as taken although its player is unknown, and 3 is the first that is free
  // beside 1, 2 and 4.
  EXPECT_EQ(players.GetFreeJersey(3), 3);
  EXPECT_THAT(players.OrphanedPlayers(0), ElementsAre(4));

  // A match looks a scorer up in either of its two teams, the first entry of his in the catalogue winning.
  const auto teamOf = [&](int id, int teamId, int alternativeTeamId) {
    const TeamPlayerDefinition* entry = players.GetTeamPlayerById(id, teamId, alternativeTeamId);
    return entry ? entry->TeamId() : 0;
  };
  EXPECT_EQ(teamOf(4, 3, 0), 0);
  EXPECT_EQ(teamOf(4, 3, 1), 1);
  // Player 3 is in both teams. His entry for team 3 stands earlier in the JSON and wins, although
  // team 1 is asked for first.
  EXPECT_EQ(teamOf(3, 1, 3), 3);
  EXPECT_EQ(teamOf(2, 3, 1), 0) << "nobody knows him";
}

TEST_F(Catalogues, AFaceWithoutItsTextureIsPassedOver) {
  FaceDatabase faces;
  ASSERT_TRUE(FromJson(R"({"levels": [{"id": 1, "skinTexture": "footballer/faces/skin_1.png", "headElementId": 4},
      {"id": 2, "faceTexture": "footballer/faces/face_1.png"}]})",
                       faces));
  // Face 1 has a skin and a head but no face texture, so the search moves on to 2. In the next
  // list 0 is no known id and 1 is unusable, which leaves nothing.
  EXPECT_EQ(faces.FirstUsableFace({1, 2})->Id(), 2);
  EXPECT_EQ(faces.FirstUsableFace({0, 1}), nullptr);
}

TEST_F(Catalogues, TheUsersCaptainCountsWhileHeIsInTheTeam) {
  const PlayerDatabase& players = Database::Players();
  const TeamPlayerDefinition* captain = nullptr;
  const TeamPlayerDefinition* keeper = players.GetPlayerByTeamId(4, 1);
  // The keeper is chosen so that the captain found can only come from the user's choice if the
  // catalogue names somebody else.
  TeamCustomizationProgress::Instance()->SetTeam(4, keeper->PlayerId());
  EXPECT_TRUE(players.GetTeamCaptain(4, captain));
  EXPECT_EQ(captain, keeper);

  TeamCustomizationProgress::Instance()->SetTeam(4, 999999);
  // False means that the chosen captain is not in the roster. The output is set all the same, to
  // the player in place 11.
  EXPECT_FALSE(players.GetTeamCaptain(4, captain));
  EXPECT_EQ(captain, players.GetPlayerByTeamId(4, 11));
  EXPECT_EQ(players.GetTeamCaptainId(4), 999999) << "the user's choice stands, in the roster or not";
}

TEST_F(Catalogues, ADrawKeepsCompatriotsApart) {
  TeamList clubs = TeamsOf(TeamType::Club);
  // Sorting by nationality brings compatriots side by side, so the first two clubs come from one
  // country and the last from the far end of the order.
  std::ranges::stable_sort(clubs, {}, &TeamDefinition::Nationality);
  ASSERT_EQ(clubs[0]->Nationality(), clubs[1]->Nationality());
  // The compatriots, ids 0 and 2, go into different groups of the basket, where a draw could bring
  // them together.
  const std::array ids{clubs[0]->ID(), clubs.back()->ID(), clubs[1]->ID(), 126};
  TeamDrawBasket basket;
  ASSERT_TRUE(FromJson(
      Format(R"({{"groups": [{{"teams": [{0}, {1}]}}, {{"teams": [{2}, {3}]}}]}})", ids[0], ids[1], ids[2], ids[3]),
      basket));
  // Each draw must use all four teams once, and the forbidden pairing has 20 chances to appear.
  for (int i = 0; i < 20; ++i) {
    const std::vector<int> draw = basket.DrawTeams(2, 2);
    EXPECT_THAT(draw, UnorderedElementsAreArray(ids));
    EXPECT_FALSE(draw[0] == ids[0] && draw[2] == ids[2]);
  }
  // Entries that are 0 or negative are dropped, and the rest keep their order.
  ASSERT_TRUE(FromJson(R"({"defaultDraw": [3, 0, 7, -1, 2]})", basket));
  EXPECT_THAT(basket.DefaultDraw(), ElementsAre(3, 7, 2));
}

// A fixture that nobody plays: midfield against defence gives 8 chances, one more or fewer for each 4 points and at
// most 6, and attack against defence moves the 25 % threshold of a goal by a point for each 2.
TEST_F(Catalogues, AFixtureThatNobodyPlaysIsScoredByTheTeamsAttributes) {
  // In the first case 30 points make 7 steps of 4, cut to 6, which gives 8 + 6 = 14 chances
  // against 8 - 6 = 2. In the second, 3 points are less than one step and both sides keep 8.
  struct Case {
    int a, b;
    std::array<int, 2> chances, threshold;
  };
  // Spain against a side 30 or more points weaker in every line, then a side 3 points short in midfield, which costs
  // it no chance.
  for (const auto& [a, b, chances, threshold] : {Case{1, 3, {14, 2}, {42, 10}}, Case{2, 1, {8, 8}, {25, 25}}}) {
    SCOPED_TRACE(fmt::format("{} against {}", a, b));
    constexpr int kGames = 4000;
    std::array<double, 2> goals{};
    for (int game = 0; game < kGames; ++game) {
      std::array<int, 2> score{};
      ASSERT_TRUE(Utils::AutoPlayGame(a, b, score[0], score[1]));
      for (const int side : {0, 1}) {
        ASSERT_LE(score[side], chances[side]);
        goals[side] += score[side];
      }
    }
    for (const int side : {0, 1}) {
      // A goal falls in one percent fewer of the chances than the threshold says. For 14 chances
      // at 42 that is 14 * 41 / 100 = 5.74 goals a game. Over 4000 games the mean strays by about
      // 0.03, so 0.12 leaves ample room for luck.
      EXPECT_NEAR(goals[side] / kGames, chances[side] * (threshold[side] - 1) / 100.0, 0.12) << "side " << side;
    }
  }
  // There is no team 0. The call fails and also clears the scores, which start at 5 so that this
  // can be seen.
  int scoreA = 5, scoreB = 5;
  EXPECT_FALSE(Utils::AutoPlayGame(0, 1, scoreA, scoreB));
  EXPECT_EQ(std::pair(scoreA, scoreB), std::pair(0, 0));
}

TEST(PlayerRoles, PrintAsTheirCodesAndTheFirstOfARoleIsFound) {
  using enum PlayerRolePosition;
  using Side = PlayerRoleSide;
  // The letter of the position comes first, then that of the side, and None adds nothing. The
  // goalkeeper is GK without a letter for the centre.
  const std::tuple<PlayerRolePosition, Side, std::string> codes[] = {
      {Midfielder, Side::Right, "MR"}, {Goalkeeper, Side::Center, "GK"}, {Attacker, Side::None, "F"},
      {None, Side::Left, "L"},         {Defender, Side::Center, "DC"},   {None, Side::None, ""}};
  for (const auto& [position, side, code] : codes) EXPECT_EQ(PlayerRole(position, side).ToString(), code);

  FormationSO formation;
  ASSERT_TRUE(FromJson(R"({"positions": [{"role": {"position": 1, "side": 1}, "attackRegionIndex": 5},
      {"role": {"position": 2, "side": 3}, "attackRegionIndex": 6}, {"role": {"position": 2, "side": 3}, "attackRegionIndex": 7}]})",
                       formation));
  // The last two entries have the same role, and the first of them, with index 6, is returned.
  EXPECT_EQ(formation.GetPositionByRole(Midfielder, Side::Right)->AttackRegionIndex(), 6);
  EXPECT_FALSE(formation.GetPositionByRole(Attacker, Side::Center));
}

// The team preview shows it.
TEST(TeamStrength, IsTheMeanOfItsLinesWithTheRemainderDropped) {
  const struct {
    int attack, midfield, defense, overall;
  } cases[] = {{80, 75, 76, 77}, {10, 10, 11, 10}, {99, 99, 98, 98}};
  // 99, 99 and 98 add up to 296, a third of which is 98.67, so the result is 98 and not 99.
  for (const auto& [attack, midfield, defense, overall] : cases) {
    TeamAttributes team;
    ASSERT_TRUE(
        FromJson(Format(R"({{"attack": {0}, "midfield": {1}, "defense": {2}}})", attack, midfield, defense), team));
    EXPECT_EQ(team.Overall(), overall) << attack << ' ' << midfield << ' ' << defense;
  }
}

TEST(PlayerRatings, FollowTheRoleAndStayBetweenOneAndTen) {
  using enum AI::TeamPositionType;
  struct Match {
    AI::TeamPositionType role;
    int scored, conceded, assists, goals, saves;
    float rating, average;
  };
  PlayerStats player;
  // One player goes through the matches in order, so each average covers those before it as well:
  // 7, then (7 + 1) / 2 = 4, then (7 + 1 + 10) / 3 = 6. Adding 4.6 gives 22.6 / 4 = 5.65, and 6.4
  // more gives 29 / 5 = 5.8. Moving a case changes the averages after it.
  for (const Match& match : {Match{Defender, 1, 0, 0, 0, 0, 7, 7}, Match{Goalkeeper, 0, 5, 0, 0, 2, 1, 4},
                             Match{Attacker, 6, 0, 0, 4, 0, 10, 6}, Match{Midfielder, 2, 2, 1, 0, 0, 4.6f, 5.65f},
                             // One goal against is no clean sheet.
                             Match{Midfielder, 2, 1, 0, 0, 0, 6.4f, 5.8f}}) {
    player.AddMatchStats(match.goals, match.assists, 0, true);
    const int result = PlayerStats::ResultOf(match.scored, match.conceded);
    EXPECT_FLOAT_EQ(
        player.AddRating(match.role, result, match.conceded, match.scored, match.assists, match.goals, match.saves),
        match.rating);
    EXPECT_FLOAT_EQ(player.AverageRating(), match.average);
  }
  // The attacker's four goals in one match count as a single hat-trick.
  EXPECT_EQ(player.Hattricks(), 1);
}

}  // namespace
}  // namespace Torvesk::Kestrova
