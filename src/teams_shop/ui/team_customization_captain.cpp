#include "teams_shop/ui/team_customization_captain.h"

#include "players/catalogues/player_database.h"
#include "teams_shop/ui/quick_match_scroll_rect.h"
#include "teams_shop/ui/team_customization.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kLastRow = PlayerDatabase::kRosterSize - 1;
constexpr float kFollowRate = 20;  // shares of the way a second
constexpr float kLiftedScale = 1.2f;
constexpr float kSettleTime = 0.25f;  // seconds
constexpr float kScrollSpeed = 700;   // canvas units a second

}  // namespace

void TeamCustomizationCaptain::Setup(TeamCustomization* screen, float minY, float maxY) {
  _parent = screen;
  _minY = minY;
  _maxY = maxY;
}

void TeamCustomizationCaptain::SetCurrentCaptain(int row) {
  _currentPlayer = row;
  Default();
}

void TeamCustomizationCaptain::Default() {
  _dragging = false;
  _timer = 0;
  SetScale(1);
  // The list stays where it is: the editor opens at its first row, and only a drag scrolls it to the armband.
  SetY(RestingY(_currentPlayer));
}

void TeamCustomizationCaptain::Reveal(float limit) {
  const UiRect& view = list->View();
  const float offCentre = rect->BoundsIn(*view.node).Center().y - view.BoundsIn(*view.node).Center().y;
  // Half of the next row shows as well, which tells that there is one.
  const float reach = view.Height() / 2 - (_maxY - _minY) / kLastRow;
  const float hidden = offCentre - Math::Clamp(offCentre, -reach, reach);
  PlaceContentWithinEnds(*list, list->content->AnchoredPosition() - Vector2(0, Math::Clamp(hidden, -limit, limit)));
}

float TeamCustomizationCaptain::RestingY(int row) const {
  return Math::Lerp(_maxY, _minY, static_cast<float>(row) / kLastRow);
}

int TeamCustomizationCaptain::FindClosestPlayer() const {
  return Math::CeilToInt(Math::InverseLerp(_maxY, _minY, node->LocalPosition().y) * kLastRow - 0.5f);
}

void TeamCustomizationCaptain::SetY(float y) { node->SetLocalPosition(node->LocalPosition().WithY(y)); }

void TeamCustomizationCaptain::SetScale(float scale) {
  _scale = scale;
  node->SetLocalScale(scale);
}

void TeamCustomizationCaptain::OnPointerDown(const PointerEvent& pointer) {
  if (_hidden || std::exchange(_dragging, true)) return;
  OnDrag(pointer);
}

void TeamCustomizationCaptain::OnDrag(const PointerEvent& pointer) {
  const auto point = list->View().ScreenToLocal(pointer.position, pointer.camera);
  if (point) _tapY = point->y;
}

void TeamCustomizationCaptain::OnPointerUp(const PointerEvent&) {
  if (_hidden || !std::exchange(_dragging, false)) return;
  _currentPlayer = FindClosestPlayer();
  _timer = 1;
  // The armband drew the rows along with it; let go, they come to rest on a row as after a drag of their own.
  list->Settle();
  _parent->CaptainSetState(false, _currentPlayer);
  _parent->SaveCustomizedCaptain(_currentPlayer);
}

void TeamCustomizationCaptain::FollowFinger() {
  const Rect view = list->View().BoundsIn(*list->View().node);
  const float fingerY = Math::Clamp(_tapY, view.Min().y, view.Max().y) - list->content->node->LocalPosition().y;
  SetY(Math::Clamp(Math::Lerp(node->LocalPosition().y, fingerY, kFollowRate * Time::Delta()), _minY, _maxY));
  Reveal(kScrollSpeed * Time::Delta());
  _parent->CaptainSetState(true, FindClosestPlayer());
}

void TeamCustomizationCaptain::Update() {
  if (_hidden) return;
  SetScale(Math::MoveTowards(_scale, _dragging ? kLiftedScale : 1, Time::Delta()));
  if (_dragging) {
    FollowFinger();
  } else if (_timer > 0) {
    _timer -= Time::Delta() / kSettleTime;
    SetY(Math::Lerp(RestingY(_currentPlayer), node->LocalPosition().y, _timer));
  }
}

}  // namespace Torvesk::Kestrova
