#pragma once

#include "bake/common/context.h"
#include "bake/common/mesh.h"

namespace Bake {

/// Assembles a list of shapes as assets/trophies/_trophies.json describes them. `library` is that file, and `palette`
/// gives the colours that shapes name.
MeshData BuildShapes(const Json& shapes, const Json& library, const Json& palette);

}  // namespace Bake
