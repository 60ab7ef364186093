#pragma once

#include <optional>

#include "menus/screens.h"
#include "season/ui/competition.h"
#include "season/ui/table_rows.h"

namespace Torvesk::Kestrova {

class LoCGroup;
class ScrollWithGradients;

/// The season's screen: the table, compact or in detail, the player's fixtures, and his next match or final position.
/// It only reads the progress.
class SeasonMainTable : public SeasonScreen, public StartNewClient, public ColumnHelpClient {
 public:
  void OnFirstFrame() override;
  void SetupMode() override;
  void UpdateTexts() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  /// Does nothing a second time, until `Clear`.
  void Setup(int mojKlubId, SeasonProgress* progress, SeasonSchedule* schedule) override;
  void Clear() override;
  void UpdateFinalPosition();

  bool IsDetailView() const override { return tableDetailCanvas->IsEnabled(); }
  void ExpandTableClicked() { SwitchView(true); }
  void ExpandTableCloseClicked() override { SwitchView(false); }
  /// Both order the next match; the first opens its preview, the second starts it.
  void PlayClicked();
  void PlayMatch() override;
  /// Null once the season is over.
  const IScheduledGame* NextMatch() const { return _nextMatch ? &*_nextMatch : nullptr; }
  void StartNew() { AskToStartNew(this, GameModeType::Season); }
  void ShowHelpWindow() { ExplainColumns(this, HelpWindowContext::Season); }

  Ref<Canvas> mainTableCanvas, tableDetailCanvas;
  Prefab<SeasonTableRow> tableRowTemplate, tableDetailRowTemplate;
  Prefab<SeasonScheduleRow> scheduleRowTemplate;
  /// For a table in groups, which the season's is not.
  Prefab<LoCGroup> groupFrameTemplate, groupDetailFrameTemplate;
  Ref<UiRect> tableRowContainer, tableDetailRowContainer, scheduleRowContainer;
  Ref<ScrollWithGradients> tableScroll, tableDetailScroll, scheduleScroll;

  Ref<Node> goNextMatch, goComplete;
  Ref<UiImage> nextMatchHomeTeamLogo, nextMatchAwayTeamLogo, completeLogo;
  /// The final position's three parts.
  Ref<UiText> finalPos, position, affix;
  Ref<GameWindowChild> startNewButton;

 private:
  void FillTable(const Standings& standings, const Prefab<SeasonTableRow>& row, UiRect& container,
                 ScrollWithGradients& scroll);
  void FillFixtures(const std::vector<SeasonScheduleGame>& games);
  void FillPanel(const SeasonProgress* progress);
  void SwitchView(bool detail);
  bool OrderNextMatch() const;
  std::string NextMatchTitle() const;

  bool _setupDone = false;
  std::optional<SeasonScheduleGame> _nextMatch;
  int _mojKlubId = 0;
  /// 0 while the season is running.
  int _finalPosition = 0;
};

/// A table's detailed view as a screen of its own.
class SeasonMainTableDetail : public GameMode, public ColumnHelpClient {
 public:
  void ShowHelpWindow() { ExplainColumns(this, HelpWindowContext::Season); }
};

}  // namespace Torvesk::Kestrova
