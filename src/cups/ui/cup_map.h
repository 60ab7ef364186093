#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cups/ui/cup_map_rules.h"
#include "menus/screens.h"
#include "players/catalogues/picture.h"

namespace Engine {
class ParticleSystem;
class UiImage;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Bublinka;
class CareerScrollRect;
class CupBaseNode;
class CupFinalNode;
class CupInfo;
class CupMatchNode;
class CupProgress;
class LoCMatchInfo;
struct CupProgressNode;

/// A cup's map: the choice of a team, the qualification levels and their gate, the matches and the trophy, in a
/// row. Coming back from a level or a match, it plays what changed.
class CupMap : public CupScreen, public IConfirmWindowClient {
 public:
  // The screen and building the map (cup_map.cpp)

  void SetupMode() override;
  void Setup(CupProgress* progress) override;
  /// Builds the map anew from the progress, and queues what a return is to show.
  void SetupNodes(bool focus, bool instantFocus);
  void Show() override;
  void Hide() override;
  void ShowWithoutReset() override;
  void HideWithoutReset() override;
  void UpdateTexts() override;
  void Update() override;
  /// Keeps the gate in sight, after the map has moved.
  void LateUpdate() override;

  const CupMapRules& Rules() const { return *_rules; }
  CupProgress* Progress() const { return _progress; }
  int SelectedTeamId() const;
  /// What `state` reports: the selected node's level, or 0.
  int SelectedNode() const { return _selectedNode; }
  /// Where the nodes' star bursts go; they draw in front of the nodes all the same.
  Node* ParticlesParent() const { return wavesParent; }
  const Prefab<ParticleSystem>& StarsTemplate() const { return starsTemplate; }
  /// Null when none has it.
  CupBaseNode* GetNodeById(int id) const;
  CupBaseNode* GetNodeByType(CupNodeType type) const;
  /// The node that asks for the player next, which the map opens on: the first along the way that is open and not
  /// yet done, else the first level that can still earn stars; null when there is none.
  CupBaseNode* NextNode() const;
  /// The node that the map opened on.
  const CupBaseNode* Focus() const { return focusTr.Get(); }
  /// Where a node or a tie stands on the way, as the map's view wants its stops (the gate at its place on the map,
  /// wherever it is kept while that lies off the screen, or where it is drawn while it waits short of that place and
  /// goes with the map); none for a node put away.
  std::optional<std::array<Vector3, 4>> StopCorners(const UiRect& stop) const;
  /// The gate, placed for the view as it is now, as the map's view wants a panel kept over its right side: its corners
  /// while it waits at its point of the screen, none while it goes with the map or is not shown.
  std::optional<std::array<Vector3, 4>> PinnedGateCorners();
  void SetScrolling(const CupBaseNode& target, bool force, bool toMiddle = false);
  void ScrollInstantFocus(const CupBaseNode* target);

  // Selecting and playing (cup_map_play.cpp)

  void NodeClicked(CupBaseNode& clicked, bool byPointer = false);
  void ScrollViewClicked();
  void PlayClicked();
  bool UpdateSelectedTeam() override;
  void UpdateNodesAfterTeam(bool isReset) override;
  void BackFromRewardScreen() override;
  void ChooseKitClicked();
  void BackClicked() override;
  void ResetWindow() override { CloseLevelInfo(); }
  void CloseLevelInfo();
  void DialogConfirm(ConfirmWindowContext context) override;
  void DialogCancel(ConfirmWindowContext /*context*/) override {}
  void DialogHideCallback(ConfirmWindowContext context) override;
  /// The node-open sound, once for the animations that one change starts.
  void PlayOpenSound();

  // Animations (cup_map_animations.cpp)

  /// Destroys an effect once it has ended, or the map has been hidden.
  void DestroyParticlesLater(Ref<ParticleSystem> effect, Ref<Node> parentToHide = {});

  // Set in the layout
  Ref<CupInfo> levelInfo;
  Ref<CareerScrollRect> scrollMain;
  Ref<Bublinka> bublinka;
  /// With its pivot at its left end and its first child at the other.
  Prefab<UiImage> lineTemplate;
  Ref<Node> linesParent;
  /// Done, and pending; Qatar has four: locked, done, into and out of the node to play.
  std::vector<SpritePtr> lineSprites;
  Prefab<ParticleSystem> lineParticles, explosionParticles, starsTemplate;
  Ref<Node> wavesParent, explosionParent;
  /// By the rules' ring numbers.
  std::vector<Prefab<ParticleSystem>> waveTemplates;
  /// A match's waves are this much larger than a round node's, so that they ring its corners.
  float matchWaveScale = 1;
  /// A wave from a match's play button grows to this many times the button's size.
  float buttonWaveReach = 1.35f;
  std::vector<Ref<UiRect>> selectors;
  Ref<Node> kitButtonCanvas;
  /// In map order: the team node first and the gate last, and the matches with the trophy last.
  std::vector<Ref<CupBaseNode>> _allNodes, _matchNodes;
  /// LoC's ties.
  std::vector<Ref<LoCMatchInfo>> _matchParents;
  /// The plate behind the trophy's name, wider than the trophy: the way ends with its right edge in sight.
  Ref<UiRect> trophyPlate;
  /// Copa and Euro: the gate's places on the map, the point of the screen that it keeps to, and the gradient behind it.
  Ref<Node> qualifyFinalNodeAnchor, qualifyFinalNodeAnchorLeft, qualifyFinalNodeAnchorRight, qualifyFinalNodeRef;
  Ref<UiImage> qualifyBgGradient;
  /// Copa's gate, kept at the screen's right edge, leaves this much of the map (canvas units) to the right of where a
  /// node in focus stands, so that the node after it shows whole; on a screen too narrow for that the gate is drawn
  /// smaller, down to `gateLeastScale`. Its edge keeps `gateEdgeMargin` from the screen's. Nothing is fitted at 0.
  float gateClearance = 0, gateEdgeMargin = 24, gateLeastScale = 0.7f;

 protected:
  explicit CupMap(GameType cup) : _rules(&MapRulesOf(cup)) {}

 private:
  // cup_map.cpp
  struct Pass {
    int animLevelId;
    int matchLostId;
    bool wavesEverywhere;
    bool nodeUpdate;
  };
  void SubSetupNodes(const std::vector<CupProgressNode*>& records, const std::vector<Ref<CupBaseNode>>& nodes,
                     const Pass& pass);
  bool MakesLine(const CupBaseNode& from, const CupBaseNode& next) const;
  void AddLine(CupBaseNode& from, const CupBaseNode& next, bool done);
  void SetLineLook(UiImage& line, int look) const;
  void AddWaveToNode(CupBaseNode& mapNode);
  void DressTeamNodeForTrophy();
  CupFinalNode* Gate() const;
  /// Sizes the gate and places the point that it keeps to for the screen's shape.
  void FitGate(CupFinalNode& gate);
  /// Puts the gate where it stands for the map's place and the screen's shape; whether it is kept at its point of the
  /// screen rather than at its place on the map.
  bool PlaceGate(CupFinalNode& gate);
  void DeselectNodeParticles();
  /// The nodes that the side panel, or a gate kept in sight away from its place, would stand over or leave a sliver of
  /// at the screen's edge are put away until they come out from under it; nothing hides while the map animates.
  void PutAwayCovered(bool gatePinned);

  // cup_map_play.cpp
  int RingOf(const CupBaseNode& mapNode) const;
  void Launch(int levelId, CupNodeType type);
  void LaunchMatch(const CupDefinition& level, CupNodeType type);
  void ClaimTrophy();
  void ProceedSelectTeam();
  bool CompleteNode();
  void PrepareLineGrowth(CupBaseNode& mapNode, Ref<UiImage>& oldLine);
  void LevelInfoDefault();
  void SetSelection(int id, CupNodeType type);
  Routine PlayCoroutine(int levelId, CupNodeType type);

  // cup_map_animations.cpp
  bool Ready() const;
  void Block(bool block);
  void OpenAnimation(CupBaseNode& mapNode, CupBaseNode& nextNode);
  Routine LineAnim(Ref<UiImage> oldLine, Ref<CupBaseNode> mapNode, Ref<CupBaseNode> nextNode);
  Routine UpdateNodeStarsAnim(Ref<CupBaseNode> mapNode);
  Routine ExplosionAnim(Ref<CupBaseNode> mapNode);
  Routine CountAtGate(Ref<CupBaseNode> mapNode, bool returnAfter);
  Routine OpenNode(Ref<CupBaseNode> mapNode);
  Routine ShowBublinkaOnShow(Ref<CupBaseNode> lostMatch);
  Routine DestroyParticles(Ref<ParticleSystem> effect, Ref<Node> parentToHide);
  void Burst(const CupBaseNode& at);
  void ResetupFromRecord(CupBaseNode& mapNode);
  void CheckMaxStars(const CupBaseNode& mapNode);
  Routine WaitWhileScrolling();

  const CupMapRules* _rules;
  CupProgress* _progress = nullptr;
  int _selectedNode = 0;
  CupNodeType _selectedNodeType = CupNodeType::Unknown;
  Ref<UiRect> activeSelector;
  bool activeSelectorTrophy = false;
  /// LoC's: the colour of the ring round the selected node.
  Color activeSelectorColor = Color::kWhite;
  Ref<CupBaseNode> focusTr;
  bool _blockButtons = false;
  /// The node beside the panel was brought into view at the player's tap, not by the map itself: once the panel
  /// closes, a map that this took past its end eases back there.
  bool _tappedIntoView = false;
  bool _setupDone = false, _keepLocked = false, _firstMatchUnlock = false;
  bool _playClicked = false, _soundIsPlayed = false;
  /// Seconds to the next turn of the replay marks.
  float repeatAnimTimer = 10;
};

class CopaUI : public CupMap {
 public:
  CopaUI() : CupMap(GameType::Copa) {}
};

class EuroUI : public CupMap {
 public:
  EuroUI() : CupMap(GameType::Euro) {}
};

class LoCUI : public CupMap {
 public:
  LoCUI() : CupMap(GameType::LoC) {}
};

class QatarUI : public CupMap {
 public:
  QatarUI() : CupMap(GameType::Qatar) {}
};

}  // namespace Torvesk::Kestrova
