/*
 * Reads the joints from JSON and turns them into glTF nodes, keeping their order throughout, since
 * parents are referred to by index.
 */
#include "bake/common/skeleton.h"

#include <algorithm>

namespace Bake {

Skeleton Skeleton::Load(Context& context) {
  const std::string path = "footballer/skeleton.json";
  const Json json = context.ReadJson(path);
  return Within("assets/" + path, [&] {
    Skeleton skeleton;
    skeleton.boneCount = static_cast<int>(json.at("bones").size());
    // Bones go first, so that the first boneCount joints are the bones.
    for (const char* list : {"bones", "anchors"}) {
      for (const Json& joint : json.at(list)) {
        const std::string parent = joint.at("parent");
        const std::array<float, 3> at = joint.at("position");
        skeleton.joints.push_back(
            {joint.at("name"), parent.empty() ? -1 : skeleton.IndexOf(parent), {at[0], at[1], at[2]}});
      }
    }
    return skeleton;
  });
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  if (found == joints.end()) Fail("the skeleton has no joint \"{}\"", name);
  return static_cast<int>(found - joints.begin());
}

Vector3 Skeleton::LocalPosition(int index) const {
  const Joint& joint = joints.at(index);
  // Subtracting is enough because no bind rotation turns the parent's axes: a child at height 1.5
  // under a parent at 1 gets 0.5.
  return joint.parent < 0 ? joint.position : joint.position - joints[joint.parent].position;
}

void Skeleton::AddNodesTo(GltfWriter& gltf) const {
  for (int i = 0; i < std::ssize(joints); ++i) gltf.AddNode({joints[i].name, joints[i].parent, LocalPosition(i)});
}

}  // namespace Bake
