#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/widgets/career_mode_info_rank.h"
#include "core/widgets/game_window.h"
#include "engine/ui/button.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

class BaseCareerDefinition;
class BaseChallengeDefinition;
class Bublinka;
class ChallengeBar;
class EnergyText;
class NotEnoughMoney;
class PratciseGame;

/// How a level stands, or has ended.
struct ResultUIData {
  bool doubleRewards = false;
  int score = 0;
  /// Seconds left on the clock.
  float time = 0;
  int objectives = 0, attempts = 0;
  int allObjectives = 0, allAttempts = 0;
};

/// One row of the result window.
struct PracticeResultText {
  Ref<Canvas> canvas;
  Ref<UiText> label, value;
};

/// What each star of a challenge level asks for and pays.
class PratciseResultRequirements : public Component {
 public:
  void SetRanks(GameType gameType, const BaseChallengeDefinition& baseDef, bool doubleRewards);

  std::vector<CareerModeInfoRank> ranks;
  /// For each rank, its stars.
  std::vector<Ref<Node>> starsObj;
  SpritePtr copaStar, locStar, qatarStar;
};

/// The window that pauses a level and the one that closes it. The animator on its node has the triggers "show",
/// "hide", "showInstant" and "hideInstant".
class PracticeResultUI : public GameWindow {
 public:
  static constexpr Color greenColor = Color::Bytes(30, 186, 119), redColor = Color::Bytes(235, 29, 35);

  /// `xpFrom` and `xpTo` are a challenge level's stars before and now.
  void SetValues(GameType gameType, const BaseCareerDefinition* cd, const ResultUIData& resultData, bool win,
                 int xpFrom, int xpTo, bool paused);
  void SetValues(GameType gameType, const BaseCareerDefinition* cd, const ResultUIData& resultData, bool win,
                 bool paused) {
    SetValues(gameType, cd, resultData, win, 0, 0, paused);
  }
  /// Fires one of the triggers, in place of any that is still pending.
  void Animate(const char* trigger);
  bool PauseMode() const { return _pauseMode; }
  /// Whether "hide" ends in leaving the level or in a retry.
  void SetQuitClicked(bool quit) { quitClicked = quit; }
  /// Pays for the retry, if it costs anything, and closes the window.
  Routine RetryClicked();
  void GoToShop();
  void ToggleSounds();

  /// Events of "show" and "hide".
  void XpBarAnimEvent();
  void ResultEventOut();

  void Hide() override;
  void Update() override;

  Ref<PratciseGame> pratciseGame;
  Ref<UiText> header, title, difficulty;
  std::vector<PracticeResultText> resultTexts;
  Ref<Button> leftButton, rightButton;
  Ref<UiText> leftButtonText, rightButtonText;
  /// Takes the place of the right button's text when a retry costs energy.
  Ref<Node> rightButtonCoinsObj;
  Ref<UiText> rightRetryCostText;

  Ref<Canvas> resultCanvas;
  Ref<UiText> result;
  Ref<UiImage> icon, circle;
  SpritePtr successSprite, failedSprite;
  Ref<ChallengeBar> challengeBar;

  Ref<Canvas> soundsCanvas, ranksObj;
  Ref<UiText> soundsValue;
  Ref<PratciseResultRequirements> resultReq;

  /// What a daily challenge pays the first time, and the mark that it has.
  Ref<Canvas> coinsCanvas;
  Ref<UiText> coinsText;
  Ref<CanvasGroup> coinsClaimedGroup;

  Ref<Bublinka> bublinka;
  Ref<EnergyText> energyText;
  Ref<NotEnoughMoney> notEnoughMoneyWindow;

 private:
  void FillHeader(const BaseCareerDefinition* cd);
  void FillRows(const BaseCareerDefinition* cd, const ResultUIData& data, bool win);
  void FillChallengeRows(const BaseChallengeDefinition& level, const ResultUIData& data, bool win);
  void AddResultText(const char* labelKey, const std::string& value);
  void AddObjectivesRow(const ResultUIData& data);
  void AddAttemptsRow(const ResultUIData& data);
  void PlaceRows(float top);
  void FillCoinLine(const BaseCareerDefinition* cd, bool win, int starsBefore);
  void SetupPause(const BaseCareerDefinition* cd, bool doubleRewards);
  void SetupResult(const BaseCareerDefinition* cd, bool win);
  /// The left button always quits, and may be left out.
  void SetupButtons(bool canQuit, const char* rightKey);
  /// A new player must win the very first level: he cannot leave it, and retries it for nothing.
  bool IsCompulsory(const BaseCareerDefinition* cd) const;
  int RetryCost(const BaseCareerDefinition* cd) const;
  void UpdateSoundsText();

  GameType _gameType = GameType::Unknown;
  bool _pauseMode = false;
  bool quitClicked = false;
  bool ranksInit = false;
  int _usedResultTexts = 0;
  int _retryCost = 0;
};

}  // namespace Torvesk::Kestrova
