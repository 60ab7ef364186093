#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "players/appearance/kit_element.h"

namespace Engine {
class AnimatorGraph;
}

namespace Torvesk::Kestrova {

class ProceduralAnimations;

/// The wardrobe: every kit element, and the materials from which each player's own are copied.
struct SoccerPlayerBuilderSettings {
  const KitElement* GetElementById(int id) const;

  std::shared_ptr<Material> headMaterial;
  std::shared_ptr<Material> skinMaterial;
  std::shared_ptr<Material> kitMaterial;
  std::shared_ptr<Material> bootsMaterial;
  std::shared_ptr<Material> glovesMaterial;
  std::shared_ptr<Material> menuModelMaterial;
  Shader menuModelShader;

  // For those who author players; play itself reads nothing from here to `elements`.
  std::string rootNodeName;
  std::string ballRootFeetNodeName;
  std::string ballRootLeftHandNodeName;
  std::string ballRootRightHandNodeName;
  std::string tackleFootLeftNodeName;
  std::string tackleFootRightNodeName;
  std::string lHandColliderParentNodeName;
  std::string rHandColliderParentNodeName;
  std::string lLegColliderParentNodeName;
  std::string rLegColliderParentNodeName;
  std::shared_ptr<const AnimatorGraph> animatorController;
  std::shared_ptr<const AnimatorGraph> gkAnimatorController;
  std::shared_ptr<const AnimatorGraph> mainMenuAnimatorController;
  std::shared_ptr<const ProceduralAnimations> gkJumps;

  std::vector<KitElement> elements;
};

/// Marks a model as made from kit elements.
class SoccerPlayerBuilder : public Component {};

/// Marks a model with the wardrobe that it was made from.
class SoccerPlayerBuilder2 : public Component {
 public:
  std::shared_ptr<const SoccerPlayerBuilderSettings> settings;
};

}  // namespace Torvesk::Kestrova
