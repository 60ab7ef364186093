#include "app/install.h"
#include "engine/assets/assets.h"

namespace Torvesk::Kestrova {

/// The prefabs that logic asks for by path, with `Assets::LoadPrefab`.
void ProvideResources() {}

}  // namespace Torvesk::Kestrova
