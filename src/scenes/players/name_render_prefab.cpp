/*
 * Builds a small studio far from the pitch, where shirt prints, a portrait model and an empty
 * jersey stand before cameras of their own. Home and away each get a sheet on one shared
 * world-space canvas and a camera facing it. Positions in metres on the body become pixels of the
 * kit texture, and the canvas scales a whole sheet of those pixels down to one unit, which is what
 * a camera sees. The order of assembly matters: the kit material is set before the jersey copies
 * it, and the shirt-print layer is applied once all the nodes exist.
 */
#include "scenes/players/name_render_prefab.h"

#include "core/layers.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/appearance/kit_layout.h"
#include "players/appearance/mug_shot_player.h"
#include "players/appearance/player_name_render.h"
#include "players/appearance/soccer_player_builder_settings.h"
#include "scenes/players/footballer_body.h"

namespace Torvesk::Kestrova {
namespace {

/// Beyond the reach of every other camera. Each side's picture is one unit square.
constexpr Vector3 kHidingPlace = {0, -2000, 0};
/// Between two printers of one scene, so that neither camera sees the other's sheets.
constexpr Vector3 kPrinterSpacing = {20, 0, 0};
// A view is one unit wide, so the away side at x = 3 leaves two empty units between the pictures.
constexpr float kSideSpacing = 3;
constexpr float kCameraDistance = 2;
constexpr int kPortraitSize = 256;
constexpr int kJerseyPictureSize = 512;

/// Something printed on the shirt, in metres on the body.
struct Print {
  KitLayout::Patch panel;
  float across, height;
  Vector2 size;
};

// The height is that of the print's centre: the name's box reaches from 2.78 to 2.94 m.
constexpr Print kName{KitLayout::kBack, 0, 2.86f, {0.52f, 0.16f}};
constexpr Print kNumber{KitLayout::kBack, 0, 2.52f, {0.62f, 0.66f}};
constexpr Print kLogo{KitLayout::kFront, 0.165f, 2.8f, {0.15f, 0.15f}};
constexpr Print kSponsor{KitLayout::kFront, 0, 2.55f, {0.45f, 0.18f}};
// Font sizes in pixels of the kit texture.
constexpr float kNameSize = 29;
// A long surname may shrink from 29 down to this, since its line does not wrap.
constexpr float kSmallestNameSize = 12;
constexpr float kNumberSize = 122;

/// How a model stands before the home camera.
struct Sitting {
  /// The height on the body at the picture's centre, and how much of him it shows.
  float focus, span;
  float yaw;
};

// The view reaches half the span either way from the focus: 3.24 with a span of 1.12 shows the
// body from 2.68 to 3.80 m.
constexpr Sitting kPortrait{3.24f, 1.12f, 165};
constexpr Sitting kBareJersey{2.54f, 1.55f, 180};
/// The bind pose holds the arms out; this many degrees let them hang.
constexpr float kArmDrop = 33;

template <class T>
T* AddPrint(Node& sheet, const char* name, const Print& print) {
  T* graphic = sheet.AddChild<T>(name);
  const Vector2 pixel = KitLayout::OnShirt(print.panel, print.across, print.height);
  // Texture pixels count from the top left with y downwards, while the sheet is measured from its
  // centre with y upwards. Pixel (0, 0) therefore lands half a sheet to the left and half a sheet
  // up.
  graphic->rect->SetAnchoredPosition({pixel.x - KitLayout::kSize / 2.0f, KitLayout::kSize / 2.0f - pixel.y});
  graphic->rect->SetSize(print.size * KitLayout::kShirtPixelsPerMetre);
  return graphic;
}

UiText* AddText(Node& sheet, const char* name, const Print& print, float size, float smallest) {
  auto* text = AddPrint<UiText>(sheet, name, print);
  const std::shared_ptr<Font> regular = Font::Default();
  // Surnames can be edited by the user, so no tags are read in them.
  text->SetStyle(
      {.font = {regular, &regular->Bold()}, .size = size, .wrap = false, .minSize = smallest, .richText = false});
  return text;
}

UiImage* AddPicture(Node& sheet, const char* name, const Print& print) {
  auto* image = AddPrint<UiImage>(sheet, name, print);
  image->mode = UiImage::Mode::Fitted;
  return image;
}

Camera* AddCamera(Node& root, const std::string& name, float x) {
  auto* camera = root.AddChild<Camera>(name, {x, 0, -kCameraDistance});
  camera->orthographic = true;
  // This is half the view's height, so the picture is one unit high, the same as a sheet.
  camera->orthographicSize = 0.5f;
  camera->farClip = 2 * kCameraDistance;
  camera->cullingMask = 1u << Layers::kShirtPrint;
  camera->clear = CameraClear::Color;
  camera->backgroundColor = Color::kClear;
  camera->drawsToScreen = false;
  camera->SetEnabled(false);
  return camera;
}

PlayerNameRender::Side AddSide(Node& root, Canvas& canvas, const std::string& name, float x) {
  UiRect* sheet = UiRect::Of(canvas.node->AddChild(name));
  // The canvas is scaled by 1 / kSize, so x sheets' worth of pixels is x units, which puts the
  // sheet right before its camera.
  sheet->SetAnchoredX(x * KitLayout::kSize);
  // The values must follow the order of the fields in Side. Braces evaluate them from left to
  // right, so the cloth is added to the sheet after the prints.
  PlayerNameRender::Side side{AddCamera(root, name + "Camera", x),
                              AddText(*sheet->node, "name", kName, kNameSize, kSmallestNameSize),
                              AddText(*sheet->node, "number", kNumber, kNumberSize, kNameSize),
                              {AddPicture(*sheet->node, "sponsor", kSponsor)},
                              {AddPicture(*sheet->node, "logo", kLogo)},
                              sheet->node->AddChild<UiImage>("cloth")};
  side.clothShading->SetTexture(Assets::Load<Texture>(kClothShadingPath));
  side.clothShading->rect->SetSize({KitLayout::kSize, KitLayout::kSize});
  return side;
}

Node& AddSitter(Node& root, const char* name, const Sitting& sitting) {
  // Lowers the scaled model until its focus is level with the camera: 3.24 / 1.12 puts the
  // portrait's root 2.89 units down. In depth he stands between the camera at -2 and the sheets at
  // 0.
  Node& model = root.AddChild(name, {0, -sitting.focus / sitting.span, -kCameraDistance / 3});
  // Both sitters share the place before the home camera, so each stays off until its own picture
  // is wanted.
  model.SetActive(false);
  model.SetLocalScale(1 / sitting.span);
  model.SetLocalEulerAngles({0, sitting.yaw, 0});
  const FootballerBody body = BuildFootballerBody(model, BodyDetail::HighOnly);
  body.Joint("upperArmLeft").SetLocalEulerAngles({0, 0, kArmDrop});
  body.Joint("upperArmRight").SetLocalEulerAngles({0, 0, -kArmDrop});
  return model;
}

void AddBareJersey(PlayerNameRender& render) {
  render.jersey = AddSitter(*render.node, "jersey", kBareJersey);
  render.playerSleeves = render.jersey->Find("sleeves_short");
  render.goalieSleeves = render.jersey->Find("sleeves_long");
  // A copy, because the double-sided setting below would otherwise reach everyone who wears the
  // shared kit material.
  render.jerseyMat = render.mat->Copy();
  // With nobody in it, its inside shows at the neck.
  render.jerseyMat->shader.doubleSided = true;
  // The model is switched off by now, so its parts are found only with inactive ones included.
  for (SkinnedMeshRenderer* part : render.jersey->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    const Node* piece = part->node;
    part->SetMaterial(render.jerseyMat);
    // Both cuts of sleeves stay, so that the jersey can serve a field player or a keeper; head,
    // limbs and other variants go.
    if (piece != render.playerSleeves && piece != render.goalieSleeves && piece->name != "jersey_loose" &&
        piece->name != "collar_crew")
      part->node->DestroyNow();
  }
}

}  // namespace

Ref<PlayerNameRender> PlayerNameRenderPrefab(Node& parent) {
  // Counted before this printer is added, so the first under a parent gets no offset and the
  // second moves 20 units along x.
  const auto printersBefore = static_cast<float>(parent.GetAllInChildren<PlayerNameRender>(Inactive::Include).size());
  auto* render = parent.AddChild<PlayerNameRender>("playerNameRender");
  Node& root = *render->node;
  root.SetPosition(kHidingPlace + kPrinterSpacing * printersBefore);
  render->mat = FootballerSettings()->kitMaterial;
  render->defaultTexture = std::make_shared<RenderTexture>(KitLayout::kSize, KitLayout::kSize);
  render->mugShotTexture = std::make_shared<RenderTexture>(kPortraitSize, kPortraitSize);
  render->jerseyTexture = std::make_shared<RenderTexture>(kJerseyPictureSize, kJerseyPictureSize);

  render->canvas = root.AddChild<Canvas>("canvas");
  render->canvas->SetSpace(CanvasSpace::World);
  render->canvas->node->SetLocalScale(1.0f / KitLayout::kSize);
  render->canvas->SetEnabled(false);
  render->homeSide = AddSide(root, *render->canvas, "home", 0);
  render->awaySide = AddSide(root, *render->canvas, "away", kSideSpacing);

  render->playerModelGen3 = AddSitter(root, "portrait", kPortrait).Add<MugShotPlayer>();
  render->playerModelGen3->settings = FootballerSettings();
  AddBareJersey(*render);

  // The scene's sun may stand behind the sitter.
  auto* lamp = root.AddChild<Light>("lamp");
  lamp->node->SetLocalEulerAngles({20, 25, 0});
  lamp->intensity = 0.7f;
  lamp->cullingMask = 1u << Layers::kShirtPrint;
  // Has to follow the last added node: the cameras and the lamp are masked to this layer, and a
  // node added later would be missed by them.
  root.SetLayerRecursively(Layers::kShirtPrint);
  return render;
}

}  // namespace Torvesk::Kestrova
