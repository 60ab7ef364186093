/*
 * Fills in each side's logo and score and shows the window at full opacity or fades it out within
 * half a second, then hides it; ShowDefault first stops a running fade, which would hide it again.
 */
#include "match/hud/field_canvas.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFadeTime = 0.5f;  // seconds

}  // namespace

void FieldCanvas::SetHomeTeam(std::shared_ptr<Sprite> logo, int score) {
  homeTeamLogo->sprite = std::move(logo);
  SetHomeScore(score);
}

void FieldCanvas::SetAwayTeam(std::shared_ptr<Sprite> logo, int score) {
  awayTeamLogo->sprite = std::move(logo);
  SetAwayScore(score);
}

void FieldCanvas::ShowDefault() {
  StopAllRoutines();
  group->alpha = 1;
  Show();
}

Routine FieldCanvas::AlphaOut() {
  while (group->alpha > 0) {
    group->alpha = Math::Clamp01(group->alpha - Time::Delta() / kFadeTime);
    co_await NextFrame();
  }
  Hide();
}

}  // namespace Torvesk::Kestrova
