#include "startup/splash.h"

#include "career/model/career_progress.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "core/saves/save_step.h"
#include "core/util/utils.h"
#include "core/widgets/loading_anim.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/platform/screen_mode.h"
#include "engine/scene/scenes.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFirstLevel = 1;

CareerProgress& Career() { return *ProgressManager::Instance()->Get<CareerProgress>(); }

void ChooseButtonsAtFirstStart() {
  if (Preferences::GetInt(Core::SplashControlsKey) != 0) return;
  Preferences::SetInt(Core::SwipeToggleKey, 0);
  Preferences::SetInt(Core::SplashControlsKey, 1);
}

void CountSession() {
  GameData::SetInt(Core::SessionsStartedSinceRate, GameData::GetIntOr(Core::SessionsStartedSinceRate) + 1);
  GameData::SetInt(Core::CrossPromoThisSession, 0);
}

bool LastRunWroteOldFormat() {
  int version = 0;
  GameData::GetInt(Utils::CoinsHash(Core::LastInstalledVersionKey), version);
  return version > 0 && version < Core::SaveFormatUpdateReleaseVersion;
}

void ResetCareerTeam() { GameData::SetInt(Core::SelectedCareerTeamIDKey, Core::RealCareerDefaultTeamID); }

/// Orders the first level, if that is still to be played and is a drill.
bool OrderFirstLevel() {
  const CareerDefinition* level = Database::Career().GetLevelDataById(kFirstLevel);
  const CareerProgressNode* progress = Career().GetProgressById(kFirstLevel);
  if (!level || level->PratciseId() <= 0 || !progress || !progress->Open() || progress->Completed()) return false;

  GameInfo::Instance()->ResetGame();
  const PratciseDefinition* drill = Database::Pratcises().GetPratciseById(level->PratciseId());
  if (!drill || drill->DataPath().empty() || drill->MatchId() != 0) return false;
  GameInfo::Instance()->SetPratciseGame(kFirstLevel);
  return true;
}

}  // namespace

void LoadCareerAtStart(CareerProgress& career) {
  const bool triedOldFormat = LastRunWroteOldFormat();
  bool migrated = triedOldFormat && career.LoadOldProgress(true, true);
  if (!career.LoadProgress(false)) {
    if (career.LastLoadResponse() == Core::LoadResponse::FileDoesNotExist) {
      // A new career is saved with its club: a kill between the two would leave a career that plays for no club.
      const SaveStep step(SaveSteps::kNewCareer);
      ResetCareerTeam();
      career.Create();
      career.SaveProgress();
      // Neither file was there, so neither holds an earlier release's bare map: unmarked, this record would be read
      // as one at the menu, and be reported as damaged.
      career.Stamp();
      return;
    }
    ResetCareerTeam();
    // A file already tried in the binary form would only fail, and be reported, once more.
    migrated = !triedOldFormat && career.LastLoadResponse() == Core::LoadResponse::ExFormatException &&
               career.LoadOldProgress(true, true);
    if (!migrated) return;
  }

  if (career.WasUpdated()) {
    ResetCareerTeam();
    career.Upgrade();
  } else if (migrated) {
    career.SaveProgress();
  }
}

void Splash::OnCreate() { Core::ResetConstants(); }

void Splash::Update() {
  if (_isLoading) {
    if (loadingAnim) loadingAnim->UpdateLoading(Time::UnscaledDelta());
  } else if (Input::AnyDown()) {
    StartRoutine(LoadScene(OrderFirstLevel() ? Core::ScenePratcise : Core::SceneMainMenu));
  }
}

Routine Splash::StartUp() {
  _isLoading = true;
  if (tapCanvas) tapCanvas->SetEnabled(false);
  if (loadingAnim) loadingAnim->Hide();
  // The frame rate and the physics step are the engine's own, 60 and 0.0133 s.
  PerWorld<ScreenMode>().verticalSyncRequest = false;
  // The title is on the screen before any file is read.
  co_await NextFrame();
  ChooseButtonsAtFirstStart();
  SetLoading(true);
  CountSession();
  LoadCareerAtStart(Career());
  co_await NextFrame();
  SetLoading(false);
}

Routine Splash::LoadScene(int scene) {
  SetLoading(true);
  co_await NextFrame();
  GameData::ApplyChanges();
  Scenes::Load(scene);
}

void Splash::SetLoading(bool loading) {
  _isLoading = loading;
  // Either may be missing from the scene; the start-up goes on without it.
  if (tapCanvas) tapCanvas->SetEnabled(!loading);
  if (!loadingAnim) return;
  if (!loading) return loadingAnim->Hide();
  loadingAnim->Show();
  loadingAnim->ResetLoading();
}

}  // namespace Torvesk::Kestrova
