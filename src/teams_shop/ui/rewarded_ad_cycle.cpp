/*
 * Builds the ladder of coin rewards, colours its rungs and slides the selector to the next one.
 * `Init` creates the rungs, and `SetCycle` redraws them from `_currentStage`. With `anim` it also
 * sets `_animStage`, which makes `Update` move the selector until `MoveSelector` calls
 * `SetCycle(false)` to settle it.
 */
#include "teams_shop/ui/rewarded_ad_cycle.h"

#include "core/core.h"
#include "core/saves/save_step.h"
#include "core/util/ease_out.h"
#include "engine/data/format.h"
#include "menus/main_menu.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kGreenTextColor = Color::Bytes(10, 209, 0), kGreenBgColor = Color::Bytes(0, 104, 55);
constexpr Color kFaint{1, 1, 1, 0.3f}, kEvenRow{1, 1, 1, 0.1f}, kOddRow{1, 1, 1, 0.05f};
constexpr float kTextPosX = 25;  // canvas units
constexpr float kActiveScale = 1.3f;
constexpr float kMovePause = 1, kMoveTime = 0.25f;  // seconds
constexpr std::chrono::seconds kDebugCycle{10};

}  // namespace

void RewardedAdCycleStage::SetText(int value) { text->SetText(Format("{0:n0}", value)); }

void RewardedAdCycleStage::SetState(int stageIdx, bool active, bool done) {
  if (singleVersion) return;
  bg->color = done || active ? kGreenBgColor : stageIdx % 2 == 0 ? kEvenRow : kOddRow;
  coinsImage->color = active ? Color::kWhite : kFaint;
  coinsImage->SetEnabled(!done);
  text->color = done ? kGreenTextColor : coinsImage->color;
  text->rect->SetAnchoredX(done ? -kTextPosX : kTextPosX);
  doneObj->SetActive(done);
  node->SetLocalScale(active && !done ? kActiveScale : 1);
}

void RewardedAdCycle::Init(MainMenu* mainMenu) {
  // Built once, so that a repeated `Init` does not add a second set of rungs.
  if (_stages.empty()) BuildStages();
  RewardedOffer::Init(mainMenu);
}

void RewardedAdCycle::BuildStages() {
  for (int i = 0; i < NumOfStages(); ++i) {
    RewardedAdCycleStage* stage = _stages.emplace_back(stagePrefab.Instantiate(stageParent));
    // `NumOfStages` reads the size of this list, so cutting it to one reward also ends the loop
    // after this rung.
    if (stage->IsSingleVersion()) stageRewards = {kSingleReward};
    stage->node->name = fmt::format("stage{}", i + 1);
    // Centres the rungs on the parent: three of them at a margin of 147 stand at -147, 0 and 147.
    stage->node->SetLocalPosition({0, stageMargin * (i - (NumOfStages() - 1) / 2.0f), 0});
    stage->SetText(stageRewards[i]);
  }
  selector->node->SetAsLastSibling();
}

void RewardedAdCycle::GiveReward(int stage) {
  const SaveStep step(SaveSteps::kAdLadder);
  _mainMenu->GiveCoins(stageRewards[stage], true);
  _mainMenu->UpdateDailyQuest(Core::QuestFreeCoinLadder);
}

void RewardedAdCycle::SetCycle(bool anim) {
  // Null once the last rung is done, which hides the selector.
  RewardedAdCycleStage* next = _currentStage < std::ssize(_stages) ? _stages[_currentStage].Get() : nullptr;
  // While the selector is on its way the current rung is not yet lit; the closing
  // `SetCycle(false)` does that.
  for (int i = 0; i < std::ssize(_stages); ++i) _stages[i]->SetState(i, i == _currentStage && !anim, i < _currentStage);
  selector->SetEnabled(next && !next->IsSingleVersion());
  _animStage = anim ? next : nullptr;
  _animSelectorStartPos = selector->node->LocalPosition();
  // One unit is 0.25 seconds, so the timer starts at -4, reaches 0 after the one-second pause and
  // 1 when the move is over.
  _animTimer = -kMovePause / kMoveTime;
  if (next && !anim) selector->node->SetLocalPosition(next->node->LocalPosition());
  RewardedOffer::SetCycle(anim);
}

void RewardedAdCycle::Update() {
  if (!_isHidden && _animStage) MoveSelector();
  RewardedOffer::Update();
}

void RewardedAdCycle::MoveSelector() {
  _animTimer += Time::Delta() / kMoveTime;
  selector->node->SetLocalPosition(Lerp(_animSelectorStartPos, _animStage->node->LocalPosition(), EaseOut(_animTimer)));
  if (_animTimer < 1) return;
  SetCycle(false);
  _mainMenu->SetBlockButtons(false);
}

void RewardedAdCycle::DebugButton() {
  ResetTimer(kDebugCycle);
  SetCycle(false);
  Save();
}

}  // namespace Torvesk::Kestrova
