#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "core/saves/save_step.h"
#include "engine/ui/pointer.h"
#include "menus/screens.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Button;
class ParticleSystem;
class TextField;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class CareerProgressNode;
class DailyChallengeCycleItem;
class DailyChallengeInfo;
class DailyChallengeLadder;
class DailyChallengesUI;
class Effects;

enum class DailyChallengeNodeType { Unknown, NormalMode, SpecialMode };

/// A stop on the challenge map. It hands taps to the map.
class DailyChallengeBaseNode : public UiComponent, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& pointer) override;
  virtual int LevelId() const { return levelId; }
  virtual DailyChallengeNodeType Type() const { return type; }
  /// `number` 0 keeps the number shown.
  virtual void Setup(DailyChallengesUI* screen, const DailyChallengeCycleItem* item, int number, bool doubleRewards,
                     bool animate);
  /// The replay marker turns and pulses, when it is shown.
  void RepeatAnimation();

  Ref<DailyChallengesUI> parent;
  DailyChallengeNodeType type = DailyChallengeNodeType::Unknown;
  /// For the special node, the career id of the division's trophy.
  int levelId = 0;
  Ref<UiImage> bg, icon;
  Ref<Node> done, repeatable;
  Ref<Effects> repeatIconEffects;
  Ref<ParticleSystem> openParticles;
};

/// One of the cycle's five levels.
class DailyChallengeNode : public DailyChallengeBaseNode {
 public:
  void Setup(DailyChallengesUI* screen, const DailyChallengeCycleItem* item, int number, bool doubleRewards,
             bool animate) override;

  Ref<Node> completed;
  Ref<UiText> numPoints, nodeNum;
  Ref<Node> num;
  SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;
  /// To the next node; the last one's closes the ring.
  Ref<UiImage> line;
};

/// The trophy of the division, in the middle of the ring.
class DailyChallengeSpecialNode : public DailyChallengeBaseNode {
 public:
  static constexpr const char* FirstPlaceFormat = "<b>{0}</b>";

  void OnEnable() override;
  void OnDisable() override;
  void SetupSpecial(DailyChallengesUI* screen, const CareerProgressNode* node, int careerId, bool modesComplete,
                    bool forceClose);
  void UpdateUnlockInfo();

  Ref<UiText> unlockInfo;
  Ref<Node> locked;
  Ref<Effects> unlockedNotify;
  SpritePtr trophyIcon, lockedIcon, lockedBg, unlockedBg;
};

/// The screen of the daily challenges: the cycle's map, the ladder, and the name to enter on a first visit.
class DailyChallengesUI : public DailyChallengesScreen {
 public:
  static constexpr int NumPlayers = 11;
  /// Seconds after the timeout within which the next cycle pays double.
  static constexpr int DoubleRewardsTimeLimit = 86400;
  static constexpr const char* ZeroTime = "00:00:00";
  static constexpr const char* kConsecutivePlaysKey = "dailyChallengeConsecutivePlaysResetCheck";

  // The screen (daily_challenges_ui.cpp)
  void OnFirstFrame() override;
  void Update() override;
  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void ShowWithoutReset() override;
  void HideWithoutReset() override;
  void ResetWindow() override { CloseLevelInfo(false); }
  void BackClicked() override;
  void UpdateTexts() override;
  void BackFromRewardScreen() override;

  void SetupWithValidName();
  void SetupLadder();
  void SetupNodes();
  void DoubleRewardTexts();
  void NodeClicked(DailyChallengeBaseNode& clicked);
  void NodeClickedById(int id);
  void CloseLevelInfo(bool sound);
  void ClearSelectedLevel();
  void BgClicked();
  void PlayClicked();
  void ChooseKitClicked();
  bool ButtonsBlocked() const { return _blockButtons; }
  int SelectedChallenge() const { return _selectedChallenge; }

  // The cycle's life (daily_challenge_cycle_ui.cpp)
  void Setup(DailyChallengeProgress* progress) override;
  void EnterNameUpdate();
  void EnterNameSubmit();
  void UpdateTimerText(bool doEndCycle);
  void EndCycle(bool doubleRewardsNext);
  void EndCycleEnd(bool doubleRewards) override;
  void FinishCycle();
  void OnQuit() override;
  void OnRewardScreenLoaded() { Hide(); }
  bool CycleIsEnding() const { return _cycleIsEnding; }

  Ref<Node> playerNameWindow, mainWindow;
  Ref<TextField> playerNameInput;
  Ref<Button> playerNameSubmitButton;
  Ref<DailyChallengeLadder> ladder;
  Ref<DailyChallengeInfo> levelInfo;
  Ref<UiText> timerText;
  int aiHeadStartCycles = 1;
  Prefab<UiImage> lineTemplate;
  Ref<Node> linesParent;
  /// Finished, and still to go.
  std::array<SpritePtr, 2> lineSprites;
  Prefab<ParticleSystem> lineParticles, explosionParticles;
  Ref<Node> wavesParent;
  /// On the open level, and on the claimable trophy.
  std::array<Prefab<ParticleSystem>, 2> waveTemplates;
  std::array<Ref<UiRect>, 2> selectors;
  Ref<UiText> doubleRewardsText, doubleRewardsInfoText;
  Ref<Node> finishCycleButton;
  Ref<Node> rewardsObj;
  /// The coins, and the promotion.
  std::array<Ref<UiImage>, 2> rewardsImg;
  Ref<UiText> rewardsTextPrefix, rewardsText;
  std::vector<Ref<DailyChallengeNode>> _allNodes;
  Ref<DailyChallengeSpecialNode> _specialNode;

 private:
  // daily_challenges_ui.cpp
  /// Squarish screens keep the width, wide ones the height, and those between a blend of both.
  void FitToScreen();
  DailyChallengeNode* NodeOf(int levelId) const;
  CareerProgress* Career() const;
  void AddLine(DailyChallengeNode& from, const DailyChallengeNode& to, bool finished);
  void AddWave(DailyChallengeBaseNode& at, int look);
  void SetSpecialNode(bool modesComplete, bool forceClose);
  void DeselectNodeParticles();
  void RememberSelection();
  Routine OpenAnimation(Ref<DailyChallengeNode> from, Ref<DailyChallengeNode> next, bool last);
  Routine DestroyParticles(Ref<ParticleSystem> effect, Ref<Node> holder = nullptr);
  Routine Play(int levelId);
  void PlayOpenSound();

  // daily_challenge_cycle_ui.cpp
  void CreateCycle(bool doubleRewards, int division);
  void CreateLadder();
  Routine EndSequence(bool doubleRewardsNext);
  /// The ladder's end and the new cycle, saved with the end's step, which closes. `shown` when the map shows them.
  void StartNextCycle(bool doubleRewards, bool shown);

  DailyChallengeProgress* _progress = nullptr;
  Ref<UiRect> activeSelector;
  bool _blockButtons = false;
  int _selectedChallenge = 0;
  DailyChallengeNodeType _selectedChallengeType = DailyChallengeNodeType::Unknown;
  float repeatAnimTimer = 10;
  bool _playClicked = false, _soundIsPlayed = false;

  /// A cycle's end, from its price to the new cycle, through the trophy and the division's change, is saved as one
  /// once it has been shown: a kill during the show leaves the cycle to end again, and a quit ends it whole.
  std::optional<SaveStep> _endStep;
  /// The division that the end promotes to, 0 for none, and whether the next cycle pays double.
  int _endPromotion = 0;
  bool _endDoubleRewards = false;
  bool endCycle = false, _cycleIsEnding = false, _waitingForResultScreen = false, rewardScreenClaim = false;
  std::chrono::milliseconds _ts{};
  float updateTimer = 0;
  bool _setupDone = false;
};

}  // namespace Torvesk::Kestrova
