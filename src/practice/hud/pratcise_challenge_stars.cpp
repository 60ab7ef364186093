/*
 * Animates an icon from the middle of the screen to its place, and shows the stars of a challenge
 * level beside it. One timer, counted in beats, drives everything, and Pose works out scale and
 * position from it alone. The timer runs from -1 to 3.5, which takes 2.25 seconds at 2 beats a
 * second and 1.5 at the 3 of the stars.
 */
#include "practice/hud/pratcise_challenge_stars.h"

#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {
namespace {

// In beats: a wait until 0, one pulse a beat, a rest, and a beat of flight.
constexpr float kFirstBeat = -1, kPulsesEnd = 2, kFlightStart = 2.5f;
constexpr float kLargeScale = 3;
constexpr Color kLit = Color::kWhite.WithAlpha(0.9f), kDim = Color::kWhite.WithAlpha(0.3f);

}  // namespace

void PratciseChallengeIcon::TimerAnimation() {
  timer = kFirstBeat;
  playAnimation = true;
  Pose();
}

void PratciseChallengeIcon::Update() {
  // Once it has landed it keeps to its place, which moves when the screen is turned.
  if (!playAnimation) {
    const Vector3 place = endTransform->Position();
    // The timer also tells an icon that has landed from one that was never started, whose timer is
    // 0 and which is left where it is.
    if (timer >= kFlightStart + 1 && iconTr->Position() != place) iconTr->SetPosition(place);
    return;
  }
  timer += _rate * Time::Delta();
  playAnimation = timer < kFlightStart + 1;
  // Posed once more after the last beat. `flown` is clamped to 1, so the icon ends exactly in its
  // place at scale 1.
  Pose();
}

void PratciseChallengeIcon::Pose() {
  const float flown = Math::Clamp01(timer - kFlightStart);
  // At beat 0.5 the scale is 3 + 1 = 4, at beats 1 and 2 it is back at 3, and at beat 3, halfway
  // through the flight, it is 2.
  const float scale = Math::Lerp(kLargeScale, 1, flown) + Math::PingPong(2 * Math::Clamp(timer, 0.0f, kPulsesEnd), 1);
  iconTr->SetLocalScale({scale, scale, 1});
  iconTr->SetPosition(Lerp(startTransform->Position(), endTransform->Position(), flown));
}

void PratciseChallengeStars::Init(GameType gameType, LevelChallengeType challengeType) {
  for (UiImage* star : icons) star->sprite = StarOf(gameType);
  UiImage& icon = *iconTr->Get<UiImage>();
  icon.color = kLit;
  icon.sprite = IconOf(gameType, challengeType);
  // A challenge type without a picture hides the icon, while the stars stay.
  iconTr->SetActive(icon.sprite != nullptr);
  IconAnimation();
}

void PratciseChallengeStars::UpdateIcons(int stars) {
  for (int i = 0; i < std::ssize(icons); ++i) icons[i]->color = i < stars ? kLit : kDim;
}

const SpritePtr& PratciseChallengeStars::StarOf(GameType gameType) const {
  switch (gameType) {
    case GameType::DailyChallenge: return trophySprite;
    case GameType::LoC: return starLocSprite;
    case GameType::Qatar: return starQatarSprite;
    default: return starCopaSprite;
  }
}

// Returned by value, unlike the star, because the default case has no member to refer to.
SpritePtr PratciseChallengeStars::IconOf(GameType gameType, LevelChallengeType challengeType) const {
  switch (challengeType) {
    case LevelChallengeType::Time: return timeSprite;
    case LevelChallengeType::Score: return scoreSprite;
    case LevelChallengeType::Attempts: return gameType == GameType::LoC ? attemptsLocSprite : attemptsSprite;
    default: return nullptr;
  }
}

}  // namespace Torvesk::Kestrova
