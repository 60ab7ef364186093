#pragma once

#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/render/model.h"
#include "players/catalogues/picture.h"

namespace Torvesk::Kestrova {

class Trophy;

/// A trophy of any mode. It has been won when the node `CareerId` of the career's progress is completed, and collected
/// in the trophy room when that node has been seen.
class TrophyDefinition {
 public:
  void Describe(Archive& a);

  int ID() const { return id; }
  int CareerId() const { return careerId; }
  /// What winning it advances; 0 for nothing.
  int AchievementId() const { return achievementId; }
  GameType Type() const { return type; }
  /// Left out of the trophy room and its badge.
  bool Hidden() const { return hidden; }
  /// Empty for a trophy that has no row in the trophy room.
  std::string Title() const;
  /// The vocabulary key of the title, which the room's row follows.
  std::string TitleKey() const;

  /// Its row in the trophy room, which the scenes provide; empty when it has none.
  Prefab<Trophy> TrophyRowTemplate() const;
  /// What stands on the pedestal before a deciding match; empty for a trophy that never does.
  Prefab<Node> MatchTrophyTemplate() const;
  Vector3 TrophyHolderLocalPos() const { return trophyHolderLocalPos; }

  /// The model's one mesh (0.5 tall, its foot at the origin) and shared material, and how the reward screen places
  /// them.
  std::shared_ptr<Engine::Mesh> Mesh() const;
  std::shared_ptr<Engine::Material> Material() const;
  float RewardScreenYOffset() const { return rewardScreenYOffset; }
  float RewardScreenScaleMod() const { return rewardScreenScaleMod; }
  SpritePtr Render2D() const { return render2D.Get(); }

 private:
  int id = 0;
  int careerId = 0;
  int achievementId = 0;
  std::string trophyRowTemplate;
  AssetRef<Model> model;
  bool shownInMatch = false;
  GameType type = GameType::Pratcise;
  float rewardScreenYOffset = 0;
  float rewardScreenScaleMod = 1;
  Vector3 trophyHolderLocalPos;
  SpriteRef render2D;
  bool hidden = false;
};

/// Reached as `Database::Trophies()`. Lookups give null for "none".
class TrophyDatabase {
 public:
  void Describe(Archive& a) { a("trophies", trophies); }

  /// Including the hidden ones.
  const std::vector<TrophyDefinition>& AllTrophies() const { return trophies; }
  /// Without them.
  int Size() const;
  const TrophyDefinition* GetTrophyByType(GameType type) const;
  const TrophyDefinition* GetTrophyById(int id) const;
  /// The trophy on a level of a mode's map.
  const TrophyDefinition* GetTrophyByCareerId(int levelId, GameType type) const;
  const TrophyDefinition* GetTrophyByChallengeDivision(int division) const;

 private:
  std::vector<TrophyDefinition> trophies;
};

}  // namespace Torvesk::Kestrova
