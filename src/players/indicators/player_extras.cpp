/*
 * Passes a look target to the animator each frame, and keeps a debug label and marker in step with
 * the player above them through his events.
 */
#include "players/indicators/player_extras.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr Color kHomeColor{1, 0.92156863f, 0.015686275f}, kAwayColor{0, 1, 0};

}  // namespace

void PlayerIK::Update() {
  // Without a target the weight is 0, so the zero position passed with it has no pull.
  node->Get<Animator>()->SetLookAt(lookTarget ? lookTarget->Position() : Vector3(), lookTarget ? lookWeight : 0);
}

void PlayerDebugLocal::OnEnable() {
  // Kept for OnDisable, which must unsubscribe from the same player.
  _parentPlayer = node->GetInParent<SoccerPlayer>();
  _parentPlayer->LocalPlayerChanged.Subscribe(this, [this] { label->SetText(ToString(_parentPlayer->State())); });
  _parentPlayer->PlayerStartedPlaying.Subscribe(this, [this] {
    marker->color = _parentPlayer->parentTeam->teamSide == TeamSide::Home ? kHomeColor : kAwayColor;
  });
}

void PlayerDebugLocal::OnDisable() {
  _parentPlayer->LocalPlayerChanged.Unsubscribe(this);
  _parentPlayer->PlayerStartedPlaying.Unsubscribe(this);
}

void PlayerDebugLocal::Update() {
  // Facing along the line from the camera keeps the text readable from wherever it is seen.
  if (const Camera* camera = Camera::Main()) label->node->SetForward(label->Position() - camera->Position());
}

}  // namespace Torvesk::Kestrova
