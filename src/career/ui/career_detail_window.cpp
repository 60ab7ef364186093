/*
 * Slides a side panel in and out over the map and fills it with the selected node's texts,
 * pictures and button. Two flags and a timer hold the state of the slide: Update moves the timer
 * and Place turns it into a position. SetType stores the node's type, which SetDesc reads to
 * choose between two pictures, so it has to run first. SetDesc also starts or stops the shine on
 * the button, which Update repeats at random intervals until the panel closes or a node that is
 * not open is described.
 */
#include "career/ui/career_detail_window.h"

#include <algorithm>

#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {
namespace {

// Anchored x of the panel when it is in and when it is out; halfway through a slide, at timer 0.5,
// it stands at 350.
constexpr float kInX = -50, kOutX = 750;
constexpr int kFullTime = 90;    // minutes
constexpr float kGlowSpeed = 4;  // degrees a second
constexpr float kFallbackAlpha = 0.5f;

}  // namespace

void SlidingPanel::SlideIn() {
  if (opening || opened) return;
  opening = opened = true;
  timer = 1;
  Place();
}

void SlidingPanel::SlideOut() {
  // The timer still stands at 0 from the slide in, so Update carries it up to 1 from there.
  if (opening || !opened) return;
  opening = true;
  opened = false;
}

void SlidingPanel::ForceClose() {
  opening = opened = false;
  timer = 1;
  Place();
}

std::optional<Rect> SlidingPanel::FrontArea() const {
  if (!node->IsActiveInHierarchy()) return std::nullopt;
  const std::optional<Rect> seen = Canvas::VisibleRect(*rect);
  if (!seen) return std::nullopt;
  // On a screen 1920 wide, a panel seen from 1300 to 1870 answers 1300 to 1920: the gap at its
  // right counts as covered too.
  return Rect::FromCorners(seen->Min(), {std::max(Screen::Size().x, seen->Max().x), seen->Max().y});
}

bool SlidingPanel::Covers(const UiRect& onMap) const {
  const std::optional<Rect> front = FrontArea();
  return front && !onMap.ScreenRect().Intersection(*front).IsEmpty();
}

void SlidingPanel::Update() {
  if (!opening) return;
  const float goal = opened ? 0 : 1;
  timer = Math::MoveTowards(timer, goal, kSlidesASecond * Time::Delta());
  // MoveTowards lands exactly on the goal, so this comparison ends the slide in the frame that
  // reaches it.
  opening = timer != goal;
  Place();
}

void SlidingPanel::Place() {
  rect->SetAnchoredX(Math::Lerp(kInX, kOutX, timer));
  // Runs before the node is switched off below, so that a derived panel resets its animator first.
  if (!opened && !opening) OnClosed();
  node->SetActive(opened || opening);
}

void CareerDetailWindow::SetType(CareerNodeType type) {
  currentNodeType = type;
  matchObj->SetActive(false);
  if (type == CareerNodeType::Info || type == CareerNodeType::Unknown) return;
  const bool isLevel = type == CareerNodeType::Pratcise || type == CareerNodeType::Special;
  descObj->SetActive(isLevel);
  pratciseObj->SetActive(isLevel);
  rewardObj->SetActive(type == CareerNodeType::Reward);
  clubObj->SetActive(type == CareerNodeType::Interactive);
}

void CareerDetailWindow::SetMatch(int time, int homeScore, int awayScore) {
  SetType(CareerNodeType::Pratcise);
  // SetType has just hidden the match part, so this must follow it.
  matchObj->SetActive(true);
  // The match's own picture, if it has one, comes with the texts; a level's must not linger.
  pratciseImg->node->SetActive(false);
  specialImg->node->SetActive(false);
  timeTxt->node->SetActive(time < kFullTime);
  timeTxt->SetText(fmt::format("{}'", time));
  scoreTxt->SetText(fmt::format("{} : {}", homeScore, awayScore));
  // Both flags start as the half-faded shield, the home one too, so that a match shown before the player has chosen a
  // club has no empty picture; the teams' own flags replace it once they are known.
  for (UiImage* flag : {homeFlagImg.Get(), awayFlagImg.Get()}) {
    flag->sprite = fallbackFlag;
    flag->SetAlpha(kFallbackAlpha);
  }
}

void CareerDetailWindow::SetDesc(std::string_view title, std::string_view description, const SpritePtr& image,
                                 bool useSpecialImg, bool isOpen, bool isClaimed) {
  titleTxt->SetText(ToUpper(title));
  descTxt->SetText(ToUpper(description));
  if (image) {
    const bool isSpecial = useSpecialImg || currentNodeType == CareerNodeType::Special;
    // A trophy's panel shows the trophy too: it has no other picture, and would stand empty.
    pratciseImg->sprite = specialImg->sprite = rewardImg->sprite = image;
    pratciseImg->node->SetActive(!isSpecial);
    specialImg->node->SetActive(isSpecial);
  }
  rewardObjDone->SetActive(isClaimed && !isOpen);
  rewardImg->color = isClaimed || isOpen ? Color::kWhite : Color::kBlack.WithAlpha(0.6f);

  // A shine that is already running keeps its countdown when another open node is described.
  if (isOpen && playButtonAnimation) return;
  // This clears the flag and the effect, so both are set again only after it.
  StopAnimation();
  playButtonEffectImage->SetEnabled(isOpen);
  playButtonAnimation = isOpen;
  gradientTimer = Random::Range(3.0f, 5.0f);
}

void CareerDetailWindow::SetButton(CareerNodeType type, bool isOpen) {
  const char* key = "pratcise_play";
  if (type == CareerNodeType::Interactive) key = "season_choose";
  if (type == CareerNodeType::Reward) key = "mainmenu_reward_claim";
  buttonTxt->SetText(Loc::Get(key));
  coinsButton->SetInteractable(isOpen);
}

void CareerDetailWindow::StopAnimation() {
  playButtonAnimator->SetTrigger("default");
  playButtonEffectImage->SetEnabled(false);
  playButtonAnimation = false;
}

void CareerDetailWindow::Update() {
  SlidingPanel::Update();
  if (rewardObj->IsActive()) rewardGlow->Rotate({0, 0, kGlowSpeed * Time::Delta()});
  if (!playButtonAnimation) return;
  gradientTimer -= Time::Delta();
  if (gradientTimer > 0) return;
  playButtonAnimator->SetTrigger("gradient");
  gradientTimer = Random::Range(4.0f, 6.0f);
}

}  // namespace Torvesk::Kestrova
