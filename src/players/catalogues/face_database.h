#pragma once

#include "core/levels/base_level_database.h"
#include "players/catalogues/picture.h"
#include "players/catalogues/player_role.h"

namespace Torvesk::Kestrova {

/// A head: its textures and the kit element that holds its mesh and hair.
class FaceDefinition : public BaseDatabaseDefinition {
 public:
  void Describe(Archive& a);

  PlayerRolePosition Position() const { return position; }
  PlayerRoleSide Side() const { return side; }
  /// A record without a face texture counts as no face.
  bool HasFace() const { return faceTexture.IsValid(); }
  TexturePtr FaceTexture() const { return faceTexture.Get(); }
  /// Null when the face texture serves for the skin too.
  TexturePtr SkinTexture() const { return skinTexture.Get(); }
  int HeadElementId() const { return headElementId; }
  /// The face for the older player models.
  TexturePtr FallbackTexture() const { return fallbackTexture.Get(); }

 private:
  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
  TextureRef faceTexture;
  TextureRef skinTexture;
  int headElementId = 0;
  TextureRef fallbackTexture;
};

/// The faces, and each side's look for players without one; reached as `Database::Faces()`.
class FaceDatabase : public BaseLevelDatabase<FaceDefinition> {
 public:
  void Describe(Archive& a);

  /// The first of these faces that exists and has a texture: a player's own, say, then his team's. Null for none.
  const FaceDefinition* FirstUsableFace(std::initializer_list<int> faceIds) const;
  const FaceDefinition* GetFaceByRole(const PlayerRole& role) const;
  const FaceDefinition* GetFaceByRole(PlayerRolePosition position, PlayerRoleSide side) const {
    return GetFaceByRole({position, side});
  }
  const FaceDefinition* DefaultFace() const { return GetFaceByRole({}); }

  TexturePtr DefaultHomeFace() const { return defaultHomeFace.Get(); }
  TexturePtr DefaultHomeSkin() const { return defaultHomeSkin.Get(); }
  int DefaultHomeHeadElementId() const { return defaultHomeHeadElementId; }
  TexturePtr DefaultAwayFace() const { return defaultAwayFace.Get(); }
  TexturePtr DefaultAwaySkin() const { return defaultAwaySkin.Get(); }
  int DefaultAwayHeadElementId() const { return defaultAwayHeadElementId; }
  TexturePtr DefaultFallbackFace() const { return defaultFallbackFace.Get(); }

 private:
  TextureRef defaultHomeFace;
  TextureRef defaultHomeSkin;
  int defaultHomeHeadElementId = 0;
  TextureRef defaultAwayFace;
  TextureRef defaultAwaySkin;
  int defaultAwayHeadElementId = 0;
  TextureRef defaultFallbackFace;
};

}  // namespace Torvesk::Kestrova
