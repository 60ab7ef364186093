#include "challenges/ui/daily_quests_ui.h"

#include <cmath>

#include "challenges/model/daily_quests_database.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "engine/animation/animator.h"
#include "engine/data/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "teams_shop/model/cosmetics_progress.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFirstStepCoins = 100, kStepCoinsRise = 50;
constexpr float kClaimedRewardAlpha = 1, kOpenRewardAlpha = 0.6f;
constexpr Vector2 kCoinSize{140, 140}, kKitSize{140, 140};
constexpr float kOpenPace = 3;           // of the tile's width, a second
constexpr float kSequencePause = 0.25f;  // seconds
constexpr float kArrowDim = 0.3f, kArrowBright = 0.8f;
constexpr Color kArrowGreen{0, 1, 0, 1}, kArrowBlue{0, 150 / 255.f, 1, 1};
// The pulse of a quest that waits to be claimed.
constexpr float kPulsePace = 1.5f, kPulsePeak = 0.8f, kPulseFloor = 0.2f;

void Alpha(UiRect* group, float alpha) {
  if (group) group->tint = Color::kWhite.WithAlpha(alpha);
}

}  // namespace

// A quest's row

void DailyQuest::Init(DailyQuestsUI* screen, DailyQuestsProgress* holder, const DailyQuestDefinition* definition,
                      DailyQuestProgressItem* item, int reward) {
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
    case Core::QuestDistance: first = std::to_string(item.MaxProgress() / 1000); break;
    default: break;
  }
}

void DailyQuest::StopAnimation() {
  _animationRunning = false;
  StopAllRoutines();
}

bool DailyQuest::IsClaimingAndCompleted() const {
  return _animationRunning && _progressItem && _progressItem->Completed();
}

void DailyQuest::UpdateQuest(bool /*isUpdate*/) {
  if (!_progressItem || !_definition) return;
  StopAnimation();
  const DailyQuestProgressItem& item = *_progressItem;
  const bool claimable = !item.IsClaimed() && item.CurrentProgress() >= item.MaxProgress();
  std::string first, second, third;
  GetDescription(first, second, third);
  description->SetText(Format(_definition->LocalizedDescription(), ToUpper(first), ToUpper(second), ToUpper(third)));
  title->SetText(_definition->Title());

  float value = 0, target = 0;
  if (_id == Core::QuestDistance) {
    target = static_cast<float>(item.MaxProgress() / 1000);
    value = std::floor(item.CurrentProgressF() / 100) / 10;
    const bool whole = value == 0 || value == target;
    progressText->SetText(fmt::format(
        "{}km / {}km", whole ? fmt::format("{:.0f}", value) : fmt::format("{:.1f}", value), static_cast<int>(target)));
  } else {
    target = static_cast<float>(item.MaxProgress());
    value = static_cast<float>(item.CurrentProgress());
    progressText->SetText(fmt::format("{} / {}", item.CurrentProgress(), item.MaxProgress()));
  }
  const float share = target > 0 ? std::clamp(value / target, 0.f, 1.f) : 0;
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
  if (doneGlow) doneGlow->SetEnabled(false);
  if (doneWave) doneWave->SetEnabled(false);
  _claimableState = claimable;
}

void DailyQuest::ClaimDailyQuest(bool doubleReward) {
  if (!_progressItem || !_definition || !_parent || _parent->BlockInput() || _animationRunning) return;
  if (_progressItem->IsClaimed() || _progressItem->CurrentProgress() < _progressItem->MaxProgress()) return;
  MainMenu::Instance()->GiveCoins(doubleReward ? 2 * _reward : _reward, true);
  _progressItem->SetClaimed(true);
  StartRoutine(ClaimAnimation());
  _parent->UpdateRewardProgress(*this);
  _progress->SaveProgress();
  PlaySound(SoundType::ButtonClick);
}

Routine DailyQuest::ClaimAnimation() {
  _animationRunning = true;
  claimButton->SetInteractable(false);
  Alpha(doneGroup, 0);
  doneCheckMark->color = kGreen;
  doneCheckMark->rect->node->SetLocalScale(0);
  co_await NextFrame();
  // Each phase runs its own clock from 0 to 1.
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + 6 * Time::Delta(), 1.f);
    Alpha(progressGroup, 1 - t);
    Alpha(buttonsGroup, 1 - t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + 3 * Time::Delta(), 1.f);
    Alpha(doneGroup, t);
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + 2 * Time::Delta(), 1.f);
    const float s = std::clamp(std::sin(t * Math::kPi / 2), 0.f, 1.f);
    doneCheckMark->node->SetLocalScale(1.5f * s * s * (3 - 2 * s));
  }
  for (float t = 0; t < 1; co_await NextFrame()) {
    t = std::min(t + 6 * Time::Delta(), 1.f);
    const float s = std::clamp(std::sin(t * Math::kPi / 2), 0.f, 1.f);
    doneCheckMark->node->SetLocalScale(1.5f - 0.5f * s * s * (3 - 2 * s));
  }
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
  _isActive =
      step && !(step->CurrentProgress() == 0 && !step->Completed()) && !(step->Completed() && step->IsClaimed());
  _reward = coins;
  _cosmeticDef = nullptr;
  if (step && step->Type() == DailyQuestRewardType::Kit)
    _cosmeticDef = Database::Shop().GetExclusiveById(step->KitId());
  Look();
}

void DailyQuestReward::Look() {
  if (!_progressItem) return;
  const bool coins = _progressItem->Type() == DailyQuestRewardType::Coins;
  coinsText->node->SetActive(coins);
  if (coins) {
    coinsText->SetText("+" + Utils::FormatGrouped(_reward));
    icon->sprite = coinSprite;
    icon->rect->SetSize(kCoinSize * (_isActive ? 1 : 0.6f));
  } else {
    icon->sprite = _cosmeticDef && _cosmeticDef->ShopSprite() ? _cosmeticDef->ShopSprite() : kitPlaceholderSprite;
    icon->rect->SetSize(kKitSize);
  }
  icon->color = Color::kWhite.WithAlpha(_isActive || _progressItem->Completed() ? 1 : 0.5f);
  bg->sprite = _isActive ? activeBgSprite : _progressItem->Completed() ? completedBgSprite : inactiveBgSprite;
  progressText->SetText(fmt::format("{}/{}", _progressItem->CurrentProgress(), _progressItem->MaxProgress()));
  progressCanvas->node->SetActive(_isActive);
  doneGroup->node->SetActive(!_isActive && _progressItem->Completed());
  rect->SetWidth(_isActive ? kOpenWidth : kClosedWidth);
}

void DailyQuestReward::UpdateProgress(bool isCurrentActive) {
  if (!_progress || !_progressItem) return;
  if (isCurrentActive && !_isActive) {
    _isActive = true;
    return SetAnimation(true);
  }
  Look();
}

void DailyQuestReward::ClaimReward() {
  if (!_progressItem || !_parent || _progressItem->IsClaimed() ||
      _progressItem->CurrentProgress() < _progressItem->MaxProgress())
    return;
  if (_progressItem->Type() == DailyQuestRewardType::Kit && _cosmeticDef) {
    CosmeticsProgress::Instance()->SetCosmetic(*_cosmeticDef, true);
    MainMenu::Instance()->BuyKitInRealCareer(_cosmeticDef->ID());
  } else if (_progressItem->Type() == DailyQuestRewardType::Coins) {
    MainMenu::Instance()->GiveCoins(_reward, true);
  }
  _progressItem->SetClaimed(true);
  _progress->SaveProgress();
  PlaySound(SoundType::AchievementClaim);
  _isActive = false;
  SetAnimation(false);
}

void DailyQuestReward::SetAnimation(bool isOpening) { StartRoutine(Animation(isOpening)); }

Routine DailyQuestReward::Animation(bool opening) {
  _isAnimating = true;
  progressCanvas->node->SetActive(true);
  for (float timer = opening ? 0 : 1; opening ? timer < 1 : timer > 0;) {
    timer = std::clamp(timer + (opening ? kOpenPace : -kOpenPace) * Time::Delta(), 0.f, 1.f);
    const float e = std::clamp(std::sin(timer * Math::kPi / 2), 0.f, 1.f);
    rect->SetWidth(kClosedWidth + (kOpenWidth - kClosedWidth) * e);
    progressCanvas->tint = Color::kWhite.WithAlpha(e);
    if (_parent) _parent->UpdatePositions();
    co_await NextFrame();
  }
  Look();
  _isAnimating = false;
}

// Arrows

void DailyQuestArrows::Tint(std::size_t index, bool lit) {
  const float fromLast = static_cast<float>(arrows.size() - 1 - index);
  arrows[index]->color =
      lit ? kArrowGreen.WithAlpha(kArrowDim - 0.1f * fromLast) : kArrowBlue.WithAlpha(kArrowBright - 0.2f * fromLast);
}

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

Routine DailyQuestArrows::Light(bool special) {
  _isAnimating = true;
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (special) co_await Until([&] { return arrows[i]->node->Position().x <= 0; });
    Tint(i, true);
    co_await Seconds(kLightInterval);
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
  logo->sprite = kit->ShopSprite();
  logo->SetEnabled(logo->sprite != nullptr);
  panel->SetActive(true);
  animator->SetTrigger("show");
  _isAnimating = true;
  _isUp = true;
}

void DailyQuestsConfirmWindow::ButtonClicked() {
  if (_isAnimating || !_isUp) return;
  _isAnimating = true;
  PlaySound(SoundType::ButtonClick);
  animator->SetTrigger("hide");
}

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
  if (timerText) timerText->node->SetActive(false);
  Alpha(rewardsCanvasGroup, 0);
  if (MainMenu::Instance()) SetupProgress(MainMenu::Instance()->GetDailyQuestsProgress());
}

void DailyQuestsUI::SetupProgress(DailyQuestsProgress* holder) {
  _progress = holder;
  UpdateTimerText(false, true);
}

void DailyQuestsUI::Show() {
  GameWindow::Show();
  UpdateTimerText(true, true);
}

void DailyQuestsUI::Hide() {
  GameWindow::Hide();
  StopAllRoutines();
  // A step's sequence that stops here holds the menu's buttons too.
  if (std::exchange(_blockInput, false) && MainMenu::Instance()) MainMenu::Instance()->SetBlockButtons(false);
}

void DailyQuestsUI::BackClicked() {
  if (!_blockInput) MenuWindow::BackClicked();
}

void DailyQuestsUI::SetupQuests(bool questsOnly, bool force) {
  if (!_progress) _progress = MainMenu::Instance()->GetDailyQuestsProgress();
  if (!_progress || !_progress->save) return;
  int focus = 0;
  if (force || !_isInited) {
    std::size_t row = 0;
    for (DailyQuestProgressItem* quest : _progress->save->AvailableQuests()) {
      if (row >= dailyQuests.size()) break;
      const DailyQuestDefinition* definition = Database::DailyQuests().GetQuestDefinition(quest->Id(), false);
      const int coins = Core::DailyQuestPrices[std::clamp(quest->Difficulty(), 0, 2)];
      if (dailyQuests[row]) dailyQuests[row]->Init(this, _progress, definition, quest, coins);
      ++row;
    }
    for (std::size_t i = 0; i < dailyQuests.size(); ++i) {
      const DailyQuestDefinition* definition = dailyQuests[i] ? dailyQuests[i]->Definition() : nullptr;
      if (definition && !definition->IsActive()) ReplaceQuest(static_cast<int>(i) + 1);
    }
    if (!questsOnly) focus = BuildStrip();
    _isInited = true;
  } else {
    for (DailyQuest* row : dailyQuests) row->UpdateQuest();
    if (!questsOnly) focus = RefreshStrip();
  }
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
        if (step->Completed() && !step->IsClaimed()) toFinish.push_back(static_cast<int>(i));
        focus = static_cast<int>(i);
      }
    }
    counter += coins ? 1 : -1;
  }
  const std::size_t arrowCount = steps.empty() ? 0 : steps.size() - 1;
  if (arrows.empty()) arrows.resize(arrowCount);
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (!arrows[i] && arrowTemplate) {
      arrows[i] = arrowTemplate.Instantiate(rewardsLayoutGroup->node);
      arrows[i]->node->SetSiblingIndex(static_cast<int>(1 + 2 * i));
    }
    if (arrows[i]) arrows[i]->SetState(static_cast<int>(i) < focus);
  }
  if (!_comingSoon && arrowTemplate && comingSoonTemplate) {
    DailyQuestArrows& last = *arrowTemplate.Instantiate(rewardsLayoutGroup->node);
    last.SetState(false);
    _lastArrow = last.rect;
    _comingSoon = comingSoonTemplate.Instantiate(rewardsLayoutGroup->node);
  }
  for (const int index : toFinish) StartRoutine(RewardCompleted(index, nullptr));
  UpdatePositions();
  return focus;
}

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
  DailyQuestRewardProgressItem* active = _progress->save->GetActiveRewardItem();
  if (!active || !_progress->UpdateRewardProgress(active->Id())) return;
  for (std::size_t i = 0; i < dailyQuestRewards.size(); ++i) {
    if (!dailyQuestRewards[i] || dailyQuestRewards[i]->Step() != active) continue;
    dailyQuestRewards[i]->UpdateProgress(true);
    if (active->Completed()) StartRoutine(RewardCompleted(static_cast<int>(i), &row));
  }
}

Routine DailyQuestsUI::RewardCompleted(int index, Ref<DailyQuest> row) {
  if (dailyQuestRewards.empty()) co_return;
  rewardsScrollRect->StopMovement();
  _blockInput = true;
  MainMenu::Instance()->SetBlockButtons(true);
  if (row) co_await Until([&] { return !row || !row->IsClaimingAndCompleted(); });
  if (index < std::ssize(dailyQuestRewards) && dailyQuestRewards[index]) {
    Ref<DailyQuestReward> tile = dailyQuestRewards[index];
    co_await Until([&] { return !tile->IsAnimating(); });
    if (index < std::ssize(arrows) && arrows[index]) {
      SetScrolling(*arrows[index]->rect);
      co_await Until([this] { return !scrolling; });
      co_await Seconds(kSequencePause / scrollTimerMult);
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
  _blockInput = false;
  MainMenu::Instance()->SetBlockButtons(false);
}

void DailyQuestsUI::UpdatePositions() {
  // The strip lays itself out from the left, each element after the last.
  float x = 0;
  for (Node* child : rewardsLayoutGroup->node->Children()) {
    if (!child->IsActive()) continue;
    UiRect& element = *UiRect::Of(*child);
    element.SetPivot({0, 0.5f});
    element.SetAnchors({0, 0.5f}, {0, 0.5f});
    element.SetAnchoredPosition({x, 0});
    x += element.Size().x + rewardGap;
  }
  rewardsLayoutGroup->SetWidth(std::max(0.f, x - rewardGap));
  rewardsScrollRect->content->SetWidth(rewardsLayoutGroup->Size().x);
  rewardsScrollRect->SetHorizontalPosition(std::clamp(rewardsScrollRect->HorizontalPosition(), 0.f, 1.f));
}

Routine DailyQuestsUI::ShowLayout(int index) {
  co_await EndOfFrame();
  UpdatePositions();
  Alpha(rewardsCanvasGroup, 1);
  if (index >= 0 && index < std::ssize(dailyQuestRewards) && dailyQuestRewards[index])
    ScrollTo(*dailyQuestRewards[index]->rect);
}

void DailyQuestsUI::ScrollTo(const UiRect& element) {
  scrolling = false;
  rewardsScrollRect->StopMovement();
  const float view = UiRect::Of(*rewardsScrollRect->node)->Size().x;
  const float room = rewardsScrollRect->content->Size().x - view;
  const float centre = element.AnchoredPosition().x + element.Size().x / 2;
  rewardsScrollRect->SetHorizontalPosition(room > 0 ? std::clamp((centre - view / 2) / room, 0.f, 1.f) : 0);
}

void DailyQuestsUI::SetScrolling(const UiRect& element) {
  if (scrolling) return;
  rewardsScrollRect->StopMovement();
  scrollStartPos = rewardsScrollRect->HorizontalPosition();
  ScrollTo(element);
  scrollEndPos = rewardsScrollRect->HorizontalPosition();
  rewardsScrollRect->SetHorizontalPosition(scrollStartPos);
  const float view = UiRect::Of(*rewardsScrollRect->node)->Size().x;
  const float distance = std::abs(scrollEndPos - scrollStartPos) * (rewardsScrollRect->content->Size().x - view);
  scrollTimerMult = distance > 0 ? std::clamp(view / distance * 0.5f, 1.f, 4.f) : 4.f;
  scrollTimer = 0;
  scrolling = true;
}

void DailyQuestsUI::FocusScroll() {
  if (!scrolling) return;
  scrollTimer += Time::Delta() * 3 * scrollTimerMult;
  rewardsScrollRect->SetHorizontalPosition(scrollStartPos +
                                           (scrollEndPos - scrollStartPos) * std::clamp(scrollTimer, 0.f, 1.f));
  if (scrollTimer >= 1) scrolling = false;
}

}  // namespace Torvesk::Kestrova
