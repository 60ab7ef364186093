#pragma once

#include <array>
#include <vector>

#include "career/model/career_database.h"
#include "menus/screens.h"
#include "players/catalogues/picture.h"

namespace Engine {
class ParticleSystem;
}

namespace Torvesk::Kestrova {

class CareerDetailWindow;
class CareerNode;
class CareerProgressNode;
class CareerScrollRect;
class PratciseBubble;
class TeamDefinition;

/// The map of the basics career, and the player's home screen until he has claimed its last trophy.
class Career : public CareerScreen {
 public:
  // The screen, and building the map (career.cpp)

  void SetupMode() override;
  void Setup(CareerProgress* progress, bool blockAnim) override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void ResetWindow() override { ClearSelection(); }
  void UpdateTexts() override;
  void Update() override;

  /// Null when the map has none.
  CareerNode* GetNodeById(int id) const;
  CareerNode* GetNodeByType(CareerNodeType type) const;
  const SpritePtr& GetNodeSprite(int index) const { return nodeSprites.at(index); }
  const SpritePtr& GetBgSprite(int index) const { return bgSprites.at(index); }
  const SpritePtr& GetSpecialIcon(int index) const { return specialIcons.at(index); }
  /// Leaves the image alone until a team has been chosen.
  void ShowFlagOfOwnTeam(UiImage& image);

  // Selecting (career_selection.cpp)

  void NodeClicked(CareerNode& clicked);
  void ScrollViewClicked();
  void CloseDetailWindow();
  /// Walks through the nodes that can be played, the trophies first.
  void FocusClicked();
  void ChooseKitClicked();
  /// -1 for none.
  int SelectedId() const { return _selectedPratcise; }
  /// Nothing on the map is claimed this way, or can be skipped.
  void ClaimClicked() {}
  void SkipClicked() {}
  void SkipAllClicked() {}

  // Playing, completing and opening (career_progression.cpp)

  void PlayClicked();
  void UpdateSelectedTeam() override;
  void BackFromRewardScreen() override;
  void OpenSpecialNodeById(int id);
  /// The first that is still closed, for a player of a high enough level.
  void OpenSpecialNode();

  Ref<CareerDetailWindow> descriptionWindow;
  Ref<CareerScrollRect> scrollMain;
  Ref<Node> nodesTransformParent, linesParent, activeNodeParent;
  /// For a level, a special level, a trophy and the choice of a team.
  std::array<Ref<UiRect>, 4> selectors;
  std::array<Prefab<ParticleSystem>, 4> activeNodePrefabs;
  /// With its pivot at its left end. Its first child is at the other one.
  Prefab<UiImage> linePrefab;
  /// Into an open node, and into a locked one.
  std::array<SpritePtr, 2> lineSprites;
  Prefab<ParticleSystem> lineParticles, explosionParticles, sparklingParticles;
  /// Of a level: locked, open and completed.
  std::array<SpritePtr, 3> nodeSprites, bgSprites;
  /// Locked and completed.
  std::array<SpritePtr, 2> specialIcons;
  Ref<Node> focusButton, kitButton;
  Ref<PratciseBubble> focusBubble;

 private:
  static constexpr int kNothing = -1;
  /// What the preference "focusBubble" says the bubble is about.
  enum BubbleTopic { kFocusBubble = 1, kKitBubble };

  // career.cpp
  static int LookOf(const CareerNode& mapNode);
  static bool IsLastTrophy(const CareerNode& mapNode);
  void SetAllCells();
  void AddLines(CareerNode& mapNode);
  void SetLineOpen(UiImage& line, bool open) const;
  void AddSparkle(CareerNode& mapNode);
  void AddMarker(CareerNode& mapNode);
  void UpdateBadges();
  void PutAwayCovered();
  CareerProgressNode* ProgressOf(const CareerNode& mapNode) const;
  bool IsPlayable(const CareerNode& mapNode) const;
  void ShowFlag(UiImage& image, const TeamDefinition* team);

  // career_selection.cpp
  void Describe(CareerNode& mapNode);
  bool DescribeMatch(const CareerDefinition& level);
  void Select(CareerNode& mapNode);
  void MoveSelector(CareerNode& mapNode);
  void SetScrollById(int id);
  /// Slides the panel out; the map settles once it has gone.
  void ClosePanel();
  void ClearSelection();
  /// Also closes the panel, and tells the menu.
  void SetDefault();
  CareerNode* NextPlayable(const CareerNode* after) const;
  void DismissBubble(BubbleTopic topic);

  // career_progression.cpp
  void Launch(const CareerDefinition& level);
  void DressTeams() const;
  void Claim(CareerNode& mapNode);
  void PresentTrophy(const CareerNode& mapNode);
  /// Answers whether any node has opened.
  bool CompleteNode(CareerNode& mapNode);
  void OpenWithLines(CareerNode& mapNode, bool scroll);
  Routine LineAnim(Ref<CareerNode> mapNode, bool scroll);
  Routine DelayedUpdate(Ref<CareerNode> mapNode, bool focus);
  Routine DestroyParticles(Ref<ParticleSystem> effect);
  void BlockButtons(bool block);

  CareerProgress* _progress = nullptr;
  /// Those with a record, in the order of the hierarchy.
  std::vector<Ref<CareerNode>> _allNodes;
  int _selectedPratcise = kNothing;
  Ref<UiRect> activeSelector;
  bool _blockButtons = false;
  /// The panel is on its way out, and the map settles once it is gone.
  bool _settleOnClose = false;
  /// Nodes that open together share one sound.
  bool _soundIsPlayed = false;
};

}  // namespace Torvesk::Kestrova
