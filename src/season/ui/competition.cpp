/*
 * Gives the season and tournament screens their shared texts, records and window handling. The
 * text helpers turn a bracket into stage names and a tally, while OrderFixture and ReopenPreview
 * prepare a match and lead back to its preview. The two client classes open a window of the main
 * menu and answer its callbacks, so they need the menu instance to exist.
 */
#include "season/ui/competition.h"

#include "core/game_info.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_logo_database.h"
#include "season/model/tournament_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// The view of the match preview in which the match's options are set.
constexpr int kCustomizationLayer = 2;

}  // namespace

std::string StageName(int stage) {
  // The range check keeps a stage of -1, which stands for no stage, from being looked up as a
  // text.
  if (stage < 0 || stage > TournamentProgressMatch::kFinalStage) return {};
  return Loc::Get(fmt::format("tournament_stage{}", stage));
}

std::string NextStageName(const TournamentProgress& progress, int nation) {
  const int stage = progress.GetStage(nation, true);
  // A nation that is out and one that has won the final both have no match left, so both read as
  // completed.
  return stage < 0 ? Loc::Get("label_completed") : StageName(stage);
}

ResultTally RecordOf(const TournamentProgress& progress, int nation, int lastStage) {
  SeasonProgressTeam record(nation);
  for (int stage = 0; stage <= lastStage; ++stage) {
    const TournamentProgressMatch* tie = progress.GetMatch(stage, nation, false);
    // A nation without a tie in one stage has none in the later ones, so the search can stop.
    if (!tie || tie->firstTeamID < 1 || tie->secondTeamID < 1) break;
    for (const TournamentProgressMatchResult* leg : {tie->FirstGame(), tie->SecondGame()}) {
      if (!leg) continue;
      // The first team is entered as the home side for both legs, because the stored goals of both
      // are counted that way. Swapping the sides for the second leg would turn its result round.
      SeasonScheduleGame game(stage, tie->firstTeamID, tie->secondTeamID, true);
      game.SetScore(leg->homeGoals, leg->awayGoals);
      record.ApplyGame(game);
    }
  }
  return record;
}

SpritePtr SmallLogo(const MainMenu& menu, int teamId) {
  const TeamLogo* logo = menu.teamLogoDatabase ? menu.teamLogoDatabase->GetLogo(teamId) : nullptr;
  return logo ? logo->SmallLogo() : nullptr;
}

void WriteFinalPosition(UiText& prefix, UiText& number, UiText& affix, int position) {
  prefix.SetText(Loc::Get("season_finish_prefix"));
  affix.SetText(Loc::Get("season_finish_affix", ""));
  number.SetText(Loc::FinalPlace(position));
}

void OrderFixture(const IScheduledGame& game, int myTeam) {
  // The order is reset before the sides are entered. A side is marked as the player's by comparing
  // ids, so neither is marked if `myTeam` does not play in the fixture.
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetHomeTeamId(game.HomeTeamId(), game.HomeTeamId() == myTeam, KitType::Home, 0);
  order.SetAwayTeamId(game.AwayTeamId(), game.AwayTeamId() == myTeam, KitType::Away, 0);
}

void ReopenPreview(MainMenu& menu, const std::function<void()>& openPreview) {
  // The layer is read before the preview opens, so that opening it cannot change the decision.
  // Below 1 there is nothing to return to, 1 opens the preview alone, and 2 also shows the
  // options.
  const int layer = menu.PreviousSelectedContext.modeLayer;
  if (layer < 1) return;
  openPreview();
  auto* preview = menu.GetModeByType<QuickMatchScreen>(GameModeType::QuickMatch);
  if (layer == kCustomizationLayer && preview) preview->ShowCustomization(false);
}

void StartNewClient::AskToStartNew(Component* self, GameModeType mode) {
  ConfirmWindow& question = *MainMenu::Instance()->confirmWindow;
  question.Show();
  // Any mode other than the season asks about the tournament, and DialogConfirm splits the
  // contexts in the same way.
  question.Setup(self, mode == GameModeType::Season ? ConfirmWindowContext::Season : ConfirmWindowContext::Tournament);
}

void StartNewClient::DialogConfirm(ConfirmWindowContext context) {
  MainMenu& menu = *MainMenu::Instance();
  if (context == ConfirmWindowContext::Season) {
    // The old season is given up first, so that the click that follows starts a new one instead of
    // returning to it.
    menu.CancelSeason();
    menu.SeasonClicked(true);
  } else {
    menu.CancelTournament();
    menu.TournamentClicked(true);
  }
}

void StartNewClient::DialogHideCallback(ConfirmWindowContext) { MainMenu::Instance()->confirmWindow->Hide(); }

void ColumnHelpClient::ExplainColumns(Component* self, HelpWindowContext context) {
  HelpWindow& help = *MainMenu::Instance()->helpPopupWindow;
  help.Show();
  help.Setup(self, context);
}

void ColumnHelpClient::DialogHelpPopupHideCallback() { MainMenu::Instance()->helpPopupWindow->Hide(); }

}  // namespace Torvesk::Kestrova
