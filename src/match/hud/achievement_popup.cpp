#include "match/hud/achievement_popup.h"

#include "challenges/model/achievement_progress.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "core/widgets/game_window.h"
#include "engine/scene/scenes.h"

namespace Torvesk::Kestrova {
namespace {

// Canvas units.
constexpr float kRestingY = -10;
constexpr float kHeaderOffset = -100;
/// How fast it draws back from a pop-up, and comes out again: a share of the way a second.
constexpr float kTuckRate = 6;

constexpr int kMetresPerKilometre = 1000;

struct PopupEvents {
  Event<> hidden;
};

float Slide(float time) { return EaseSnap(2 * time); }

}  // namespace

Event<>& AchievementPopup::PopupHidden() { return PerWorld<PopupEvents>().hidden; }

void AchievementPopup::OnCreate() {
  _canvas = node->Get<Canvas>();
  _canvas->SetEnabled(false);
  if (Instance()) return;
  SetInstance(this);
  Scenes::KeepAcrossLoads(*node);
  SetHeaderPosition(false);
  Loc::LanguageChanged().Subscribe(this, &AchievementPopup::Describe);
}

void AchievementPopup::SetHeaderPosition(bool header) { SetHeaderPositionY(header ? kHeaderOffset : 0); }
void AchievementPopup::SetHeaderPositionY(float offset) { _popupFinalY = kRestingY + offset; }

void AchievementPopup::AddAchievement(const AchievementDefinition* def, const AchievementProgressItem* item) {
  if (!def || !item) return;
  _queue.push_back({def, def->StageByValue(item->CurrentProgress())});
  if (_queue.size() == 1) ShowHead();
}

void AchievementPopup::ShowHead() {
  const auto [def, stage] = _queue.front();
  icon->sprite = def->Icon();
  reward->SetText(std::to_string(def->GetRewardValue(stage)));
  Describe();
  popupTr->SetAnchoredY(popupTr->Height());
  _canvas->SetEnabled(true);
  _timer = 0;
}

void AchievementPopup::Describe() {
  if (_queue.empty()) return;
  const auto [def, stage] = _queue.front();
  const int unit = def->Id() == Core::AchievementGeneralDistanceId ? kMetresPerKilometre : 1;
  description->SetText(
      Format(def->IsLocalized() ? Loc::Get(def->LocKey()) : def->Name() + " (nt)", def->GetValue(stage, false) / unit));
}

bool AchievementPopup::PopupInTheWay() {
  const float y = popupTr->AnchoredPosition().y;
  popupTr->SetAnchoredY(_popupFinalY);
  const Rect resting = popupTr->ScreenRect();
  popupTr->SetAnchoredY(y);
  return PopupPanel::AnyCovers(resting);
}

void AchievementPopup::Update() {
  if (_queue.empty()) return;
  const float delta = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  // It draws back while a pop-up stands where it would rest, and its time runs only while it is out.
  _tuck = Math::MoveTowards(_tuck, PopupInTheWay() ? 1.0f : 0.0f, delta * kTuckRate);
  const bool wasStaying = _timer < timerMax;
  if (_tuck == 0) _timer += delta * timerSpeed;
  const float out = (Slide(_timer) - Slide(_timer - timerMax)) * (1 - _tuck);
  popupTr->SetAnchoredY(Math::Lerp(popupTr->Height(), _popupFinalY, out));
  if (wasStaying && _timer >= timerMax && _queue.size() == 1) PopupHidden().Raise();
  if (_timer >= timerMax + timerCheck) RemoveAndCheckNext();
}

void AchievementPopup::RemoveAndCheckNext() {
  if (_queue.empty()) return;
  _queue.pop_front();
  if (!_queue.empty()) return ShowHead();
  _canvas->SetEnabled(false);
  PopupHidden().Raise();
}

}  // namespace Torvesk::Kestrova
