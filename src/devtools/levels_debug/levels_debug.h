#pragma once

#include <vector>

#include "career/ui/career_detail_window.h"
#include "career/ui/career_scroll_rect.h"
#include "cups/model/cup_database.h"
#include "menus/game_mode.h"
#include "menus/widgets/career_mode.h"
#include "menus/widgets/career_mode_info_window.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Torvesk::Kestrova {

class BaseChallengeDefinition;
class Effects;
class LevelsDebugUI;

/// A stop of the developer's row of levels, which names one daily challenge.
class LevelsDebugBaseNode : public UiComponent, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& pointer) override;

  virtual int LevelId() const { return levelId; }
  virtual CupNodeType Type() const { return type; }
  /// `def` is null for an id that names no level.
  virtual void Setup(LevelsDebugUI& screen, const BaseChallengeDefinition* /*def*/, bool /*forceLock*/) {
    parent = screen;
  }
  /// A turn and two pulses of the replay mark, while it shows.
  void RepeatAnimation();

  Ref<LevelsDebugUI> parent;
  CupNodeType type = CupNodeType::Unknown;
  int levelId = 0;
  Ref<UiImage> bg, icon;
  /// The marks of a level won with every star, and of one that can earn more; the select keeps no record to show.
  Ref<Node> done, repeatable;
  Ref<Effects> repeatIconEffects;
};

/// Its icon gives a turn now and then, to show that it can be played.
class LevelsDebugNode : public LevelsDebugBaseNode {
 public:
  void Setup(LevelsDebugUI& screen, const BaseChallengeDefinition* def, bool forceLock) override;
  void Update() override;
  /// The first `reached` stars lit, the others not.
  void SetupStars(int reached);

  /// Holds the stars, hidden like the marks.
  Ref<Node> completed;
  std::vector<Ref<UiImage>> stars;
  std::shared_ptr<Sprite> starSpriteOn, starSpriteOff;
  Ref<UiText> nodeName;
  std::shared_ptr<Sprite> activeIcon, activeBg;

 private:
  bool canRotate = false;
  /// Seconds until the next turn, which takes the last of them.
  float rotateTimer = 0;
};

/// What the selected level asks for, and the button that plays it.
class LevelsDebugInfo : public CareerModeInfoWindow {
 public:
  /// Nothing for a missing level.
  void Setup(const BaseChallengeDefinition* def);
  void Update() override;

  /// What a level of the daily challenges shows.
  Ref<Canvas> normalModeCanvas;
  Ref<Animator> playButtonAnimator;

 private:
  void ShowRanks(const BaseChallengeDefinition& def, const std::string& description);

  bool playButtonAnimation = false;
  /// Seconds until the next shine of the play button.
  float gradientTimer = 0;
};

/// The developer's screen of every daily-challenge level: a row of nodes, and a panel that slides in for the one
/// tapped and plays it.
class LevelsDebugUI : public GameMode {
 public:
  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void ShowWithoutReset() override { GameMode::Show(); }
  void HideWithoutReset() override { GameMode::Hide(); }
  void ResetWindow() override { CloseLevelInfo(); }
  void BackClicked() override;
  void Update() override;

  /// From the menu, once the screen is there.
  void Setup();
  void NodeClicked(LevelsDebugBaseNode& clicked);
  /// On the empty row: the panel goes.
  void ScrollViewClicked();
  void CloseDetailWindow();
  void PlayClicked();

  int SelectedNode() const { return _selectedNode; }
  const LevelsDebugBaseNode* NodeById(int levelId) const;

  Ref<CareerScrollRect> scrollMain;
  Ref<LevelsDebugInfo> levelInfo;
  /// Slides `levelInfo` in and out.
  Ref<SlidingPanel> levelInfoTr;
  std::vector<Ref<UiRect>> selectors;
  std::vector<Ref<LevelsDebugBaseNode>> _allNodes;

 private:
  void DeselectNodeParticles();
  void CloseLevelInfo();
  void ClearSelection();
  Routine Play_Coroutine();

  Ref<UiRect> activeSelector;
  int _selectedNode = 0;
  CupNodeType _selectedNodeType = CupNodeType::Unknown;
};

/// The debug screen's tile in the mode list, which is there only for the developer.
class LevelsDebugCareerMode : public CareerMode {
 public:
  void OnPointerClick(const PointerEvent& pointer) override;
  void Setup() override;
  void Update() override;
  void Show() override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;

 private:
  void ShowNotify(bool shown);
  void UpdateBottomText();

  float shineTimer = 10;
  bool shineEffect = false, interactable = false;
};

}  // namespace Torvesk::Kestrova
