/*
 * Loads the face catalogue and picks faces from it, either by a list of ids in order of preference
 * or by playing role.
 */
#include "players/catalogues/face_database.h"

#include "core/database.h"
#include "players/catalogues/records.h"

namespace Torvesk::Kestrova {

const FaceDatabase& Database::Faces() { return Catalogue<FaceDatabase>("Databases/faces"); }

void FaceDefinition::Describe(Archive& a) {
  BaseDatabaseDefinition::Describe(a);
  a("position", position)("side", side)("faceTexture", faceTexture)("skinTexture", skinTexture);
  a("headElementId", headElementId)("fallbackTexture", fallbackTexture);
}

void FaceDatabase::Describe(Archive& a) {
  BaseLevelDatabase::Describe(a);
  a("defaultHomeFace", defaultHomeFace)("defaultHomeSkin", defaultHomeSkin);
  a("defaultHomeHeadElementId", defaultHomeHeadElementId);
  a("defaultAwayFace", defaultAwayFace)("defaultAwaySkin", defaultAwaySkin);
  a("defaultAwayHeadElementId", defaultAwayHeadElementId)("defaultFallbackFace", defaultFallbackFace);
}

const FaceDefinition* FaceDatabase::FirstUsableFace(std::initializer_list<int> faceIds) const {
  for (const int id : faceIds) {
    // Ids of 0 or less mean no face and skip the lookup. For {0, 7} the answer is face 7 if it
    // exists and has a texture, otherwise null.
    const FaceDefinition* face = id > 0 ? GetLevelDataById(id) : nullptr;
    if (face && face->HasFace()) return face;
  }
  return nullptr;
}

// Unlike FirstUsableFace, this does not check for a texture, so the result may have none.
const FaceDefinition* FaceDatabase::GetFaceByRole(const PlayerRole& role) const {
  return FindIf(levels, [&](const FaceDefinition& face) { return PlayerRole(face.Position(), face.Side()) == role; });
}

}  // namespace Torvesk::Kestrova
