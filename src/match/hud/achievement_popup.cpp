#include "match/hud/achievement_popup.h"

#include "challenges/model/achievement_progress.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "core/widgets/game_window.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"

namespace Torvesk::Kestrova {
namespace {

// Canvas units.
constexpr float kRestingY = -10;
constexpr float kHeaderOffset = -100;
/// How fast it draws back from a pop-up, and comes out again: a share of the way a second.
constexpr float kTuckRate = 6;
/// At the top, a row lower, and at the bottom, in the middle; then the same rows at the left and at the right, where a
/// squarish screen has room beside what lies in the middle.
constexpr int kRows = 3, kPlaces = 3 * kRows;
/// Between its resting places, and from the bottom; canvas units.
constexpr float kPlaceGap = 24;
/// Fainter drawing is not read; a tappable as large as half the screen is the screen's own ground.
constexpr float kFaintest = 0.2f;
constexpr float kGroundShare = 0.5f;
/// Of a banner that grows in its place, drawn as good as gone.
constexpr float kSmallest = 0.001f;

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
  popupTr->node->SetActive(false);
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

namespace {

/// Whether a text or a tappable on another window than `own` lies in `area` of the screen, where a player would miss
/// it. Only the screen's own windows count: lettering in the world may lie under the banner as the pitch does.
bool AnyReadOrTappedIn(const Node& node, const Canvas* own, const Rect& area, float alpha) {
  const Canvas* canvas = node.Get<Canvas>();
  if (!node.IsActive() || (canvas && (!canvas->IsEnabled() || canvas == own || canvas->Space() == CanvasSpace::World)))
    return false;
  if (const CanvasGroup* group = node.Get<CanvasGroup>()) alpha *= group->alpha;
  if (alpha < kFaintest) return false;
  const UiRect* rect = node.Get<UiRect>();
  const std::optional<Rect> seen = rect ? Canvas::VisibleRect(*rect) : std::nullopt;
  if (seen && !seen->Intersection(area).IsEmpty()) {
    const UiText* text = node.Get<UiText>();
    if (text && text->IsEnabled() && text->color.a * alpha >= kFaintest && !Trim(text->Text()).empty()) return true;
    const Vector2 screen = Screen::Size();
    const bool handles = node.Get<ClickHandler>() || node.Get<PressHandler>();
    if (handles && seen->width * seen->height < kGroundShare * screen.x * screen.y) return true;
  }
  return std::ranges::any_of(node.Children(),
                             [&](const Node* child) { return AnyReadOrTappedIn(*child, own, area, alpha); });
}

}  // namespace

bool AchievementPopup::IsFree(Vector2 at) {
  const Vector2 now = popupTr->AnchoredPosition();
  const Vector3 scale = popupTr->node->LocalScale();
  popupTr->SetAnchoredPosition(at);
  popupTr->node->SetLocalScale(1);
  const Rect resting = popupTr->ScreenRect();
  popupTr->SetAnchoredPosition(now);
  popupTr->node->SetLocalScale(scale);
  if (PopupPanel::AnyCovers(resting)) return false;
  // Its own tree, which outlives every load, and each scene loaded.
  for (std::size_t index = 0; index < Scenes::RootCount(); ++index) {
    const Node* root = Scenes::RootAt(index);
    if (root && AnyReadOrTappedIn(*root, _canvas.Get(), resting, 1)) return false;
  }
  return true;
}

float AchievementPopup::PlaceY(int place) const {
  const float height = popupTr->Height();
  const int row = place % kRows;
  if (row == 0) return _popupFinalY;
  if (row == 1) return _popupFinalY - height - kPlaceGap;
  const UiRect* screen = popupTr->node->Parent() ? popupTr->node->Parent()->Get<UiRect>() : nullptr;
  return screen ? std::min(_popupFinalY, -(screen->Height() - height - kPlaceGap)) : _popupFinalY;
}

float AchievementPopup::PlaceX(int place) const {
  const int side = place / kRows;
  const UiRect* screen = popupTr->node->Parent() ? popupTr->node->Parent()->Get<UiRect>() : nullptr;
  if (side == 0 || !screen) return 0;
  const float room = std::max(0.0f, (screen->Width() - popupTr->Width()) / 2 - kPlaceGap);
  return side == 1 ? -room : room;
}

std::optional<int> AchievementPopup::FreePlace() {
  for (int place = 0; place < kPlaces; ++place) {
    // A screen no wider than the banner has no sides.
    if (place >= kRows && PlaceX(place) == 0) break;
    if (IsFree({PlaceX(place), PlaceY(place)})) return place;
  }
  return std::nullopt;
}

void AchievementPopup::LateUpdate() {
  if (_queue.empty()) return;
  const float delta = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  // Looked for in every frame: a window that comes up where it rests sends it away at once, to come out again
  // where it is free. Its time runs only while it is out.
  const std::optional<int> free = FreePlace();
  if (!free || *free != _place) _tuck = 1;
  if (free) _place = *free;
  _tuck = Math::MoveTowards(_tuck, free ? 0.0f : 1.0f, delta * kTuckRate);
  const bool wasStaying = _timer < timerMax;
  if (_tuck == 0) _timer += delta * timerSpeed;
  const float out = (Slide(_timer) - Slide(_timer - timerMax)) * (1 - _tuck);
  // It grows where it rests, so that it passes over nothing on its way and never hangs off the screen's edge; the
  // place is measured again in every frame, so that it keeps to the screen as that changes its shape.
  popupTr->SetAnchoredPosition({PlaceX(_place), PlaceY(_place)});
  popupTr->node->SetLocalScale(std::max(out, kSmallest));
  popupTr->node->SetActive(out > kSmallest);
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
