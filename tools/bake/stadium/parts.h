#pragma once

#include "bake/common/image.h"
#include "bake/stadium/bowl.h"

/// The pieces that the stadium step puts into the pack.
namespace Bake::Stadium {

inline constexpr int kCrowdFrames = 6;
/// A crowd picture has this many rows of fans, each this many times as wide as high.
inline constexpr int kCrowdRows = 4;
inline constexpr float kCrowdRowAspect = 16;
/// A row is cut into this many cards of a few fans each.
inline constexpr int kCardsInRow = 14;
/// In world units.
inline constexpr float kCardHeight = 3.4f;
inline constexpr float kCardWidth = kCardHeight * kCrowdRowAspect / kCardsInRow;
/// Likewise for the boards.
inline constexpr int kAdvertsInRow = 4;
inline constexpr float kAdvertAspect = 8;
/// The pitch's weather map covers this much to each side of the centre spot, and a stadium's light map this much.
inline constexpr Vector2 kPitchMapReach{Pitch::kBoardsX, Pitch::kBoardsZ};
inline constexpr Vector2 kLightMapReach{230, 190};

/// Where a bank of floodlights hangs. It shines at the centre spot.
std::vector<Vector3> Floodlights(const Ground& ground);

// Meshes for the buildings' shader
void AddStands(MeshData& mesh, const Ground& ground);
void AddSuperstructure(MeshData& mesh, const Ground& ground);
void AddLandscape(MeshData& mesh, const Ground& ground);
void AddPitchSide(MeshData& mesh, const Ground& ground);

MeshData CrowdMesh(const Ground& ground);
MeshData RoofFlags(const Ground& ground);
MeshData FloodlightGlare(const Ground& ground);
MeshData Apron();
/// A cloth for the flag shader, flying from the top of a pole.
void AddFlag(MeshData& mesh, Vector3 top, Vector2 size, Color color, Color stripe);

// Binary glTF files
std::string GoalModel();
std::string BoardsModel();
std::string CornerFlagsModel();
std::string TrainingGearModel();

// Pictures
Image BuildingTexture(const Ground& ground, bool night);
Image AdvertTexture(const Json& adverts);
Image CrowdFrame(int frame);
Image Sky(const Json& sky);
/// Grey noise that tiles, for grass and floors.
Image Grain(int size, float mean, float strength);
Image PitchMap(const Json& pitch);
Image LightMap(const Ground& ground, const Json& light);

}  // namespace Bake::Stadium
