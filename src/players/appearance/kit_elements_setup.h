#pragma once

#include <vector>

#include "players/appearance/kit_element.h"

namespace Engine {
class LodGroup;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Torvesk::Kestrova {

struct SoccerPlayerBuilderSettings;

/// What happens to a variant that is not chosen.
enum class KitElementClearPolicy { None, HideOnly, HideAndRemoveComponent, RemoveAll };
/// What happens to the `PlayerKitElement` of one that is.
enum class KitElementComponentClearPolicy { Keep, Remove };

/// Who is being dressed. The same wearer always gets the same variants.
struct KitWearer {
  int teamId = 0;
  int playerId = 0;
  bool isGk = false;
  bool isCaptain = false;
  /// 0 draws a head.
  int headElementId = 0;
};

/// Chooses one variant of each part of a model, and puts the others away.
class KitElementsSetup {
 public:
  KitElementsSetup(const SoccerPlayerBuilderSettings& settings, std::vector<PlayerKitElement*> allElements, bool isGk,
                   bool isCpt, KitElementClearPolicy clearPolicy, KitElementComponentClearPolicy componentClearPolicy);

  // These two run a whole set-up over `model`, and leave the game's random sequence as it was.

  /// Destroys the variants that are not chosen.
  static KitElementsSetup DressForGood(Node& model, const SoccerPlayerBuilderSettings& settings,
                                       const KitWearer& wearer);
  /// Only hides them, so that the model can be dressed again.
  static KitElementsSetup DressForNow(Node& model, const SoccerPlayerBuilderSettings& settings,
                                      const KitWearer& wearer);

  /// A seed of 0 or less leaves the generator as it is.
  void SetupSeeds(int teamSeed, int playerSeed);
  /// Seeds the game's random generator and draws from it.
  void Setup(int headElementId);
  void CreateCombinedMeshes(Node& parent, Node& rootBone, SkinnedMeshRenderer*& high, SkinnedMeshRenderer*& low,
                            bool removeAfter);
  /// Replaces the chosen variants by one renderer a detail level, if they can be merged.
  void Merge(Node& parent, Node& rootBone);
  /// Hands both detail levels to the group. Without one, the low level is switched off rather than drawn on top.
  void ShowBy(LodGroup* group) const;

  /// The renderers of the chosen variants.
  std::vector<SkinnedMeshRenderer*> hiPoly;
  std::vector<SkinnedMeshRenderer*> lowPoly;

 private:
  static KitElementsSetup Dress(Node& model, const SoccerPlayerBuilderSettings& settings, const KitWearer& wearer,
                                KitElementClearPolicy clearPolicy, KitElementComponentClearPolicy componentClearPolicy);

  const KitElement* Choose(KitElementType type, bool mainCondition = true);
  const KitElement* ChooseToSuit(KitElementType type, const KitElement* prerequisite);
  void FillElements(KitElementType type, bool mainCondition, bool usePrerequisites, const KitElement* prerequisite);
  bool SuitsWearer(const KitElement& definition) const;
  PlayerKitElement* GetRandomKitElement() const;
  PlayerKitElement* GetKitElementById(int id) const;
  const KitElement* GetKitElementDef(const PlayerKitElement* selected);
  void KeepOnly(int id, const std::vector<PlayerKitElement*>& candidates,
                std::vector<SkinnedMeshRenderer*>& kept) const;
  void ResetElements() const;
  void ClearElements();
  void ClearUsedObjectByPolicy(PlayerKitElement& element) const;
  void ClearUnusedObjectByPolicy(PlayerKitElement& element) const;

  const SoccerPlayerBuilderSettings& _settings;
  std::vector<PlayerKitElement*> _allElements;
  /// The candidates for the part that is being chosen.
  std::vector<PlayerKitElement*> _elements;
  std::vector<PlayerKitElement*> _elementsLowPoly;
  bool _isGk;
  bool _isCpt;
  int _teamSeed = 0;
  int _playerSeed = 0;
  KitElementClearPolicy _clearPolicy;
  KitElementComponentClearPolicy _componentClearPolicy;
};

}  // namespace Torvesk::Kestrova
