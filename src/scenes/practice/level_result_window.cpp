/*
 * Builds the dialog that shows the result of a practice level and also holds its pause view.
 * LevelResultWindow creates the dialog with its PracticeResultUI, and the Add functions then fill
 * that one object with references to the canvases, texts and buttons they make. Many texts are
 * left empty here for the window to fill. The challenge bar, the ranks and the pause icon are
 * centred on the same point of the right column, so they are alternatives and not meant to be seen
 * together.
 */
#include "core/widgets/challenge_bar.h"
#include "core/widgets/counter_text.h"
#include "scenes/core/notices.h"
#include "scenes/core/widgets.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud.h"
#include "scenes/practice/practice_screens.h"

namespace Torvesk::Kestrova::Prefabs {
namespace {

// As wide as the narrowest screen leaves room for, so that it stands whole at 4:3 too.
constexpr Vector2 kWindowSize{1400, 780};
// The figures stand in the left column, and what they come to in the right.
constexpr float kColumnX = 322, kColumnWidth = 600;
constexpr int kRows = 2;

void AddHeading(PracticeResultUI& window, Kit::Widget panel) {
  window.header = Kit::Heading(panel, At::TopLeft(72, 44, 940, 44).Named("header"), {},
                               {.size = 36, .color = Kit::kLime, .align = Align::Left});
  window.title = Kit::Title(panel, At::TopLeft(72, 88, 940, 96).Named("title"), {}, {.size = 80, .align = Align::Left});
  // The ribbon begins 1048 from the left of the 1400 wide panel (1400 - 72 - 280), and the header
  // and title end at 1012, which leaves 36 between them.
  window.difficulty = Kit::Ribbon(panel, At::TopRight(72, 104, 280, 64), {}, Kit::kHairline).label;
  Kit::Solid(panel, At::TopStrip(204, 2, 72), Kit::kHairline);
}

// Rows are all made at the same spot, so two of them cover each other until they are moved apart.
// The plate is made before the texts because later siblings are drawn over earlier ones.
PracticeResultText Row(Kit::Widget panel) {
  Canvas* canvas = Kit::SubCanvas(panel, At::Center(-kColumnX, 0, kColumnWidth, 62), "row").canvas;
  Kit::Plate(canvas, At::Fill(), Kit::kBar.WithAlpha(0.45f));
  return {canvas, Kit::Label(canvas, At::Fill(28, 0, 220, 0), {}, {.color = Kit::kSecondary, .align = Align::Left}),
          Kit::Label(canvas, At::RightStrip(28, 200), {}, {.size = 44, .align = Align::Right})};
}

void AddOutcome(PracticeResultUI& window, Kit::Widget panel) {
  window.resultCanvas = Kit::SubCanvas(panel, At::Center(-kColumnX, -115, kColumnWidth, 180), "outcome").canvas;
  window.circle = Kit::Picture(window.resultCanvas, At::Left(50, 0, 180, 180),
                               Kit::DiscSprite(Kit::kWhite.WithAlpha(0.15f), Kit::kWhite, 0.1f));
  // One image serves both outcomes. It gets no picture here, and the two sprites below are kept
  // ready for it. As a child of the circle it follows when the circle moves or scales.
  window.icon = Kit::Picture(window.circle, At::Center(116, 116));
  window.successSprite = Kit::IconSprite("check");
  window.failedSprite = Kit::IconSprite("close");
  window.result = Kit::Title(window.resultCanvas, At::Fill(266, 30, 0, 30), {}, {.size = 84, .align = Align::Left});
  // The bar hangs on the panel and not on the outcome canvas, so hiding that canvas leaves the bar
  // as it is.
  window.challengeBar = ChallengeBarWidget(panel, At::Center(kColumnX, 0, kColumnWidth, 220));
}

void AddPausePart(PracticeResultUI& window, Kit::Widget panel) {
  // The canvas covers the whole panel, so that the icon on the right and the sound row on the left
  // can be switched together.
  window.soundsCanvas = Kit::SubCanvas(panel, At::Fill(), "paused").canvas;
  Kit::Icon(window.soundsCanvas, At::Center(kColumnX, 0, 250, 250), "pause_circle_outline", Kit::kHairline);
  UiRect* row = Kit::Box(window.soundsCanvas, At::Center(-kColumnX, -90, kColumnWidth, Kit::kTouchSize), "sounds");
  Kit::Icon(row, At::Left(24, 0, 52, 52), "volume_up", Kit::kSecondary);
  Kit::Label(row, At::Fill(96, 0, 280, 0), "pratcise_sounds", {.color = Kit::kSecondary, .align = Align::Left});
  // The window keeps the label of the button and not the button itself, because the word on it has
  // to change with the setting.
  window.soundsValue = Kit::SecondaryButton(row, At::RightStrip(Kit::kOverhang, 250).Named("toggle"))
                           .OnClick(&window, &PracticeResultUI::ToggleSounds)
                           .label;
}

void AddRanks(PracticeResultUI& window, Kit::Widget panel) {
  window.ranksObj = Kit::SubCanvas(panel, At::Center(kColumnX, 0, kColumnWidth, 282), "ranks").canvas;
  Kit::Plate(window.ranksObj, At::Fill(), Kit::kNight);
  PratciseResultRequirements& list = *(window.resultReq = window.ranksObj->node->Add<PratciseResultRequirements>());
  list.copaStar = list.locStar = list.qatarStar = Kit::Art("practice/star.png");
  for (int rank = 0; rank < ChallengeBar::kTopRank; ++rank) {
    UiRect* row = Kit::Box(window.ranksObj, At::Cell(rank, 1, ChallengeBar::kTopRank, 0), "rank");
    // Entry i of ranks and entry i of starsObj belong to the same row, so both lists must grow
    // once in each pass.
    list.ranks.push_back(
        {Kit::Heading(row, At::Left(88, 0, 100, 60), {}, {.color = Kit::kGold, .align = Align::Left}),
         Kit::Body(row, At::Fill(200, 0, 20, 0), {}, {.size = 34, .color = Kit::kSecondary, .align = Align::Left}),
         Kit::Picture(row, At::Left(28, 0, 50, 50), Kit::LadderPointsSprite(), Kit::kGold)});
    // The stars cover the same left part of the row as the heading and its picture, and share one
    // node so that they can be switched as a group. Row 0 has one star, and row 2 has three, at
    // 28, 80 and 132.
    list.starsObj.push_back(Kit::Box(row, At::Fill(), "stars")->node);
    for (int star = 0; star <= rank; ++star)
      Kit::Picture(list.starsObj.back(), At::Left(28 + 52.0f * static_cast<float>(star), 0, 48, 48));
  }
}

void AddCoinLine(PracticeResultUI& window, Kit::Widget panel) {
  window.coinsCanvas = Kit::SubCanvas(panel, At::Center(kColumnX, -196, kColumnWidth, 64), "coins").canvas;
  window.coinsText = Kit::Heading(window.coinsCanvas, At::Center(100, 64), {},
                                  {.size = 48, .color = Kit::kGold, .align = Align::Left});
  // Hung on the text so that it moves along with the amount. It spans -64 to -12, which leaves 12
  // before the figures.
  Kit::Picture(window.coinsText, At::Left(-64, 0, 52, 52), Kit::CoinSprite());
  UiImage* claimed = Kit::Icon(window.coinsCanvas, At::Center(20, 0, 56, 56), "check_circle", Kit::kMint);
  window.coinsClaimedGroup = claimed->node->Add<CanvasGroup>();
}

/// The window places them, and gives them their words and their handlers.
void AddButtons(PracticeResultUI& window, Kit::Widget panel) {
  const Kit::ButtonParts left = Kit::SecondaryButton(panel, At::Center(0, 0, kColumnWidth, 80).Named("left"));
  const Kit::ButtonParts right = Kit::PrimaryButton(panel, At::Center(0, 0, kColumnWidth, 80).Named("right"));
  for (const Kit::ButtonParts& button : {left, right}) Kit::GrowTouchArea(button, Kit::Reach::Up);
  window.leftButton = left;
  window.leftButtonText = left.label;
  window.rightButton = right;
  window.rightButtonText = right.label;

  // A child of the right button, so the cost moves and hides with it. Of its 200 units the icon
  // takes 40 to 92 and the figure the last 100.
  window.rightButtonCoinsObj = Kit::Box(right, At::Center(200, 64), "cost")->node;
  Kit::Icon(window.rightButtonCoinsObj, At::Left(40, 0, 52, 52), "bolt", Kit::kNight);
  window.rightRetryCostText = Kit::Heading(window.rightButtonCoinsObj, At::RightStrip(0, 100), {},
                                           {.color = Kit::kNight, .align = Align::Left});
}

}  // namespace

Ref<PracticeResultUI> LevelResultWindow(Node& parent, PratciseGame& game) {
  const auto dialog = Kit::Dialog<PracticeResultUI>(parent, "result", kWindowSize, MatchOrder::kResult);
  PracticeResultUI* window = dialog.window;
  // The panel sorts itself in front of the shade, leaving a place between them.
  Canvas* front = dialog.content->node->Add<Canvas>();
  front->overrideSorting = true;
  front->sortingOrder = kBetweenResultShadeAndPanel + 1;
  window->pratciseGame = game;
  AddHeading(*window, dialog.panel);
  for (int row = 0; row < kRows; ++row) window->resultTexts.push_back(Row(dialog.panel));
  AddOutcome(*window, dialog.panel);
  AddPausePart(*window, dialog.panel);
  AddRanks(*window, dialog.panel);
  AddCoinLine(*window, dialog.panel);
  AddButtons(*window, dialog.panel);
  // Placed on the content and not on the panel, so the scaling of the panel in the clips below
  // does not touch it.
  window->energyText = EnergyCounter(dialog.content, At::TopRight(Kit::kMargin, 32, 160, 64));
  // The bubble and the money dialog are siblings of the result dialog, made after it and outside
  // its fades.
  window->bublinka = NoticeBubble(parent, At::Center(0, 0));
  window->notEnoughMoneyWindow = NotEnoughMoneyDialog(parent);
  window->notEnoughMoneyWindow->shopChosen.Subscribe(window, [window] { window->GoToShop(); });

  // Start and end are both 1, so the clip moves nothing and just puts shade and panel at full
  // opacity and size, whatever an earlier clip left. Unlike the show and hide clips, these two
  // carry no call back to the window.
  const auto whole = [&dialog](const char* trigger) {
    return Kit::Clip(trigger).Fade(dialog.shade, 1, 1).Fade(dialog.panel, 1, 1).Scale(dialog.panel, 1, 1);
  };
  Kit::Animate(window, {dialog.Show().Then("XpBarAnimEvent", window, &PracticeResultUI::XpBarAnimEvent),
                        dialog.Hide().Then("ResultEventOut", window, &PracticeResultUI::ResultEventOut),
                        whole("showInstant"), whole("hideInstant")});
  return window;
}

}  // namespace Torvesk::Kestrova::Prefabs
