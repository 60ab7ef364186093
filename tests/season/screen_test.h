/*
 * Base for tests that look at the competition screens inside the running menu. A test opens the
 * menu, starts a competition by choosing a team, and then enters results directly into the
 * progress objects. Since the screens do not take part in that, the helpers reload and reopen them
 * before returning.
 */
#pragma once

#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "engine/input/input.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "season/model/season_progress.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "season/ui/playoff_tree.h"
#include "season/ui/season_main_table.h"
#include "tests/support/game_test.h"
#include "tools/driver/prepared_saves.h"

namespace Torvesk::Kestrova {

/// The real menu, with competitions whose matches are entered as results.
class CompetitionScreenTest : public GameTest {
 protected:
  static constexpr int kClub = Core::RealCareerDefaultTeamID, kNation = 1;

  static MainMenu& Menu() { return *MainMenu::Instance(); }
  static SeasonMainTable& Table() { return *Menu().GetModeByType<SeasonMainTable>(GameModeType::Season); }
  static PlayoffTree& Bracket() { return *Menu().GetModeByType<PlayoffTree>(GameModeType::Tournament); }

  void OpenMenu() {
    // Has to come before the scene loads, as the season's tile is locked while the basics are not
    // done.
    SaveBasicsDone();
    LoadScene(Core::SceneMainMenu);
    ASSERT_TRUE(RunUntil([] { return Menu().StartDone(); }));
  }

  void StartSeason() {
    Menu().SeasonModeClicked();
    RunFor(1);
    Menu().SelectTeamByID(kClub, TeamType::Club, KitType::Home, 0);
    RunFor(1);
  }

  void StartTournament() {
    Menu().TournamentModeClicked();
    RunFor(1);
    Menu().SelectTeamByID(kNation, TeamType::Nation, KitType::Home, 0);
    RunFor(1);
  }

  void PlayRounds(int count, int scored, int conceded) {
    for (int i = 0; i < count; ++i) {
      // Read again on each pass, because each accepted result moves the club on to its next round.
      const int round = Menu().GetSeasonProgress()->GetWeek(kClub);
      ASSERT_TRUE(Menu().GetSeasonSchedule()->ContinueProgress(round, kClub, scored, conceded, false));
    }
    // The results went past the screen, so it is rebuilt from the progress and then shown.
    Menu().ReloadSeason();
    Menu().SeasonClicked(1, false);
    RunFor(1);
  }

  /// `shootOut` is 1 when the player wins one, and 2 when he loses it.
  void PlayLegs(int count, int scored, int conceded, int shootOut = 0) {
    TournamentProgress& progress = *Menu().GetTournamentProgress();
    for (int i = 0; i < count; ++i) {
      // The same score and shoot-out go into each of the `count` legs. A call that runs beyond the
      // player's last leg fails here.
      ASSERT_TRUE(
          progress.ContinueProgress(progress.GetStage(kNation, true), kNation, scored, conceded, false, shootOut));
    }
    Menu().ReloadTournament();
    Menu().TournamentClicked(1, false);
    RunFor(1);
  }

  /// In 0..1 of the screen, through each of the points.
  void Drag(std::initializer_list<Vector2> points) {
    // The finger goes down and then moves to that same first point, so the drag proper begins with
    // the second one.
    InputFeed::TouchDown(0, *points.begin() * host.screenSize);
    for (const Vector2 point : points) {
      Step();
      InputFeed::TouchMove(0, point * host.screenSize);
    }
    Step();
    InputFeed::TouchUp(0, *std::rbegin(points) * host.screenSize);
    RunFor(1);
  }
};

}  // namespace Torvesk::Kestrova
