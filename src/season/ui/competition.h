#pragma once

#include <functional>
#include <string>

#include "core/game_types.h"
#include "menus/windows/confirm_window.h"
#include "menus/windows/help_window.h"
#include "players/catalogues/picture.h"
#include "season/model/season_progress_team.h"

// What the screens of the season and of the tournament have in common.
namespace Torvesk::Kestrova {

class MainMenu;
class TournamentProgress;

/// "Quarter-finals" for 1; empty for what is no stage.
std::string StageName(int stage);
/// The stage of the nation's next match, or "Completed".
std::string NextStageName(const TournamentProgress& progress, int nation);
/// The nation's wins, draws and losses, leg by leg, up to and including a stage.
ResultTally RecordOf(const TournamentProgress& progress, int nation, int lastStage);
/// Null while the menu has not loaded the logos, or has none for that team.
SpritePtr SmallLogo(const MainMenu& menu, int teamId);

/// "You finished", "3" and "place", in the forms that the language needs.
void WriteFinalPosition(UiText& prefix, UiText& number, UiText& affix, int position);
/// Starts a new match order with the fixture's two sides.
void OrderFixture(const IScheduledGame& game, int myTeam);
/// Returns to the view of the match preview from which the player went to the shop, if he did.
void ReopenPreview(MainMenu& menu, const std::function<void()>& openPreview);

/// A window from which the season or the tournament can be given up for a new one.
class StartNewClient : public IConfirmWindowClient {
 public:
  void DialogCancel(ConfirmWindowContext) override {}
  void DialogConfirm(ConfirmWindowContext context) override;
  void DialogHideCallback(ConfirmWindowContext context) override;

 protected:
  /// `mode` is the season or the tournament.
  static void AskToStartNew(Component* self, GameModeType mode);
};

/// A window with a button that explains its columns.
class ColumnHelpClient : public IHelpWindowClient {
 public:
  void DialogHelpPopupHideCallback() override;

 protected:
  static void ExplainColumns(Component* self, HelpWindowContext context);
};

}  // namespace Torvesk::Kestrova
