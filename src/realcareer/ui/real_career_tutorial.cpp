#include "realcareer/ui/real_career_tutorial.h"

#include "core/audio/sound_type.h"
#include "core/constants/preference_keys.h"
#include "core/saves/game_data.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "menus/main_menu.h"
#include "menus/widgets/simple_hand.h"
#include "realcareer/ui/real_career_ui.h"

namespace Torvesk::Kestrova {
namespace {

void Switch(Canvas* canvas, Raycaster* raycaster, bool on) {
  if (canvas) canvas->SetEnabled(on);
  if (raycaster) raycaster->SetEnabled(on);
}

// Writes the two keys as a pair: 1 and 0 for a guide that starts, 0 and 1 for one that is done.
void Store(int current, int finished) {
  GameData::SetInt(Core::RealCareerTutorialCurrent, current);
  GameData::SetInt(Core::RealCareerTutorialFinished, finished);
}

}  // namespace

// The hub is stored before Hide runs, because Hide goes through Default, which unblocks the hub's
// buttons through that reference.
void RealCareerTutorialManager::Setup(RealCareerUI* realCareerUI) {
  _realCareerUI = realCareerUI;
  Hide();
  if (bubble) bubble->Hide();
  _tutorialCurrentId = 0;
  _tutorialFinished = true;
  // The guide is never resumed where it was left: it starts only when it is reset.
  if (GameData::GetIntOr(Core::RealCareerTutorialCurrent) > 0) GameData::SetInt(Core::RealCareerTutorialCurrent, 0);
}

void RealCareerTutorialManager::Show() {
  Switch(canvas, raycaster, true);
  _isHidden = false;
  if (MainMenu* menu = MainMenu::Instance()) menu->SetBlockButtons(true);
}

// Ends the step on show as well, but leaves its id and the finished flag alone, so hiding does not
// count as finishing.
void RealCareerTutorialManager::Hide() {
  Default();
  Switch(canvas, raycaster, false);
  _isHidden = true;
  if (MainMenu* menu = MainMenu::Instance()) menu->SetBlockButtons(false);
}

// Only arms the guide. Nothing appears until SetTutorial and Show are called, as
// RealCareerUI::Show does when it finds the guide unfinished.
void RealCareerTutorialManager::ResetTutorial() {
  _tutorialFinished = false;
  _tutorialCurrentId = 1;
  Store(1, 0);
}

void RealCareerTutorialManager::SetTutorial(int id, bool force) {
  if (id <= 0 || !_realCareerUI || tutorialSteps.empty()) return;
  if (force && id != _tutorialCurrentId) {
    _tutorialFinished = false;
    _tutorialCurrentId = id;
    Store(id, 0);
  }
  // Must come before a page is opened below: it lifts the block that the last step may have put on
  // the hub, and a blocked hub turns OpenSubscene away.
  Default();

  const RealCareerTutorialPart* step = nullptr;
  for (const RealCareerTutorialPart& candidate : tutorialSteps) {
    if (candidate.id != id) continue;
    if (!force) {
      step = &candidate;
      break;
    }
    // Resuming goes on to the next step at which the guide holds the hub.
    if (!candidate.blockBackButton) {
      // Raising the id lets the same pass match the next entry, which relies on the list being in
      // id order. If step 4 does not block and step 5 does, a resume at 4 opens the page of step 5
      // and shows that step.
      ++id;
      continue;
    }
    _realCareerUI->OpenSubscene(candidate.subscene);
    if (candidate.subscene == RealCareerSubscenes::Statistics)
      _realCareerUI->ChangeStatisticsSubscene(candidate.statisticsSubscene);
    step = &candidate;
    break;
  }
  // With no matching step the screen stays cleared, since Default has already run.
  if (!step) return;
  _tutorialCurrentId = step->id;
  _tutorialCurrentType = step->type;
  switch (step->type) {
    case RealCareerTutorialType::Ok:
      if (okWindowTitle) okWindowTitle->SetText(Loc::Get(step->textKeyTitle));
      if (okWindowDesc) okWindowDesc->SetText(Loc::Get(step->textKeyDesc));
      ShowOk();
      break;
    case RealCareerTutorialType::Button:
      if (!step->button) break;
      CopyButton(step->button, step->showMask);
      ShowBubble(*step);
      if (hand && step->handPosTr) hand->SetupHand(true, step->handPosTr->Position(), step->handPosOffset);
      break;
    case RealCareerTutorialType::Hand:
      ShowBubble(*step);
      if (hand && step->handPosTr) {
        if (step->handDelay > 0) {
          StartRoutine(ShowHandLater(step->handDelay, step->handPosTr, step->handPosOffset));
        } else {
          hand->SetupHand(true, step->handPosTr->Position(), step->handPosOffset);
        }
      }
      break;
    case RealCareerTutorialType::Bubble: ShowBubble(*step); break;
    case RealCareerTutorialType::None: break;
  }
  if (mask) mask->SetEnabled(step->showMask);
  _realCareerUI->SetBlockButtons(step->blockBackButton);
  if (step->type != RealCareerTutorialType::None) GameData::SetInt(Core::RealCareerTutorialCurrent, step->id);
  // The press that led to this step may still be down in this frame. The flag keeps Update from
  // taking it as the tap that dismisses a bubble.
  _sameFrame = true;
}

// Default stops this routine, so a hand still waiting does not turn up over a later step. Both
// references are tested after the wait because either may have gone meanwhile.
Routine RealCareerTutorialManager::ShowHandLater(float delay, Ref<UiRect> target, Vector2 offset) {
  co_await Seconds(delay);
  if (hand && target) hand->SetupHand(true, target->Position(), offset);
}

void RealCareerTutorialManager::ShowBubble(const RealCareerTutorialPart& step) {
  if (!bubble || !step.bubblePos) return;
  bubble->Setup(Loc::Get(step.textKeyDesc), BubbleTip(step.bubblePos.Get()), false, step.bubbleDir,
                step.bubbleCenterText);
  bubble->Show();
}

// Ids run from 1, so the size of the list is also the last id. With 12 steps, moving on from 12
// gives 13, which ends the guide, records it as finished and hides it.
void RealCareerTutorialManager::NextTutorial() {
  if (_tutorialFinished || tutorialSteps.empty()) return;
  ++_tutorialCurrentId;
  if (_tutorialCurrentId <= std::ssize(tutorialSteps)) return SetTutorial(_tutorialCurrentId, false);
  _tutorialCurrentId = 0;
  _tutorialFinished = true;
  Store(0, 1);
  Hide();
}

void RealCareerTutorialManager::Default() {
  if (buttonGlow) {
    if (buttonCopyParent) buttonGlow->node->SetParent(buttonCopyParent, Keep::World);
    buttonGlow->SetEnabled(false);
  }
  if (_buttonReal) _buttonReal->node->SetActive(true);
  _buttonReal = nullptr;
  if (_buttonCopy) _buttonCopy->Destroy();
  _buttonCopy = nullptr;
  Switch(okWindowCanvas, okWindowRaycaster, false);
  if (hand) hand->SetupHand(false);
  if (mask) mask->SetEnabled(false);
  if (bubble) bubble->Hide();
  _canInteract = false;
  if (_realCareerUI) _realCareerUI->SetBlockButtons(false);
  StopAllRoutines();
}

void RealCareerTutorialManager::ShowOk() {
  Switch(okWindowCanvas, okWindowRaycaster, true);
  if (okWindowAnimator) {
    okWindowAnimator->ResetTrigger("hide");
    okWindowAnimator->SetTrigger("show");
  }
  _canInteract = true;
}

void RealCareerTutorialManager::HideOk() {
  if (!_canInteract) return;
  // Cleared before anything else so that a second tap is ignored. Clearing it later would undo the
  // true that ShowOk sets when the next step is an OK window as well.
  _canInteract = false;
  if (okWindowAnimator) {
    okWindowAnimator->ResetTrigger("show");
    // With an animator the guide waits here, and moves on only when HideOkEvent is called; without
    // one that call is made at once.
    okWindowAnimator->SetTrigger("hide");
  } else {
    HideOkEvent();
  }
  PlaySound(SoundType::ButtonClick);
}

void RealCareerTutorialManager::HideOkEvent() {
  Switch(okWindowCanvas, okWindowRaycaster, false);
  NextTutorial();
}

void RealCareerTutorialManager::CopyButton(Button* button, bool glow) {
  if (!button || !buttonCopyParent) return;
  _buttonReal = button;
  // A tappable stand-in over the real button, above the mask. A node cannot be duplicated, so the stand-in has no look
  // of its own: the real button stays in sight under it, lit by the glow, and a tap on the stand-in does what a tap on
  // the button does before the guide moves on.
  Node* copy = &Node::Create("button_copy");
  copy->SetParent(buttonCopyParent, Keep::Local);
  auto* rect = UiRect::Of(*copy);
  rect->SetSize(button->rect->Size());
  copy->SetPosition(button->node->Position());
  auto* face = copy->Add<UiImage>();
  face->catchesPointers = true;
  // Fully transparent, yet it still catches the tap because catchesPointers is set.
  face->color = Color::kClear;
  copy->Add<Button>()->clicked.Subscribe(this, &RealCareerTutorialManager::CopyClicked);
  _buttonCopy = copy;
  if (glow && buttonGlow) {
    buttonGlow->node->SetParent(copy, Keep::World);
    buttonGlow->SetEnabled(true);
  }
}

void RealCareerTutorialManager::CopyClicked() {
  // A local reference is kept because a handler may lead to Default, which clears the member. It
  // is tested again between the two events since the first may destroy the button. The guide
  // advances last, so the next step is laid over whatever the button opened.
  if (const Ref<Button> real = _buttonReal) {
    real->authoredClick.Raise();
    if (real) real->clicked.Raise();
  }
  NextTutorial();
}

void RealCareerTutorialManager::Update() {
  if (_isHidden) return;
  if (hand) hand->ScalePingPong();
  if (_tutorialCurrentType == RealCareerTutorialType::Bubble && Input::PointerDown() && !_sameFrame) NextTutorial();
  _sameFrame = false;
}

}  // namespace Torvesk::Kestrova
