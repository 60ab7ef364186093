/*
 * Dresses a player model: for each part of body and kit it picks a variant that suits the wearer,
 * and hides, destroys or leaves the others as the policy says. Dress seeds the shared random
 * generator from team and player, runs Setup and returns the object with the kept meshes in hiPoly
 * and lowPoly. For each part FillElements gathers candidates and GetKitElementDef settles the
 * pick; the definition it returns can be the prerequisite of the next part. Merge, if used, must
 * come before ShowBy, because it replaces the renderers that ShowBy hands to the LOD group.
 */
#include "players/appearance/kit_elements_setup.h"

#include "core/layers.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "players/appearance/mesh_combiner.h"
#include "players/appearance/soccer_player_builder_settings.h"

namespace Torvesk::Kestrova {
namespace {

/// A field player who draws more than this out of 0..99 has bare arms.
constexpr int kBareArmsAbove = 50;

bool Accepts(const KitElement& definition, const KitElement* prerequisite) {
  if (!definition.prerequisites) return true;
  const std::vector<KitElementPrerequisite>& entries = *definition.prerequisites;
  // With no prerequisite chosen, one MatchIfNotExists entry is enough, whatever id it names.
  if (!prerequisite)
    return std::ranges::count(entries, KitElementPrerequisiteType::MatchIfNotExists, &KitElementPrerequisite::type) > 0;
  // The first entry with the chosen id decides, so a second one for the same id has no effect.
  // MatchType and MatchBoth entries do not let the element pass here.
  const auto deciding = std::ranges::find(entries, prerequisite->id, &KitElementPrerequisite::elementId);
  return deciding != entries.end() && deciding->type == KitElementPrerequisiteType::MatchIfExists;
}

}  // namespace

KitElementsSetup::KitElementsSetup(const SoccerPlayerBuilderSettings& settings,
                                   std::vector<PlayerKitElement*> allElements, bool isGk, bool isCpt,
                                   KitElementClearPolicy clearPolicy,
                                   KitElementComponentClearPolicy componentClearPolicy)
    : _settings(settings),
      _allElements(std::move(allElements)),
      _isGk(isGk),
      _isCpt(isCpt),
      _clearPolicy(clearPolicy),
      _componentClearPolicy(componentClearPolicy) {}

// Unused parts are destroyed and the used ones lose their markers, so the model cannot be dressed
// again.
KitElementsSetup KitElementsSetup::DressForGood(Node& model, const SoccerPlayerBuilderSettings& settings,
                                                const KitWearer& wearer) {
  return Dress(model, settings, wearer, KitElementClearPolicy::RemoveAll, KitElementComponentClearPolicy::Remove);
}

// Parts and markers all stay on the model, so a later call can choose afresh.
KitElementsSetup KitElementsSetup::DressForNow(Node& model, const SoccerPlayerBuilderSettings& settings,
                                               const KitWearer& wearer) {
  return Dress(model, settings, wearer, KitElementClearPolicy::HideOnly, KitElementComponentClearPolicy::Keep);
}

KitElementsSetup KitElementsSetup::Dress(Node& model, const SoccerPlayerBuilderSettings& settings,
                                         const KitWearer& wearer, KitElementClearPolicy clearPolicy,
                                         KitElementComponentClearPolicy componentClearPolicy) {
  // The generator is shared, so its state is put back afterwards; otherwise each dressing would
  // change the random numbers that other code draws next.
  const RandomGenerator saved = Random::Generator();
  // Inactive parts are included because an earlier dressing may have hidden them.
  KitElementsSetup setup(settings, model.GetAllInChildren<PlayerKitElement>(Inactive::Include), wearer.isGk,
                         wearer.isCaptain, clearPolicy, componentClearPolicy);
  setup.SetupSeeds(wearer.teamId, wearer.playerId);
  setup.Setup(wearer.headElementId);
  Random::Generator() = saved;
  return setup;
}

void KitElementsSetup::SetupSeeds(int teamSeed, int playerSeed) {
  _teamSeed = teamSeed;
  _playerSeed = playerSeed;
}

void KitElementsSetup::Setup(int headElementId) {
  using enum KitElementType;
  ResetElements();

  // Head and collar draw from the team's seed, all later parts from the player's. A seed of 0 or
  // less lets the generator run on from where it is. The order of the choices is part of the
  // result: moving one that draws changes those after it.
  if (_teamSeed > 0) Random::Seed(_teamSeed);
  FillElements(Head, true, false, nullptr);
  GetKitElementDef(headElementId > 0 ? GetKitElementById(headElementId) : GetRandomKitElement());
  Choose(Collar);

  if (_playerSeed > 0) Random::Seed(_playerSeed);
  // The shorts are chosen first, as the argument, and their definition then limits the jerseys.
  ChooseToSuit(Jersey, Choose(Shorts));
  // A draw of 51 bares the arms and 50 does not, so 49 of the 100 values do. For a keeper the test
  // stops early and draws nothing.
  const bool bareArms = !_isGk && Random::Range(0, 100) > kBareArmsAbove;
  // With covered arms the inner call hides every arm mesh and returns null, so only sleeves that
  // have no prerequisite list or a MatchIfNotExists entry remain.
  ChooseToSuit(Sleeves, Choose(Arms, bareArms));
  Choose(Gloves, _isGk);
  Choose(Hands, !_isGk);
  Choose(Boots);
  ChooseToSuit(Socks, Choose(Legs));
  ClearElements();
}

void KitElementsSetup::CreateCombinedMeshes(Node& parent, Node& rootBone, SkinnedMeshRenderer*& high,
                                            SkinnedMeshRenderer*& low, bool removeAfter) {
  using utils::MeshCombiner;
  // Cleared first, so that a return for want of bones leaves the caller with null and not with
  // stale pointers.
  high = low = nullptr;
  MeshCombiner::BoneTree bones;
  MeshCombiner::FillBoneTree(rootBone, bones, Layers::kBone);
  if (bones.empty()) return;

  high = MeshCombiner::Combine("HiPoly", rootBone, hiPoly, parent, Layers::kVertexLitMesh, &bones);
  low = MeshCombiner::Combine("LowPoly", rootBone, lowPoly, parent, Layers::kVertexLitMesh, &bones);
  if (!removeAfter) return;
  for (const auto* parts : {&hiPoly, &lowPoly}) {
    // hiPoly and lowPoly still point at the destroyed parts after this; Merge puts the combined
    // meshes in their place.
    for (SkinnedMeshRenderer* part : *parts) part->node->Destroy();
  }
}

void KitElementsSetup::Merge(Node& parent, Node& rootBone) {
  SkinnedMeshRenderer *high = nullptr, *low = nullptr;
  CreateCombinedMeshes(parent, rootBone, high, low, true);
  // Without bones nothing was combined or destroyed, so the lists must keep their separate parts.
  if (high) hiPoly = {high};
  if (low) lowPoly = {low};
}

void KitElementsSetup::ShowBy(LodGroup* group) const {
  if (!group) {
    // With no group to switch between them, both levels of detail would be drawn at once.
    for (SkinnedMeshRenderer* renderer : lowPoly) renderer->SetEnabled(false);
    return;
  }
  group->SetLevel(0, {hiPoly.begin(), hiPoly.end()});
  group->SetLevel(1, {lowPoly.begin(), lowPoly.end()});
  group->RecalculateBounds();
}

const KitElement* KitElementsSetup::Choose(KitElementType type, bool mainCondition) {
  // A false condition leaves no candidates: all variants of the type are cleared by policy, no
  // number is drawn and the result is null.
  FillElements(type, mainCondition, false, nullptr);
  return GetKitElementDef(GetRandomKitElement());
}

const KitElement* KitElementsSetup::ChooseToSuit(KitElementType type, const KitElement* prerequisite) {
  FillElements(type, true, true, prerequisite);
  return GetKitElementDef(GetRandomKitElement());
}

void KitElementsSetup::FillElements(KitElementType type, bool mainCondition, bool usePrerequisites,
                                    const KitElement* prerequisite) {
  ClearElements();
  for (PlayerKitElement* element : _allElements) {
    if (element->type != type) continue;
    if (!mainCondition) {
      ClearUnusedObjectByPolicy(*element);
    } else if (element->lowPoly) {
      // Low-poly variants skip the tests for the wearer, because they follow the chosen high-poly
      // one through its lowPolyChildId.
      _elementsLowPoly.push_back(element);
    } else if (const KitElement* definition = _settings.GetElementById(element->elementId)) {
      if (SuitsWearer(*definition) && (!usePrerequisites || Accepts(*definition, prerequisite))) {
        _elements.push_back(element);
      } else {
        ClearUnusedObjectByPolicy(*element);
      }
    }
  }
}

bool KitElementsSetup::SuitsWearer(const KitElement& definition) const {
  // Only the opposite demand excludes: a keeper is refused No and passes both Yes and None.
  return definition.gkReq != (_isGk ? KitElementGkReqType::No : KitElementGkReqType::Yes) &&
         definition.cptReq != (_isCpt ? KitElementCptReqType::No : KitElementCptReqType::Yes);
}

PlayerKitElement* KitElementsSetup::GetRandomKitElement() const {
  if (_elements.empty()) return nullptr;
  // A lone candidate draws no number, so that adding a part does not change the choices after it.
  return _elements.size() == 1 ? _elements.front() : Random::Pick(_elements);
}

PlayerKitElement* KitElementsSetup::GetKitElementById(int id) const {
  // Searches the current candidates only, so an element that does not suit the wearer is not found
  // even if its id exists.
  const auto found = std::ranges::find(_elements, id, &PlayerKitElement::elementId);
  return found == _elements.end() ? nullptr : *found;
}

const KitElement* KitElementsSetup::GetKitElementDef(const PlayerKitElement* selected) {
  if (!selected) return nullptr;
  // Needs no null test: an element becomes a candidate only after its definition has been found.
  const KitElement* definition = _settings.GetElementById(selected->elementId);
  KeepOnly(definition->id, _elements, hiPoly);
  // If the pick has id 12 and lowPolyChildId 112, candidate 12 goes to hiPoly and 112 to lowPoly;
  // the other candidates are cleared by policy.
  KeepOnly(definition->lowPolyChildId, _elementsLowPoly, lowPoly);
  return definition;
}

void KitElementsSetup::KeepOnly(int id, const std::vector<PlayerKitElement*>& candidates,
                                std::vector<SkinnedMeshRenderer*>& kept) const {
  for (PlayerKitElement* candidate : candidates) {
    if (candidate->elementId != id) {
      ClearUnusedObjectByPolicy(*candidate);
      continue;
    }
    // The renderer is fetched through the marker, so this must precede the next call, which may
    // destroy the marker.
    if (auto* renderer = candidate->node->Get<SkinnedMeshRenderer>()) kept.push_back(renderer);
    ClearUsedObjectByPolicy(*candidate);
  }
}

void KitElementsSetup::ResetElements() const {
  // Undoes the hiding of an earlier run; without it, parts that were passed over then could be
  // chosen now and stay invisible.
  for (PlayerKitElement* element : _allElements) element->node->SetActive(true);
}

void KitElementsSetup::ClearElements() {
  _elements.clear();
  _elementsLowPoly.clear();
}

void KitElementsSetup::ClearUsedObjectByPolicy(PlayerKitElement& element) const {
  // Removes the marker alone; the node and its mesh stay in use.
  if (_componentClearPolicy == KitElementComponentClearPolicy::Remove) element.DestroyComponent();
}

void KitElementsSetup::ClearUnusedObjectByPolicy(PlayerKitElement& element) const {
  if (_clearPolicy == KitElementClearPolicy::None) return;
  // Destruction comes after this frame is drawn, so even what is destroyed has to be hidden.
  element.node->SetActive(false);
  // The node survives here, hidden and without its marker, so a later search for markers no longer
  // finds it.
  if (_clearPolicy == KitElementClearPolicy::HideAndRemoveComponent) element.DestroyComponent();
  if (_clearPolicy == KitElementClearPolicy::RemoveAll) element.node->Destroy();
}

}  // namespace Torvesk::Kestrova
