/*
 * Holds the four choices for a quick match: location, weather, length and game mode. Step, the
 * setters and Init change an id, and the matching Update method shows it; all but the mode's then
 * raise optionShown. The mode goes further: its id is turned into a SpecialMode, checked against
 * career progress, and reported to the parent through CheckPlay. SetGameCustomization finally
 * copies the choices into GameInfo. Location ids start at 1, the others at 0, where 0 means random
 * weather, the shortest match or the classic mode.
 */
#include "teams_shop/ui/quick_match_customization.h"
#include "engine/data/format.h"

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "menus/main_menu.h"
#include "realcareer/model/real_career_progress.h"
#include "teams_shop/ui/quick_match_new.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kDefaultLocation = 2;
constexpr int kGameTimes[Core::CustomizationMatchLengths] = {2, 4, 6, 8, 10};  // minutes
constexpr int kDefaultBallId = 1;
constexpr float kLockedAlpha = 0.5f;

// The names follow the game type, so one location id can stand for different cities; the index is
// the id less one.
std::array<const char*, Core::CustomizationLocations> LocationNames(GameType type) {
  if (type == GameType::Qatar) return {"DOHA", "LUSAIL"};
  if (type == GameType::Euro) return {"BERLIN", "MUNICH"};
  if (type == GameType::Copa) return {"LAS VEGAS", "MIAMI"};
  return {"RIO DE JANEIRO", "LONDON"};
}

// The remainder of a negative number is not positive in C++, hence the added count: stepping back
// from 0 of 5 gives (-1 + 5) % 5 = 4.
int Wrapped(int index, int count) { return (index % count + count) % count; }

/// The picture of a ball of the club career, if it has been loaded. Outside the club career only a ball that every
/// club starts with stands for the classic game.
SpritePtr BallSprite(int id, bool onlyDefault) {
  // The result is null for an unknown id, for a ball ruled out by `onlyDefault`, and while there
  // is no picture yet.
  const auto* ball = Database::RealCareerCosmetics().GetCosmeticById(RealCareerCosmeticDefinitionType::Balls, id);
  SpritePtr sprite;
  if (ball && (!onlyDefault || ball->UseDefault())) ball->GetOrLoadCosmeticSprite(sprite);
  return sprite;
}

}  // namespace

void QuickMatchCustomization::Init(QuickMatchNew* parent, MainMenu* mainMenu) {
  // Both pointers are set before anything is shown, as UpdateGameMode does nothing without the
  // menu and SetModeUnlocked calls the parent.
  _parent = parent;
  _mainMenu = mainMenu;
  dcButton->clicked.Subscribe(
      this, [this] { _mainMenu->GameModeClicked(_mainMenu->GetGameModeIndexByType(GameModeType::DailyChallenges)); });

  const GameInfo& info = *GameInfo::Instance();
  // No game has been set up yet, so there are no earlier choices to bring back.
  if (info.GameType() == GameType::Unknown) return SetDefault(false);
  _currentLocationID = info.StadiumID() == 0 ? kDefaultLocation : info.StadiumID();
  _currentWeatherID = info.WeatherID();
  // GameInfo counts lengths from 1 and this class from 0: a stored 3 becomes index 2, which is 6
  // minutes.
  SetMatchLength(info.MatchLength() - 1);
  ChooseGameMode(info.SpecialMode());
  UpdateStates();
}

void QuickMatchCustomization::OnEnable() {
  // UpdateStates writes every text again, so a new language shows at once while this is enabled.
  Loc::LanguageChanged().Subscribe(this, &QuickMatchCustomization::UpdateStates);
}

void QuickMatchCustomization::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void QuickMatchCustomization::SetDefault(bool arrowsOnly) {
  ShowGameModeArrows(true);
  ShowLengthArrows(false);
  // With `arrowsOnly` the user's choices stay; this also brings back the mode arrows that
  // LockGameMode hid.
  if (arrowsOnly) return;
  ChooseGameMode(SpecialMode::None);
  _currentLocationID = kDefaultLocation;
  _currentWeatherID = _currentMatchLengthID = 0;
  UpdateStates();
}

void QuickMatchCustomization::ShowLengthArrows(bool shown) {
  matchLengthArrowLeft->SetActive(shown);
  matchLengthArrowRight->SetActive(shown);
}

void QuickMatchCustomization::ShowGameModeArrows(bool shown) {
  gameModeArrowLeft->SetActive(shown);
  gameModeArrowRight->SetActive(shown);
}

void QuickMatchCustomization::ChooseGameMode(SpecialMode mode) {
  const auto* special = Database::DailyChallenges().GetSpecialModeByType(mode);
  _currentGameMode = mode;
  // A mode that the database does not know gets id 0, and UpdateGameMode then shows the classic
  // game.
  _currentGameModeID = mode != SpecialMode::None && special ? special->Id() : 0;
}

// Fixes the mode by hiding its arrows, which stay hidden until SetDefault.
void QuickMatchCustomization::LockGameMode(SpecialMode mode) {
  ChooseGameMode(mode);
  ShowGameModeArrows(false);
  UpdateGameMode();
}

void QuickMatchCustomization::SetLocationByID(int id) {
  _currentLocationID = id;
  UpdateLocation();
}

void QuickMatchCustomization::SetMatchLength(int length) {
  // The clamp keeps the index inside kGameTimes, whatever length the caller passes.
  _currentMatchLengthID = Math::Clamp(length, 0, Core::CustomizationMatchLengths - 1);
  UpdateMatchLength();
}

void QuickMatchCustomization::Step(int type, int direction) {
  switch (type) {
    case kLocation:
      // Shifted to count from 0 for the wrap and back again: with two locations, a step forward
      // from 2 gives (2 - 1 + 1) % 2 + 1 = 1.
      SetLocationByID(Wrapped(_currentLocationID - 1 + direction, Core::CustomizationLocations) + 1);
      break;
    case kWeather:
      _currentWeatherID = Wrapped(_currentWeatherID + direction, Core::CustomizationWeathers);
      UpdateWeather();
      break;
    case kMatchLength:
      SetMatchLength(Wrapped(_currentMatchLengthID + direction, Core::CustomizationMatchLengths));
      if (_mainMenu) _mainMenu->AchievementUpdate(Core::AchievementGeneralModifyMatchLengthId);
      break;
    case kGameMode:
      // Only the id moves here; UpdateGameMode derives the mode itself from it.
      _currentGameModeID = Wrapped(_currentGameModeID + direction, Core::CustomizationGameModes);
      UpdateGameMode();
      break;
  }
  PlaySound(SoundType::ButtonClick);
}

void QuickMatchCustomization::UpdateStates() {
  UpdateLocation();
  UpdateWeather();
  UpdateMatchLength();
  UpdateGameMode();
}

void QuickMatchCustomization::UpdateLocation() {
  // An id outside the list would index past the names, so the old text stays and no option is
  // raised.
  if (_currentLocationID < 1 || _currentLocationID > Core::CustomizationLocations) return;
  locationText->SetText(LocationNames(GameInfo::Instance()->GameType())[_currentLocationID - 1]);
  optionShown.Raise(kLocation, _currentLocationID);
}

void QuickMatchCustomization::UpdateWeather() {
  weatherText->SetText(
      Loc::Get(_currentWeatherID == 0 ? "button_random" : fmt::format("weather_{}", _currentWeatherID)));
  optionShown.Raise(kWeather, _currentWeatherID);
}

void QuickMatchCustomization::UpdateMatchLength() {
  matchLengthText->SetText(fmt::format("{} {}", kGameTimes[_currentMatchLengthID], Loc::Get("settings_minutes")));
  optionShown.Raise(kMatchLength, _currentMatchLengthID);
}

void QuickMatchCustomization::UpdateGameMode() {
  if (!_mainMenu) return;
  gameModeDescText->SetEnabled(false);
  gameModeUnlockObj->SetActive(false);
  // Starts from the classic state, so that an id without a special mode cannot leave the previous
  // mode selected.
  _currentGameMode = SpecialMode::None;
  if (_currentGameModeID == 0) return ShowClassicMode();

  const auto* special = Database::DailyChallenges().GetSpecialModeById(_currentGameModeID);
  gameModeImg->sprite = special ? special->Icon() : nullptr;
  // An unknown id counts as locked, with no picture and with the mode left at None.
  if (!special) return SetModeUnlocked(false);
  gameModeText->SetText(special->LocalizedTitle());
  gameModeDescText->SetText(special->LocalizedLongDescription());
  // Set even when the mode turns out to be locked, so the mode alone does not tell whether it may
  // be played; _isModeUnlocked does.
  _currentGameMode = special->ModeType();

  auto* career = _mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  if (!career) return;
  // An open mode shows its description and a closed one the unlock hint, never both.
  const bool open = career->IsSpecialModeOpen(_currentGameMode);
  gameModeDescText->SetEnabled(open);
  gameModeUnlockObj->SetActive(!open);
  SetModeUnlocked(open);
}

void QuickMatchCustomization::ShowClassicMode() {
  int ballId = kDefaultBallId;
  bool clubsBall = false;
  if (GameInfo::Instance()->GameType() == GameType::RealCareer) {
    auto* career = _mainMenu->GetGameModeProgress<RealCareerProgress>(GameModeType::RealCareer);
    // The save is read only after the progress has loaded; failing that, the default ball is used
    // as outside the club career.
    if (career && career->LoadProgress(false) && career->save) {
      ballId = career->save->GetUsedCosmeticIdByType(RealCareerCosmeticDefinitionType::Balls, true);
      clubsBall = true;
    }
  }
  const SpritePtr ball = BallSprite(ballId, !clubsBall);
  // Until a club's ball has its picture, the classic one stands for it: the last match's might be a special mode's.
  gameModeImg->sprite = ball ? ball : classicGameModeSprite;
  gameModeText->SetText(Loc::Get("gamemode_classic"));
  gameModeDescText->SetText(Loc::Get("gamemode_classic_desc"));
  SetModeUnlocked(true);
}

void QuickMatchCustomization::SetModeUnlocked(bool unlocked) {
  gameModeLockImg->SetEnabled(!unlocked);
  gameModeImg->SetAlpha(unlocked ? 1 : kLockedAlpha);
  // Written before CheckPlay, so that the parent can read the new value when it decides about the
  // play button.
  _isModeUnlocked = unlocked;
  _parent->CheckPlay();
}

void QuickMatchCustomization::SetPlayButton(int playCost) {
  // A free match shows the plain label; any other cost replaces it with the coins and the amount.
  playButtonText->SetEnabled(playCost == 0);
  playButtonCoinsObj->SetActive(playCost != 0);
  playButtonCoinsText->SetText(Format("{0:n0}", playCost));
}

void QuickMatchCustomization::SetPlayButtonState(bool active) {
  playButton.SetState(active);
  playButtonEnergyImage->color = active ? Color::kWhite : GatedButton::kGreyColor;
}

void QuickMatchCustomization::SetGameCustomization() const {
  // The length goes back to counting from 1, the reverse of Init, so index 2 is stored as 3.
  GameInfo::Instance()->SetGameParams(_currentLocationID, _currentWeatherID, _currentMatchLengthID + 1,
                                      _currentGameMode);
}

}  // namespace Torvesk::Kestrova
