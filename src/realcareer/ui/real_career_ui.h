#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menus/screens.h"
#include "realcareer/ui/real_career_tutorial.h"
#include "season/model/season_schedule_game.h"

namespace Torvesk::Kestrova {

class RealCareerAboutUI;
class RealCareerPopupUI;
class RealCareerProgress;
class RealCareerRewardsUI;
class RealCareerSchedule;
class TeamLogoDatabase;
struct RealCareerSeasonObjectiveProgressItem;

class RealCareerUI;

/// One page of the hub. It hides by its canvas, and puts its background behind the hub while it is open.
class RealCareerSubsceneUI : public UiComponent {
 public:
  virtual std::shared_ptr<Sprite> BgSprite() const { return bgSprite; }
  virtual void Setup(RealCareerUI* realCareerUI) { _realCareerUI = realCareerUI; }
  /// `backFromShop`: it is reopened as the page that was open last.
  virtual void CanvasActive(bool active, bool backFromShop);
  virtual void OnReset() {}

  Canvas* PageCanvas() const { return canvas; }
  RealCareerSubscenes Type() const { return type; }
  RealCareerUI* Hub() const { return _realCareerUI; }

  std::shared_ptr<Sprite> bgSprite;
  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
  RealCareerSubscenes type = RealCareerSubscenes::None;

 protected:
  Ref<RealCareerUI> _realCareerUI;
};

/// The club career's screen: four pages, the popups that end a season and the first-run guide. It orders the next
/// match and changes the seasons.
class RealCareerUI : public RealCareerScreen {
 public:
  void OnFirstFrame() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void SetupMode() override;
  void ResetWindow() override;
  void ShowWithoutReset() override;
  void HideWithoutReset() override { Hide(); }
  /// From the footballer of the my-team page.
  void GoToShop() override;

  /// By the menu, whenever the screen is prepared, with a career's two records.
  void Setup(RealCareerProgress* progress, RealCareerSchedule* schedule) override;

  /// `None` closes every page.
  void OpenSubscene(RealCareerSubscenes subscene);
  void ChangeStatisticsSubscene(RealCareerStatisticsSubsceneType type);
  void NextMatchClicked();
  void StartNewSeason();
  /// The main page rebuilds its card when it is next shown.
  void UpdateNextMatch();
  bool IsLoadingLogo() const;
  void ShowSeasonEndedPopup(int fakePosition);
  void ShowAboutPopup();
  void PlayClickSound() const;
  int GetTutorialCurrentId() const;
  void NextTutorial();
  /// Pays every completed objective that is not claimed yet; it does not save.
  void ClaimAllSeasonObjectives(int reward);
  void SubscenesOnReset();
  /// Decides what the tables now decide, and saves if anything was.
  void CheckCurrentSeasonObjectives();
  bool CheckSeasonObjectiveState(const RealCareerSeasonObjectiveProgressItem* objective, int& state) const;
  // Developers' buttons, which stay hidden.
  void SeasonEndedDebugClicked() {}
  void ResetTutorialDebugClicked() {}
  void EditMatchSeasonEnded() {}

  RealCareerProgress* Progress() const { return _progress; }
  RealCareerSchedule* Schedule() const { return _schedule; }
  const TeamLogoDatabase* LogoDb() const { return _logoDb; }
  bool BlockButtons() const { return _blockButtons; }
  void SetBlockButtons(bool block) { _blockButtons = block; }
  const SeasonScheduleGame* NextMatch() const;
  void SetNextMatch(const SeasonScheduleGame* game);
  RealCareerSubscenes CurrentSubscene() const { return currentSubscene; }
  /// The first page of that type.
  RealCareerSubsceneUI* PageOf(RealCareerSubscenes type) const;
  /// The player's club.
  int MyTeamId() const;

  Ref<Raycaster> mainRaycaster;
  RealCareerSubscenes currentSubscene = RealCareerSubscenes::None;
  std::vector<Ref<RealCareerSubsceneUI>> subscenes;
  Ref<RealCareerPopupUI> seasonEndedPopup;
  Ref<RealCareerAboutUI> aboutPopup;
  Ref<RealCareerRewardsUI> rewardsPopup;
  Ref<RealCareerTutorialManager> tutorialManager;
  Ref<Node> seasonEndedDebugButton, resetTutorialDebugButton;
  Ref<CanvasScaler> scaler;

 private:
  /// How much the canvas keeps its height rather than its width; the my-team page wants more of its width.
  void ChangeAspect(bool isMyTeam);
  bool TutorialRuns() const;
  bool AcceptsInput() const;
  void CheckSeasonEnd();

  const TeamLogoDatabase* _logoDb = nullptr;
  /// Of the screen, when the canvas's match was last set.
  float _aspect = 0;
  RealCareerProgress* _progress = nullptr;
  RealCareerSchedule* _schedule = nullptr;
  bool _blockButtons = false;
  bool _isSeasonEnd = false;
  std::optional<SeasonScheduleGame> _nextMatch;
};

}  // namespace Torvesk::Kestrova
