/*
 * Runs the daily quests screen: three kinds of saved state (quests, track steps, time left) are
 * drawn by rows, tiles and a timer, and claims write back to the same save. The screen binds saved
 * items to rows and tiles through Init, and later redraws read those items again. A claimed row
 * pays its coins, then passes its progress to the active tile; a filled tile starts
 * RewardCompleted, which blocks input while it scrolls, pays, confirms a kit, lights an arrow and
 * opens the next tile. Its waits depend on the flags that the row, tile, arrow, window and glide
 * clear when they end. A small confirmation window and the home button's quest circles complete
 * the set.
 */
#include "challenges/ui/daily_quests_ui.h"

#include <cmath>

#include "challenges/model/daily_quests_database.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/ui/done_stamp.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova {
namespace {

// BuildStrip prices the track's coin steps with these: 100 for a counter of 0, 150 for 1, 200 for
// 2.
constexpr int kFirstStepCoins = 100, kStepCoinsRise = 50;
constexpr float kClaimedRewardAlpha = 1, kOpenRewardAlpha = 0.6f;
constexpr Color kTickGreen = DailyQuest::kGreen;
constexpr float kSpinPace = -180;        // degrees a second, while a kit's preview loads
// At 3 widths a second a tile opens or closes in a third of a second.
constexpr float kOpenPace = 3;           // of the tile's width, a second
constexpr float kSequencePause = 0.25f;  // seconds
// Alphas of the last arrow in a group; DailyQuestArrows::Tint takes some off for each arrow before
// it.
constexpr float kArrowDim = 0.3f, kArrowBright = 0.8f;
constexpr Color kArrowGreen{0, 1, 0, 1}, kArrowBlue{0, 150 / 255.f, 1, 1};
// A claim: the claim and the bar fade, the claimed look comes in, and its check mark is stamped.
constexpr float kClaimFadePace = 6, kDoneFadePace = 3, kStampPopPace = 2, kStampSettlePace = 6;
// The pulse of a quest that waits to be claimed.
constexpr float kPulsePace = 1.5f, kPulsePeak = 0.8f, kPulseFloor = 0.2f;

// The whole tint is replaced by white, so a colour set on the group before is lost. A null group
// is skipped, which lets a layout leave one out.
void Alpha(UiRect* group, float alpha) {
  if (group) group->tint = Color::kWhite.WithAlpha(alpha);
}

}  // namespace

// A quest's row

void DailyQuest::Init(DailyQuestsUI* screen, DailyQuestsProgress* holder, const DailyQuestDefinition* definition,
                      DailyQuestProgressItem* item, int reward) {
  // Binds the row to one saved quest and can be called again to rebind it. With a null definition
  // the id becomes 0, the old icon stays and UpdateQuest returns without drawing.
  _parent = screen;
  _progress = holder;
  _definition = definition;
  _progressItem = item;
  _reward = reward;
  _id = definition ? definition->Id() : 0;
  if (definition) icon->sprite = definition->Icon();
  UpdateQuest();
}

std::string DailyQuest::GetModeName(int poolIndex) {
  // The index comes from the saved quest, so one outside the pool gives an empty name rather than
  // a read past the array.
  if (poolIndex < 0 || poolIndex >= std::ssize(nodeGameModePool)) return {};
  switch (nodeGameModePool[poolIndex]) {
    case GameType::Copa: return Loc::Get("gamemode_copa");
    case GameType::LoC: return Loc::Get("gamemode_loc");
    case GameType::Euro: return Loc::Get("gamemode_euro");
    case GameType::Qatar: return Loc::Get("gamemode_qatar");
    default: return {};
  }
}

std::string DailyQuest::GetWeatherName(int kind) {
  if (kind == 2) return Loc::Get("label_rainy", "rainy");
  if (kind == 3) return Loc::Get("label_snowy", "snowy");
  return Loc::Get("label_sunny", "sunny");
}

std::string DailyQuest::GetLocationName(int stadium) {
  if (stadium == 1) return "Rio";
  if (stadium == 2) return "London";
  return {};
}

// Fills the three placeholders of the quest's localized sentence. What the saved variables mean
// depends on the quest's id; unless a case changes it, the first placeholder is the target. The
// progress item is read unchecked, so callers must have tested it, as UpdateQuest does.
void DailyQuest::GetDescription(std::string& first, std::string& second, std::string& third) const {
  const DailyQuestProgressItem& item = *_progressItem;
  const std::string target = std::to_string(item.MaxProgress());
  first = target;
  switch (_id) {
    case Core::QuestMaxNode:
      second = GetModeName(item.VariableOne());
      third = "3";
      break;
    case Core::QuestQuickMatchGame:
      first = GetWeatherName(item.VariableOne());
      second = GetLocationName(item.VariableTwo());
      break;
    case Core::QuestEditPlayers: {
      const TeamDefinition* team = Database::Teams().GetTeamById(item.VariableOne());
      second = team ? team->Name() : std::string();
      break;
    }
    case Core::QuestSingleMatchGoals:
      first = std::to_string(item.VariableOne());
      second = GetModeName(item.VariableTwo());
      break;
    case Core::QuestFreeCoinLadder:
      second = Loc::Get("label_free_coins");
      third = Loc::Get("menu_shop");
      break;
    case Core::QuestQuickMatchGoals: second = Loc::Get("menu_quickmatch"); break;
    // Distance is saved in thousandths of the kilometres shown: a target of 5000 reads as 5.
    case Core::QuestDistance: first = std::to_string(item.MaxProgress() / 1000); break;
    default: break;
  }
}

void DailyQuest::StopAnimation() {
  _animationRunning = false;
  StopAllRoutines();
}

// RewardCompleted polls this to hold the track still until the row has finished its own claim
// animation.
bool DailyQuest::IsClaimingAndCompleted() const {
  return _animationRunning && _progressItem && _progressItem->Completed();
}

// Redraws the row from its saved item, leaving nothing of an earlier look behind. It stops a
// running claim animation first, as that routine would go on fading the same groups over the fresh
// state.
void DailyQuest::UpdateQuest(bool /*isUpdate*/) {
  if (!_progressItem || !_definition) return;
  StopAnimation();
  const DailyQuestProgressItem& item = *_progressItem;
  // Full but unpaid. This is what makes the button live, and the claimed look below is completed
  // without being claimable, so the two can't show together.
  const bool claimable = !item.IsClaimed() && item.CurrentProgress() >= item.MaxProgress();
  std::string first, second, third;
  GetDescription(first, second, third);
  description->SetText(Format(_definition->LocalizedDescription(), ToUpper(first), ToUpper(second), ToUpper(third)));
  title->SetText(_definition->Title());

  float value = 0, target = 0;
  if (_id == Core::QuestDistance) {
    target = static_cast<float>(item.MaxProgress() / 1000);
    // Rounds down to a tenth, so the bar can't show the goal before it is reached: 4990 gives
    // floor(49.9) / 10 = 4.9, not 5.0. The decimal is dropped just at zero and at the target, so
    // 3000 reads as 3.0km.
    value = std::floor(item.CurrentProgressF() / 100) / 10;
    const bool whole = value == 0 || value == target;
    progressText->SetText(fmt::format(
        "{}km / {}km", whole ? fmt::format("{:.0f}", value) : fmt::format("{:.1f}", value), static_cast<int>(target)));
  } else {
    target = static_cast<float>(item.MaxProgress());
    value = static_cast<float>(item.CurrentProgress());
    progressText->SetText(fmt::format("{} / {}", item.CurrentProgress(), item.MaxProgress()));
  }
  // A target of zero would divide by zero, so it gives an empty bar; progress beyond the target
  // stops at a full one.
  const float share = target > 0 ? std::clamp(value / target, 0.f, 1.f) : 0;
  // The fill is sized by its right anchor, as a share of its parent's width: 3 of 4 sets it to
  // 0.75.
  progressFill->SetAnchors({0, 0}, {share, 1});
  sliderFill->color = claimable || item.Completed() ? kGreen : kOrange;
  const bool claimedLook = item.Completed() && !claimable;
  Alpha(doneGroup, claimedLook ? 1 : 0);
  Alpha(buttonsGroup, claimedLook ? 0 : 1);
  Alpha(progressGroup, claimedLook ? 0 : 1);
  claimButton->SetInteractable(claimable);
  claimButton->node->SetActive(!claimedLook);
  rewardText->SetText(Utils::FormatGrouped(_reward));
  rewardText->color = kYellow.WithAlpha(item.Completed() ? kClaimedRewardAlpha : kOpenRewardAlpha);
  // A claim cut short can leave the check mark scaled or tinted, so the stamp is cleared and the
  // mark put back to plain white at full size.
  Stamp().Clear();
  if (doneCheckMark) doneCheckMark->rect->tint = Color::kWhite;
  if (doneCheckMark) doneCheckMark->node->SetLocalScale(1);
  _claimableState = claimable;
}

// Pays the quest once. Taps are ignored while the screen's sequence blocks input, while this row
// is animating, and when the quest is claimed or not yet full.
void DailyQuest::ClaimDailyQuest(bool doubleReward) {
  if (!_progressItem || !_definition || !_parent || _parent->BlockInput() || _animationRunning) return;
  if (_progressItem->IsClaimed() || _progressItem->CurrentProgress() < _progressItem->MaxProgress()) return;
  // Opened before the coins are given, so the payment, the claimed flag and the track's progress
  // all fall within one save step.
  const SaveStep step(SaveSteps::kQuestClaim);
  MainMenu::Instance()->GiveCoins(doubleReward ? 2 * _reward : _reward, true);
  _progressItem->SetClaimed(true);
  // The animation starts before the track is told, because RewardCompleted, which the next call
  // may start, waits for this row to stop animating.
  StartRoutine(ClaimAnimation());
  _parent->UpdateRewardProgress(*this);
  // Comes after UpdateRewardProgress, so the saved state holds both the claim and the point it
  // gave to the track.
  _progress->SaveProgress();
  PlaySound(SoundType::ButtonClick);
  claimButton->node->SetLocalScale(1);
}

// A row's mark has no backing to animate, hence the second null; a tile passes one.
DoneStamp DailyQuest::Stamp() const {
  return {doneCheckMark ? doneCheckMark->rect : nullptr, nullptr, doneGlow, doneWave};
}

// Plays the claim from the open look to the claimed one, then lets UpdateQuest settle the row on
// its saved state. The button goes dead at once, so a second tap can't land during the fades.
Routine DailyQuest::ClaimAnimation() {
  _animationRunning = true;
  Alpha(doneGroup, 0);
  Alpha(progressGroup, 1);
  Alpha(buttonsGroup, 1);
  claimButton->SetInteractable(false);
  doneCheckMark->color = kGreen;
  Stamp().Prepare();
  co_await NextFrame();
  // Each phase runs its own clock from 0 to 1: the claim and the bar fade, the claimed look comes in, and the check
  // mark is stamped on it.
  for (float t = 0; t < 1; co_await NextFrame()) {
    // The step is capped at 1, so a long frame ends the phase exactly on its final alpha. At a
    // pace of 6 this fade takes a sixth of a second, and the next, at 3, a third.
    t = std::min(t + kClaimFadePace * Time::Delta(), 1.f);
    Alpha(progressGroup, 1 - t);
    Alpha(buttonsGroup, 1 - t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + kDoneFadePace * Time::Delta(), 1.f);
    Alpha(doneGroup, t);
  }
  co_await Kestrova::Stamp(Stamp(), kStampPopPace, kStampSettlePace);
  _animationRunning = false;
  UpdateQuest();
}

// A step of the track

void DailyQuestReward::Init(DailyQuestsUI* screen, DailyQuestsProgress* holder, DailyQuestRewardProgressItem* step,
                            int coins) {
  _parent = screen;
  _progress = holder;
  _progressItem = step;
  StopAllRoutines();
  _isUpdating = false;
  if (!step) return;
  // Active means begun and not yet paid: 0/3 is inactive, 1/3 is active, full but unclaimed is
  // active, completed and claimed is not. An untouched step that is next in line is opened
  // afterwards by the screen, with UpdateProgress(true).
  _isActive = !(step->CurrentProgress() == 0 && !step->Completed()) && !(step->Completed() && step->IsClaimed());
  _reward = coins;
  _cosmeticDef = nullptr;
  switch (step->Type()) {
    case DailyQuestRewardType::Coins:
      coinsText->node->SetActive(true);
      coinsText->SetText("+" + Utils::FormatGrouped(_reward));
      icon->sprite = coinSprite;
      icon->rect->SetSize({kCoinSize, kCoinSize});
      break;
    case DailyQuestRewardType::Kit:
      coinsText->node->SetActive(false);
      _cosmeticDef = Database::Shop().GetExclusiveById(step->KitId());
      break;
    default: coinsText->node->SetActive(false); break;
  }
  UpdateProgress(_isActive);
}

// Steps still to come are half transparent: coins sit centred with the amount hidden, and a kit
// stays a placeholder. Once active or completed, the coin rises to make room for its amount and
// the kit's own preview appears.
void DailyQuestReward::ShowIcon() {
  const bool shown = _isActive || _progressItem->Completed();
  switch (_progressItem->Type()) {
    case DailyQuestRewardType::Coins:
      icon->rect->SetAnchoredPosition({0, shown ? kCoinRise : 0});
      coinsText->SetAlpha(shown ? 1 : 0);
      break;
    case DailyQuestRewardType::Kit:
      if (_cosmeticDef && shown) {
        ShowKit(*icon);
      } else {
        icon->sprite = kitPlaceholderSprite;
        icon->rect->SetSize({kKitSize, kKitSize});
      }
      icon->rect->SetAnchoredPosition({});
      break;
    default: icon->rect->SetAnchoredPosition({}); break;
  }
  icon->SetAlpha(shown ? 1 : 0.5f);
}

void DailyQuestReward::ShowKit(UiImage& image) {
  // A preview already at hand goes straight on; otherwise the icon spins its loading sign until it comes.
  if (&image == icon.Get()) {
    if (cosmeticSprite) {
      image.sprite = cosmeticSprite;
      image.rect->SetSize({kKitSize, kKitSize});
      image.node->SetLocalRotation({});
      return;
    }
    // A load for the icon has already been started; starting again would restart its spin.
    if (_iconRender) return;
    image.rect->SetSize({kLoadingSize, kLoadingSize});
    image.node->SetLocalRotation({});
    image.sprite = kitLoadingSprite;
  }
  LoadKitRender(_cosmeticDef, &image);
}

// Asks for the preview and starts a routine that puts it on the image as soon as the loading flag
// is down. If the preview is at hand the flag isn't raised, and the routine goes straight to
// showing it.
void DailyQuestReward::LoadKitRender(const CosmeticDefinition* kit, UiImage* image) {
  if (!kit || !image) return;
  SpritePtr preview;
  // The callback may come after the tile is gone, so it holds a Ref and tests it before touching
  // the flag.
  const bool now = kit->Kit().GetOrLoadRenderSprite(preview, [self = Ref(this)](const SpritePtr&) {
    if (self) self->_cosmeticLoading = false;
  });
  if (!now) _cosmeticLoading = true;
  // The icon and the overlay each keep their own handle, so restarting one leaves the other's wait
  // running.
  RoutineHandle& render = image == icon.Get() ? _iconRender : _overlayRender;
  render.Stop();
  render = StartRoutine(KitRender(image));
}

Routine DailyQuestReward::KitRender(Ref<UiImage> image) {
  const bool isIcon = image.Get() == icon.Get();
  while (_cosmeticLoading) {
    if (isIcon && image) image->node->Rotate({0, 0, kSpinPace * Time::Delta()});
    co_await NextFrame();
  }
  if (!image || !_cosmeticDef) co_return;
  SpritePtr preview;
  // Asks again now that loading has ended, then falls back on the sprite the reference holds. If
  // neither gives one, the image keeps its present picture.
  _cosmeticDef->Kit().GetOrLoadRenderSprite(preview);
  if (!preview) preview = _cosmeticDef->Kit().RefRenderSprite().Loaded();
  if (!preview) co_return;
  // Kept on the tile so that ShowKit can reuse it without a load, and so that UnloadSprite knows
  // there is something to release.
  cosmeticSprite = preview;
  image->sprite = preview;
  if (isIcon) {
    image->node->SetLocalRotation({});
    image->rect->SetSize({kKitSize, kKitSize});
  }
}

// Releases the kit's preview when the screen hides. During a load it puts itself off through
// WaitToUnload, which calls it again once the flag falls.
void DailyQuestReward::UnloadSprite() {
  if (!_cosmeticDef) return;
  if (_cosmeticLoading) {
    StartRoutine(WaitToUnload());
    return;
  }
  _iconRender.Stop();
  _overlayRender.Stop();
  // Both images let go of the sprite before the kit unloads it, so neither goes on pointing at a
  // released picture.
  if (cosmeticSprite && icon->sprite == cosmeticSprite) icon->sprite = nullptr;
  if (helpingIcon && helpingIcon->sprite == cosmeticSprite) helpingIcon->sprite = nullptr;
  // The exchange empties the member, so a second call finds null and doesn't unload the kit twice.
  if (std::exchange(cosmeticSprite, nullptr)) _cosmeticDef->Kit().Unload();
}

Routine DailyQuestReward::WaitToUnload() {
  co_await Until([&] { return !_cosmeticLoading; });
  UnloadSprite();
}

// Redraws the tile, or opens it when it has just become the active one. Passing false doesn't
// close an open tile: closing goes through ClaimReward, which clears the flag itself.
void DailyQuestReward::UpdateProgress(bool isCurrentActive) {
  if (!_progress || !_progressItem) return;
  if (isCurrentActive && !_isActive) {
    _isActive = true;
    // The opening routine ends with another UpdateProgress; the flag is set by then, so that call
    // falls through to the plain drawing below.
    return SetAnimation(true);
  }
  const DailyQuestRewardProgressItem& step = *_progressItem;
  bg->sprite = _isActive ? activeBgSprite : step.Completed() ? completedBgSprite : inactiveBgSprite;
  // The overlays serve just the cross-fade. By now the tile's own background has the final sprite,
  // so they can go without a visible jump.
  for (UiImage* overlay : {helpingBg.Get(), helpingIcon.Get()}) {
    if (!overlay) continue;
    overlay->SetAlpha(0);
    overlay->node->SetActive(false);
  }
  Alpha(doneGroup, !_isActive && step.Completed() ? 1 : 0);
  Stamp().Clear();
  ShowIcon();
  progressText->SetText(fmt::format("{}/{}", step.CurrentProgress(), step.MaxProgress()));
  Alpha(progressCanvas, _isActive ? 1 : 0);
  progressCanvas->node->SetLocalScale({_isActive ? 1.f : 0.f, 1, 1});
  const bool claimable = !step.IsClaimed() && step.CurrentProgress() >= step.MaxProgress();
  rect->SetWidth(_isActive || claimable ? kOpenWidth : kClosedWidth);
}

// Pays the step and closes the tile. A step that is claimed or not full is refused, so a repeated
// call gives nothing more.
void DailyQuestReward::ClaimReward() {
  if (!_progressItem || !_parent || _progressItem->IsClaimed() ||
      _progressItem->CurrentProgress() < _progressItem->MaxProgress())
    return;
  // Keeps the reward and the claimed flag in one save step.
  const SaveStep step(SaveSteps::kQuestTrack);
  if (_progressItem->Type() == DailyQuestRewardType::Kit && _cosmeticDef) {
    CosmeticsProgress::Instance()->SetCosmetic(*_cosmeticDef, true);
    MainMenu::Instance()->BuyKitInRealCareer(_cosmeticDef->ID());
  } else if (_progressItem->Type() == DailyQuestRewardType::Coins) {
    MainMenu::Instance()->GiveCoins(_reward, true);
  }
  _progressItem->SetClaimed(true);
  _progress->SaveProgress();
  PlaySound(SoundType::AchievementClaim);
  // Cleared before the closing animation, whose last act is UpdateProgress(_isActive); left set,
  // the tile would be drawn open again.
  _isActive = false;
  SetAnimation(false);
}

// Puts the tile at the animation's first frame, with the bar empty for opening and full for
// closing and the overlays invisible, and then starts the routine. The busy flag is raised here,
// so it holds from the moment this returns.
void DailyQuestReward::SetAnimation(bool isOpening) {
  _isUpdating = true;
  const float timer = isOpening ? 0 : 1;
  Alpha(progressCanvas, timer);
  progressCanvas->node->SetLocalScale({timer, 1, 1});
  if (helpingBg) {
    helpingBg->sprite = isOpening ? activeBgSprite : completedBgSprite;
    helpingBg->SetAlpha(0);
    helpingBg->node->SetActive(true);
  }
  if (helpingIcon && _cosmeticDef && _progressItem->Type() == DailyQuestRewardType::Kit) {
    helpingIcon->sprite = kitPlaceholderSprite;
    LoadKitRender(_cosmeticDef, helpingIcon);
    helpingIcon->SetAlpha(0);
    helpingIcon->node->SetActive(true);
  }
  StartRoutine(Animation(isOpening));
}

DoneStamp DailyQuestReward::Stamp() const {
  return {doneCheckMark ? doneCheckMark->rect : nullptr, doneCheckMarkBgTr, doneGlow, doneWave};
}

// Runs the timer from 0 to 1 to open, or from 1 to 0 to close. A closing tile then gets its check
// mark, and both directions end on the plain drawing of UpdateProgress.
Routine DailyQuestReward::Animation(bool opening) {
  const bool kit = _progressItem->Type() == DailyQuestRewardType::Kit && _cosmeticDef;
  const bool coins = _progressItem->Type() == DailyQuestRewardType::Coins;
  for (float timer = opening ? 0 : 1;;) {
    timer = Math::Clamp01(timer + (opening ? kOpenPace : -kOpenPace) * Time::Delta());
    // A quarter sine eases the movement: at a timer of 0.5 the value is about 0.71, so an opening
    // tile is already 71% of the way to its open width.
    const float s = std::sin(timer * Math::kPi / 2), e = Math::Clamp01(s);
    rect->SetWidth(kClosedWidth + (kOpenWidth - kClosedWidth) * e);
    // The overlay carries the background being changed to, so it fades in whichever way the timer
    // runs.
    if (helpingBg) helpingBg->SetAlpha(opening ? s : 1 - s);
    if (opening && kit) {
      if (helpingIcon) helpingIcon->SetAlpha(s);
      icon->SetAlpha(1 - s);
    } else if (opening && coins) {
      icon->rect->SetAnchoredPosition({0, kCoinRise * e});
      coinsText->SetAlpha(e);
      icon->SetAlpha(0.5f + 0.5f * e);
    }
    Alpha(progressCanvas, e);
    progressCanvas->node->SetLocalScale({e, 1, 1});
    // The tile's width has changed, so the whole strip is laid out again each frame to keep its
    // neighbours beside it.
    if (_parent) _parent->UpdatePositions();
    co_await NextFrame();
    // Tested after the frame has passed, so the end position is drawn once before the loop is
    // left.
    if (opening ? timer >= 1 : timer <= 0) break;
  }
  if (!opening) {
    // Paid: the tile closes on its completed look, and its check mark is stamped.
    Alpha(doneGroup, 0);
    if (doneCheckMark) doneCheckMark->color = kTickGreen;
    Stamp().Prepare();
    co_await NextFrame();
    for (float t = 0; t < 1; co_await NextFrame()) {
      t = std::min(t + kDoneFadePace * Time::Delta(), 1.f);
      Alpha(doneGroup, t);
    }
    co_await Kestrova::Stamp(Stamp(), kStampPopPace, kStampSettlePace);
  }
  _isUpdating = false;
  UpdateProgress(_isActive);
}

// Arrows

void DailyQuestArrows::Tint(std::size_t index, bool lit) {
  // Arrows grow stronger towards the last. With three, the lit alphas are 0.1, 0.2, 0.3 and the
  // unlit ones 0.4, 0.6, 0.8.
  const float fromLast = static_cast<float>(arrows.size() - 1 - index);
  arrows[index]->color =
      lit ? kArrowGreen.WithAlpha(kArrowDim - 0.1f * fromLast) : kArrowBlue.WithAlpha(kArrowBright - 0.2f * fromLast);
}

// Sets the group's colours at once. A lighting routine still running is stopped, or it would go on
// turning arrows green over this state.
void DailyQuestArrows::SetState(bool isComplete) {
  if (arrows.empty()) return;
  StopAllRoutines();
  _isAnimating = false;
  for (std::size_t i = 0; i < arrows.size(); ++i) Tint(i, isComplete);
}

void DailyQuestArrows::AnimateArrows(bool special) {
  if (_isAnimating || arrows.empty()) return;
  StartRoutine(Light(special));
}

// Lights the arrows one after another, with a pause between them but none after the last. In the
// special form each one also waits until its node's x position is zero or less.
Routine DailyQuestArrows::Light(bool special) {
  _isAnimating = true;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (special) co_await Until([&] { return arrows[i]->node->Position().x <= 0; });
    Tint(i, true);
    if (i + 1 < arrows.size()) co_await Seconds(kLightInterval);
  }
  _isAnimating = false;
}

// The kit's confirmation

void DailyQuestsConfirmWindow::SetupConfirm(DailyQuestsUI* screen, const CosmeticDefinition* kit) {
  _parent = screen;
  _def = kit;
  if (!kit) return;
  title->SetText(ToUpper(kit->Name()));
  type->SetText(Loc::Get("alternative_kit"));
  specialText->SetText(Loc::Get("quest_kit_info"));
  // The shop's picture when there is one, else the kit's preview if it is at hand; one still loading leaves the logo.
  if (SpritePtr shop = kit->ShopSprite()) {
    logo->sprite = std::move(shop);
    logo->SetEnabled(true);
  } else if (const bool isKit =
                 kit->Type() == CosmeticProductType::Kit || kit->Type() == CosmeticProductType::ExclusiveKit;
             isKit && kit->Kit().RefRenderSprite().IsValid()) {
    SpritePtr preview;
    if (kit->Kit().GetOrLoadRenderSprite(preview) && preview) {
      logo->sprite = std::move(preview);
      logo->SetEnabled(true);
    }
  } else {
    logo->SetEnabled(false);
  }
  panel->SetActive(true);
  animator->SetTrigger("show");
  _isAnimating = true;
  _isUp = true;
}

void DailyQuestsConfirmWindow::ButtonClicked() {
  // A tap during an animation is dropped, so the hide trigger isn't set twice.
  if (_isAnimating || !_isUp) return;
  _isAnimating = true;
  animator->SetTrigger("hide");
}

// Lowers both flags together with the panel; RewardCompleted goes on to the arrow once the window
// is no longer up.
void DailyQuestsConfirmWindow::HideEvent() {
  _isAnimating = false;
  _isUp = false;
  panel->SetActive(false);
}

std::string DailyQuestsConfirmWindow::GetTypeDesc() const {
  return _def && _def->Type() == CosmeticProductType::Kit ? Loc::Get("alternative_kit") : std::string();
}

// The home button

bool DailyQuestsMenuButton::Init() {
  if (!_progress && MainMenu::Instance()) _progress = MainMenu::Instance()->GetDailyQuestsProgress();
  return _progress != nullptr;
}

void DailyQuestsMenuButton::SetState(bool locked) {
  MainMenuButton::SetState(locked);
  // The mark is cleared first and set again below if some quest waits to be claimed, so it goes
  // out after the last claim.
  if (MainMenu::Instance()) MainMenu::Instance()->SetQuestsMark(false, false);
  if (!Init() || images.empty() || !_progress->save) return;
  if (locked) {
    for (UiImage* circle : images) circle->SetEnabled(false);
    return;
  }
  animateQuestCircle.resize(images.size());
  std::size_t i = 0;
  for (const DailyQuestProgressItem* quest : _progress->save->AvailableQuests()) {
    if (i >= images.size()) break;
    UiImage* circle = images[i];
    // Done but unpaid; these circles are the ones that Update makes pulse.
    const bool waits = !quest->IsClaimed() && quest->Completed();
    circle->sprite = quest->IsClaimed() ? checkMarkSprite : circleSprite;
    circle->color = quest->IsClaimed() ? claimedColor : waits ? completedColor : inProgressColor;
    animateQuestCircle[i] = waits;
    if (waits) MainMenu::Instance()->SetQuestsMark(true, false);
    circle->SetEnabled(true);
    ++i;
  }
}

void DailyQuestsMenuButton::Update() {
  if (images.empty() || animateQuestCircle.empty() || !parent || parent->IsHidden()) return;
  // A triangle wave: r runs from 0 to 1.6 in about 1.07 s, and k is 0.2 at r = 0, 1 at r = 0.8 and
  // 0.2 again at 1.6. One clock drives all waiting circles, so they pulse together.
  const float r = std::fmod(kPulsePace * Time::Now(), 2 * kPulsePeak);
  const float k = std::clamp(kPulseFloor + kPulsePeak - std::abs(r - kPulsePeak), 0.f, 1.f);
  const Color pulse = inProgressColor + (completedColor - inProgressColor) * k;
  for (std::size_t i = 0; i < images.size() && i < animateQuestCircle.size(); ++i) {
    if (animateQuestCircle[i]) images[i]->color = pulse;
  }
}

// The screen

void DailyQuestsUI::OnFirstFrame() {
  MenuWindow::OnFirstFrame();
  FitToScreen();
  World::Current().screenResized.Subscribe(this, &DailyQuestsUI::FitToScreen);
  if (timerText) timerText->node->SetActive(false);
  // The track stays invisible until ShowLayout has placed it, which hides the unsorted first
  // frame. SetupQuests also reads this zero as "not yet revealed".
  Alpha(rewardsCanvasGroup, 0);
  if (MainMenu::Instance()) SetupProgress(MainMenu::Instance()->GetDailyQuestsProgress());
}

void DailyQuestsUI::FitToScreen() {
  CanvasScaler* scaler = mainCanvas ? mainCanvas->node->Get<CanvasScaler>() : nullptr;
  if (!scaler) return;
  const float aspect = Screen::Aspect();
  // A match of 0 scales by width and 1 by height. So 4:3 (1.33) follows the width, 3:2 (1.5) takes
  // a quarter of the height, and 16:9 (1.78) follows the height.
  scaler->SetMatch(aspect < 1.4f ? 0 : aspect < 1.6f ? 0.25f : aspect < 1.75f ? 0.5f : 1);
}

void DailyQuestsUI::SetupProgress(DailyQuestsProgress* holder) {
  _progress = holder;
  UpdateTimerText(false, true);
}

void DailyQuestsUI::Show() {
  // The base goes first, because UpdateTimerText does nothing while the window is hidden.
  GameWindow::Show();
  UpdateTimerText(true, true);
}

void DailyQuestsUI::Hide() {
  GameWindow::Hide();
  // This also ends a RewardCompleted in progress, whose closing unblock then won't run. If it
  // hadn't paid yet, the step stays unclaimed in the save.
  StopAllRoutines();
  for (DailyQuestReward* tile : dailyQuestRewards) {
    if (tile) tile->UnloadSprite();
  }
  // A step's sequence that stops here holds the menu's buttons and the strip too.
  if (_blockInput) BlockSequenceInput(false);
}

// The flag, the strip's scrolling and the menu's buttons change together, so each block needs its
// matching release.
void DailyQuestsUI::BlockSequenceInput(bool block) {
  _blockInput = block;
  rewardsScrollRect->SetEnabled(!block);
  if (MainMenu::Instance()) MainMenu::Instance()->SetBlockButtons(block);
}

void DailyQuestsUI::BackClicked() {
  if (!_blockInput) MenuWindow::BackClicked();
}

// The first call, or a forced one, binds rows and tiles to the saved items; later calls redraw
// what is bound. Forcing is needed after new quests are created, since the rows would otherwise
// keep the old items. With questsOnly the track is left alone.
void DailyQuestsUI::SetupQuests(bool questsOnly, bool force) {
  if (!_progress) _progress = MainMenu::Instance()->GetDailyQuestsProgress();
  if (!_progress || !_progress->save) return;
  int focus = 0;
  if (force || !_isInited) {
    std::size_t row = 0;
    for (DailyQuestProgressItem* quest : _progress->save->AvailableQuests()) {
      if (row >= dailyQuests.size()) break;
      const DailyQuestDefinition* definition = Database::DailyQuests().GetQuestDefinition(quest->Id(), false);
      // The difficulty indexes a table of prices, so a saved value outside 0 to 2 is brought to
      // the nearest end.
      const int coins = Core::DailyQuestPrices[std::clamp(quest->Difficulty(), 0, 2)];
      if (dailyQuests[row]) dailyQuests[row]->Init(this, _progress, definition, quest, coins);
      ++row;
    }
    for (std::size_t i = 0; i < dailyQuests.size(); ++i) {
      const DailyQuestDefinition* definition = dailyQuests[i] ? dailyQuests[i]->Definition() : nullptr;
      // A quest that is no longer active is swapped out. Slots count from 1 and rows from 0, so
      // row 0 is slot 1.
      if (definition && !definition->IsActive()) ReplaceQuest(static_cast<int>(i) + 1);
    }
    if (!questsOnly) focus = BuildStrip();
    _isInited = true;
  } else {
    for (DailyQuest* row : dailyQuests) row->UpdateQuest();
    if (!questsOnly) focus = RefreshStrip();
  }
  // With the track already visible this is skipped, so a refresh doesn't pull the strip away from
  // where the player scrolled it.
  if (!rewardsCanvasGroup || rewardsCanvasGroup->tint.a == 0) StartRoutine(ShowLayout(focus));
}

void DailyQuestsUI::ReplaceQuest(int slotNumber) {
  _progress->ReplaceQuest(slotNumber);
  DailyQuestProgressItem* quest = _progress->save->GetItem(slotNumber - 1);
  if (!quest || slotNumber - 1 >= std::ssize(dailyQuests)) return;
  dailyQuests[slotNumber - 1]->Init(this, _progress, Database::DailyQuests().GetQuestDefinition(quest->Id(), false),
                                    quest, Core::DailyQuestPrices[std::clamp(quest->Difficulty(), 0, 2)]);
}

void DailyQuestsUI::UpdateQuestProgress(int questId, int first, int second) {
  // The menu counts it, so that it counts the same whether this screen exists or not.
  if (MainMenu::Instance()) MainMenu::Instance()->UpdateDailyQuest(questId, first, second);
}

// Shows the time left and, at zero, makes the new quests. Without setupQuests they are created but
// not drawn, which suits the first setup, before the rows are bound.
void DailyQuestsUI::UpdateTimerText(bool setupQuests, bool doEndCycle) {
  if (IsHidden() || !_progress || !_progress->save) return;
  if (!_progress->save->ValidTimeSpan(_ts)) _progress->SaveTimeout();
  if (_ts.count() > 0) {
    updateTimer = static_cast<float>(_ts.count() % 1000) / 1000;
    endCycle = false;
    timerText->SetText(Format(RefreshInFormat, Format(Core::WhiteRichText, Utils::FormatTimeSpan(_ts))));
    return;
  }
  updateTimer = 0;
  timerText->SetText(Format(RefreshInFormat, Format(Core::WhiteRichText, ZeroTime)));
  // The latch lets one expiry create quests once, though the timer comes back here; it is released
  // when there is time left again.
  if (!doEndCycle || endCycle) return;
  endCycle = true;
  _progress->CreateQuests();
  if (setupQuests) SetupQuests(true, true);
}

void DailyQuestsUI::Update() {
  if (IsHidden() || !_isInited) return;
  updateTimer += Time::Delta();
  if (updateTimer >= 1) UpdateTimerText(true, true);
  FocusScroll();
}

// The reward track

int DailyQuestsUI::BuildStrip() {
  int focus = 0;
  const DailyQuestRewardProgressItem* active = _progress->save->GetActiveRewardItem();
  const std::vector steps = _progress->save->AllRewards();
  if (dailyQuestRewards.empty()) dailyQuestRewards.resize(steps.size());
  int counter = 0;
  std::vector<int> toFinish;
  for (std::size_t i = 0; i < steps.size() && i < dailyQuestRewards.size(); ++i) {
    DailyQuestRewardProgressItem* step = steps[i];
    if (!dailyQuestRewards[i] && rewardTemplate)
      dailyQuestRewards[i] = rewardTemplate.Instantiate(rewardsLayoutGroup->node);
    const bool coins = step->Type() == DailyQuestRewardType::Coins;
    if (dailyQuestRewards[i]) {
      dailyQuestRewards[i]->Init(this, _progress, step, coins ? kFirstStepCoins + kStepCoinsRise * counter : 0);
      if (step->Completed() && focus < static_cast<int>(i)) focus = static_cast<int>(i);
      if (step == active) {
        dailyQuestRewards[i]->UpdateProgress(true);
        // Filled but never paid, as when the screen was hidden in the middle of the sequence; it
        // is noted here to be finished below.
        if (step->Completed() && !step->IsClaimed()) toFinish.push_back(static_cast<int>(i));
        focus = static_cast<int>(i);
      }
    }
    // Coin steps raise the price and other steps lower it again. For coins, coins, kit, coins the
    // counter is 0, 1, 2, 1, so the coin steps pay 100, 150 and 150.
    counter += coins ? 1 : -1;
  }
  const std::size_t arrowCount = steps.empty() ? 0 : steps.size() - 1;
  if (arrows.empty()) arrows.resize(arrowCount);
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (!arrows[i] && arrowTemplate) {
      arrows[i] = arrowTemplate.Instantiate(rewardsLayoutGroup->node);
      // The tiles already stand in a row, so arrow 0 goes to place 1 and arrow 1 to place 3,
      // giving tile, arrow, tile, arrow. UpdatePositions relies on this order.
      arrows[i]->node->SetSiblingIndex(static_cast<int>(1 + 2 * i));
    }
    // Arrows before the focused step are lit: a focus of 2 lights arrows 0 and 1.
    if (arrows[i]) arrows[i]->SetState(static_cast<int>(i) < focus);
  }
  if (!_comingSoon && arrowTemplate && comingSoonTemplate) {
    DailyQuestArrows& last = *arrowTemplate.Instantiate(rewardsLayoutGroup->node);
    last.SetState(false);
    _lastArrow = last.rect;
    _comingSoon = comingSoonTemplate.Instantiate(rewardsLayoutGroup->node);
  }
  // Started after the arrows exist, since the sequence scrolls to one and lights it. No row is
  // passed, as no claim animation precedes it.
  for (const int index : toFinish) StartRoutine(RewardCompleted(index, nullptr));
  UpdatePositions();
  return focus;
}

// The lighter counterpart of BuildStrip: it creates and binds nothing, but picks the focus by the
// same rule.
int DailyQuestsUI::RefreshStrip() {
  int focus = 0;
  const DailyQuestRewardProgressItem* active = _progress->save->GetActiveRewardItem();
  for (std::size_t i = 0; i < dailyQuestRewards.size(); ++i) {
    DailyQuestReward* tile = dailyQuestRewards[i];
    if (!tile) continue;
    const bool isActive = tile->Step() == active;
    tile->UpdateProgress(isActive);
    if (isActive || (tile->Step() && tile->Step()->Completed() && focus < static_cast<int>(i)))
      focus = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (arrows[i]) arrows[i]->SetState(static_cast<int>(i) < focus);
  }
  return focus;
}

void DailyQuestsUI::UpdateRewardProgress(DailyQuest& row) {
  if (!_progress || dailyQuestRewards.empty()) return;
  // Taken before the count goes up and used throughout, so the tile that received the point is the
  // one redrawn, even if the point has just filled it.
  DailyQuestRewardProgressItem* active = _progress->save->GetActiveRewardItem();
  if (!active || !_progress->UpdateRewardProgress(active->Id())) return;
  for (std::size_t i = 0; i < dailyQuestRewards.size(); ++i) {
    if (!dailyQuestRewards[i] || dailyQuestRewards[i]->Step() != active) continue;
    dailyQuestRewards[i]->UpdateProgress(true);
    if (active->Completed()) StartRoutine(RewardCompleted(static_cast<int>(i), &row));
  }
}

// Plays a finished step from start to end: wait for the row, glide to the arrow after the tile,
// pay, confirm a kit, light the arrow, open the next tile. Each part waits for the one before, and
// input stays blocked throughout. The last step has no arrow or next tile, and those parts are
// passed over.
Routine DailyQuestsUI::RewardCompleted(int index, Ref<DailyQuest> row) {
  if (dailyQuestRewards.empty()) co_return;
  rewardsScrollRect->StopMovement();
  BlockSequenceInput(true);
  // The row may vanish while it is waited for, and a resumed sequence has none; both count as
  // finished.
  if (row) co_await Until([&] { return !row || !row->IsClaimingAndCompleted(); });
  if (index < std::ssize(dailyQuestRewards) && dailyQuestRewards[index]) {
    Ref<DailyQuestReward> tile = dailyQuestRewards[index];
    co_await Until([&] { return !tile->IsAnimating(); });
    if (index < std::ssize(arrows) && arrows[index]) {
      SetScrolling(*arrows[index]->rect);
      co_await Until([this] { return !scrolling; });
      // Short glides run faster and get a shorter pause too: 0.25 s at a multiplier of 1, about
      // 0.06 s at 4.
      co_await Seconds(kSequencePause / scrollTimerMult);
      // Begun after the glide has ended, because its ScrollTo calls would cancel it. It runs
      // beside the rest of the sequence and stops when input is released.
      StartRoutine(ArrowInTheMiddle(arrows[index]));
    }
    tile->ClaimReward();
    co_await Until([&] { return !tile->IsAnimating(); });
    if (confirmWindow && tile->Kit()) {
      confirmWindow->SetupConfirm(this, tile->Kit());
      co_await Until([this] { return !confirmWindow->IsUp(); });
    }
  }
  co_await Seconds(kSequencePause);
  if (index < std::ssize(arrows) && arrows[index]) {
    arrows[index]->AnimateArrows(false);
    Ref<DailyQuestArrows> lit = arrows[index];
    co_await Until([&] { return !lit->IsAnimating(); });
  }
  if (index + 1 < std::ssize(dailyQuestRewards) && dailyQuestRewards[index + 1]) {
    Ref<DailyQuestReward> next = dailyQuestRewards[index + 1];
    next->UpdateProgress(true);
    co_await Until([&] { return !next->IsAnimating(); });
  }
  BlockSequenceInput(false);
}

Routine DailyQuestsUI::ArrowInTheMiddle(Ref<DailyQuestArrows> arrow) {
  // The paid tile closes and the next one opens beside it: the strip follows, so the step stays in sight.
  while (_blockInput && arrow) {
    co_await EndOfFrame();
    if (arrow) ScrollTo(*arrow->rect);
  }
}

void DailyQuestsUI::UpdatePositions() {
  // The strip lays itself out from the left, each element after the last.
  float x = 0;
  for (Node* child : rewardsLayoutGroup->node->Children()) {
    if (!child->IsActive()) continue;
    UiRect& element = *UiRect::Of(*child);
    // With the pivot and anchors at the left, x is the element's left edge. ScrollTo counts on
    // this when it works out a centre.
    element.SetPivot({0, 0.5f});
    element.SetAnchors({0, 0.5f}, {0, 0.5f});
    element.SetAnchoredPosition({x, 0});
    x += element.Size().x + rewardGap;
  }
  // The gap after the last element is taken off. Widths of 200, 50 and 120 with a gap of 10 bring
  // x to 400, so the strip is 390 wide.
  rewardsLayoutGroup->SetWidth(std::max(0.f, x - rewardGap));
  rewardsScrollRect->content->SetWidth(rewardsLayoutGroup->Size().x);
  rewardsScrollRect->SetHorizontalPosition(std::clamp(rewardsScrollRect->HorizontalPosition(), 0.f, 1.f));
}

Routine DailyQuestsUI::ShowLayout(int index) {
  // Waits for the frame to end before measuring, then places the track and reveals it already
  // scrolled to its step.
  co_await EndOfFrame();
  UpdatePositions();
  Alpha(rewardsCanvasGroup, 1);
  if (index >= 0 && index < std::ssize(dailyQuestRewards) && dailyQuestRewards[index])
    ScrollTo(*dailyQuestRewards[index]->rect);
}

// Jumps so that the element is centred, as far as the ends allow, and cancels a glide. With a view
// of 800, content of 2000 and a centre at 1000, the position is (1000 - 400) / 1200 = 0.5. Content
// that fits the view has no room to scroll and stays at 0.
void DailyQuestsUI::ScrollTo(const UiRect& element) {
  scrolling = false;
  rewardsScrollRect->StopMovement();
  const float view = UiRect::Of(*rewardsScrollRect->node)->Size().x;
  const float room = rewardsScrollRect->content->Size().x - view;
  const float centre = element.AnchoredPosition().x + element.Size().x / 2;
  rewardsScrollRect->SetHorizontalPosition(room > 0 ? std::clamp((centre - view / 2) / room, 0.f, 1.f) : 0);
}

// Starts a glide to the same place ScrollTo would jump to. It finds the end by jumping there,
// reading the position and going back within the same call. A glide already running is left to
// finish.
void DailyQuestsUI::SetScrolling(const UiRect& element) {
  if (scrolling) return;
  rewardsScrollRect->StopMovement();
  scrollStartPos = rewardsScrollRect->HorizontalPosition();
  ScrollTo(element);
  scrollEndPos = rewardsScrollRect->HorizontalPosition();
  rewardsScrollRect->SetHorizontalPosition(scrollStartPos);
  const float view = UiRect::Of(*rewardsScrollRect->node)->Size().x;
  // In pixels. On a 1920 wide window, 960 gives a multiplier of 1 and a third of a second; 240 or
  // less gives 4 and a twelfth. A distance of zero still runs the shortest glide, so the waiting
  // sequence is released as usual.
  const float distance = std::abs(scrollEndPos - scrollStartPos) * (rewardsScrollRect->content->Size().x - view);
  // A glide lasts 2/3 s for each window's width, in pixels, that it covers: from a twelfth to a third of a second.
  scrollTimerMult = distance > 0 ? std::clamp(Screen::Width() / distance * 0.5f, 1.f, 4.f) : 4.f;
  scrollTimer = 0;
  // Set last, because the ScrollTo above clears it.
  scrolling = true;
}

// Moves the glide on by one frame, at an even pace. Dropping the flag at the end is what lets
// RewardCompleted continue.
void DailyQuestsUI::FocusScroll() {
  if (!scrolling) return;
  scrollTimer += Time::Delta() * 3 * scrollTimerMult;
  rewardsScrollRect->SetHorizontalPosition(scrollStartPos +
                                           (scrollEndPos - scrollStartPos) * std::clamp(scrollTimer, 0.f, 1.f));
  if (scrollTimer >= 1) scrolling = false;
}

}  // namespace Torvesk::Kestrova
