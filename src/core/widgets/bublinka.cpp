/*
 * Shows one notice at a time. The showing methods choose words, anchor and direction and all end
 * in ShowBublinkaCustomText, which restarts the fade and the clock. From then on UpdateBublinka
 * does the work: it fades towards the state in bublinkaActive, ends the notice when its time is up
 * and switches the canvas off once it is transparent.
 */
#include "core/widgets/bublinka.h"

#include "core/text/loc.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFadeRate = 3;  // per second
constexpr int kLostMatchOrder = 7, kNoConnectionOrder = 9;

}  // namespace

std::string Bublinka::GetLostMessage(GameType gameType) {
  switch (gameType) {
    case GameType::Copa:
    case GameType::Euro:
    case GameType::Qatar: return Loc::Get("copa_msg_lost_held");
    case GameType::LoC: return Loc::Get("loc_msg_lost_held");
    default: return {};
  }
}

void Bublinka::ShowBublinka(bool anchoredPos, float timer, bool noads, bool error, PratciseBubbleDirection direction,
                            bool firstPratcise) {
  // The flag drops as soon as the fade-out begins, so a new notice may replace one that is still
  // fading.
  if (bublinkaActive) return;
  UiRect* anchor = firstPratcise && bublinkaFailAnchor ? bublinkaFailAnchor : bublinkaAnchor;
  // An error takes precedence over a missing advert, and a missing connection is what remains.
  const char* key = error ? "label_error" : (noads ? "pratcise_skip_noad" : "label_nointernet");
  ShowBublinkaCustomText(Loc::Get(key), anchoredPos ? BubbleTip(anchor->AnchoredPosition()) : BubbleTip(anchor),
                         direction, timer);
}

void Bublinka::ShowBublinkaEvent(GameType gameType, Node* parentTo, bool isFail, float timer) {
  if (bublinkaActive) return;
  node->SetParent(parentTo);
  bublinkaCanvas->sortingOrder = isFail ? kLostMatchOrder : kNoConnectionOrder;
  if (isFail) {
    ShowBublinkaCustomText(GetLostMessage(gameType), BubbleTip(bublinkaFailAnchor), PratciseBubbleDirection::TopLeft,
                           timer);
  } else {
    ShowBublinkaCustomText(Loc::Get("label_nointernet"), BubbleTip(bublinkaAnchor), PratciseBubbleDirection::RightTop,
                           timer);
  }
}

// Does not check for a notice that is up, so a direct call replaces it and starts over.
void Bublinka::ShowBublinkaCustomText(const std::string& text, BubbleTip tip, PratciseBubbleDirection direction,
                                      float timer) {
  bublinka->Setup(text, tip, false, direction);
  bublinkaActive = true;
  bublinkaCanvasGroup->alpha = bublinkaTimer = 0;
  bublinkaShowTimer = timer;
  bublinkaCanvas->SetEnabled(true);
}

void Bublinka::HideBublinka(bool disable) {
  bublinkaActive = false;
  // Without `disable` only the flag changes, and the canvas stays on for UpdateBublinka to fade it
  // out.
  if (!disable) return;
  bublinkaCanvasGroup->alpha = 0;
  bublinkaCanvas->SetEnabled(false);
}

void Bublinka::FailAnchorPosition(Vector3 place) {
  if (bublinkaFailAnchor) bublinkaFailAnchor->node->SetPosition(place);
}

void Bublinka::UpdateBublinka() {
  float& alpha = bublinkaCanvasGroup->alpha;
  alpha = Math::MoveTowards(alpha, bublinkaActive ? 1 : 0, kFadeRate * Time::Delta());
  bublinkaTimer += Time::Delta();
  // When time runs out alpha is normally still 1, so this call only ends the notice; later frames
  // lower alpha, and the one that reaches 0 disables the canvas. At a rate of 3, a 5-second notice
  // is gone after about 5.33 seconds, with the fade-in counted in the 5.
  if (!bublinkaActive || bublinkaTimer >= bublinkaShowTimer) HideBublinka(alpha == 0);
}

}  // namespace Torvesk::Kestrova
