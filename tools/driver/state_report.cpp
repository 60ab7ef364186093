/*
 * Takes a snapshot of the running game as an ordered list of keys and values, which can be written
 * out as one JSON object or searched for a single key. Read goes through the menus, the saved
 * progress and the match in turn, and guards each part with checks that its objects exist, so a
 * key that is absent means its part of the game is not there just now. The helpers before it boil
 * a table, a bracket or a page down to one short value. Add and AddText both check the key against
 * the fixed list before they store it; they differ in whether ToJson later quotes the value.
 */
#include "tools/driver/state_report.h"

#include "ball/ball_controller.h"
#include "career/ui/career.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/ui/achievements_ui.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "challenges/ui/daily_challenges_ui.h"
#include "controls/player_input_manager.h"
#include "core/constants/preference_keys.h"
#include "core/constants/scenes.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/game_info.h"
#include "core/levels/level_definitions.h"
#include "core/player_settings.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/data/archive.h"
#include "engine/data/memory_file_system.h"
#include "engine/data/text.h"
#include "engine/math/sort.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "match/game.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "menus/main_menu.h"
#include "menus/windows/main_menu_buttons_window.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/team.h"
#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/pratcise_game.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/ui/real_career_main.h"
#include "realcareer/ui/real_career_my_team.h"
#include "realcareer/ui/real_career_ui.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "season/ui/season_main_table.h"
#include "season/ui/table_rows.h"
#include "teams_shop/ui/quick_match_player_model.h"
#include "tools/driver/boards_check.h"

namespace Torvesk::Kestrova {
namespace {

/// At a cup map's end the trophy rests at the screen's right edge: no more than this share of the screen lies empty
/// beyond it.
constexpr float kTrophyRoomAtEnd = 0.12f;

/// Every key that a report may hold; `Add` fails the run for another.
constexpr std::array<std::string_view, 49> kKeys = {
    // clang-format off
    "scene", "coins", "energy", "xp", "table", "bracket", "league", "place", "week", "careerTable", "tableBalanced",
    "captain", "cosmetics", "mainPageCurrent", "cardLogo", "modelKit", "shirt", "matchKits", "division", "cycle",
    "leader", "doubleRewards", "nodes", "lines", "ladderRows", "playerRow", "playerPoints", "quests", "categories",
    "achievementsBadge", "stars", "qualified", "node", "trophyWhole", "trophyRoom", "trophyAtEnd", "shown",
    "starIconPlaced", "level", "swipe", "withinBoards", "gameState", "score", "clock", "matchOver", "levelWon",
    "ball", "controlled", "nextFixture"
    // clang-format on
};

// Read indexes this by the match's state, so the names must stand in the order of the enum's
// values.
constexpr std::array kGameStateNames{"Unknown",          "MatchPreview", "Kickoff",  "Match",   "PenaltyAttacking",
                                     "PenaltyDefending", "Corner",       "FreeKick", "ThrowIn", "BrankarKickIn"};
// Catches a state added after or before the last one without a name here. Two states that change
// places keep the same count and pass, so a reordering has to be carried over by hand.
static_assert(kGameStateNames.size() == static_cast<std::size_t>(GameState::BrankarKickIn) + 1);

// One decimal is kept, as in [1.5,0.0,-20.3]. The result is already JSON, so it goes in through
// Add; AddText would turn the array into a quoted string.
std::string JsonOf(Vector3 point) { return fmt::format("[{:.1f},{:.1f},{:.1f}]", point.x, point.y, point.z); }

/// "45 matches", or "unbalanced" when the wins and losses, or the goals for and against, differ in their sums.
template <class Table>
std::string Describe(const Table& table) {
  // A match stands in the rows of both its clubs, so the appearances add up to twice the matches:
  // ten clubs with nine matches each give 90, reported as "45 matches". One club's win is
  // another's loss and its goals for are another's goals against, so both differences cancel out
  // over a whole table, though not over a part of one.
  int appearances = 0, winsOverLosses = 0, goalDiff = 0;
  for (const auto& team : table) {
    appearances += team.NumMatches();
    winsOverLosses += team.NumWins() - team.NumLoses();
    goalDiff += team.GoalDiff();
  }
  // An odd number of appearances means that some match was counted for one club and not for the
  // other. An empty table passes as "0 matches".
  const bool balanced = appearances % 2 == 0 && winsOverLosses == 0 && goalDiff == 0;
  return balanced ? fmt::format("{} matches", appearances / 2) : "unbalanced";
}

/// "9 legs, 4 ties settled", or "wrong winner in stage N" when a settled tie was not won on aggregate or by its
/// shoot-out, or its winner is not the one who went on to the next stage.
std::string Describe(const TournamentProgress& tournament) {
  int legs = 0, settled = 0;
  for (int stage = 0; stage <= TournamentProgressMatch::kFinalStage; ++stage) {
    // The next stage is fetched along with this one, to check that each settled tie's winner moved
    // on.
    const Ties ties = tournament.MatchesPerStage(stage), next = tournament.MatchesPerStage(stage + 1);
    for (std::size_t i = 0; i < ties.size(); ++i) {
      const TournamentProgressMatch& tie = *ties[i];
      // The first team's goals stand first in both legs; a final's shoot-out adds a goal to its winner.
      int lead = 0;
      // Adds up the aggregate from the first team's side, positive when that team leads. Legs of
      // 2-1 and 0-1 give 1 and then -1, a lead of 0, which leaves the decision to the shoot-out. A
      // leg that is missing is skipped, so a tie of one game works too.
      for (const TournamentProgressMatchResult* leg : {tie.FirstGame(), tie.SecondGame()}) {
        if (!leg) continue;
        ++legs;
        lead += leg->homeGoals - leg->awayGoals;
      }
      // 0 stands for no shoot-out, 1 for the first team and any other value for the second. It is
      // read from the second game alone; a tie with one game is judged by its goals.
      const int shootOut = tie.SecondGame() ? tie.SecondGame()->winner : 0;
      // Comes after the legs are counted, so a tie with its first leg played adds to the legs but
      // not yet to the settled ties.
      if (!tie.WasPlayed()) continue;
      ++settled;
      const bool firstWon = shootOut != 0 ? shootOut == 1 : lead > 0;
      const int winner = firstWon ? tie.firstTeamID : tie.secondTeamID;
      // A settled tie that is level on aggregate and had no shoot-out has no rightful winner, so
      // it is reported whichever team is recorded.
      const bool level = shootOut == 0 && lead == 0;
      // Ties 2k and 2k+1 feed tie k of the next stage, the even one its first team and the odd one
      // its second. The winner of tie 5 must therefore be the second team of tie 2. Where the next
      // stage has no such tie, as after the final, there is nothing to compare and the check
      // passes.
      const TournamentProgressMatch* later = i / 2 < next.size() ? next[i / 2] : nullptr;
      const bool wentOn = !later || (i % 2 == 0 ? later->firstTeamID : later->secondTeamID) == winner;
      if (level || tie.WinnerID() != winner || !wentOn) return fmt::format("wrong winner in stage {}", stage);
    }
  }
  return fmt::format("{} legs, {} ties settled", legs, settled);
}

/// Loading a count writes files, so one that the game has not loaded yet is read in a world that saves to memory.
template <class Count>
int Peek(int (Count::*amount)() const) {
  // A count that is already loaded is read where it lives, so the report shows the amount the game
  // is using.
  if (Count::HasInstance()) return (Count::Instance()->*amount)();
  // Works on a copy of the host, so the swapped files and the silent log stay out of the current
  // world's own host. The scratch files take the real file system before they replace it in the
  // copy; the other way round they would be handed themselves.
  Host host = World::Current().host;
  MemoryFileSystem scratch(host.files);
  host.files = &scratch;
  host.log = [](LogLevel, std::string_view) {};
  // Declared after the scratch files so that it is destroyed before them, since its host points to
  // them. The Instance call below has to run while this world exists, because that call is what
  // loads the count.
  const World aside(host);
  return (Count::Instance()->*amount)();
}

/// The id, among the kits that the club has in use, of the one whose picture `worn` is; 0 for none of them.
int CareerKitOf(const TexturePtr& worn, const RealCareerProgressSave& save, bool keeper) {
  using enum RealCareerCosmeticDefinitionType;
  // The menu's selection is preferred; without a menu, as may be the case in a match, the club's
  // id comes from the saved data.
  const TeamDefinition* club =
      Database::Teams().GetTeamById(MainMenu::Instance() ? MainMenu::Instance()->SelectedRealCareerTeamID()
                                                         : GameData::GetIntOr(Core::SelectedRealCareerTeamIDKey));
  if (!worn || !club) return 0;
  // Outfield players have two kits in use, home first and then away, so the home id is returned if
  // both share a picture. A keeper has one, and the second place is filled with 0, which is also
  // the answer for no match.
  const std::array<int, 2> ids = keeper ? std::array{save.GetUsedCosmeticIdByType(GoalieKits, false), 0}
                                        : std::array{save.GetUsedCosmeticIdByType(PlayerKits, true),
                                                     save.GetUsedCosmeticIdByType(PlayerKits, false)};
  for (const int id : ids) {
    const TeamJersey* kit = CareerKit(*club, keeper ? GoalieKits : PlayerKits, id);
    TexturePtr texture;
    // The kit is recognised by its texture and not by a stored id, so the answer tells what is
    // really worn. A kit whose texture cannot be loaded is passed over.
    if (kit && kit->GetOrLoadTexture(texture) && texture == worn) return id;
  }
  return 0;
}

/// True when the main page's card shows the club's next game of the schedule, and its place chip the table's place.
bool MainPageIsCurrent(const RealCareerUI& hub, const RealCareerProgress& career, int club) {
  const auto* page = dynamic_cast<const RealCareerMainUI*>(hub.PageOf(RealCareerSubscenes::Main));
  // Any missing part counts as not current, so a false may also mean that the page is not built
  // yet.
  if (!page || !hub.Schedule() || !hub.Schedule()->Save() || !page->homeTeam || !page->awayTeam) return false;
  if (!page->positionNum || page->positionNum->Text() != fmt::to_string(career.GetPosition(club))) return false;
  // The first game not yet played settles the answer, so this leans on the games being listed in
  // playing order.
  for (const SeasonScheduleGame& game : hub.Schedule()->Save()->AllMyGames()) {
    if (game.WasPlayed()) continue;
    return page->homeTeam->TeamId() == game.HomeTeamId() && page->awayTeam->TeamId() == game.AwayTeamId();
  }
  // Reached when no game is left to play; the page is then current if it offers to start anew.
  return page->startNewButton && page->startNewButton->IsActive();
}

/// The logo that the club's side of the card shows: the one in use when its picture is there, else 1, its own.
int CardLogo(const RealCareerUI& hub, const RealCareerProgressSave& save, int club) {
  const auto* page = dynamic_cast<const RealCareerMainUI*>(hub.PageOf(RealCareerSubscenes::Main));
  if (!page || !page->homeTeam || !page->awayTeam) return 0;
  // The club may be at home or away in the next match. When the home side is not the club, the
  // away side is taken to be it.
  const RealCareerNextMatchTeam& own = page->homeTeam->TeamId() == club ? *page->homeTeam : *page->awayTeam;
  const int used = save.GetUsedCosmeticIdByType(RealCareerCosmeticDefinitionType::Logos, false);
  const RealCareerCosmeticDefinition* logo =
      Database::RealCareerCosmetics().GetCosmeticById(RealCareerCosmeticDefinitionType::Logos, used);
  SpritePtr picture;
  // Compares the picture on the card with the one that the logo in use should have. If they differ
  // or the picture cannot be loaded, the result is 1, so 1 means either that logo 1 is in use or
  // that the chosen one is not showing. 0 is kept for a card that is not there.
  const bool shown = logo && own.logo && logo->GetOrLoadSprite(picture) && picture && own.logo->sprite == picture;
  return shown ? used : 1;
}

/// The number of the fixture that the season's next-match panel shows: the flags of its two clubs, with its row the
/// one of the fixtures drawn at full strength, and in view. 0 when they disagree, or no row stands out.
int ShownFixture(const SeasonMainTable& table, const SeasonScheduleSave& schedule) {
  const auto& games = schedule.AllGames();
  const auto flag = [](int id) {
    const TeamDefinition* club = Database::Teams().GetTeamById(id);
    return club ? club->Flag() : nullptr;
  };
  int shown = 0;
  for (int index = 0; index < table.scheduleRowContainer->node->ChildCount(); ++index) {
    const auto* row = table.scheduleRowContainer->node->Child(index).Get<SeasonScheduleRow>();
    // Rows and games are matched by position, so the container's children must follow the
    // schedule's order. Dimmed rows, and rows beyond the last game, do not count.
    if (!row || row->homeLogo->color.a < 1 || index >= std::ssize(games)) continue;
    // A second row at full strength makes the answer ambiguous, and one outside the view cannot be
    // seen by the player; both give 0.
    if (shown != 0 || !Canvas::VisibleRect(*row->rect)) return 0;
    const SeasonScheduleGame& game = games[static_cast<std::size_t>(index)];
    if (table.nextMatchHomeTeamLogo->sprite != flag(game.HomeTeamId()) ||
        table.nextMatchAwayTeamLogo->sprite != flag(game.AwayTeamId()))
      return 0;
    // Fixtures are numbered from 1, so the child at index 4 is fixture 5 and 0 stays free for
    // "none". The loop goes on, to find out whether another row stands out too.
    shown = index + 1;
  }
  return shown;
}

}  // namespace

// For numbers, booleans and values that are JSON already: ToJson writes them as they are. Plain
// text must go through AddText, or the object would not parse.
template <class T>
void StateReport::Add(std::string key, const T& value) {
  // The key has to be checked before it is moved into the entry.
  CheckKey(key);
  _entries.push_back({std::move(key), fmt::to_string(value)});
}

// Marks the entry as text, so that ToJson quotes and escapes it, while Find still gives it back
// bare.
void StateReport::AddText(std::string key, std::string text) {
  CheckKey(key);
  _entries.push_back({std::move(key), std::move(text), true});
}

std::span<const std::string_view> StateReport::Keys() { return kKeys; }

// The check happens as a key is added, so a name left out of the list shows up only once the game
// reaches the state that reports it.
void StateReport::CheckKey(std::string_view key) {
  if (std::ranges::find(Keys(), key) == Keys().end()) Log::Error("The state's keys leave out \"{}\".", key);
}

/// Every key is added here; one that does not apply just now is left out.
StateReport StateReport::Read(std::string_view only) {
  // The argument narrows only the coins and the energy, which may need a whole second world to
  // read. Asking for "coins" skips the energy, asking for "clock" skips both, and an empty
  // argument reads both. The other keys are gathered regardless, so the report can hold more than
  // was asked for.
  StateReport report;
  // The title screen is added to the boot scene, which stays the active one.
  report.Add("scene", Scenes::IsLoaded("Splash") ? Core::SceneSplash : Scenes::Active().index);
  if (only.empty() || only == "coins") report.Add("coins", Peek(&Currency::Coins));
  if (only.empty() || only == "energy") report.Add("energy", Peek(&Energy::EnergyCount));
  report.Add("xp", GameData::GetIntOr(Core::LevelUpXPCurrent));
  if (const SeasonProgress* season = MainMenu::Instance() ? MainMenu::Instance()->GetSeasonProgress() : nullptr;
      season && season->Save()) {
    report.AddText("table", Describe(season->Save()->Teams()));
  }
  if (const auto* table =
          MainMenu::Instance() ? MainMenu::Instance()->GetModeByType<SeasonMainTable>(GameModeType::Season) : nullptr;
      table && !table->IsHidden() && table->goNextMatch->IsActiveInHierarchy()) {
    // The panel is compared with the schedule's save, and only while its button for the next match
    // can be seen; otherwise the key is left out, which differs from a 0 for a panel and rows that
    // disagree.
    const SeasonSchedule* schedule = MainMenu::Instance()->GetSeasonSchedule();
    if (schedule && schedule->Save()) report.Add("nextFixture", ShownFixture(*table, *schedule->Save()));
  }
  // A negative stage for the selected club leaves the bracket out, even when the tournament's
  // progress exists.
  if (const TournamentProgress* tournament =
          MainMenu::Instance() ? MainMenu::Instance()->GetTournamentProgress() : nullptr;
      tournament && tournament->GetStage(MainMenu::Instance()->SelectedTournamentTeamID(), false) >= 0) {
    report.AddText("bracket", Describe(*tournament));
  }
  if (const GameMode* hub =
          MainMenu::Instance() ? MainMenu::Instance()->GetBaseModeByType(GameModeType::RealCareer) : nullptr;
      hub && !hub->IsHidden()) {
    const MainMenu& menu = *MainMenu::Instance();
    const auto* career = menu.GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer);
    if (career && career->Save()) {
      const int club = menu.SelectedRealCareerTeamID();
      report.Add("league", career->Save()->MyLeagueId());
      report.Add("place", career->GetPosition(club));
      report.Add("week", career->GetWeek(club));
      const std::string table = Describe(career->Save()->LeagueTeams(career->Save()->MyLeagueId()));
      report.AddText("careerTable", table);
      // Depends on the exact word that Describe returns, so the two must change together.
      report.Add("tableBalanced", table != "unbalanced");
      report.Add("captain", Database::Players().GetTeamCaptainId(club, true));
      using enum RealCareerCosmeticDefinitionType;
      const RealCareerProgressSave& save = *career->Save();
      report.AddText(
          "cosmetics",
          fmt::format("logo {} ball {} home {} away {} keeper {}", save.GetUsedCosmeticIdByType(Logos, false),
                      save.GetUsedCosmeticIdByType(Balls, false), save.GetUsedCosmeticIdByType(PlayerKits, true),
                      save.GetUsedCosmeticIdByType(PlayerKits, false),
                      save.GetUsedCosmeticIdByType(GoalieKits, false)));
      // A cast to a reference throws when the type does not fit, unlike the pointer casts nearby,
      // which give null. The mode registered for the career must therefore be a RealCareerUI.
      const auto& realHub = dynamic_cast<const RealCareerUI&>(*hub);
      report.Add("mainPageCurrent", MainPageIsCurrent(realHub, *career, club));
      report.Add("cardLogo", CardLogo(realHub, save, club));
      const auto* myTeam = dynamic_cast<const RealCareerMyTeamUI*>(realHub.PageOf(RealCareerSubscenes::TeamManagement));
      if (const QuickMatchPlayerModel* model = myTeam ? myTeam->GetPlayerModel() : nullptr;
          model && model->node->IsActiveInHierarchy()) {
        report.Add("modelKit", CareerKitOf(model->KitTexture(), save, model->IsGoalkeeper()));
        report.AddText("shirt", model->PrintedShirt());
      }
    }
  }
  // What the club wears in a match of its career: "field 3 keeper 2", the ids of its kits in use.
  if (const Game* game = Game::Instance(); game && GameInfo::Instance()->GameType() == GameType::RealCareer) {
    const RealCareerProgress& career = *ProgressManager::Instance()->Get<RealCareerProgress>();
    // Either side may be the player's, so both are tried and the one under the computer's control
    // is skipped.
    for (const Team* team : {game->HomeTeam(), game->AwayTeam()}) {
      if (!team || !team->IsPlayerControlled() || !career.save) continue;
      int field = 0, keeper = 0;
      for (const Ref<SoccerPlayer>& player : team->Players()) {
        // The kit is the material at index 4, so a player with fewer than five materials cannot be
        // read and is passed over.
        if (!player || player->GetMaterialsThirdGen().size() < 5) continue;
        const TexturePtr worn = player->GetMaterialsThirdGen()[4]->MainTexture();
        (player->IsGoalkeeper() ? keeper : field) = CareerKitOf(worn, *career.save, player->IsGoalkeeper());
      }
      report.AddText("matchKits", fmt::format("field {} keeper {}", field, keeper));
    }
  }
  if (const auto* daily = MainMenu::Instance() ? MainMenu::Instance()->GetGameModeProgress<DailyChallengeProgress>(
                                                     GameModeType::DailyChallenges)
                                               : nullptr;
      daily && daily->save && daily->save->Ladder()) {
    const DailyChallengeProgressLadder& ladder = *daily->save->Ladder();
    report.Add("division", ladder.CurrentDivision());
    report.Add("cycle", daily->save->CycleNum());
    if (ladder.GetItem(0)) report.AddText("leader", ladder.GetItem(0)->PlayerName());
    report.Add("doubleRewards", daily->save->DoubleRewards());
  }
  if (const auto* map = MainMenu::Instance()
                            ? MainMenu::Instance()->GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges)
                            : nullptr;
      map && !map->IsHidden()) {
    // Each node by its look: "done", "open" or "locked".
    std::vector<std::string> nodes;
    for (const DailyChallengeNode* node : map->_allNodes) {
      // Judged by the background that is drawn, not by the saved progress, so the report shows
      // what the player sees. Any picture other than the two known ones reads as "locked".
      nodes.emplace_back(node->bg->sprite == node->completedBg ? "done"
                         : node->bg->sprite == node->activeBg  ? "open"
                                                               : "locked");
    }
    report.AddText("nodes", Join(nodes, "-"));
    // Each node's line on to the next: "done" once drawn full, "growing" while it grows, else "todo".
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < map->_allNodes.size(); ++i) {
      const DailyChallengeNode& from = *map->_allNodes[i];
      // The nodes form a ring: with seven of them, the line of the node at index 6 leads back to
      // index 0. An empty list never gets here, so the remainder is not taken by zero.
      const DailyChallengeNode& to = *map->_allNodes[(i + 1) % map->_allNodes.size()];
      const Vector3 way = to.node->LocalPosition() - from.node->LocalPosition();
      // A line that is missing, switched off or drawn with any sprite but the first counts as not
      // begun.
      const bool drawn = from.line && from.line->node->IsActive() && from.line->sprite == map->lineSprites[0];
      // A line is full when its width reaches the distance between the two nodes, with half a unit
      // to spare for rounding. For nodes 30 across and 40 up from each other the distance is 50,
      // so a width of 49.5 is "done" and 49 is still "growing".
      lines.emplace_back(!drawn                                                         ? "todo"
                         : from.line->rect->Size().x + 0.5f >= std::hypot(way.x, way.y) ? "done"
                                                                                        : "growing");
    }
    report.AddText("lines", Join(lines, "-"));
    // Both count visible rows only, from 1. If the first of three rows is hidden and the third is
    // marked, playerRow is 2; with no row marked it is 0 and playerPoints is left out.
    int rows = 0, marked = 0;
    for (const LeaderboardPlayer* row : map->ladder->players) {
      if (!row->node->IsActiveInHierarchy()) continue;
      ++rows;
      if (row->selectionBorder->IsEnabled()) {
        marked = rows;
        report.AddText("playerPoints", std::string(row->points->Text()));
      }
    }
    report.Add("ladderRows", rows);
    report.Add("playerRow", marked);
  }
  if (DailyQuestsProgress* quests = MainMenu::Instance() ? MainMenu::Instance()->GetDailyQuestsProgress() : nullptr;
      quests && quests->save) {
    std::vector<std::string> ids;
    for (int slot = 0; slot < DailyQuestsProgress::kSlots; ++slot) {
      // Empty slots are skipped, so a place in the joined text is not always the slot's number.
      if (const DailyQuestProgressItem* quest = quests->save->GetItem(slot)) ids.push_back(std::to_string(quest->Id()));
    }
    report.AddText("quests", Join(ids, "-"));
  }
  if (const auto* achievements = Scenes::Find<AchievementUI>(); achievements && !achievements->IsHidden()) {
    // The categories' kinds in the order of the list.
    auto rows = Scenes::FindAll<AchievementCategory>();
    // Sorted by id, so that the text does not depend on the order in which the search finds the
    // rows.
    SortWith(rows, [](const AchievementCategory* x, const AchievementCategory* y) {
      return CompareValues(x->Id(), y->Id());
    });
    std::vector<std::string> kinds;
    for (const AchievementCategory* row : rows) kinds.push_back(std::to_string(static_cast<int>(row->CategoryType())));
    report.AddText("categories", Join(kinds, "-"));
  }
  if (const MainMenuButtonsWindow* home = MainMenu::Instance() ? MainMenu::Instance()->mainButtonsWindow : nullptr;
      home && home->achievementsText && home->achievementsMarkObjectNotif &&
      home->achievementsMarkObjectNotif->IsActiveInHierarchy()) {
    report.AddText("achievementsBadge", std::string(home->achievementsText->Text()));
  }
  // The cast picks out the modes that are cup maps; for any other current mode it gives null and
  // the whole block is skipped.
  if (const auto* cupMap = MainMenu::Instance() ? dynamic_cast<const CupMap*>(MainMenu::Instance()->GetBaseModeByType(
                                                      MainMenu::Instance()->CurrentGameMode()))
                                                : nullptr;
      cupMap && !cupMap->IsHidden() && cupMap->Progress() && cupMap->Progress()->Save()) {
    report.Add("stars", cupMap->Progress()->TotalStars());
    report.Add("qualified", cupMap->Progress()->IsQualified());
    report.Add("node", cupMap->SelectedNode());
    if (!cupMap->_matchNodes.empty() && cupMap->_matchNodes.back()) {
      // The last match node is the trophy. It is whole when it is active and its rectangle lies
      // within the screen, with one pixel of tolerance on every side.
      const Rect trophy = cupMap->_matchNodes.back()->rect->ScreenRect();
      const Vector2 screen = Screen::Size();
      const bool whole = cupMap->_matchNodes.back()->node->IsActiveInHierarchy() && trophy.x >= -1 &&
                         trophy.x + trophy.width <= screen.x + 1 && trophy.y >= -1 &&
                         trophy.y + trophy.height <= screen.y + 1;
      report.Add("trophyWhole", whole);
      // The backdrop left empty to the right of the trophy and its name.
      const float right =
          cupMap->trophyPlate ? std::max(trophy.Max().x, cupMap->trophyPlate->ScreenRect().Max().x) : trophy.Max().x;
      report.Add("trophyRoom", static_cast<int>(std::round(screen.x - right)));
      // On a screen 1000 wide, a gap of 100 passes and one of 130 does not. An edge more than a
      // pixel past the screen fails as well, and so does a trophy that is not whole.
      report.Add("trophyAtEnd", whole && right <= screen.x + 1 && screen.x - right <= kTrophyRoomAtEnd * screen.x);
    }
  }
  if (const auto* basics = MainMenu::Instance() ? dynamic_cast<const Career*>(MainMenu::Instance()->GetBaseModeByType(
                                                      MainMenu::Instance()->CurrentGameMode()))
                                                : nullptr;
      basics && !basics->IsHidden() && basics->scrollMain) {
    // The node that the map brought into view last, as it opened or as a tap took it there; 0 after a drag.
    const Node* shown = basics->scrollMain->Shown();
    const CareerNode* node = shown ? shown->Get<CareerNode>() : nullptr;
    report.Add("shown", node ? node->careerId : 0);
  }
  if (const Game* game = Game::Instance()) {
    report.AddText("gameState", kGameStateNames[static_cast<int>(game->State())]);
    report.AddText("score", fmt::format("{}-{}", game->UIGameScore()->HomeScore(), game->UIGameScore()->AwayScore()));
    report.Add("clock", game->UIGameTime()->GameMinutes());
    report.Add("matchOver", game->IsMatchOver());
  }
  // Added only once the level is over, so while it is played the key is absent and not false.
  if (const PratciseGame* level = PratciseGame::Instance(); level && level->IsOver())
    report.Add("levelWon", level->IsWon());
  // Whether the star meter's icon, once it has landed, lies at its place in the meter.
  if (const auto* stars = Scenes::Find<PratciseChallengeStars>();
      stars && stars->iconTr && stars->endTransform && stars->iconTr->IsActiveInHierarchy() && !stars->Animating()) {
    const Vector2 icon = stars->iconTr->Get<UiRect>()->ScreenRect().Center();
    report.Add("starIconPlaced", Distance(icon, stars->endTransform->Get<UiRect>()->ScreenRect().Center()) <= 1);
  }
  // The node of the basics, or the daily challenge, or the cup's level.
  if (const PratciseGame* level = PratciseGame::Instance(); level && level->CareerDef())
    report.Add("level", level->CareerDef()->Id());
  if (GameBase::Running()) {
    report.Add("swipe", PlayerSettings::Swipe());
    // Turned round from the check it calls: true means that no footballer is past the boards.
    report.Add("withinBoards", !FootballerPastTheBoards());
  }
  if (const PlayerInputManager* controls = PlayerInputManager::Instance()) {
    if (BallController::Instance()) report.Add("ball", JsonOf(BallController::Instance()->Position()));
    if (controls->CurrentController()) report.Add("controlled", JsonOf(controls->CurrentController()->Position()));
  }
  return report;
}

// Members come out in the order they were added, as in {"scene":3,"score":"2-1"}. Keys are written
// without escaping, which holds because the listed names contain nothing that needs it.
std::string StateReport::ToJson() const {
  std::vector<std::string> members;
  members.reserve(_entries.size());
  for (const Entry& entry : _entries) {
    members.push_back(fmt::format("\"{}\":{}", entry.key, entry.isText ? Engine::ToJson(entry.value) : entry.value));
  }
  return "{" + Join(members, ",") + "}";
}

// Gives the value of the first entry with this key, unquoted: 2-1 for a score, true for a flag. An
// empty result means that the key does not apply just now, or that Read was told to skip it.
std::optional<std::string> StateReport::Find(std::string_view key) const {
  const auto entry = std::ranges::find(_entries, key, &Entry::key);
  return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}

}  // namespace Torvesk::Kestrova
