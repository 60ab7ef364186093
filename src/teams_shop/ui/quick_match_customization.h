#pragma once

#include "core/game_types.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "teams_shop/ui/gated_button.h"

namespace Torvesk::Kestrova {

class MainMenu;
class QuickMatchNew;

/// The options of a match (ground, weather, length, game mode) and its play button.
class QuickMatchCustomization : public UiComponent {
 public:
  /// The arrows' arguments.
  enum Option { kLocation, kWeather, kMatchLength, kGameMode };

  /// Takes over the options of the last match, if there was one.
  void Init(QuickMatchNew* parent, MainMenu* mainMenu);
  void OnEnable() override;
  void OnDisable() override;

  void SetDefault(bool arrowsOnly);
  /// Only a quick match lets the player choose its length.
  void SetQuickMatch() { ShowLengthArrows(true); }
  void LockGameMode(SpecialMode mode);
  void SetLocationByID(int id);
  /// By index.
  void SetMatchLength(int length);
  void SetPlayButton(int playCost);
  void SetPlayButtonState(bool active);
  void UpdateStates();

  void LeftArrowClick(int type) { Step(type, -1); }
  void RightArrowClick(int type) { Step(type, 1); }
  bool IsModeUnlocked() const { return _isModeUnlocked; }
  /// Writes the choices into the match order.
  void SetGameCustomization() const;

  Ref<UiText> locationText, weatherText, matchLengthText, gameModeText, gameModeDescText;
  Ref<Node> matchLengthArrowLeft, matchLengthArrowRight, gameModeArrowLeft, gameModeArrowRight;
  /// Shown while the chosen mode is locked.
  Ref<Node> gameModeUnlockObj;
  Ref<Button> dcButton;
  Ref<UiImage> gameModeImg, gameModeLockImg;
  std::shared_ptr<Sprite> classicGameModeSprite;
  GatedButton playButton;
  Ref<UiText> playButtonText, playButtonCoinsText;
  Ref<Node> playButtonCoinsObj;
  Ref<UiImage> playButtonEnergyImage;
  /// With the option and its value, whenever one is shown anew: the layout's pictures follow it.
  Event<Option, int> optionShown;

 private:
  void Step(int type, int direction);
  void ShowLengthArrows(bool shown);
  void ShowGameModeArrows(bool shown);
  void ChooseGameMode(SpecialMode mode);
  void UpdateLocation();
  void UpdateWeather();
  void UpdateMatchLength();
  void UpdateGameMode();
  void ShowClassicMode();
  void SetModeUnlocked(bool unlocked);

  Ref<MainMenu> _mainMenu;
  Ref<QuickMatchNew> _parent;
  int _currentLocationID = 2;
  /// 0 is drawn at random.
  int _currentWeatherID = 0;
  int _currentMatchLengthID = 0;
  /// 0 is classic.
  int _currentGameModeID = 0;
  SpecialMode _currentGameMode = SpecialMode::None;
  bool _isModeUnlocked = true;
};

}  // namespace Torvesk::Kestrova
