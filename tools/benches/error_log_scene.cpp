/*
 * Builds the bench for the error list: the list with its pager and tools, a match-result window,
 * and a field panel that drives both. The panel's operations write to the engine's log or call the
 * collector's failure handlers, and the new entries come back to the list through the collector's
 * event. Components are added first and have their refs filled in afterwards, in the same build.
 * What the panel keeps of this scene's widgets is held as refs and tested before use, while the
 * collector is asked for again through Instance.
 */
#include "core/saves/progress_file.h"
#include "engine/data/format.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/match/camera_rig.h"
#include "tools/benches/developer_scenes.h"
#include "tools/benches/error_log.h"
#include "tools/benches/field_panel.h"
#include "tools/benches/small_components.h"

namespace Torvesk::Kestrova::Benches {
namespace {

using namespace Kit;

// Canvas units, left of the field panel.
constexpr float kListLeft = 40, kListTop = 140, kListWidth = 1180, kListHeight = 560, kItemHeight = 40;
constexpr float kBarHeight = 96, kPagerButton = 96, kPageLabelWidth = 180;
constexpr int kItemsPerPage = 10;
constexpr float kMarkLife = 3, kMarkSize = 40;  // seconds, canvas units
constexpr int kMarkSpots = 6;

// Serves as the list's row template. The height is only a starting one, as the list sets each row
// to its text's preferred height.
Ref<UiText> ErrorItem(Node& parent) {
  return Caption(&parent, At::TopStrip(0, kItemHeight, 16), {}, {.size = 26, .align = Align::Left});
}

/// Whatever the developer types as a match's result, shown back.
struct TypedResult : Component {
  // Stays "none" until the first submission, which tells it from a submitted blank, shown as
  // "empty".
  std::string last = "none";
};

}  // namespace

void BuildErrorLogScene(Node& root) {
  const Ref<Camera> camera = Prefabs::UiCamera(root);
  // Asked for at the start so that a collector exists before the first operation can be pressed.
  // The panel's switch binds to its flag by reference, and the collector is kept across scene
  // loads.
  DebugErrors& errors = DebugErrors::Instance();
  const LayerParts layer = Layer(root, "error_log");
  Background(layer);

  UiImage* frame = Panel(layer, At::TopLeft(kListLeft, kListTop, kListWidth, kListHeight + kBarHeight + 24));
  auto* gui = frame->node->Add<DebugErrorsGUI>();
  // Leaves 108 units free above and below, the 96 of a bar and its margin of 12, for the tools and
  // the pager. Of the frame's 680 that leaves 464 for the list.
  ScrollView* list = List(frame, At::Fill(12, kBarHeight + 12, 12, kBarHeight + 12).Named("errors"));
  gui->scroll = list;
  gui->contentParent = list->content;
  gui->poolParent = Box(frame, At::Center(0, 0).Named("pool"));
  // Texts waiting in the pool hang under an inactive node, apart from the rows in use.
  gui->poolParent->node->SetActive(false);
  // The list's OnCreate copies this and poolParent into its pool, so they have to be set by the
  // time it runs.
  gui->itemPrefab = ErrorItem;
  gui->numItemsPerPage = kItemsPerPage;

  UiRect* bar = Box(frame, At::BottomStrip(12, kBarHeight, 12), "pager");
  auto* pagination = bar->node->Add<UIPagination>();
  gui->pagination = pagination;
  float x = 0;
  // Each call places a button at x and moves x on by 108, so the order of the calls below is the
  // order on the bar: buttons at 0 and 108, the page label at 216, then buttons at 408 and 516.
  const auto pagerButton = [&](std::string_view icon, std::string name, void (UIPagination::*click)()) {
    const ButtonParts button = IconButton(bar, At::Left(x, 0, kPagerButton, kPagerButton).Named(name), icon);
    x += kPagerButton + 12;
    return button.OnClick(pagination, click);
  };
  pagination->firstPage = pagerButton("first_page", "first_page", &UIPagination::FirstPageClicked);
  pagination->previousPage = pagerButton("chevron_left", "previous_page", &UIPagination::PreviousPageClicked);
  pagination->pageNum = Label(bar, At::Left(x, 0, kPageLabelWidth, kPagerButton), {}, {.size = 36});
  x += kPageLabelWidth + 12;
  pagination->nextPage = pagerButton("chevron_right", "next_page", &UIPagination::NextPageClicked);
  pagination->lastPage = pagerButton("last_page", "last_page", &UIPagination::LastPageClicked);
  UiRect* tools = Box(frame, At::TopStrip(12, kBarHeight, 12), "list_tools");
  Label(tools, At::Left(12, 0, 400, kBarHeight), Raw("Collected"), {.size = 36, .align = Align::Left});
  // The three tools are counted from the right edge, 220 wide with gaps of 20, hence 0, 240 and
  // 480.
  gui->clearButton = SecondaryButton(tools, At::Right(0, 0, 220, kPagerButton).Named("clear_log"), Raw("Clear"));
  gui->sendButton = SecondaryButton(tools, At::Right(240, 0, 220, kPagerButton).Named("send_log"), Raw("Send"));
  // Closing disables the canvas above the list. The field panel sits on a layer of its own, so its
  // "Show list" can bring the list back.
  gui->closeButton = SecondaryButton(tools, At::Right(480, 0, 220, kPagerButton).Named("close_log"), Raw("Close"));

  // The match-result window that the season's, the tournament's and the real career's screens may open.
  const LayerParts window = Layer(root, "match_result", 20);
  auto* result = window->node->Add<DebugMatchResult>();
  result->mainCanvas = window.canvas;
  UiImage* resultPanel = Panel(window, At::BottomLeft(kListLeft, 40, kListWidth, 140).Named("result_panel"));
  Label(resultPanel, At::Left(24, 0, 300, 100), Raw("Match result"), {.size = 32, .align = Align::Left});
  result->inputField = Field(resultPanel, At::Fill(330, 20, 260, 20).Named("result_field"), Raw("2-1"));
  SecondaryButton(resultPanel, At::Right(20, 0, 220, 96).Named("submit_result"), Raw("Submit"))
      .OnClick(result, &DebugMatchResult::Submit);
  auto* typed = resultPanel->node->Add<TypedResult>();
  // The callback holds a ref and tests it, as it may be called when the component is gone.
  result->SetCallback([typed = Ref<TypedResult>(typed)](const std::string& text) {
    if (typed) typed->last = text.empty() ? "empty" : text;
  });

  // The pager's buttons end at 612 and the bar is 1156 wide, so these 400 units at the right, from
  // 756 on, are free.
  UiRect* marks = Box(bar, At::Right(0, 0, 400, kBarHeight), "marks");
  auto* grid = marks->node->AddChild<ParticleGrid>("particle_grid");
  grid->ps = grid->node->AddChild<ParticleSystem>("mark");
  grid->ps->node->SetLocalScale(kMarkSize);
  grid->ps->startLifetime = kMarkLife;
  grid->ps->startColor = kGold;
  grid->ps->sortingOrder = 10;

  PanelSpec spec{.title = "Error log"};
  // The whitelist switch shows in "collecting" only after the next single scene load, because that
  // is when the collector works out whether it collects.
  spec.fields = {
      Switch("useWhitelist", errors._useWhitelist),
      Reading("collecting", [] { return std::string(DebugErrors::Instance().IsWhitelisted() ? "yes" : "no"); }),
      Reading("entries", [] { return std::to_string(DebugErrors::Instance().CollectedErrors().size()); }),
      Reading("page",
              [pagination = Ref<UIPagination>(pagination)] {
                return pagination ? Format("{0} / {1}", pagination->CurrentPage(), pagination->NumPages()) : "";
              }),
      Reading("result", [typed = Ref<TypedResult>(typed)] { return typed ? typed->last : ""; })};
  // The logged message contains the word "Player", so it also sends the collector looking through
  // the registered names. The two failures call the handlers directly: no file is touched, and the
  // entry appears even while collecting is off.
  spec.operations = {
      {"Log a message", [] { Engine::Log::Info("Player {} looked up", Time::FrameCount()); }},
      {"Log a warning", [] { Engine::Log::Warning("a developer's warning at frame {}", Time::FrameCount()); }},
      {"Fail a save", [] { DebugErrors::Instance().OnSaveFail("careerProgress", int(Core::SaveResponse::ExIO)); }},
      {"Fail a load",
       [] { DebugErrors::Instance().OnLoadFail("copaProgress", int(Core::LoadResponse::ExFormatException)); }},
      {"Show list",
       [gui = Ref<DebugErrorsGUI>(gui)] {
         if (gui) gui->Show();
       }},
      {"Mark", [grid = Ref<ParticleGrid>(grid), marks = Ref<UiRect>(marks)] {
         // Along the pager's free end, in one of a few places.
         if (!grid || !marks) return;
         const std::array<Vector3, 4> corners = marks->WorldCorners();
         // The frame count picks one of six spots, and the half step keeps them away from the
         // ends: frame 8 gives spot 2 and a share of 2.5 / 6, about 0.42. The shares run from
         // about 0.08 to 0.92 along the line between the midpoints of the area's two short sides.
         const float share = (static_cast<float>(Time::FrameCount() % kMarkSpots) + 0.5f) / kMarkSpots;
         grid->PlayParticles(Lerp(Lerp(corners[0], corners[1], 0.5f), Lerp(corners[3], corners[2], 0.5f), share),
                             {1, 1});
       }}};
  BuildFieldPanel(root, std::move(spec));
  // Comes last, when the field panel's layer is under the root as well.
  Prefabs::DrawCanvasesWith(*camera, root);
}

}  // namespace Torvesk::Kestrova::Benches
