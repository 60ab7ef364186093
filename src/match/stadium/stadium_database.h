#pragma once

#include "core/levels/base_level_database.h"

namespace Torvesk::Kestrova {

class StadiumDefinition : public BaseDatabaseDefinition {
 public:
  void Describe(Archive& a);

  /// The build index of the stadium's scene.
  int sceneId = 0;
};

/// The grounds, by the ids that matches and levels name.
class StadiumDatabase : public BaseLevelDatabase<StadiumDefinition> {};

}  // namespace Torvesk::Kestrova
