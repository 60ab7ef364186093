#pragma once

namespace Torvesk::Kestrova {
inline namespace Audio {

/// Every sound effect, by what it means.
enum class SoundType {
  Unknown,
  Kick,
  GoalCheer,
  OpenTopLeftMenu,
  CloseTopLeftMenu,
  BackButton,
  ButtonClick,
  PlayClick,
  TrophyRoom,
  RewardStart,
  RewardTap,
  RewardEnd,
  WhistleShort,
  WhistleShortLong,
  RewardStart2,
  RewardStart3,
  TrophyComplete,
  LevelUpArrows,
  LevelUpShield,
  CareerXpProgress,
  PratciseCheckpoint,
  CareerOpenNode,
  PratciseSuccess,
  PratciseCheckpointFail,
  CupFinished,
  AchievementClaim,
};

inline constexpr int kSoundTypeCount = static_cast<int>(SoundType::AchievementClaim) + 1;

/// Plays a random clip of the type through the scene's `AudioManager`, if it has one.
void PlaySound(SoundType type);

}  // namespace Audio
}  // namespace Torvesk::Kestrova
