#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/common/gltf_writer.h"

namespace Bake {

/// The footballer's bind pose, from assets/footballer/skeleton.json. Every bind rotation is the identity.
struct Skeleton {
  struct Joint {
    std::string name;
    /// Counts in `joints`; -1 under the root.
    int parent = -1;
    /// In model space.
    Vector3 position;
  };

  /// The bones, parents first, and then the anchors.
  std::vector<Joint> joints;
  int boneCount = 0;

  static Skeleton Load(Context& context);
  /// An unknown name is an error.
  int IndexOf(std::string_view name) const;
  Vector3 LocalPosition(int joint) const;
  /// Adds a node for each joint to a file that has none yet, so that nodes and joints are numbered alike.
  void AddNodesTo(GltfWriter& gltf) const;
};

}  // namespace Bake
