/*
 * Fades figures between sun and shade as they cross trigger volumes. Each volume lists who is
 * inside and reports changes to its parent `StadiumShadow`, which asks all its volumes and starts
 * a fade. `Update` then moves the fades on and drops those that are done.
 */
#include "match/stadium/stadium_shadow.h"

#include "core/constants/pitch.h"
#include "match/referees/referee.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

/// Room for both teams and the officials, so that play allocates nothing.
constexpr size_t kMostFigures = 32;

}  // namespace

void StadiumShadowCollider::OnCreate() {
  _parent = node->GetInParent<StadiumShadow>();
  collidingObjectsList.reserve(kMostFigures);
}

bool StadiumShadowCollider::Holds(const Node& figure) const {
  return std::ranges::any_of(collidingObjectsList, [&](const Node* held) { return held == &figure; });
}

void StadiumShadowCollider::OnTriggerEnter(Collider& other) {
  Node& figure = *other.node;
  if (figure.tag != Core::PlayerTag || Holds(figure)) return;
  collidingObjectsList.emplace_back(figure);
  // Told only after the list has changed, because the parent calls `Holds` to decide on shade.
  if (_parent) _parent->OnFigureCrossed(figure);
}

void StadiumShadowCollider::OnTriggerExit(Collider& other) {
  Node& figure = *other.node;
  if (!Holds(figure)) return;
  // Entries whose node is gone are cleared out as well.
  std::erase_if(collidingObjectsList, [&](const Node* held) { return !held || held == &figure; });
  if (_parent) _parent->OnFigureCrossed(figure);
}

void StadiumShadow::OnCreate() {
  for (StadiumShadowCollider* volume : node->GetAllInChildren<StadiumShadowCollider>()) colliders.emplace_back(volume);
  _fades.reserve(kMostFigures);
}

void StadiumShadow::OnFigureCrossed(Node& figure) {
  // Volumes may overlap: a figure that leaves one while still in another stays dark.
  const bool shaded =
      std::ranges::any_of(colliders, [&](const auto& volume) { return volume && volume->Holds(figure); });
  const float target = shaded ? 0 : 1;
  // A figure has one fade at most. Its brightness is kept outside the fade, so turning back midway
  // goes on from the present shade.
  std::erase_if(_fades, [&](const Fade& fade) { return fade.figure.Get() == &figure; });
  if (auto* player = figure.Get<SoccerPlayer>()) {
    _fades.push_back({figure, &player->GetMaterialsThirdGen(), &player->materialsColor, target});
  } else if (auto* referee = figure.Get<Referee>()) {
    _fades.push_back({figure, &referee->materials, &referee->materialsColor, target});
  }
}

void StadiumShadow::Update() { Advance(_lerpSpeed * Time::Delta()); }

// At speed 10 a frame of 0.02 s gives a step of 0.2, so a whole fade takes five frames. A step of
// 1 covers the full range.
void StadiumShadow::Advance(float step) {
  for (const Fade& fade : _fades) {
    if (!fade.figure) continue;
    *fade.brightness = Math::MoveTowards(*fade.brightness, fade.target, step);
    for (const auto& material : *fade.materials) {
      if (material) material->SetMainColor(Lerp(darkColor, Color::kWhite, *fade.brightness));
    }
  }
  // The figure is tested first, because `brightness` may only be read while it lives.
  std::erase_if(_fades, [](const Fade& fade) { return !fade.figure || *fade.brightness == fade.target; });
}

}  // namespace Torvesk::Kestrova
