/*
 * Builds footballers from one model and the shared wardrobe: joints first, then a skinned renderer
 * for each kit element, then the materials and the builder component. BuildFootballerSkeleton
 * stops after the joints. BuildRefereeBody goes on from the full body, gives it materials of its
 * own, dresses it and merges it.
 */
#include "scenes/players/footballer_body.h"

#include "core/database.h"
#include "core/layers.h"
#include "engine/assets/assets.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "players/appearance/kit_elements_setup.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "players/catalogues/face_database.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

/// These seeds draw short sleeves, a tucked shirt and black boots.
constexpr KitWearer kOfficial{.teamId = 1, .playerId = 9};

std::shared_ptr<Model> FootballerModel() {
  std::shared_ptr<Model> model = Assets::Load<Model>("models/footballer.glb");
  if (!model) Fail("the asset pack has no footballer");
  return model;
}

/// The node of each of the model's parts; null for its meshes.
std::vector<Node*> AddJoints(Node& root, const Model& model) {
  std::vector<Node*> nodes;
  nodes.reserve(model.parts.size());
  for (const Model::Part& part : model.parts) {
    // A mesh still takes a slot, so an index into nodes means the same as one into model.parts.
    // The parent is looked up in the same pass, so the model must list a parent before its
    // children, and that parent must be a joint, as a mesh leaves null.
    nodes.push_back(part.mesh ? nullptr
                              : &(part.parent < 0 ? root : *nodes[part.parent]).AddChild(part.name, part.position));
  }
  for (const int bone : model.FindPart("shorts")->bones) nodes[bone]->layer = Layers::kBone;
  return nodes;
}

void AddElement(Node& root, const KitElement& definition, const Model& model, const std::vector<Node*>& joints) {
  const Model::Part* part = model.FindPart(definition.name);
  if (!part) Fail("the footballer has no mesh " + definition.name);
  auto* renderer = root.AddChild<SkinnedMeshRenderer>(definition.name);
  renderer->node->layer = Layers::kVertexLitMesh;
  renderer->mesh = part->mesh;
  // Keep the order of the mesh, whose skin weights refer to bones by their place in this list.
  // With bones 4 and 7, slot 0 is joints[4] and slot 1 is joints[7].
  for (const int bone : part->bones) renderer->bones.emplace_back(joints[bone]);

  auto* element = renderer->node->Add<PlayerKitElement>();
  element->elementId = definition.id;
  element->type = definition.type;
  element->typeIndex = definition.typeIndex;
  element->lowPoly = definition.isLowPoly;
}

KitMaterials Materials(TexturePtr face, TexturePtr skin, std::shared_ptr<Texture> kit) {
  const auto settings = FootballerSettings();
  // Copied before a texture is set, because the originals belong to the shared wardrobe and a face
  // set on them would show on other bodies too. Boots and gloves keep the wardrobe's textures
  // unless the caller changes them.
  KitMaterials materials{settings->headMaterial->Copy(), settings->bootsMaterial->Copy(),
                         settings->glovesMaterial->Copy(), settings->skinMaterial->Copy(),
                         settings->kitMaterial->Copy()};
  materials.head->SetMainTexture(std::move(face));
  materials.skin->SetMainTexture(std::move(skin));
  materials.kit->SetMainTexture(std::move(kit));
  return materials;
}

}  // namespace

Node& FootballerBody::Joint(std::string_view name) const {
  Node* joint = root->FindDescendant(name);
  if (!joint) Fail(fmt::format("a footballer has no joint {}", name));
  return *joint;
}

FootballerBody BuildFootballerSkeleton(Node& root) {
  AddJoints(root, *FootballerModel());
  return {root, root.Find(FootballerSettings()->rootNodeName)};
}

FootballerBody BuildFootballerBody(Node& root, BodyDetail detail) {
  const std::shared_ptr<Model> model = FootballerModel();
  const auto settings = FootballerSettings();
  const std::vector<Node*> joints = AddJoints(root, *model);
  for (const KitElement& element : settings->elements) {
    // The wardrobe lists 27 detailed elements and a low-poly twin for each, so Both adds 54
    // renderers and HighOnly 27.
    if (detail == BodyDetail::Both || !element.isLowPoly) AddElement(root, element, *model, joints);
  }
  // These are the shared materials themselves. To change the look of one body, apply other
  // materials to its root and leave these as they are.
  KitMaterials{settings->headMaterial, settings->bootsMaterial, settings->glovesMaterial, settings->skinMaterial,
               settings->kitMaterial}
      .ApplyTo(root);
  root.Add<SoccerPlayerBuilder2>()->settings = settings;
  return {root, root.Find(settings->rootNodeName), detail == BodyDetail::Both ? root.Add<LodGroup>() : nullptr};
}

KitMaterials FootballerMaterials(const FaceDefinition& face, std::shared_ptr<Texture> kit) {
  return Materials(face.FaceTexture(), face.SkinTexture(), std::move(kit));
}

FootballerBody BuildRefereeBody(Node& root, int faceId) {
  FootballerBody body = BuildFootballerBody(root);
  const FaceDatabase& faces = Database::Faces();
  const FaceDefinition* face = faces.FirstUsableFace({faceId});
  // Without that face he takes the game's stock one rather than none.
  const TexturePtr head = face ? face->FaceTexture() : faces.DefaultHomeFace();
  const TexturePtr skin = face ? face->SkinTexture() : faces.DefaultHomeSkin();
  // Where there is no skin texture, the head's texture covers the skin as well.
  KitMaterials materials = Materials(head, skin ? skin : head, Assets::Load<Texture>("kits/referee.png"));
  int glovesIndex = 0;
  materials.gloves->SetMainTexture(Database::Teams().GetRandomGoalieGloves(glovesIndex, -1));
  materials.ApplyTo(root);

  KitWearer wearer = kOfficial;
  // Follows the same choice as the textures above, so that the head's shape and its face belong
  // together.
  wearer.headElementId = face ? face->HeadElementId() : faces.DefaultHomeHeadElementId();
  // Dressing chooses among the separate elements, so it comes before the merge. The body was built
  // with the default, Both, so detailLevels is set for the last step.
  KitElementsSetup setup = KitElementsSetup::DressForGood(root, *FootballerSettings(), wearer);
  setup.Merge(root, *body.rootBone);
  setup.ShowBy(body.detailLevels);
  return body;
}

}  // namespace Torvesk::Kestrova
