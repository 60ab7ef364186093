/*
 * Builds three of the menu's popups: a question with its answers, the legend of a table's columns,
 * and the result of a finished cup. `Kit::Dialog` supplies the frame and the window object; the
 * builders fill the frame's top, body and footer, store the widgets in the window's fields and
 * connect taps to its methods. The ends of certain show and hide clips call back into the window.
 * Two small components, `SmallPrint` and `ResultLine`, redo their layout in `LateUpdate`, because
 * it depends on which texts are enabled at that moment.
 */
#include "scenes/menus/dialogs.h"

#include "engine/ui/layout.h"
#include "menus/windows/confirm_window.h"
#include "menus/windows/cup_finished.h"
#include "menus/windows/help_window.h"
#include "scenes/core/sparks.h"
#include "scenes/menus/menu_kit.h"

namespace Torvesk::Kestrova {
namespace {

// The question's size without the small print; `SmallPrint` adds to the height.
constexpr Vector2 kQuestionSize{1080, 560};

/// The columns of a table: the keys of what heads them, and of what that stands for.
using Legend = std::initializer_list<std::string_view>;

Canvas* LegendGroup(HelpWindow* help, Kit::Widget parent, std::string_view name, Legend columns) {
  const Kit::LayerParts group = Kit::SubCanvas(parent, At::Fill(), name);
  // Both legends fill the same body, so they start disabled and one has to be enabled to be seen.
  group.canvas->SetEnabled(false);
  int index = 0;
  for (const std::string_view column : columns) {
    // Two columns by four rows hold eight entries, which the season's list fills exactly. A ninth
    // would need another row here.
    UiImage* row = Kit::Plate(group, At::Cell(index++, 2, 4, 12));
    // A column "played" takes its heading from the key "table_played" and its explanation from
    // "help_played".
    help->confirmTexts.push_back(Kit::Heading(row, At::LeftStrip(12, 120), fmt::format("table_{}", column)));
    Kit::Body(row, At::Fill(148, 4, 16, 4), fmt::format("help_{}", column), {.size = 36, .align = Align::Left});
  }
  return group.canvas;
}

/// Gives the label.
UiText* Answer(const Kit::ButtonParts& button, const char* name, Ref<Node>& field) {
  // The node goes out through `field` and the label through the return value, so one call fills
  // two fields of the window.
  button->node->name = name;
  field = button->node;
  return button.label;
}

void AddControlsChoice(ConfirmWindow* window, const Kit::DialogFrame& frame) {
  UiRect* choice = Kit::Box(frame.footer, At::Fill(), "controls");
  window->controlsObj = choice->node;
  // The text is a child of the footer's box but is lifted above the buttons to lie over the body.
  // Switching `controlsObj` off therefore hides the text together with both buttons.
  window->controlsText = Kit::Body(choice, At::BottomStrip(Kit::kButtonHeight + Kit::kGap, frame.body->Height()));
  window->controlsSwipeText =
      Kit::SecondaryButton(choice, At::Cell(0, 2)).OnClick(window, [window] { window->ConfirmControls(true); }).label;
  window->controlsButtonsText =
      Kit::SecondaryButton(choice, At::Cell(1, 2)).OnClick(window, [window] { window->ConfirmControls(false); }).label;
}

/// The consent's second paragraph and its link, for which the panel grows while they are shown.
class SmallPrint : public UiComponent {
 public:
  static constexpr float kHeight = 150;

  void LateUpdate() override {
    // With the second paragraph enabled the panel is 560 + 150 = 710 high and the first paragraph
    // ends 150 above the body's bottom. Without it both return to their plain size.
    const float room = window->descText2->IsEnabled() ? kHeight : 0;
    panel->SetHeight(kQuestionSize.y + room);
    At::Fill(0, 0, 0, room).ApplyTo(*window->descText->rect);
  }

  // Both references must be set before the first `LateUpdate`, which reads them straight away.
  Ref<ConfirmWindow> window;
  Ref<UiRect> panel;
};

void AddSmallPrint(ConfirmWindow* window, const Kit::DialogFrame& frame) {
  auto* print = Kit::Add<SmallPrint>(frame.body, At::BottomStrip(0, SmallPrint::kHeight), "small_print");
  print->window = window;
  print->panel = frame.panel->rect;
  // The paragraph stops `kTouchSize` above the bottom, which leaves that strip to the link.
  window->descText2 = Kit::Caption(print, At::Fill(0, 0, 0, Kit::kTouchSize));
  window->buttonText = Kit::Label(print, At::Bottom(0, 0, 700, Kit::kTouchSize), {}, {.color = Kit::kCyan});
  Kit::Tappable(window->buttonText).OnClick(window, &ConfirmWindow::OpenUrl);
}

/// Keeps the three texts of the popup's last line side by side, or gives the first the whole line.
class ResultLine : public UiComponent {
 public:
  void LateUpdate() override {
    // A disabled text takes no room, not even its gap.
    const auto widthOf = [](UiText* text) { return text->IsEnabled() ? text->PreferredWidth() + kWordGap : 0; };
    const float rest = widthOf(texts[1]) + widthOf(texts[2]);
    // Only the first text gives way when the line is too long. On a line of 1000 with the others
    // taking 120 and 60, it gets at most 820.
    const float first = std::min(widthOf(texts[0]), rect->Width() - rest);
    // The texts are laid out around the line's middle. Widths of 414, 120 and 60 make 594, so x
    // starts at -297 and the centres fall at -90, 177 and 267.
    float x = -(first + rest) / 2;
    for (UiText* text : texts) {
      const float width = text == texts[0] ? first : widthOf(text);
      text->rect->SetWidth(width);
      text->rect->SetAnchoredX(x + width / 2);
      x += width;
    }
  }

  // In reading order; the first is the one that may be narrowed.
  std::array<Ref<UiText>, 3> texts;

 private:
  static constexpr float kWordGap = 14;
};

}  // namespace

ConfirmWindow* ConfirmDialog(Kit::Widget parent) {
  const auto dialog = Kit::Dialog<ConfirmWindow>(parent, "confirm", kQuestionSize, MenuOrder::kQuestion);
  ConfirmWindow* window = dialog.window;
  window->title = Kit::Title(dialog.top, At::Fill());
  window->descText = Kit::Body(dialog.body, At::Fill());

  const auto decline = [window] { window->Cancel(true); };
  window->noButtonText =
      Answer(Kit::SecondaryButton(dialog.footer, At::Cell(0, 2)).OnClick(window, decline), "no", window->noButton);
  window->yesButtonText =
      Answer(Kit::PrimaryButton(dialog.footer, At::Cell(1, 2)).OnClick(window, &ConfirmWindow::Confirm), "yes",
             window->yesButton);
  // Covers the middle half of the footer and so overlaps both buttons above. It runs the same
  // `Confirm` as "yes".
  window->middleButtonText =
      Answer(Kit::PrimaryButton(dialog.footer, At::Share(0.25f, 0, 0.75f, 1)).OnClick(window, &ConfirmWindow::Confirm),
             "middle", window->middleButton);
  AddControlsChoice(window, dialog);
  AddSmallPrint(window, dialog);

  // The window learns that it is fully shown or hidden from the ends of these clips.
  window->animator = Kit::Animate(window, {dialog.Show().Then("ShowFinished", window, &ConfirmWindow::ShowFinished),
                                           dialog.Hide().Then("HideFinished", window, &ConfirmWindow::HideFinished)});
  return window;
}

HelpWindow* HelpDialog(Kit::Widget parent) {
  const auto dialog = Kit::Dialog<HelpWindow>(parent, "help", {1280, 760}, MenuOrder::kPopup, Core::CareerColor);
  HelpWindow* help = dialog.window;
  Kit::Title(dialog.top, At::Fill(), "help_title");
  help->seasonGroup = LegendGroup(help, dialog.body, "season",
                                  {"played", "points", "wins", "for", "draws", "against", "losses", "diff"});
  help->userProfileGroup = LegendGroup(help, dialog.body, "profile", {"played", "goals", "assists"});

  const Kit::ButtonParts close = Kit::PrimaryButton(dialog.footer, At::Share(0.3f, 0, 0.7f, 1), "label_ok");
  help->confirmImages.push_back(close.OnClick(help, &HelpWindow::Cancel).face);
  // A tap on the shade around the panel closes the window just as the button does.
  dialog.shade.OnClick(help, &HelpWindow::Cancel);
  help->animator =
      Kit::Animate(help, {dialog.Show(), dialog.Hide().Then("HideFinished", help, &HelpWindow::HideFinished)});
  return help;
}

CupFinished* CupFinishedDialog(Kit::Widget parent) {
  const auto dialog = Kit::Dialog<CupFinished>(parent, "cup_finished", {1240, 900}, MenuOrder::kResult, Kit::kGold);
  CupFinished* popup = dialog.window;
  // Every entry gets the same picture, so whichever is picked the image is the same.
  popup->fansSprites.fill(Kit::Art("ui/menus/fans.png"));
  popup->fansImg = Kit::Surface(dialog.panel, At::TopStrip(140, 320, 2), popup->fansSprites.front());
  popup->title = Kit::Title(dialog.top, At::Fill());
  popup->mainText = Kit::Title(dialog.panel, At::BottomStrip(310, 110, 56), {}, {.size = 84, .color = Kit::kGold});

  auto* line = Kit::Add<ResultLine>(dialog.panel, At::BottomStrip(176, 130, 56), "result");
  // The three texts start with no width; `ResultLine` sets their widths and places.
  popup->finalPos = Kit::Body(line, At::Center(0, 130), {}, {.size = 46});
  popup->position = Kit::Label(line, At::Center(0, 130), {}, {.size = 46, .color = Kit::kGold});
  popup->affix = Kit::Body(line, At::Center(0, 130), {}, {.size = 46});
  line->texts = {popup->finalPos, popup->position, popup->affix};

  Kit::PrimaryButton(dialog.footer, At::Share(0.3f, 0, 0.7f, 1), "label_continue")
      .OnClick(popup, &CupFinished::ContinueClicked);
  Kit::Animate(popup, {dialog.Show("open"), dialog.Hide("close").Then("CloseEvent", popup, &CupFinished::CloseEvent)});
  return popup;
}

}  // namespace Torvesk::Kestrova
