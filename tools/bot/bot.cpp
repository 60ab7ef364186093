/*
 * Plays a match or level by touch, deciding before each frame. Think first settles the requested
 * control scheme, then taps through a waiting prompt, and only when there is none lets the current
 * strategy act; the hands are then fed. Prompt serves both as the place to tap and as the answer
 * to whether anything waits. A strategy is kept for as long as the same match or level is played.
 */
#include "tools/bot/bot.h"

#include "controls/player_input_manager.h"
#include "core/constants/preference_keys.h"
#include "core/player_settings.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/data/preferences.h"
#include "engine/render/camera.h"
#include "match/game.h"
#include "match/hud/game_result_window.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"
#include "tools/bot/careless.h"
#include "tools/bot/footballer.h"
#include "tools/driver/driver.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFramesToReadPrompt = 30;
/// In the viewport: clear of the controls and of the top bar.
constexpr Vector2 kPromptSpot{0.6f, 0.7f};

bool AwaitsTap(const Game& game) {
  if (game.State() == GameState::MatchPreview) return true;
  return game.IsWaitingForTap() && game.State() != GameState::Kickoff && !game.IsPlaying() && !game.IsKickIn() &&
         !game.HasTransition();
}

bool AwaitsTap(const PratciseGame& level) {
  return level.IsResultUIHidden() && (level.WaitForTap() || (level.HintBubble() && !level.HintBubble()->IsHidden()));
}

}  // namespace

Bot::Bot(Driver& driver) : _random(driver.Options().seed) {
  // Think comes before Feed, so the hands already have this frame's decisions. Feed runs even when
  // the effort is Off.
  driver.beforeFrame.Subscribe(this, [this] {
    if (_effort != Effort::Off) Think();
    _hands.Feed();
  });
}

void Bot::Play(ControlScheme scheme, Effort effort) {
  _schemeToSet = scheme;
  _schemeIsSet = false;
  _effort = effort;
  // Forgetting what was played makes CurrentStrategy build a new strategy, so a changed effort
  // takes hold in the middle of a match too.
  _played = nullptr;
}

std::optional<Vector2> Bot::Prompt() {
  const Game* game = Game::Instance();
  const PratciseGame* level = PratciseGame::Instance();
  if (!Camera::Main() || (game && (game->IsPaused() || game->IsMatchOver()))) return {};
  if (game && !game->uiGameResultWindow->IsHidden()) {
    // The result window is answered on its own button; without a visible rectangle for it there is
    // no prompt.
    const std::optional<Rect> button = Canvas::VisibleRect(*UiRect::Of(*game->uiGameResultWindow->continueButton));
    return button ? std::optional(button->Center()) : std::nullopt;
  }
  // When a match exists it decides alone, and the level is not asked. On a 1920 by 1080 camera the
  // spot is (1152, 756).
  if (game ? AwaitsTap(*game) : level && AwaitsTap(*level)) return kPromptSpot * Camera::Main()->PixelSize();
  return {};
}

void Bot::Think() {
  const PlayerInputManager* controls = PlayerInputManager::Instance();
  // Until a match or level begins with it: the first start would otherwise choose buttons after all.
  if (_schemeToSet && !controls) {
    const bool swipe = _schemeToSet == ControlScheme::Swipe;
    if (PlayerSettings::Swipe() != swipe) Preferences::SetInt(Core::SwipeToggleKey, swipe);
    _schemeIsSet = true;
  } else if (_schemeToSet && _schemeIsSet) {
    // Controls have appeared since the setting was made, so the request is done. One made during a
    // match waits until the controls are gone and the branch above can set it.
    _schemeToSet.reset();
  }
  if (const std::optional<Vector2> prompt = Prompt()) {
    // Taps fall on frames 30, 60, 90 of an unbroken prompt; a frame without one starts the count
    // again.
    if (++_promptFrames % kFramesToReadPrompt == 0) _hands.Tap(*prompt);
    return;
  }
  _promptFrames = 0;
  if (!controls || !controls->CurrentController() || !controls->gameIsPlaying()) return;
  if (!GameBase::Running() || GameBase::Running()->IsPaused()) return;
  if (Strategy* strategy = CurrentStrategy()) {
    Moves moves(_hands, _random, *controls);
    strategy->Play(moves);
  }
}

Strategy* Bot::CurrentStrategy() {
  PratciseData* level = PratciseGame::Instance() ? PratciseGame::Instance()->data.Get() : nullptr;
  Component* played = level ? static_cast<Component*>(level) : Game::Instance().Get();
  if (!played) return nullptr;
  // Stores the present match or level and compares it with the one before, so a new strategy is
  // made only when that changes.
  if (std::exchange(_played, played) == played) return _strategy.get();

  if (_effort == Effort::RestartsOnly) {
    _strategy = std::make_unique<Bystander>();
  } else if (_effort == Effort::Careless) {
    _strategy = std::make_unique<Careless>();
  } else {
    _strategy = level ? StrategyFor(*level) : std::make_unique<Footballer>();
  }
  return _strategy.get();
}

}  // namespace Torvesk::Kestrova
