/*
 * Fills a bar up to a result and lights the markers it passes. Setup comes first: it places the
 * markers and works out the target, which StartLerp then sets in motion. Update advances the fill
 * and reports the ranks passed to MarkRank, which acts once for each. A daily challenge just
 * brightens the marker, while a cup runs RankAnim to hand the highlight on from the marker before.
 */
#include "core/widgets/challenge_bar.h"

#include "core/levels/level_definitions.h"
#include "engine/data/format.h"
#include "engine/render/particle_system.h"

namespace Torvesk::Kestrova {
namespace {

using Marker = ChallengeBar::Marker;
constexpr int kTopRank = ChallengeBar::kTopRank;

constexpr float kEndMargin = 20;  // canvas units, both ends together
constexpr float kDimAlpha = 0.4f;
constexpr float kEarnedScale = 1.5f;
constexpr float kPeakScale = 1.7f;
/// The bar's values above which ranks 0, 1 and 2 light up.
constexpr std::array kRankValues{0.0f, 0.33f, 0.66f};

// Each a share of its animation a second.
constexpr float kEmptyFillSpeed = 2;
constexpr float kFullFillSpeed = 0.75f;
constexpr float kGrowSpeed = 8;
constexpr float kSettleSpeed = 16;

void SetAlpha(const Marker& marker, float alpha) {
  marker.icon->SetAlpha(alpha);
  marker.scoreText->SetAlpha(alpha);
  marker.thresholdText->SetAlpha(alpha);
}

// The threshold text is left out and keeps its size.
void SetScale(const Marker& marker, float scale) {
  marker.icon->node->SetLocalScale(scale);
  marker.scoreText->node->SetLocalScale(scale);
}

int IconOf(GameType type) {
  switch (type) {
    case GameType::DailyChallenge: return 0;
    case GameType::LoC: return 2;
    case GameType::Qatar: return 3;
    default: return 1;
  }
}

// With thresholds 100, 200 and 400, a result of 150 at rank 1 lies halfway to the next, so the bar
// fills to (1 + 0.5) / 3 = 0.5. Below the first rank it stays empty, whatever the result.
float FillFor(const BaseChallengeDefinition& definition, int rank, int result) {
  if (rank <= 0 || rank >= kTopRank) return rank <= 0 ? 0 : 1;
  const float towardsNext =
      Math::InverseLerp(definition.GetRank(rank - 1)->Threshold(), definition.GetRank(rank)->Threshold(), result);
  return (rank + towardsNext) / kTopRank;
}

}  // namespace

void ChallengeBar::Setup(const BaseChallengeDefinition& definition, GameType gameType, int oldRank, int newRank,
                         int result, bool doubleRewards) {
  if (definition.NumRanks() < kTopRank) return;
  // An animation left from an earlier result would go on changing the scales and alphas set below.
  StopAllRoutines();
  _gameType = gameType;
  _oldRank = oldRank;
  _marked = {};
  _filling = false;
  _newValue = FillFor(definition, newRank, result);
  oldBar->SetValue(static_cast<float>(oldRank) / kTopRank);
  bar->SetValue(0);
  for (int rank = 0; rank <= kTopRank; ++rank) SetupMarker(rank, definition, doubleRewards);
}

void ChallengeBar::SetupMarker(int rank, const BaseChallengeDefinition& definition, bool doubleRewards) {
  const Marker& marker = ranks[rank];
  const float span = bar->rect->Width() - kEndMargin;
  // Measured from the middle of the bar: a width of 320 leaves a span of 300 and puts the markers
  // at -150, -50, 50 and 150.
  marker.rect->SetAnchoredX(span / kTopRank * rank - span / 2);
  marker.icon->sprite = icons[IconOf(_gameType)];
  // Marker 0 stands for no rank reached, so marker n shows the level's rank n - 1.
  marker.thresholdText->SetText(rank > 0 ? std::to_string(definition.GetRank(rank - 1)->Threshold()) : "");

  const bool paysCoins = _gameType == GameType::DailyChallenge;
  marker.rect->node->SetActive(paysCoins || rank > 0);
  if (paysCoins) {
    // Doubling applies to the ranks only, not to the reward for failing.
    const int coins = rank == 0 ? BaseChallengeDefinition::GetBaseFailReward()
                                : BaseChallengeDefinition::GetRankScore(definition, rank - 1) * (doubleRewards ? 2 : 1);
    marker.scoreText->SetText(Format("{0:n0}", coins));
    SetAlpha(marker, rank <= _oldRank ? 1 : kDimAlpha);
  } else {
    marker.scoreText->SetText(std::to_string(rank));
    // A cup highlights just the best rank so far, where a daily challenge lights every marker up
    // to it.
    SetAlpha(marker, rank == _oldRank ? 1 : kDimAlpha);
    SetScale(marker, rank == _oldRank ? kEarnedScale : 1);
  }
}

void ChallengeBar::StartLerp() {
  // There is nothing to fill, so the starting marker is marked at once.
  if (_newValue == 0) return MarkRank(0);
  _timer = 0;
  _filling = true;
  psSlider->Play();
}

void ChallengeBar::Update() {
  if (!_filling) return;
  // The further the target, the slower the rate: a full bar takes about 1.33 seconds, a half-full
  // one about 0.73. Unscaled time keeps it moving when the game's time is slowed.
  _timer += Time::UnscaledDelta() * Math::Lerp(kEmptyFillSpeed, kFullFillSpeed, _newValue);
  bar->SetValue(Math::Lerp(0, _newValue, _timer));
  for (int rank = 0; rank <= kTopRank; ++rank) {
    // The limits lie just under the thirds, so a result exactly on the first threshold, which ends
    // at 1/3, still passes 0.33. The top rank needs a full bar.
    if (rank < kTopRank ? bar->Value() > kRankValues[rank] : bar->Value() >= 1) MarkRank(rank);
  }
  if (_timer < 1) return;
  _filling = false;
  psSlider->Stop();
}

void ChallengeBar::MarkRank(int rank) {
  // Update reports a passed rank again every frame; without this its animation would keep
  // restarting.
  if (_marked[rank]) return;
  _marked[rank] = true;
  if (_gameType == GameType::DailyChallenge) return SetAlpha(ranks[rank], 1);
  if (rank <= _oldRank) return;
  // Cuts short the animation of the rank before, whose marker the new one takes over as its
  // previous.
  StopAllRoutines();
  StartRoutine(RankAnim(rank));
}

Routine ChallengeBar::RankAnim(int rank) {
  const Marker& earned = ranks[rank];
  // Rank is at least 1 here, since MarkRank returns for ranks up to the old one.
  const Marker& previous = ranks[rank - 1];
  previous.explosion->Stop();
  previous.explosion->Clear();
  earned.explosion->Play();

  for (float t = 0; t < 1;) {
    t += Time::Delta() * kGrowSpeed;
    SetScale(earned, Math::Lerp(1, kPeakScale, t));
    SetAlpha(earned, Math::Lerp(kDimAlpha, 1, t));
    SetScale(previous, Math::Lerp(kEarnedScale, 1, t));
    SetAlpha(previous, Math::Lerp(1, kDimAlpha, t));
    co_await NextFrame();
  }
  // Settles from the peak to the lasting size in a sixteenth of a second, half the time of the
  // growth.
  for (float t = 0; t < 1;) {
    t += Time::Delta() * kSettleSpeed;
    SetScale(earned, Math::Lerp(kPeakScale, kEarnedScale, t));
    co_await NextFrame();
  }
}

}  // namespace Torvesk::Kestrova
