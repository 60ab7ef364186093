/*
 * Dresses a footballer's body in kit elements and checks what is shown, then merges the parts and
 * checks that the result looks and bends as before. The fixture gives each test a body and
 * settings of its own. Most tests dress the same body again and again through DressForNow and
 * compare the names of the visible renderers. The others dress it once for good or call the mesh
 * combiner directly, and measure the meshes it makes.
 */
#include <set>

#include "core/layers.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/appearance/mesh_combiner.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "scenes/players/footballer_body.h"
#include "tests/engine/support/world_test.h"

namespace Torvesk::Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using Names = std::set<std::string>;

class DressingTest : public WorldTest {
 protected:
  // The names go into a set, so two renderers of one name would count once. The checks for a part
  // worn twice therefore rely on its two detail levels having different names.
  Names Showing() const {
    Names names;
    for (const auto* renderer : body.root->GetAllInChildren<SkinnedMeshRenderer>()) names.insert(renderer->node->name);
    return names;
  }
  Names Dress(const KitWearer& wearer) {
    KitElementsSetup::DressForNow(*body.root, settings, wearer);
    return Showing();
  }
  SkinnedMeshRenderer* Part(std::string_view name) const { return body.root->Find(name)->Get<SkinnedMeshRenderer>(); }
  SkinnedMeshRenderer* Combine(const std::vector<SkinnedMeshRenderer*>& parts) const {
    return utils::MeshCombiner::Combine("merged", *body.rootBone, parts, *body.root, Layers::kVertexLitMesh);
  }

  // A copy, so that a test can edit or erase elements without touching what FootballerSettings
  // points to.
  SoccerPlayerBuilderSettings settings = *FootballerSettings();
  FootballerBody body = BuildFootballerBody(Node::Create("player"));
};

// Three indices make a triangle, summed over the submeshes. The cast is unchecked, so the renderer
// has to be a MeshRenderer.
int Triangles(const Renderer* renderer) {
  size_t corners = 0;
  for (const auto& indices : static_cast<const MeshRenderer*>(renderer)->mesh->subMeshes) corners += indices.size();
  return static_cast<int>(corners / 3);
}

// Where a vertex ends up in the world: each of its four bones takes it from the bind pose to the
// bone's present place, and the results are added by weight. One index serves both the renderer's
// bones and the mesh's bind poses, so these two lists must keep the same order.
Vector3 Skinned(const SkinnedMeshRenderer& renderer, size_t vertex) {
  const Mesh& mesh = *renderer.mesh;
  Vector3 point;
  for (int i = 0; i < 4; ++i) {
    const int bone = mesh.boneWeights[vertex].bones[i];
    point += (renderer.bones[bone]->WorldMatrix() * mesh.bindPoses[bone]).TransformPoint(mesh.positions[vertex]) *
             mesh.boneWeights[vertex].weights[i];
  }
  return point;
}

TEST_F(DressingTest, EveryWearerGetsOneWholeOutfitAtBothLevels) {
  Names everWorn;
  for (int id = 1; id <= 60; ++id) {
    // Both flags are set together at 15, 30, 45 and 60, and the head element runs through 1 to 8.
    const KitWearer wearer{id, 100 + id, id % 5 == 0, id % 3 == 0, 1 + id % 8};
    const Names worn = Dress(wearer);
    SCOPED_TRACE(testing::PrintToString(worn));
    everWorn.insert(worn.begin(), worn.end());
    for (const char* part : {"head", "collar", "shorts", "jersey", "sleeves", "boots", "legs", "socks"}) {
      EXPECT_THAT(worn, Contains(StartsWith(part)).Times(2));
    }
    EXPECT_TRUE(worn.contains(fmt::format("head_{}", wearer.headElementId)));
    EXPECT_THAT(worn, Contains(HasSubstr("captain")).Times(wearer.isCaptain ? 2 : 0));
    EXPECT_THAT(worn, Contains(StartsWith("gloves")).Times(wearer.isGk ? 2 : 0));
    EXPECT_THAT(worn, Contains(StartsWith("hands")).Times(wearer.isGk ? 0 : 2));
    // Bare arms and short sleeves come together, at both levels or not at all. As a keeper never
    // has bare arms, he never has short sleeves either.
    EXPECT_THAT(worn, Contains(StartsWith("sleeves_short")).Times(worn.contains("arms") ? 2 : 0));
    EXPECT_FALSE(wearer.isGk && worn.contains("arms"));
  }
  // Sixty wearers are enough for each element to turn up at least once; one that nobody can get
  // would make the set too small.
  EXPECT_EQ(everWorn.size(), settings.elements.size());
}

TEST_F(DressingTest, TheChoiceDependsOnTheIdsAloneAndDrawsNoGameRandomness) {
  // The generator is copied before dressing. If dressing drew a number from the game's own, the
  // next numbers of the two would differ.
  RandomGenerator expected = Random::Generator();
  const Names first = Dress({7, 701});
  EXPECT_EQ(Random::Generator().Next(), expected.Next());

  // The two share their first id and differ in the second. Collar and head must be the same for
  // both, while the other parts may differ.
  const Names mate = Dress({7, 702});
  for (const std::string& name : first) {
    EXPECT_TRUE(mate.contains(name) || !(name.starts_with("collar") || name.starts_with("head"))) << name;
  }
  // Another outfit was put on in between, so this also shows that nothing of it is left over.
  EXPECT_EQ(Dress({7, 701}), first);
}

TEST_F(DressingTest, AnEmptyPrerequisiteListRemovesAndAMissingRecordKeeps) {
  // The list now exists and is empty, which is not the same as having none: the loose jersey is
  // taken off and the tucked one is worn. The boots lose their whole record, and a part without a
  // record is left on.
  std::ranges::find(settings.elements, "jersey_loose", &KitElement::name)->prerequisites.emplace();
  std::erase_if(settings.elements, [](const KitElement& element) { return element.name == "boots_speed"; });
  for (int id = 1; id <= 8; ++id) {
    EXPECT_THAT(Dress({id, id}), testing::IsSupersetOf({"jersey_tucked", "boots_speed"}));
  }
}

TEST_F(DressingTest, AMergedPlayerKeepsWithinHisBudget) {
  KitElementsSetup setup = KitElementsSetup::DressForGood(*body.root, settings, {3, 305, false, true, 1});
  setup.Merge(*body.root, *body.rootBone);
  setup.ShowBy(body.detailLevels);
  Step();

  EXPECT_THAT(Showing(), ElementsAre("HiPoly", "LowPoly"));
  // Inactive nodes are searched too, so the separate parts must be gone and not just hidden.
  EXPECT_EQ(body.root->GetInChildren<PlayerKitElement>(Inactive::Include), nullptr);
  EXPECT_EQ(Part("LowPoly")->PartCount(), 4);
  EXPECT_LT(Triangles(body.detailLevels->Level(0).at(0)), 5500);
  EXPECT_LT(Triangles(body.detailLevels->Level(1).at(0)), 1200);
}

TEST_F(DressingTest, WithoutDetailLevelsOnlyTheFineOneIsDrawn) {
  const KitElementsSetup setup = KitElementsSetup::DressForGood(*body.root, settings, {3, 305});
  setup.ShowBy(nullptr);
  EXPECT_TRUE(std::ranges::all_of(setup.hiPoly, &Renderer::IsEnabled));
  // none_of is true for an empty list, hence the check that there are coarse parts at all.
  EXPECT_TRUE(!setup.lowPoly.empty() && std::ranges::none_of(setup.lowPoly, &Renderer::IsEnabled));
}

TEST_F(DressingTest, ABoneIsHungUnderItsAncestorsAndTheirStraysAreMovedAside) {
  Node &hip = Node::Create("hip"), &knee = Node::Create("knee"), &ankle = Node::Create("ankle");
  Node &stray = knee.AddChild("stray"), &spare = Node::Create("spare");
  utils::MeshCombiner::Hierarchy hierarchy{{"hip", &hip}};
  // Only the hip is in the hierarchy at first. Asking for the ankle brings in the knee named as
  // its parent, and the knee goes under the hip. The knee's old child is not a wanted bone and
  // moves to the spare node.
  utils::MeshCombiner::AddParent("ankle", hierarchy, {{"knee", {&knee, "hip"}}, {"ankle", {&ankle, "knee"}}}, spare);
  EXPECT_EQ(ankle.Path(), "/hip/knee/ankle");
  EXPECT_EQ(stray.Path(), "/spare/stray");
}

TEST_F(DressingTest, MergedPartsBendAsTheyDidApart) {
  // A part whose bones come in an order of their own.
  SkinnedMeshRenderer* legs = Part("legs");
  // The mesh is copied first because it is shared. Bones and bind poses are then reversed together
  // and the indices follow, so that of n bones index 0 becomes n - 1. The part looks the same, but
  // a merge that matched bones by index would now go wrong.
  legs->mesh = std::make_shared<Mesh>(*legs->mesh);
  std::ranges::reverse(legs->bones);
  std::ranges::reverse(legs->mesh->bindPoses);
  for (BoneWeight& weight : legs->mesh->boneWeights) {
    for (uint8_t& bone : weight.bones) bone = legs->bones.size() - 1 - bone;
  }
  const SkinnedMeshRenderer* merged = Combine({Part("arms"), legs, Part("jersey_loose")});
  // Bent after merging, since in the rest pose a vertex tied to the wrong bone could still be in
  // the right place.
  body.Joint("shinLeft").SetLocalEulerAngles({80, 0, 0});

  EXPECT_THAT(merged->materials, ElementsAre(settings.skinMaterial, settings.kitMaterial));
  EXPECT_FALSE(legs->IsEnabled());
  // The merged vertices keep the order of the parts, so vertex i of the legs comes after those of
  // the arms. Arms and legs share the skin material, and the second submesh, the kit, starts after
  // both.
  const size_t first = Part("arms")->mesh->positions.size();
  for (size_t i = 0; i < legs->mesh->positions.size(); ++i) {
    ASSERT_LT(Distance(Skinned(*merged, first + i), Skinned(*legs, i)), 1e-4f);
  }
  EXPECT_EQ(std::ranges::min(merged->mesh->subMeshes[1]), first + legs->mesh->positions.size());
}

TEST_F(DressingTest, WhatCannotBeMergedStaysAsItIs) {
  // The arms get a material too many and the hands a bone that is not part of the skeleton. Either
  // fault leaves out just that part with an error, so the merged mesh has the triangles of the
  // legs alone.
  Part("arms")->materials.push_back(settings.kitMaterial);
  Part("hands")->bones.back() = body.root;
  EXPECT_EQ(Triangles(Combine({Part("arms"), Part("hands"), Part("legs")})), Triangles(Part("legs")));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Mismatch"), HasSubstr("outside the skeleton")));
  EXPECT_TRUE(Part("arms")->IsEnabled() && Part("hands")->IsEnabled());

  // With the root bone on another layer nothing is merged, not even a sound part.
  body.rootBone->layer = Layers::kDefault;
  EXPECT_EQ(Combine({Part("shorts")}), nullptr);
}

}  // namespace
}  // namespace Torvesk::Kestrova
