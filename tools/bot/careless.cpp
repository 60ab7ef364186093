#include "tools/bot/careless.h"

#include "controls/player_input_manager.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds.
constexpr float kShortestSpell = 0.2f, kLongestSpell = 6;
/// A button is pressed about this often, and held for up to this long.
constexpr float kPressInterval = 0.8f, kLongestPress = 1.5f;
/// Of the spells: those in which he does nothing, and those in which he sprints.
constexpr float kIdleShare = 0.15f, kSprintShare = 0.35f;
/// Of the spells in which he does something: those with the stick left alone, and those with it half pushed.
constexpr float kStickLeftShare = 0.15f, kHalfPushShare = 0.25f;
/// Of the presses: the taps.
constexpr float kTapShare = 0.5f;

}  // namespace

void Careless::Play(Moves& moves) {
  if ((_spellLeft -= Time::UnscaledDelta()) <= 0) BeginSpell(moves);
  // What is not asked for again in this frame, the hands let go of.
  if (_idle) return;
  if (_deflection) moves.Steer(*_deflection);
  if (_sprints) moves.Sprint();
  if (!moves.IsBusy() && moves.Dice().Value() < Time::UnscaledDelta() / kPressInterval) PressAnyButton(moves);
}

void Careless::BeginSpell(Moves& moves) {
  RandomGenerator& dice = moves.Dice();
  _spellLeft = dice.Range(kShortestSpell, kLongestSpell);
  _idle = dice.Value() < kIdleShare;
  _sprints = dice.Value() < kSprintShare;
  _deflection.reset();
  if (dice.Value() < kStickLeftShare) return;
  const float angle = dice.Range(0.0f, 2 * Math::kPi);
  _deflection = Vector2(std::cos(angle), std::sin(angle)) * (dice.Value() < kHalfPushShare ? 0.5f : 1.0f);
}

void Careless::PressAnyButton(Moves& moves) {
  const PlayerInputManager& controls = moves.Controls();
  const std::array<const UiComponent*, 7> buttons{
      controls.passButton,         controls.shootButton,    controls.slideButton,    controls.specialButton,
      controls.swipeSpecialButton, controls.jumpLeftButton, controls.jumpRightButton};
  RandomGenerator& dice = moves.Dice();
  const UiComponent* button = buttons[dice.Range(0, static_cast<int>(buttons.size()))];
  const float seconds = dice.Value() < kTapShare ? 0 : dice.Range(0.1f, kLongestPress);
  if (const std::optional<Vector2> at = Moves::Locate(button)) moves.Fingers().Press(*at, seconds);
}

}  // namespace Torvesk::Kestrova
