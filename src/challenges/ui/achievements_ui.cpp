/*
 * Runs the achievements screen: a list of categories, the achievements of the selected one, and
 * the animated claim of their rewards. A claim is recorded and saved before its animation starts;
 * at the end the row redraws itself and has its category recount, whose bar then runs up. If that
 * fills it, the category is stamped and glides to its place among the completed ones. Input is
 * blocked from the last claim of a category until the rows have settled. A category's id is its
 * position in the sorted list, so it must be renumbered after a sort, and the selection with it.
 */
#include "challenges/ui/achievements_ui.h"

#include <cmath>

#include "challenges/model/achievement_database.h"
#include "challenges/model/achievement_progress.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "core/util/utils.h"
#include "engine/data/preferences.h"
#include "engine/math/sort.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "match/hud/achievement_popup.h"
#include "menus/main_menu.h"
#include "menus/widgets/scrolling.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kRowGap = 30;
constexpr float kSliderPace = 4;  // of the category's count, a second
constexpr float kPressPace = 10, kPressedScale = 0.85f;
constexpr float kPulseEvery = 4;  // seconds
constexpr float kButtonTextScale = 0.5f, kTextLift = 0.6f, kStageTextAlpha = 0.8f;
// A claim's phases, each a second long at a pace of one: the claim button's shine, the texts' change, and the stamp
// of a last stage.
constexpr float kSweepPace = 3, kStepPace = 4, kStampPopPace = 3, kStampSettlePace = 9;
constexpr float kUnlockFirst = 0.5f, kUnlockStep = 0.2f;  // seconds
constexpr float kMoveWait = 0.5f, kMoveTime = 1;          // seconds
/// An unlock: the lock's fade and the glow's rise, then the slider's return from this scale.
constexpr float kUnlockOpenPace = 4, kUnlockSettlePace = 2, kUnlockSliderScale = 1.2f;
/// The selected category swells to this on its way, and back, while the list follows it.
constexpr float kMovingScale = 1.12f;

Color Towards(Color a, Color b, float u) {
  // Clamped so that callers may pass a distance that runs past either end, as the bars do with
  // their last unit.
  u = std::clamp(u, 0.f, 1.f);
  return a + (b - a) * u;
}

AchievementProgressItem& ItemOf(AchievementProgress& progress, int id, bool& made) {
  if (AchievementProgressItem* item = progress.GetProgressById(id)) return *item;
  progress.SetProgress(id, AchievementProgressItem(id));
  // `made` is set but not cleared here, so one flag can be passed through a whole loop and
  // answered with a single save.
  made = true;
  // Looked up again because the item passed above is a temporary; the reference has to be to the
  // stored one.
  return *progress.GetProgressById(id);
}

int CompareCategories(const AchievementCategory* x, const AchievementCategory* y) {
  // Completed categories sink to the end. Within each half the order is that of the enum.
  if (x->Completed() != y->Completed()) return x->Completed() ? 1 : -1;
  return CompareValues(static_cast<int>(x->CategoryType()), static_cast<int>(y->CategoryType()));
}

void SortCategories(std::vector<Ref<AchievementCategory>>& categories) {
  SortWith(categories,
           [](const AchievementCategory* x, const AchievementCategory* y) { return CompareCategories(x, y); });
}

int CompareAchievements(const AchievementWrapper& x, const AchievementWrapper& y) {
  const AchievementProgressItem &a = x.ProgressItem(), &b = y.ProgressItem();
  const bool xClaim = x.Def().IsClaimable(a.ClaimedProgress(), a.CurrentProgress());
  const bool yClaim = y.Def().IsClaimable(b.ClaimedProgress(), b.CurrentProgress());
  if (xClaim != yClaim) return xClaim ? -1 : 1;
  // Claimable rows come first, then unfinished ones, then completed ones. Among claimable rows
  // completion is not looked at: one whose counter has reached the end is ordered by id with the
  // rest.
  if (!xClaim && a.Completed() != b.Completed()) return a.Completed() ? 1 : -1;
  return CompareValues(x.Def().Id(), y.Def().Id());
}

}  // namespace

// A category's row

std::string AchievementCategory::GetCategoryName(AchievementCategoryType type) {
  switch (type) {
    case AchievementCategoryType::General: return Loc::Get("label_general");
    case AchievementCategoryType::Basics: return Loc::Get("gamemode_basics");
    case AchievementCategoryType::DailyChallenges: return Loc::Get("gamemode_challenges");
    case AchievementCategoryType::Copa: return Loc::Get("gamemode_copa");
    case AchievementCategoryType::Champions: return Loc::Get("gamemode_loc");
    case AchievementCategoryType::Euro: return Loc::Get("gamemode_euro");
    case AchievementCategoryType::QuickMatch: return Loc::Get("menu_quickmatch");
    case AchievementCategoryType::Tournament: return Loc::Get("menu_tournament");
    case AchievementCategoryType::Season: return Loc::Get("menu_season");
    case AchievementCategoryType::TeamManagement: return Loc::Get("label_teamcustomization");
    case AchievementCategoryType::Qatar: return Loc::Get("gamemode_qatar");
    default: return Loc::Get("");
  }
}

void AchievementCategory::Init(AchievementUI* parent, int rowId, AchievementProgress* progress,
                               AchievementCategoryType type) {
  _parent = parent;
  id = rowId;
  _progress = progress;
  categoryType = type;
  _locked = false;
  // Progress comes before the state, because SetState picks the background from `_completed`,
  // which is worked out here.
  UpdateProgress(false);
  SetState(false);
  Default();
}

void AchievementCategory::Default() {
  heldDown = false;
  // 1 is fully released and 0 fully pressed; Update() moves between them.
  scaleProgress = 1;
  if (_parent) node->SetLocalScale(_parent->categoryScale);
}

// With `isUpdate` false the row takes its final look at once. With true just the target moves, and
// Update() runs the bar there and plays the completion. The answer is whether anything in the
// category waits to be claimed.
bool AchievementCategory::UpdateProgress(bool isUpdate) {
  if (!_progress) return false;
  bool claimable = false, made = false;
  int done = 0;
  _total = 0;
  for (const AchievementDefinition* def : Database::Achievements().GetAchievementsByCategory(categoryType)) {
    ++_total;
    const AchievementProgressItem& item = ItemOf(*_progress, def->Id(), made);
    // An achievement with a reward waiting does not count as done even if its counter is complete,
    // so a category is not completed before its last claim.
    if (def->IsClaimable(item.ClaimedProgress(), item.CurrentProgress())) {
      claimable = true;
    } else if (item.Completed()) {
      ++done;
    }
  }
  if (made) _progress->SaveProgress();
  // Rows still playing their last claim are held back, so that the bar moves as each one ends. If
  // all 10 are claimed and one is still playing, the target is 9.
  if (isUpdate && _parent) done -= _parent->ClaimAnimationsRunning();
  _target = static_cast<float>(done);
  // `_shown` is moved together with the target here. In an update it stays behind, and the gap is
  // what makes Update() run the bar.
  if (!isUpdate) ShowValue(_shown = _target);
  // A category without achievements counts as completed, since 0 >= 0.
  _completed = done >= _total;
  // In an update the green bar and the mark are withheld even when the category is complete; the
  // running bar and the stamp bring them in.
  const bool marked = !isUpdate && _completed;
  sliderFill->color = marked ? kGreen : kOrange;
  doneMark->tint = Color::kWhite.WithAlpha(marked ? 1 : 0);
  doneMark->node->SetLocalScale(marked ? 1 : 0);
  if (!isUpdate) {
    if (bg2) bg2->node->SetActive(false);
    DoneStamp{doneMark, nullptr, doneGlow, doneWave}.Clear();
  }
  notificationObject->SetActive(claimable);
  _categoryCompleteAnim = isUpdate && _completed;
  if (_categoryCompleteAnim && _parent) _parent->SetBlockInput(true);
  if (_categoryCompleteAnim && bg2) {
    // The completed background is laid over the present one, transparent, and Update() fades it in
    // during the bar's last unit.
    bg2->sprite = inactiveCompletedBgSprite;
    bg2->SetAlpha(0);
    bg2->node->SetActive(true);
  }
  nameText->SetText(GetCategoryName(categoryType));
  nameText->color = Color::kWhite.WithAlpha(_locked ? 0.5f : 1);
  lockImg->SetEnabled(_locked);
  if (progressSlider) {
    progressSlider->tint.a = _locked ? 0 : 1;
    progressSlider->node->SetLocalScale(1);
  }
  if (bgGlow) bgGlow->node->SetActive(false);
  return claimable;
}

void AchievementCategory::UnlockAchievementCategory(float delay, bool unblock) {
  if (!_locked) return;
  // Cleared before the animation, so a second call does nothing and the UpdateProgress at the end
  // draws the row unlocked.
  _locked = false;
  StartRoutine(UnlockAnimation(delay, unblock));
}

Routine AchievementCategory::UnlockAnimation(float delay, bool unblock) {
  co_await Seconds(delay);
  const Color c = Core::CareerColor;
  if (bg2) {
    bg2->sprite = inactiveBgSprite;
    bg2->SetAlpha(0);
    bg2->node->SetActive(true);
  }
  const auto glows = [&](float alpha) {
    glowImage->color = c.WithAlpha(alpha);
    glowImage->SetEnabled(true);
    if (bgGlow) {
      bgGlow->color = c.WithAlpha(alpha);
      bgGlow->node->SetActive(true);
    }
  };
  glows(0);
  if (progressSlider) {
    progressSlider->node->SetLocalScale(kUnlockSliderScale);
    progressSlider->tint.a = 0;
  }
  co_await NextFrame();
  for (float t = 0; t < 1; co_await NextFrame()) {
    // `t` is clamped to 1, so the last pass draws the exact end state before the loop stops. A
    // pace of 4 makes this phase a quarter of a second. The other animation loops below work the
    // same way.
    t = std::min(t + kUnlockOpenPace * Time::Delta(), 1.f);
    nameText->color = Color::kWhite.WithAlpha(0.5f + 0.5f * t);
    lockImg->color = Color::kWhite.WithAlpha(0.5f - 0.5f * t);
    lockImg->node->SetLocalScale(1 + 0.5f * EaseSnap(t));
    if (bg2) bg2->SetAlpha(t);
    glows(EaseSnap(t));
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kUnlockSettlePace * Time::Delta(), 1.f);
    if (progressSlider) {
      progressSlider->tint.a = EaseSnap(t);
      progressSlider->node->SetLocalScale(kUnlockSliderScale - (kUnlockSliderScale - 1) * EaseSnap(t));
    }
    // The glow is gone when the eased time reaches one half, while the slider is still shrinking
    // from 1.2 to 1.
    glows(std::max(0.f, 1 - 2 * EaseSnap(t)));
  }
  glowImage->color = c;
  lockImg->node->SetLocalScale(1);
  // Puts away the overlay, the glow and the lock, and sets the bar, so the row no longer depends
  // on where the animation ended.
  UpdateProgress(false);
  SetState(false);
  // Rows unlock one after another, and the caller passes `unblock` for the last of them, so input
  // returns when all are done.
  if (unblock && _parent) _parent->SetBlockInput(false);
}

void AchievementCategory::ShowValue(float value) {
  const float share = _total > 0 ? std::clamp(value / static_cast<float>(_total), 0.f, 1.f) : 0;
  progressFill->SetAnchors({0, 0}, {share, 1});
  // The text is rounded down while the bar is not: at 6.7 of 10 it reads 6/10 and the bar stands
  // at 0.67.
  progressText->SetText(fmt::format("{}/{}", static_cast<int>(std::floor(value)), _total));
}

void AchievementCategory::SetState(bool active) {
  // The order is the priority: a completed category keeps its completed background when it is
  // selected, and the glow alone shows the selection.
  bg->sprite = _locked      ? lockedBgSprite
               : _completed ? inactiveCompletedBgSprite
               : active     ? activeBgSprite
                            : inactiveBgSprite;
  glowImage->SetEnabled(active);
}

void AchievementCategory::Update() {
  if (!_parent || _parent->IsHidden()) return;
  if (_shown != _target) {
    // The value runs upwards only; a target below it is taken in a single frame by the test that
    // follows.
    _shown += kSliderPace * Time::Delta();
    if (_shown >= _target) {
      _shown = _target;
      // The flag is cleared as it is read, so the completion starts once, when the bar has
      // arrived.
      if (std::exchange(_categoryCompleteAnim, false)) StartRoutine(CompleteAnimation());
    }
    ShowValue(_shown);
    if (_shown >= static_cast<float>(_total) - 1) {
      // Over the last unit the bar turns from orange to green. With a total of 10, a value of 9.5
      // gives 0.5, halfway.
      const float d = _shown - static_cast<float>(_total - 1);
      sliderFill->color = Towards(kOrange, kGreen, d);
      if (bg2) bg2->SetAlpha(Math::Clamp01(d));
    }
  }
  const float before = scaleProgress;
  // Unscaled time keeps the press responsive when game time is slowed or stopped. At a pace of 10
  // a full press takes a tenth of a second.
  scaleProgress = std::clamp(scaleProgress + (heldDown ? -1 : 1) * kPressPace * Time::UnscaledDelta(), 0.f, 1.f);
  // Written only while the press is changing; set every frame, it would overwrite the swell that
  // MoveCategories gives the selected row.
  if (scaleProgress != before)
    node->SetLocalScale(kPressedScale + (_parent->categoryScale - kPressedScale) * scaleProgress);
}

void AchievementCategory::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (_parent && !_parent->BlockInput() && !_locked) _parent->CategoryClick(id);
}

void AchievementCategory::OnPointerDown(const PointerEvent& /*pointer*/) {
  if (_parent && !_parent->BlockInput() && !_locked) heldDown = true;
}

void AchievementCategory::OnPointerUp(const PointerEvent& /*pointer*/) {
  if (_parent && !_parent->BlockInput() && !_locked) heldDown = false;
}

Routine AchievementCategory::CompleteAnimation() {
  // Brought to the end of the siblings for the stamp; SettleCategories puts the order back.
  node->SetAsLastSibling();
  co_await NextFrame();
  const DoneStamp stamp{doneMark, nullptr, doneGlow, doneWave};
  stamp.Prepare();
  co_await NextFrame();
  co_await Stamp(stamp, kStampPopPace, kStampSettlePace);
  UpdateProgress(false);
  // The category that completes is the selected one, so it gets its glow back before the rows
  // move.
  SetState(true);
  _parent->CategoryCompletedAnimation();
}

// An achievement's row

void Achievement::Init(AchievementUI* parent, AchievementProgress* progress, const AchievementDefinition* def,
                       AchievementProgressItem* item) {
  _parent = parent;
  _progress = progress;
  _definition = def;
  _progressItem = item;
  _id = def ? def->Id() : 0;
  if (def) icon->sprite = def->Icon();
  // Rows are reused for other achievements, and claims fade this text. Its own colour is therefore
  // noted once, before any animation has touched it.
  if (!std::exchange(_coloured, true)) _stageColor = currentStageText->color;
  UpdateAchievement();
  scaleNum = 0;
  button->node->SetLocalScale(1);
}

void Achievement::StopAnimation() {
  // The button's colours are its own, and its state's: a claim only fades them for a while.
  if (std::exchange(_animationRunning, false)) {
    buttonImage->color = _faceColor;
    buttonText->color = _labelColor;
  }
  StopAllRoutines();
}

bool Achievement::IsClaimingAndCompleted() const {
  // `_claimableState` is false during the claim of a last stage and true during an earlier one, so
  // just the claims that finish an achievement are held back from the category's count.
  return _animationRunning && _progressItem && _progressItem->Completed() && !_claimableState;
}

// Works out what the row shows for a claimed value. It is given that value so that the stage after
// a claim can be computed in the same way as the present one.
Achievement::Display Achievement::Compute(int claimedValue) const {
  const AchievementDefinition& def = *_definition;
  const int c = _progressItem->CurrentProgress();
  Display d;
  d.stage = def.StageByValue(c);
  int p = def.StageProgressByValue(c), size = def.GetValue(d.stage, false);
  d.claimable = def.IsClaimable(claimedValue, c);
  if (d.claimable) {
    // Stages are claimed one at a time, from the first unclaimed one, and shown full. With nothing
    // claimed, a first stage of 10 and a counter at 25, the row shows level 1 at 10 / 10.
    d.stage = claimedValue == 0 ? 0 : def.StageByValue(claimedValue) + 1;
    size = p = def.GetValue(d.stage, false);
  } else if (p == 0 && c != 0 && d.stage < def.MaxStage()) {
    size = def.GetValue(++d.stage, false);
  }
  d.distance = _id == Core::AchievementGeneralDistanceId;
  d.progress = static_cast<float>(p);
  if (d.distance) {
    size /= 1000;
    // Distances are shown in thousands, rounded down to one decimal: 12345 gives 123, then 12.3.
    // Rounding up could show a goal as reached before it is.
    d.progress = std::floor(static_cast<float>(p) / 100) / 10;
  }
  d.size = size;
  return d;
}

void Achievement::ShowBar(float value, int size) {
  // A size of 0 gives an empty bar instead of a division by zero.
  progressFill->SetAnchors({0, 0}, {size > 0 ? Math::Clamp01(value / static_cast<float>(size)) : 0, 1});
}

void Achievement::ShowButton(const Display& d) {
  // The button doubles as the progress label: without a reward to claim it shows the figures and
  // takes no taps.
  button->SetInteractable(d.claimable);
  buttonText->SetText(d.claimable  ? Loc::Get("mainmenu_reward_claim")
                      : d.distance ? fmt::format("{:.1f} / {}", d.progress, d.size)
                                   : fmt::format("{} / {}", static_cast<int>(d.progress), d.size));
}

void Achievement::ShowTexts(const Display& d) {
  description->SetText(Format(_definition->LocalizedDescription(), d.size));
  currentStageText->SetText(fmt::format("{} {}", Loc::Get("label_level"), d.stage + 1));
}

void Achievement::ScaleText(UiText* text, float scale) {
  // The figures are those of a label drawn at half its size.
  text->node->SetLocalScale(scale / kButtonTextScale);
}

void Achievement::UpdateAchievement(bool /*isUpdate*/) {
  if (!_progressItem || !_definition) return;
  // Ends a running claim first. A reused row would otherwise go on animating the achievement it
  // showed before, over the values set below.
  StopAnimation();
  const AchievementDefinition& def = *_definition;
  const AchievementProgressItem& item = *_progressItem;
  const Display d = Compute(item.ClaimedProgress());
  description->color = Color::kWhite;
  ShowTexts(d);
  ShowBar(d.progress, d.size);
  sliderFill->color = d.claimable || item.Completed() ? kGreen : kOrange;
  // Completed is not enough for the finished look: while a stage is unclaimed the row keeps its
  // button and its reward.
  const bool doneLook = item.Completed() && !d.claimable;
  doneMark->tint = Color::kWhite.WithAlpha(doneLook ? 1 : 0);
  doneMark->node->SetLocalScale(doneLook ? 1 : 0);
  button->node->SetActive(!doneLook);
  rewardObj->tint = Color::kWhite.WithAlpha(doneLook ? 0 : 1);
  // The reward of the stage on show. ClaimAchievement pays this amount, so the row has to be up to
  // date when it is tapped.
  _currentReward = def.GetRewardValue(d.stage);
  rewardText->SetText(Utils::FormatGrouped(_currentReward));
  if (!doneLook) {
    ShowButton(d);
    bg->sprite = d.claimable ? bgSpriteClaim : bgSpriteNormal;
  } else {
    bg->sprite = bgSpriteDone;
  }
  // An achievement with a single stage has no level text, and its icon sits at 5 instead of 15.
  icon->rect->SetAnchoredY(def.TotalStages() < 2 ? 5 : 15);
  currentStageText->node->SetActive(def.TotalStages() > 1);
  // A claim cut short may have left these texts enlarged or faded; scale and colour are set back
  // here.
  ScaleText(currentStageText, kButtonTextScale);
  currentStageText->color = _stageColor;
  ScaleText(buttonText, kButtonTextScale);
  for (UiImage* effect : {bg2.Get(), bgGlow.Get(), bgGlow2.Get(), buttonGlow.Get()}) {
    if (effect) effect->node->SetActive(false);
  }
  Stamp().Clear();
  _claimableState = d.claimable;
}

DoneStamp Achievement::Stamp() const { return {doneMark, nullptr, doneGlow, doneWave}; }

void Achievement::ClaimAchievement() {
  if (!_progressItem || !_definition || !_parent || _parent->BlockInput() || _animationRunning) return;
  const AchievementDefinition& def = *_definition;
  AchievementProgressItem& item = *_progressItem;
  const int claimed = item.ClaimedProgress();
  // Tested on the stored values, not on the button's look, so a second tap cannot claim the same
  // stage twice.
  if (!def.IsClaimable(claimed, item.CurrentProgress())) return;
  // Lives to the end of the method, so it spans both the coins and the save of the progress.
  const SaveStep step(SaveSteps::kAchievementClaim);
  item.SetAsSeen();
  // The same rule as in Compute: the stage paid is the one that was shown.
  const int stage = claimed == 0 ? 0 : def.StageByValue(claimed) + 1;
  // True if another stage follows. IsClaimingAndCompleted reads it while the animation runs, so it
  // has to be set before that starts.
  _claimableState = def.TotalStages() != stage + 1;
  _parent->GiveCoins(_currentReward);
  // The value recorded is what the next claim derives its stage from, by StageByValue plus one.
  item.ClaimProgress(def.GetValue(stage, true));
  _progress->SaveProgress();
  // Has to follow the claim, because it looks for rows that are still claimable, and this one
  // would be among them before.
  _parent->AchievementsInCategoryComplete();
  PlaySound(SoundType::AchievementClaim);
  StartRoutine(stage + 1 == def.TotalStages() ? ClaimAnimationComplete() : ClaimAnimationStage());
  scaleNum = 0;
  button->node->SetLocalScale(1);
}

void Achievement::Sweep(float t) {
  if (!buttonGlow) return;
  // The furthest the shine can move from the centre without leaving the button: widths of 200 and
  // 40 give 80, so it travels from -80 to 80. It is brightest halfway.
  const float room = (button->rect->Size().x - buttonGlow->rect->Size().x) / 2;
  buttonGlow->rect->SetAnchoredPosition({Math::Lerp(-room, room, t), 0});
  buttonGlow->SetAlpha(t <= 0.5f ? 2 * t : 2 - 2 * t);
}

void Achievement::Glows(float alpha) {
  for (UiImage* glow : {bgGlow.Get(), bgGlow2.Get()}) {
    if (glow) glow->SetAlpha(alpha);
  }
}

void Achievement::ShowEffects() {
  // StopAnimation restores these two colours, so they are noted before the fades begin and belong
  // with `_animationRunning`.
  _faceColor = buttonImage->color;
  _labelColor = buttonText->color;
  for (UiImage* effect : {bg2.Get(), bgGlow.Get(), bgGlow2.Get(), buttonGlow.Get()}) {
    if (!effect) continue;
    effect->SetAlpha(0);
    effect->node->SetActive(true);
  }
  Sweep(0);
}

Routine Achievement::ClaimAnimationStage() {
  _animationRunning = true;
  ShowEffects();
  // The next stage, shown first as a full bar that then falls to where the counter stands in it.
  const Display next = Compute(_progressItem->ClaimedProgress());
  // 1 of 1 is a full bar whatever the size of the next stage.
  ShowBar(1, 1);
  sliderFill->color = kGreen;
  if (bg2) bg2->sprite = next.claimable ? bgSpriteClaim : bgSpriteNormal;
  const float target = next.progress, full = static_cast<float>(next.size);
  // If the next stage can be claimed too, the button keeps its claim label, so the old texts are
  // not faded out.
  const bool fadeTexts = !next.claimable;
  const float buttonScale = button->node->LocalScale().x;
  co_await NextFrame();
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kSweepPace * Time::Delta(), 1.f);
    Sweep(t);
    button->node->SetLocalScale(Math::Lerp(buttonScale, 1, t));
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    if (fadeTexts) {
      buttonText->color = _labelColor.WithAlpha(1 - t);
      ScaleText(buttonText, Math::Lerp(kButtonTextScale, kTextLift, t));
      description->color = Color::kWhite.WithAlpha(1 - t);
      currentStageText->color = _stageColor.WithAlpha(kStageTextAlpha * (1 - t));
      ScaleText(currentStageText, Math::Lerp(kButtonTextScale, kTextLift, t));
    }
    if (bg2) bg2->SetAlpha(Math::Lerp(0, 0.5f, t));
    Glows(t);
  }
  // When the texts fade, they are at alpha 0 here, so the change of wording is not seen.
  if (next.claimable || !_progressItem->Completed()) ShowButton(next);
  ShowTexts(next);
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    if (fadeTexts) {
      buttonText->color = _labelColor.WithAlpha(t);
      ScaleText(buttonText, Math::Lerp(kTextLift, kButtonTextScale, t));
    }
    // The new background had reached half its opacity while the glow rose; it gets the other half
    // as the glow falls.
    if (bg2) bg2->SetAlpha(Math::Lerp(0.5f, 1, t));
    Glows(1 - t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    description->color = Color::kWhite.WithAlpha(t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    currentStageText->color = _stageColor.WithAlpha(kStageTextAlpha * t);
    ScaleText(currentStageText, Math::Lerp(kTextLift, kButtonTextScale, t));
  }
  // A next stage that is already full has nowhere to fall, and this second is skipped.
  if (target < full) {
    for (float t = 0; t < 1; co_await NextFrame()) {
      t = std::min(t + Time::Delta(), 1.f);
      const float value = full + (target - full) * EaseSnap(t);
      ShowBar(value, next.size);
      // The bar loses its green within the first unit below full: with a stage of 20, a value of
      // 19.5 gives 0.5 and anything under 19 is orange.
      sliderFill->color = Towards(kOrange, kGreen, value - full + 1);
    }
  }
  UpdateAchievement();
  _parent->UpdateCurrentCategory();
}

Routine Achievement::ClaimAnimationComplete() {
  _animationRunning = true;
  ShowEffects();
  if (bg2) bg2->sprite = bgSpriteDone;
  ScaleText(buttonText, kButtonTextScale);
  ScaleText(currentStageText, kButtonTextScale);
  // Prepared before the first frame is awaited, though the stamp itself follows the sweep and the
  // fades.
  Stamp().Prepare();
  rewardObj->tint = Color::kWhite;
  co_await NextFrame();
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kSweepPace * Time::Delta(), 1.f);
    Sweep(t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    // The button fades out entirely in this phase while the finished background comes halfway in;
    // the next loop completes that background.
    buttonImage->color = _faceColor.WithAlpha(1 - t);
    buttonText->color = _labelColor.WithAlpha(1 - t);
    if (bg2) bg2->SetAlpha(Math::Lerp(0, 0.5f, t));
    Glows(t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kStepPace * Time::Delta(), 1.f);
    if (bg2) bg2->SetAlpha(Math::Lerp(0.5f, 1, t));
    Glows(1 - t);
  }
  // Qualified, because the member function Stamp() hides the free one inside this class.
  co_await Kestrova::Stamp(Stamp(), kStampPopPace, kStampSettlePace, rewardObj);
  // The row is settled before the category recounts: this clears `_animationRunning`, and
  // ClaimAnimationsRunning would otherwise still subtract this claim and leave the category one
  // short.
  UpdateAchievement();
  _parent->UpdateCurrentCategory();
}

void Achievement::ScaleButton() {
  // Two pulses, and none for a row whose claim is playing, since that animation sets the button's
  // scale itself.
  if (_claimableState && !_animationRunning) scaleNum = 2, scaleTimer = 0;
}

void Achievement::Update() {
  if (scaleNum <= 0) return;
  // Two pulses of the claim button, each up to 1.1 and back in 0.4 seconds.
  scaleTimer += 5 * Time::Delta();
  // At 1 the sine is 1 and the scale 1.1; at 2 it is back to 0. The cap keeps a long frame from
  // running into another swing.
  const float swing = std::sin(std::min(scaleTimer, 2.f) * Math::kPi / 2);
  button->node->SetLocalScale(1 + 0.1f * std::abs(swing));
  if (scaleTimer < 2) return;
  scaleTimer = 0;
  --scaleNum;
  button->node->SetLocalScale(1);
}

// The screen

void AchievementUI::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  if (MainMenu::Instance() && !_progress) SetupProgress(MainMenu::Instance()->GetAchievementProgress());
}

void AchievementUI::SetupProgress(AchievementProgress* progress) {
  // A record whose files could not be read is the menu's to replace: the screen binds only one that it can show, and
  // never writes over files that it could not read.
  _progress = progress && (progress->save || progress->LoadProgress(false)) ? progress : nullptr;
  // Forgets the selection, so that the next tap fills the list from the new record even if it is
  // on the same category.
  Deselect();
}

void AchievementUI::Place(UiRect& row, int index, float height, float scale) const {
  const float h = (height + kRowGap) * scale;
  // A row 100 tall at scale 1 has a step of 130, so rows stand at -80, -210, -340 and so on.
  // MoveCategories uses the same formula, and the two must agree or rows would jump when they
  // settle.
  row.SetAnchoredPosition({row.AnchoredPosition().x, -h / 2 - 15 - h * static_cast<float>(index)});
}

void AchievementUI::FitList(ScrollView& list, ScrollWithGradients* fades, float height, float scale, int count) const {
  const float h = (height + kRowGap) * scale;
  // Five rows with a step of 130 make 680. The fades are shown when that is more than the view can
  // hold.
  const float content = h * static_cast<float>(count) + kRowGap;
  list.content->SetHeight(content);
  if (fades) fades->GradientsActive(UiRect::Of(*list.node)->Size().y < content);
}

void AchievementUI::SetupAchievements(bool changeCategory) {
  if (!_progress && MainMenu::Instance()) SetupProgress(MainMenu::Instance()->GetAchievementProgress());
  if (!_progress) return;
  int firstClaimable = -1;
  // Rows are built once and kept; later calls just refresh them.
  if (_categoriesList.empty()) {
    int number = 0;
    for (const AchievementCategoryDefinition* category : Database::Achievements().AllCategories()) {
      AchievementCategory& row = *achievementCategoryTemplate.Instantiate(achievementCategoriesScroll->content->node);
      row.Init(this, number++, _progress, category->CategoryType());
      _categoriesList.push_back(&row);
    }
    SortCategories(_categoriesList);
    for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
      AchievementCategory& row = *_categoriesList[i];
      // The numbers given in Init were in catalogue order and last until the sort; from here on an
      // id is a place in the list.
      row.SetId(static_cast<int>(i));
      Place(*row.rect, static_cast<int>(i), categoryRowHeight, categoryScale);
      row.node->SetActive(true);
      row.node->SetAsFirstSibling();
    }
    FitList(*achievementCategoriesScroll, categoryFades, categoryRowHeight, categoryScale,
            static_cast<int>(_categoriesList.size()));
  }
  for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
    // UpdateProgress stands first in the condition so that each row is refreshed, also after the
    // first claimable one has been found.
    if (_categoriesList[i]->UpdateProgress(false) && firstClaimable < 0) firstClaimable = static_cast<int>(i);
  }
  achievementCategoriesScroll->StopMovement();
  if (changeCategory && !_categoriesList.empty()) {
    const int remembered = MainMenu::Instance()->PreviousSelectedContext.id;
    // A remembered 0 counts as nothing remembered: the first claimable category is opened then, or
    // the first of all. The clamp catches a remembered place beyond the list.
    const int open = std::clamp(remembered > 0 ? remembered : std::max(firstClaimable, 0), 0,
                                static_cast<int>(_categoriesList.size()) - 1);
    CategoryClick(open);
    UIExtensions::ScrollToCenter(*achievementCategoriesScroll, *_categoriesList[open]->rect, UIExtensions::kVertical);
  }
  if (Preferences::GetInt(kCategoriesLockedKey) == 1) {
    std::vector<AchievementCategory*> locked;
    for (AchievementCategory* row : _categoriesList) {
      if (row->IsLocked()) locked.push_back(row);
    }
    // The delays are 0.5, 0.7, 0.9 seconds and so on, and the last row is the one that lifts the
    // block.
    for (std::size_t k = 0; k < locked.size(); ++k)
      locked[k]->UnlockAchievementCategory(kUnlockFirst + kUnlockStep * static_cast<float>(k), k + 1 == locked.size());
    // Set after the category was opened above, because CategoryClick refuses while input is
    // blocked.
    if (!locked.empty()) _blockInput = true;
    // 1 asks for the unlocking and 2 records that it was handled, so it does not play again the
    // next time.
    Preferences::SetInt(kCategoriesLockedKey, 2);
  }
}

void AchievementUI::CategoryClick(int id) {
  if (!_progress || _categoriesList.empty() || id == _activeCategory || _blockInput) return;
  if (id < 0 || id >= std::ssize(_categoriesList)) return;
  if (_activeCategory >= 0 && _activeCategory < std::ssize(_categoriesList)) {
    _categoriesList[_activeCategory]->SetState(false);
    // A bar that was still running on the category being left goes straight to its end.
    _categoriesList[_activeCategory]->UpdateProgress(false);
  }
  _activeCategory = id;
  MainMenu::Instance()->PreviousSelectedContext.SetIDs(id, 0);
  AchievementCategory& category = *_categoriesList[id];
  category.SetState(true);

  bool made = false;
  std::vector<AchievementWrapper> wrappers;
  for (const AchievementDefinition* def : Database::Achievements().GetAchievementsByCategory(category.CategoryType()))
    wrappers.emplace_back(*def, ItemOf(*_progress, def->Id(), made));
  SortWith(wrappers, CompareAchievements);
  for (std::size_t i = 0; i < wrappers.size(); ++i) {
    // Rows are kept for reuse and made when a category needs more than there are. A row's place
    // depends on its index alone, so it is set once.
    if (i >= _achievementsList.size()) {
      _achievementsList.push_back(achievementTemplate.Instantiate(achievementsScroll->content->node));
      Place(*_achievementsList[i]->rect, static_cast<int>(i), achievementRowHeight, 1);
    }
    Achievement& row = *_achievementsList[i];
    row.node->name = fmt::format("achievement{}", i);
    row.Init(this, _progress, &wrappers[i].Def(), &wrappers[i].ProgressItem());
    row.node->SetActive(true);
  }
  if (made) _progress->SaveProgress();
  _shownAchievements = static_cast<int>(wrappers.size());
  FitList(*achievementsScroll, achievementFades, achievementRowHeight, 1, _shownAchievements);
  for (std::size_t i = wrappers.size(); i < _achievementsList.size(); ++i) {
    // Spare rows are stopped before they are hidden, or a claim of the former category could still
    // count among the running ones.
    _achievementsList[i]->StopAnimation();
    _achievementsList[i]->node->SetActive(false);
    _achievementsList[i]->node->name = "disabled";
  }
  achievementsScroll->StopMovement();
  achievementsScroll->SetVerticalPosition(1);
  // Zero makes the next Update() pulse the claim buttons at once instead of after the usual wait.
  claimScaleTimer = 0;
  PlaySound(SoundType::ButtonClick);
}

void AchievementUI::Deselect() {
  if (_categoriesList.empty()) return;
  if (_activeCategory >= 0 && _activeCategory < std::ssize(_categoriesList))
    _categoriesList[_activeCategory]->SetState(false);
  _activeCategory = -1;
}

void AchievementUI::Hide() {
  MenuWindow::Hide();
  // A category's completion stops with the screen; it ends as its move would have, or no tap would count again.
  if (_blockInput) {
    StopAllRoutines();
    // Each row's completion is settled first, because SettleCategories sorts by it.
    for (AchievementCategory* category : _categoriesList) category->UpdateProgress(false);
    SettleCategories();
  }
  // Comes after the settling, which needs the selection to follow its row and remember the new
  // place.
  Deselect();
}

void AchievementUI::BackClicked() {
  if (!_blockInput) MenuWindow::BackClicked();
}

void AchievementUI::GiveCoins(int reward) { MainMenu::Instance()->GiveCoins(reward, true); }

// The menu counts, so that a count is the same whether or not this screen has been made.
void AchievementUI::UpdateAchievementProgress(int achievementId, bool save) {
  MainMenu::Instance()->AchievementUpdate(achievementId, save);
}

void AchievementUI::CompleteAchievementStage(int achievementId, bool save) {
  MainMenu::Instance()->AchievementCompleteStage(achievementId, save);
}

void AchievementUI::ResetAchievementStageProgress(int achievementId, bool save) {
  MainMenu::Instance()->AchievementStageReset(achievementId, save);
}

void AchievementUI::AchievementsInCategoryComplete() {
  if (!_progress || _categoriesList.empty() || _blockInput || _activeCategory < 0) return;
  // Rows past `_shownAchievements` are spares from a larger category and do not count.
  for (int i = 0; i < _shownAchievements; ++i) {
    const Achievement& row = *_achievementsList[i];
    const AchievementProgressItem* item = row.ProgressItem();
    if (!item || !item->Completed() || row.Definition()->IsClaimable(item->ClaimedProgress(), item->CurrentProgress()))
      return;
  }
  // Reached when the claim just made was the category's last. Input stays blocked through the
  // claim, the bar, the stamp and the move.
  _blockInput = true;
}

void AchievementUI::UpdateCurrentCategory() {
  if (_activeCategory >= 0 && _activeCategory < std::ssize(_categoriesList))
    _categoriesList[_activeCategory]->UpdateProgress(true);
  MainMenu::Instance()->SetAchievementsMark(true);
}

int AchievementUI::ClaimAnimationsRunning() const {
  int running = 0;
  for (int i = 0; i < _shownAchievements && i < std::ssize(_achievementsList); ++i)
    running += _achievementsList[i]->IsClaimingAndCompleted() ? 1 : 0;
  return running;
}

void AchievementUI::CategoryCompletedAnimation() {
  _blockInput = true;
  StartRoutine(MoveCategories());
}

Routine AchievementUI::MoveCategories() {
  // The sort changes the order but not the ids, so until SettleCategories an id tells where a row
  // stands and its index where it goes.
  SortCategories(_categoriesList);
  co_await Seconds(kMoveWait);
  const float h = (categoryRowHeight + kRowGap) * categoryScale;
  std::vector<std::pair<float, float>> moves;
  for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
    const float from = -h / 2 - 15 - h * static_cast<float>(_categoriesList[i]->Id());
    const float to = -h / 2 - 15 - h * static_cast<float>(i);
    // With a step of 130, a row with id 1 that is now at index 4 goes from -210 to -600.
    moves.emplace_back(from, to);
  }
  // The list glides with the selected row, from where it stands to the rest that centres the row's new place; a
  // list centred on the row each frame would come to rest on a row every frame, and step from one to the next.
  ScrollView& list = *achievementCategoriesScroll;
  const float glideFrom = list.VerticalPosition();
  float glideTo = glideFrom;
  for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
    UiRect& rect = *_categoriesList[i]->rect;
    if (_categoriesList[i]->Id() != _activeCategory || moves[i].first == moves[i].second) continue;
    const float stands = rect.AnchoredPosition().y;
    // The row is put at its destination for a moment so that ScrollToCenter can find the list's
    // rest position. Both are put back before a frame is awaited, so none of this is drawn.
    rect.SetAnchoredY(moves[i].second);
    UIExtensions::ScrollToCenter(list, rect, UIExtensions::kVertical);
    glideTo = list.VerticalPosition();
    rect.SetAnchoredY(stands);
    list.SetVerticalPosition(glideFrom);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + Time::Delta() / kMoveTime, 1.f);
    for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
      AchievementCategory& row = *_categoriesList[i];
      if (moves[i].first == moves[i].second) continue;
      row.rect->SetAnchoredY(moves[i].first + (moves[i].second - moves[i].first) * EaseSnap(t));
      if (row.Id() != _activeCategory) continue;
      // Rises to 1 at half time and falls back to 0, so the row ends at its normal scale.
      const float swell = t <= 0.5f ? 2 * t : 2 - 2 * t;
      row.node->SetLocalScale(categoryScale + (kMovingScale - categoryScale) * swell);
    }
    if (glideTo != glideFrom) list.SetVerticalPosition(glideFrom + (glideTo - glideFrom) * EaseSnap(t));
  }
  // Sets the exact places, gives out the new ids and lets input through again.
  SettleCategories();
}

void AchievementUI::SettleCategories() {
  // Does nothing new after MoveCategories, but Hide() can come here before that has sorted.
  SortCategories(_categoriesList);
  int selected = _activeCategory;
  for (std::size_t i = 0; i < _categoriesList.size(); ++i) {
    // Compared before the row gets its new id. The result waits in `selected`, because changing
    // `_activeCategory` within the loop could let a later row with that old id match as well.
    if (_categoriesList[i]->Id() == _activeCategory) selected = static_cast<int>(i);
    _categoriesList[i]->SetId(static_cast<int>(i));
    Place(*_categoriesList[i]->rect, static_cast<int>(i), categoryRowHeight, categoryScale);
    _categoriesList[i]->node->SetAsFirstSibling();
  }
  _activeCategory = selected;
  if (selected >= 0) MainMenu::Instance()->PreviousSelectedContext.SetIDs(selected, 0);
  _blockInput = false;
}

void AchievementUI::Update() {
  if (IsHidden()) return;
  // True on the first frame of each period; the timer then counts up to 4 seconds and starts
  // again.
  if (claimScaleTimer <= 0) {
    for (int i = 0; i < _shownAchievements; ++i) _achievementsList[i]->ScaleButton();
  }
  claimScaleTimer += Time::Delta();
  if (claimScaleTimer > kPulseEvery) claimScaleTimer = 0;
}

}  // namespace Torvesk::Kestrova
