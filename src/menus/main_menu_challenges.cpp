#include "challenges/model/daily_challenge_progress.h"
#include "core/constants/scenes.h"
#include "engine/scene/scenes.h"
#include "menus/main_menu.h"
#include "menus/progress_loading.h"

namespace Torvesk::Kestrova {

void MainMenu::SetupDailyChallenges(GameMode* screen) {
  auto* challenges = dynamic_cast<DailyChallengesScreen*>(screen);
  if (!challenges) return;
  if (!_dailyChallengeProgress) _dailyChallengeProgress = FetchProgress<DailyChallengeProgress>();
  screen->SetBgImage(bgImage);
  challenges->Setup(_dailyChallengeProgress);
  screen->Hide();
}

bool MainMenu::DivisionUpIsShown() const { return _divisionUpWindow && !_divisionUpWindow->IsHidden(); }

void MainMenu::DivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards) {
  if (_divisionUpIsLoading) return;
  StartRoutine(LoadDivisionUp(promotion, fromDivision, toDivision, doubleRewards));
}

Routine MainMenu::LoadDivisionUp(bool promotion, int fromDivision, int toDivision, bool doubleRewards) {
  _divisionUpIsLoading = true;
  if (!_divisionUpWindow) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(Core::SceneDivisionUp, LoadMode::Additive);
    co_await Until([&] { return load->isDone; });
  }
  _divisionUpIsLoading = false;
  if (!_divisionUpWindow) co_return;
  _divisionUpWindow->Setup(promotion, fromDivision, toDivision, doubleRewards);
  _divisionUpWindow->Show();
}

void MainMenu::DivisionUpEnd(bool doubleRewards) {
  if (_divisionUpWindow) std::exchange(_divisionUpWindow, nullptr)->Hide();
  if (auto* screen = GetModeByType<DailyChallengesScreen>(GameModeType::DailyChallenges)) {
    screen->EndCycleEnd(doubleRewards);
    screen->SetBlockAnimation(false);
  }
  StartRoutine(UnloadPopupScene(Core::SceneDivisionUp));
}

}  // namespace Torvesk::Kestrova
