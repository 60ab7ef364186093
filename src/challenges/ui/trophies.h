#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/game_types.h"
#include "engine/math/curve.h"
#include "menus/screens.h"

namespace Engine {
class Animator;
class Button;
class MeshRenderer;
class Material;
class ParticleSystem;
class ScrollView;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class CareerProgressNode;
class Effects;

/// One trophy on the shelf: its model and title, dark until it is won, turning once it is collected.
class Trophy : public UiComponent {
 public:
  void OnDestroy() override;
  void Update() override;

  void SetPositions(float openX, float closedX);
  void Open(float speed);
  void ForceOpen();
  void Close();
  void Complete(std::function<void(Trophy&)> callback);
  void ParticlesState(bool active);
  void NazovAlpha();

  std::string Title() const;
  void SetTitle(const std::string& title);
  bool IsAnimating() const { return _isAnimating; }
  bool IsOpen() const { return _isOpen; }
  bool IsCompleted() const { return _isCompleted; }
  void SetIsCompleted(bool completed);
  int Id() const { return id; }

  int id = 0;
  Ref<UiText> nazov;
  Ref<Node> trophyTransform;
  Ref<MeshRenderer> material;
  Ref<ParticleSystem> particles;
  /// Optional: a light behind the trophy's top, which the room's `TrophyLights` brings up now and then.
  Ref<Node> glint;
  Curve openCurve = Curve::Linear({{0, 0}, {1, 1}});
  float rotationSpeed = 10;  // degrees a second
  float completeSpeed = 1.25f;
  float completedColorValue = 0.55f;
  float incompleteReflectColorValue = 0.5f;

  Ref<Button> claimButton;
  GameType trophyType = GameType::Unknown;
  int careerID = 0;

 private:
  void Colour(float main, float reflect) const;

  float _closePosX = 0, _openPosX = 0;
  bool _isCompleting = false;
  float completeProgress = 0;
  bool _isAnimating = false, _isOpen = true;
  float _animStep = 0, _animProgress = 0;
  std::function<void(Trophy&)> _completeCallback;
  bool _isCompleted = true;
};

/// The name of a mode, between its trophies.
class TrophySeparator : public UiComponent {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void SetText(GameType type);

  Ref<UiText> text;
  GameType gameType = GameType::Unknown;
};

/// Glints that come and go behind the trophies, one group at a time in each of its colours.
class TrophyLights : public UiComponent {
 public:
  /// The group of a trophy's light: neighbours light in different colours.
  static std::size_t GroupOf(int trophyId) { return static_cast<std::size_t>(trophyId) % 3; }

  void Update() override;
  void Add(int trophyId, Node& light) { lights[GroupOf(trophyId)].emplace_back(&light); }

  std::array<std::vector<Ref<Node>>, 3> lights;

 private:
  struct Glint {
    Node* light = nullptr;
    float time = 0;
    bool growing = true;
  };
  std::array<Glint, 3> _glints;
};

/// The room of every trophy: one tab for the daily challenges' divisions, one for the rest, by mode.
class Trophies3 : public TrophyRoomScreen {
 public:
  static constexpr int numberOfTabs = 2;
  static constexpr std::array buttonLocKey{"gamemode_challenges", "label_events"};

  void OnFirstFrame() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  void Setup(CareerProgress* progress) override;
  void Clear() {}
  void ShowTrophies(int index, bool instant);
  void TrophyShowComplete(Trophy& row);
  void SetupClaimButton(Trophy& row);
  void SetScrollPos(float position);
  void ScrollTo(const Trophy& row);
  int CurrentTab() const { return _currentListIndex; }

  /// Optional: brings up the trophies' glints.
  Ref<TrophyLights> lights;

  Ref<ScrollView> scrollRect;
  Prefab<Button> tabButtonTemplate, claimButtonTemplate;
  Prefab<TrophySeparator> separatorTemplate;
  Vector2 claimButtonPosition;
  float tabButtonY = -110;
  float margin = 500, padding = 500, separatorPadding = 350, minWidth = 1820, startPosOffset = 1800;
  float animSpeed = 25, animDelay = 0.1f;

 private:
  /// Places the tab's rows and separators, and gives each row its look.
  void Layout(int tab);
  /// Closes the tab's trophies again and gives a claim to those won since.
  void Refresh(int tab);
  void ToCollect(int tab, Trophy& row);
  /// The career's node of the row's trophy, found by the trophy's own record; null for none.
  CareerProgressNode* CareerNode(const Trophy& row) const;
  Routine OpenTrophies(int tab);
  void UpdateBadge(int tab);

  std::array<std::vector<Ref<Trophy>>, numberOfTabs> trophiesList;
  std::array<Ref<UiRect>, numberOfTabs> trophiesParent;
  std::array<float, numberOfTabs> listWidth{};
  std::array<bool, numberOfTabs> trophiesCanAnimate{};
  std::array<Ref<Animator>, numberOfTabs> tabButtonAnimator;
  std::array<int, numberOfTabs> trophiesNotSeen{};
  std::array<Ref<Effects>, numberOfTabs> buttonMarks;
  std::array<Ref<Trophy>, numberOfTabs> _nextCompleteTrophy;
  int _currentListIndex = -1, _nextCompleteTrophyTab = -1;
  bool _setupDone = false;
  CareerProgress* _progress = nullptr;
};

}  // namespace Torvesk::Kestrova
