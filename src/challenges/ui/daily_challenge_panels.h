#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/widgets/game_window.h"
#include "menus/widgets/career_mode_info_window.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class BaseCareerDefinition;
class CareerProgressNode;
class DailyChallengeCycleItem;
class DailyChallengeSpecialDefinition;
struct DailyChallengeProgressLadder;

/// One row of the ladder.
class LeaderboardPlayer : public UiComponent {
 public:
  /// Below 10000 in full, above in thousands with one decimal, at most 1000.0k.
  static std::string PointsText(int points);

  void Setup(int place, const std::string& name, int points, bool isSelected);
  void UpdateInfo(const std::string& name, int points, bool isSelected);

  Ref<UiText> rank, playerName, points;
  Ref<UiImage> selectionBorder;
};

/// A division's special mode, in the ladder's list of them.
class DailyChallengeModeInfo : public UiComponent {
 public:
  void Setup(const DailyChallengeSpecialDefinition& mode);

  Ref<UiImage> icon;
  Ref<UiText> modeName;
};

/// The standings of the player's division, with a second tab for what the divisions offer.
class DailyChallengeLadder : public GameWindow {
 public:
  static constexpr int kDivisions = 5;

  /// The vocabulary key of a division's name, and the name in the language of the moment.
  static std::string DivisionKey(int division);
  static std::string DivisionName(int division);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Show() override;

  void Setup(const DailyChallengeProgressLadder* ladder);
  void RewardsTab();
  void LeaderboardsTab();
  void UpdateDivision();
  void UpdateSpecialModesInfo();
  void UpdateLadderMode();
  bool LadderMode() const { return _ladderMode; }

  /// A tab's height, the chosen one standing higher, and how far the other one's label fades.
  static constexpr float kTabHeight = 60, kSelectedTabHeight = 68, kDimTabAlpha = 0.7f;

  Ref<Node> leaderboardsObj, rewardsObj;
  Ref<UiImage> leaderboardsButtonImage, rewardsButtonImage;
  Ref<UiText> leaderboardsButtonText, rewardsButtonText;
  /// Unselected, the selected leaderboards tab, the selected rewards tab.
  std::array<SpritePtr, 3> buttonSprites;
  Prefab<LeaderboardPlayer> playerTemplate;
  Ref<UiRect> playerParent;
  Ref<UiText> divisionName;
  Ref<UiImage> divisionBg;
  Ref<Animator> divisionBgAnimator;
  std::vector<SpritePtr> divisionBgs;
  float padding = 2;
  std::vector<Ref<DailyChallengeModeInfo>> specialModeInfos;

  std::vector<Ref<LeaderboardPlayer>> players;

 private:
  void SelectTab(bool ladder);

  bool _ladderMode = true;
  int _currentDivision = -1;
  float animTimer = 10;
};

/// A challenge's score, as a result shows it beside its icon.
class ResultChallengeScore : public GameWindow {
 public:
  void SetScore(int score);

  Ref<UiText> scoreValue;
  Ref<UiImage> icon;
};

/// The side panel of a selected node: a level with its ranks and play button, or the division's trophy.
class DailyChallengeInfo : public CareerModeInfoWindow {
 public:
  static constexpr int kCoinsPerPlace = 25;

  void Setup(const BaseCareerDefinition* baseItem, const DailyChallengeCycleItem* cycleItem, int index,
             bool doubleRewards, bool claim = false, bool isSpecialMode = false, const std::string& trophyName = {});
  void SetupSpecial(const CareerProgressNode* progressNode, bool canClaim, bool isClaimed,
                    const SpritePtr& trophySprite, const std::string& trophyName);

  /// The button is enabled and labelled for that.
  void SetButton(bool interactable, const char* labelKey);

  Ref<Node> normalModeCanvas, specialModeCanvas;
  Ref<UiImage> specialImage;
  Ref<UiText> specialDesc;
  Ref<Node> trophyObj, specialObj;
  Ref<Node> coinsObj;
  Ref<UiText> coinsText;

 private:
  bool HasParts() const;
};

}  // namespace Torvesk::Kestrova
