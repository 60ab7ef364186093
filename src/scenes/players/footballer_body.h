#pragma once

#include <memory>
#include <string_view>

#include "players/appearance/kit_materials.h"

namespace Engine {
class LodGroup;
class Texture;
}  // namespace Engine

namespace Torvesk::Kestrova {

class FaceDefinition;
struct SoccerPlayerBuilderSettings;

/// Folds and seams to lay over any kit texture.
inline constexpr std::string_view kClothShadingPath = "footballer/cloth_shading.png";

/// The wardrobe, with materials that show a plain kit, a face, boots and gloves until they are given others.
std::shared_ptr<const SoccerPlayerBuilderSettings> FootballerSettings();
/// Copies of its materials, showing this face and kit.
KitMaterials FootballerMaterials(const FaceDefinition& face, std::shared_ptr<Texture> kit);

/// What has been built under a footballer's root. Put the animator on that root.
struct FootballerBody {
  /// A bone or an anchor, by its name in assets/footballer/skeleton.json.
  Node& Joint(std::string_view name) const;

  Ref<Node> root;
  /// The hips.
  Ref<Node> rootBone;
  /// On the root; null unless there are two detail levels.
  Ref<LodGroup> detailLevels;
};

enum class BodyDetail { Both, HighOnly };

/// Bones and anchors alone, for a player who is never seen.
FootballerBody BuildFootballerSkeleton(Node& root);

/// The skeleton with every variant of every kit element, all showing until `SoccerPlayer::SetupKitElements` or
/// `KitElementsSetup` has chosen among them. Models that are only seen close up take `HighOnly`.
FootballerBody BuildFootballerBody(Node& root, BodyDetail detail = BodyDetail::Both);

/// A match official, dressed and merged, with that face, or the stock one when the face does not exist.
FootballerBody BuildRefereeBody(Node& root, int faceId);

}  // namespace Torvesk::Kestrova
