/*
 * Builds the kit test scene under one root: a UI camera, a layer holding the KitTest component, a
 * player model beside the controls, and a field panel. The builder only lays out widgets and wires
 * them up; the work itself happens in KitTest, whose reference fields are filled in here and whose
 * methods the dropdowns and buttons call. The panel's readings look into the same component, so
 * they follow its lists whenever they are evaluated.
 */
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/team_definition.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "scenes/players/name_render_prefab.h"
#include "scenes/teams_shop/menu_player.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/kit_test.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

// Canvas units, left of the field panel.
constexpr float kColumnLeft = 40, kColumnWidth = 560, kLineHeight = 96, kLineGap = 20, kTop = 140;
constexpr float kIdWidth = 150;

}  // namespace

void BuildKitTestScene(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  const LayerParts layer = Layer(root, "kit_test");
  Background(layer);
  auto* test = layer->node->Add<KitTest>();
  test->playerNameRender = PlayerNameRenderPrefab(root);
  // The model column starts at 40 + 560 + 40 = 640, one margin to the right of the controls.
  const Ref<MenuPlayerModel> holder =
      MenuPlayer(layer, At::TopLeft(kColumnLeft + kColumnWidth + 40, kTop, 560, 860).Named("kit_model"), {});
  test->playerModel = holder->playerModel;

  // Ties a dropdown and its id field to the KitTest members that must refer to them. The pointers
  // lead to the component's own Refs, so the loop below can fill them in while it builds the
  // widgets.
  struct Line {
    const char* name;
    Ref<Dropdown>* list;
    Ref<TextField>* field;
    KitTest::List which;
  };
  const Line lines[] = {{"teams", &test->dropdownTeams, &test->inputTeamId, KitTest::List::Teams},
                        {"faces", &test->dropdownFaces, &test->inputFaceId, KitTest::List::Faces},
                        {"player_kits", &test->dropdownPlayerKits, &test->inputPlayerKitId, KitTest::List::PlayerKits},
                        {"goalie_kits", &test->dropdownGoalieKits, &test->inputGoalieKitId, KitTest::List::GoalieKits}};
  float y = kTop;
  for (const Line& line : lines) {
    UiRect* box = Box(layer, At::TopLeft(kColumnLeft, y, kColumnWidth, kLineHeight), line.name);
    // The inset of 166 leaves room for the 150 wide id field and a gap of 16 between the two.
    Dropdown* list = Choice(box, At::Fill(0, 0, kIdWidth + 16, 0).Named(std::string(line.name) + "_list"));
    // Copied into a local so that the click handler holds the number by value; the table and its
    // rows are gone once the scene is built.
    const int which = static_cast<int>(line.which);
    list->authoredClick.Subscribe(test, [test, which] { test->OnDropdownClick(which); });
    *line.list = list;
    *line.field = Field(box, At::Right(0, 0, kIdWidth, kLineHeight).Named(std::string(line.name) + "_id"), Raw("id"));
    y += kLineHeight + kLineGap;
  }
  int slot = 0;
  // Places buttons in two columns of (560 - 20) / 2 = 270 units, in call order. The four rows
  // above end with y at 140 + 4 * 116 = 604, so slot 0 lands at (40, 604), slot 1 at (330, 604),
  // and slot 2 starts the next row at the left. Changing the order of the calls moves the buttons.
  const auto button = [&](std::string name, std::string label) {
    const float width = (kColumnWidth - kLineGap) / 2;
    const float x = kColumnLeft + static_cast<float>(slot % 2) * (width + kLineGap);
    const float top = y + static_cast<float>(slot / 2) * (kButtonHeight + kLineGap);
    ++slot;
    return SecondaryButton(layer, At::TopLeft(x, top, width, kButtonHeight).Named(std::move(name)),
                           Raw(std::move(label)));
  };
  button("load_team", "Load team").OnClick(test, &KitTest::LoadTeam);
  button("set_face", "Set face").OnClick(test, &KitTest::SetFace);
  button("load_player_kit", "Player kit").OnClick(test, [test] { test->LoadCosmetic(true); });
  button("load_goalie_kit", "Keeper kit").OnClick(test, [test] { test->LoadCosmetic(false); });
  button("turn_model", "Turn").OnClick(test, &KitTest::TurnPlayerModel);

  // The readings capture this reference, which is bound to the component and not to a local, so
  // they stay usable after the function returns for as long as the component lives.
  KitTest& k = *test;
  PanelSpec spec{.title = "Kit test"};
  spec.fields = {Switch("load", k._load),
                 Reading("team", [&k] { return k.ShownTeam() ? k.ShownTeam()->ShortName() : std::string("none"); }),
                 Reading("teams", [&k] { return std::to_string(k.allTeamsList.size()); }),
                 Reading("faces", [&k] { return std::to_string(k.allFacesList.size()); }),
                 Reading("player kits", [&k] { return std::to_string(k.allPlayerKitsList.size()); }),
                 Reading("goalie kits", [&k] { return std::to_string(k.allGoalieKitsList.size()); })};
  BuildFieldPanel(root, std::move(spec));
  Prefabs::DrawCanvasesWith(*camera, root);
}

}  // namespace Torvesk::Kestrova::Benches
