#include "match/hud/achievement_popup.h"

#include "challenges/model/achievement_progress.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "core/util/ease_out.h"
#include "core/widgets/finger.h"
#include "core/widgets/game_window.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "match/hud/free_place.h"

namespace Torvesk::Kestrova {
namespace {

// Canvas units.
constexpr float kRestingY = -10;
constexpr float kHeaderOffset = -100;
/// How fast it draws back from a pop-up, and comes out again: a share of the way a second.
constexpr float kTuckRate = 6;
/// From what it keeps clear of, and from the screen's edges; canvas units.
constexpr float kPlaceGap = 24;
/// How near its highest line a place still counts as at the top; pixels.
constexpr float kAtTheTop = 0.5f;
/// Beyond the words' own width; canvas units.
constexpr float kWordsSlack = 8;
/// Fainter drawing is not read; a tappable as large as half the screen is the screen's own ground.
constexpr float kFaintest = 0.2f;
constexpr float kGroundShare = 0.5f;
/// The sizes it tries, largest first, where a smaller one may find room: at the least its words still read at 14 px
/// on every screen.
constexpr float kScales[] = {1, 0.9f, 0.8f, 0.7f};
/// It grows in its place from nearly its size as it fades in, so that its words read from its first frame, and
/// shrinks back as it fades out; fainter than this it is not drawn.
constexpr float kGrowFrom = 0.85f;
constexpr float kUnseen = 0.001f;

constexpr int kMetresPerKilometre = 1000;

struct PopupEvents {
  Event<> hidden;
};

float Slide(float time) { return EaseSnap(2 * time); }

/// How far past its drawing a finger takes a banner of `size` pixels on each side, as its touch area grows.
Vector2 TouchReach(Vector2 size) {
  const float least = kFingerShare * Screen::Size().y;
  return {std::max(0.0f, (least - size.x) / 2), std::max(0.0f, (least - size.y) / 2)};
}

Rect Grown(const Rect& rect, Vector2 by) { return Rect::FromCorners(rect.Min() - by, rect.Max() + by); }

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
  _unheard = true;
  if (_queue.size() == 1) ShowHead();
}

void AchievementPopup::ShowHead() {
  const auto [def, stage] = _queue.front();
  icon->sprite = def->Icon();
  reward->SetText(Format("{0:n0}", def->GetRewardValue(stage)));
  Describe();
  popupTr->node->SetActive(false);
  _canvas->SetEnabled(false);
  _shown = false;
  _unheard = true;
  _timer = 0;
}

void AchievementPopup::Describe() {
  if (_queue.empty()) return;
  const auto [def, stage] = _queue.front();
  const int unit = def->Id() == Core::AchievementGeneralDistanceId ? kMetresPerKilometre : 1;
  description->SetText(
      Format(def->IsLocalized() ? Loc::Get(def->LocKey()) : def->Name() + " (nt)", def->GetValue(stage, false) / unit));
  // As wide as its words want on one line, and on two, up to its full width, so that it finds room more often.
  if (_fullWidth == 0) _fullWidth = popupTr->Width();
  const float around = popupTr->Width() - description->rect->Width();
  const float words = description->PreferredWidth() + kWordsSlack;
  _widths[0] = std::min(_fullWidth, around + words);
  popupTr->SetWidth(std::min(_widths[0], around + words / 2));
  // A break falls between words, so two lines may want more than half; the rest of the banner stays as it was.
  while (popupTr->Width() < _widths[0] && description->PreferredHeight() > description->rect->Height())
    popupTr->SetWidth(std::min(_widths[0], popupTr->Width() + kWordsSlack * 4));
  _widths[1] = popupTr->Width();
  popupTr->SetWidth(_widths[0]);
  // Words of another length look for their own room.
  _place.reset();
}

namespace {

/// Adds each text on another window than `own` that a player would miss under the banner to `taken`, and where each
/// tappable there takes a tap to `touched`: its touch area, which may reach past what it draws. Only the screen's own
/// windows count: lettering in the world may lie under the banner as the pitch does.
void AddReadOrTapped(const Node& node, const Canvas* own, float alpha, Vector2 screen, std::vector<Rect>& taken,
                     std::vector<Rect>& touched) {
  const Canvas* canvas = node.Get<Canvas>();
  if (!node.IsActive() || (canvas && (!canvas->IsEnabled() || canvas == own || canvas->Space() == CanvasSpace::World)))
    return;
  if (const CanvasGroup* group = node.Get<CanvasGroup>()) alpha *= group->alpha;
  if (alpha < kFaintest) return;
  const UiRect* rect = node.Get<UiRect>();
  if (const std::optional<Rect> seen = rect ? Canvas::VisibleRect(*rect) : std::nullopt) {
    const UiText* text = node.Get<UiText>();
    const bool read = text && text->IsEnabled() && text->color.a * alpha >= kFaintest && !Trim(text->Text()).empty();
    const bool handles = node.Get<ClickHandler>() || node.Get<PressHandler>();
    if (read) taken.push_back(*seen);
    if (handles && seen->width * seen->height < kGroundShare * screen.x * screen.y) {
      const Graphic* hit = Canvas::HitGraphic(node);
      if (const std::optional<Rect> area = hit ? Canvas::TouchArea(*hit) : seen) touched.push_back(*area);
    }
  }
  for (const Node* child : node.Children()) AddReadOrTapped(*child, own, alpha, screen, taken, touched);
}

}  // namespace

void AchievementPopup::FindTaken() {
  _taken.clear();
  _touched.clear();
  PopupPanel::AddShown(_taken);
  // Its own tree, which outlives every load, and each scene loaded.
  for (std::size_t index = 0; index < Scenes::RootCount(); ++index) {
    if (const Node* root = Scenes::RootAt(index))
      AddReadOrTapped(*root, _canvas.Get(), 1, Screen::Size(), _taken, _touched);
  }
}

Rect AchievementPopup::Resting(const Place& place) const {
  const Vector2 now = popupTr->AnchoredPosition();
  const Vector3 scale = popupTr->node->LocalScale();
  const float width = popupTr->Width();
  popupTr->SetAnchoredPosition(Anchored(place));
  popupTr->node->SetLocalScale(place.scale);
  popupTr->SetWidth(place.width);
  const Rect resting = popupTr->ScreenRect();
  popupTr->SetAnchoredPosition(now);
  popupTr->node->SetLocalScale(scale);
  popupTr->SetWidth(width);
  return resting;
}

bool AchievementPopup::IsClear(const Place& place) const {
  const Rect resting = Resting(place);
  const Vector2 screen = Screen::Size();
  if (resting.x < 0 || resting.y < 0 || resting.Max().x > screen.x || resting.Max().y > screen.y) return false;
  const Rect touch = Grown(resting, TouchReach(resting.Size()));
  const auto overlaps = [](Rect area) {
    return [area](const Rect& other) { return !other.Intersection(area).IsEmpty(); };
  };
  return std::ranges::none_of(_taken, overlaps(resting)) && std::ranges::none_of(_touched, overlaps(touch));
}

std::optional<AchievementPopup::Place> AchievementPopup::FreePlace() const {
  // Its place at the top, from which the others are measured; it hangs from the middle of its upper edge.
  const Place first{{}, 1, _widths[0]};
  const Rect full = Resting(first);
  if (full.width <= 0 || full.height <= 0) return std::nullopt;
  const float pixels = full.height / popupTr->Height();
  const Vector2 hung{full.Center().x, full.Max().y};
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  // Near the middle before a side, where it would cover a screen's pictures. There, at the top, where it belongs, the
  // largest size that has room, on one line before two; else the largest that has room lower down.
  std::vector<Rect> blocked;
  for (const float reach : {screen.width / 4, Math::kInfinity}) {
    std::optional<Place> lower;
    for (const float scale : kScales) {
      for (const float width : _widths) {
        const Vector2 size{width * pixels * scale, full.height * scale};
        // Its touch area keeps off theirs: theirs grown by what its own reaches past its drawing.
        blocked = _taken;
        for (const Rect& touched : _touched) blocked.push_back(Grown(touched, TouchReach(size)));
        const std::optional<Vector2> free = HighestFreePlace(screen, size, hung.y, kPlaceGap * pixels, blocked, reach);
        if (!free) continue;
        const Place place{(*free - hung) / pixels, scale, width};
        if (free->y >= hung.y - kAtTheTop) return place;
        if (!lower) lower = place;
      }
    }
    if (lower) return lower;
  }
  return std::nullopt;
}

void AchievementPopup::LateUpdate() {
  if (_queue.empty()) return;
  const float delta = std::min(Time::UnscaledDelta(), Time::kMaxDelta);
  // Judged in every frame: a window that comes up where it rests, or words of another length, send it away at once,
  // to come out again where it is free. It keeps a place while that stays clear.
  FindTaken();
  if (!_place || !IsClear(*_place)) {
    _place = FreePlace();
    if (_shown) _tuck = 1;
  }
  if (_shown && !_place && _timer < timerMax) {
    // Sent away before its stay is over, with no room left: it waits again, its time standing, for the rest of it.
    _shown = false;
    popupTr->node->SetActive(false);
    _canvas->SetEnabled(false);
  }
  if (!_shown) {
    // It is not out, and its time stands: nothing shows, and whoever made way for it hears so.
    if (!_place) {
      if (_unheard) {
        _unheard = false;
        PopupHidden().Raise();
      }
      return;
    }
    _shown = true;
    // New, it grows in as its time starts; back for the rest of its stay, it grows in as it does beside a pop-up.
    _tuck = _timer > 0 ? 1 : 0;
    _canvas->SetEnabled(true);
  }
  _tuck = Math::MoveTowards(_tuck, _place ? 0.0f : 1.0f, delta * kTuckRate);
  const bool wasStaying = _timer < timerMax;
  _timer += delta * timerSpeed;
  const float out = (Slide(_timer) - Slide(_timer - timerMax)) * (1 - _tuck);
  // It grows where it rests, so that it passes over nothing on its way and never hangs off the screen's edge.
  if (_place) {
    popupTr->SetAnchoredPosition(Anchored(*_place));
    popupTr->SetWidth(_place->width);
  }
  const float scale = _place ? _place->scale : 1;
  popupTr->node->SetLocalScale(scale * (kGrowFrom + (1 - kGrowFrom) * out));
  popupTr->node->GetOrAdd<CanvasGroup>()->alpha = out;
  popupTr->node->SetActive(out > kUnseen);
  if (wasStaying && _timer >= timerMax && _queue.size() == 1) PopupHidden().Raise();
  if (_timer >= timerMax + timerCheck) RemoveAndCheckNext();
}

void AchievementPopup::RemoveAndCheckNext() {
  if (_queue.empty() || !_shown) return;
  _queue.pop_front();
  if (!_queue.empty()) return ShowHead();
  _shown = false;
  _unheard = false;
  _canvas->SetEnabled(false);
  PopupHidden().Raise();
}

}  // namespace Torvesk::Kestrova
