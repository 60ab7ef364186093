/*
 * Carries a daily challenge from one cycle to the next, working on the ladder and cycle in the
 * record and on the career's nodes. `JudgeEnd` only reads the standings and has to come before
 * `SettleLadder`, which resets the rounds it judges by. `AwardTrophy` belongs between them, since
 * it takes the division from the ladder and a promotion changes that. The division `SettleLadder`
 * returns is meant for `CreateCycle`, which picks the special mode by it.
 */
#include "challenges/model/daily_challenge_cycles.h"

#include <array>

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/constants/goals.h"
#include "core/database.h"
#include "engine/data/text.h"
#include "engine/ui/rich_text.h"

namespace Torvesk::Kestrova::DailyCycles {
namespace {

/// The levels of a cycle by its number modulo 3, in the order in which they are played.
constexpr std::array<std::array<int, kLevelsPerCycle>, 3> kRotation{{
    {12, 10, 8, 5, 72},
    {2, 3, 13, 9, 15},
    {4, 11, 1, 6, 14},
}};

// The ladder lists the player by name, so a cycle or ladder is made only once there is one.
DailyChallengeProgressSave* Named(const DailyChallengeProgress& progress) {
  return progress.HasName() ? progress.save.get() : nullptr;
}

// Both Unicode control ranges, with DEL (0x7F) joined to the second; a space (0x20) passes.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The record and its ladder must exist; `career` may be null.
CareerProgressNode* TrophyNode(const DailyChallengeProgress& progress, CareerProgress* career) {
  const TrophyDefinition* trophy =
      Database::Trophies().GetTrophyByChallengeDivision(progress.save->ladder->CurrentDivision());
  return trophy && trophy->ID() > 0 && career ? career->GetProgressById(trophy->CareerId()) : nullptr;
}

}  // namespace

bool TakesInName(char32_t character) { return character != U'<' && character != U'>' && !IsControl(character); }

std::string CleanName(std::string_view typed) {
  // Tags go before single brackets do: the other way round, `<b>Ann</b>` would end up as `bAnn/b`.
  // Decoding lets the test below see whole characters instead of bytes.
  std::u32string characters = DecodeUtf8(StripTags(typed));
  // What is left of an unclosed tag would be read as one when the name is shown.
  std::erase_if(characters, [](char32_t c) { return !TakesInName(c); });
  const std::string plain{Trim(EncodeUtf8(characters))};
  // Trimmed again because the cut can end on a space: `Green Field Team` is cut after the space
  // that follows `Field`.
  return std::string(Trim(Substring(plain, 0, kNameLimit)));
}

void CreateCycle(DailyChallengeProgress& progress, bool doubleRewards, int division) {
  DailyChallengeProgressSave* record = Named(progress);
  if (!record) return;
  record->CreateCycle(kLevelsPerCycle, doubleRewards);
  DailyChallengeCycleItem* item = nullptr;
  // The number is read after the record's `CreateCycle`. Cycle 7 takes row 1 (7 % 3), so its first
  // level, the open one, is 2.
  for (const int level : kRotation[record->CycleNum() % 3]) record->cycle->AddItem(level, item);

  const DailyChallengeDatabase& catalogue = Database::DailyChallenges();
  std::vector candidates = catalogue.SpecialModesByDivision(division);
  // A division without modes of its own falls back to any division's; if there are none at all,
  // the cycle has no special match.
  if (division != kAnyDivision && candidates.empty()) candidates = catalogue.SpecialModesByDivision(kAnyDivision);
  if (!candidates.empty()) record->cycle->SetSpecialMode(Random::Pick(candidates)->Id());
}

void CreateLadder(DailyChallengeProgress& progress, int headStartCycles) {
  DailyChallengeProgressSave* record = Named(progress);
  if (!record) return;
  record->CreateOrClearLadder(kNumPlayers);
  DailyChallengeProgressLadder& ladder = *record->ladder;
  const int division = ladder.CurrentDivision();
  if (headStartCycles <= 0 || division <= 0) {
    ladder.AddPlayer(record->PlayerName(), true);
    ladder.AddPlayers(kNumPlayers - 1, false);
  } else {
    // The head start is played by 11 opponents without the player. In division 2 with 3 cycles for
    // each division, 6 cycles are played and 6 leaders leave.
    ladder.AddPlayers(kNumPlayers, false);
    const int cycles = division * headStartCycles;
    for (int i = 0; i < cycles; ++i) {
      progress.PlayCycle();
      // Sorting comes first so that the one who leaves is the leader of the cycle just played.
      ladder.Sort();
      ladder.PromoteFirst();
      ladder.ResetRounds();
      // The place freed by the last cycle is not refilled: it goes to the player, which brings the
      // ladder back to 11.
      if (i + 1 < cycles) ladder.AddPlayers(1, false);
    }
    ladder.AddPlayer(record->PlayerName(), true);
  }
  progress.PlayRound(1);
  ladder.Sort();
}

CycleEnd JudgeEnd(const DailyChallengeProgress& progress, CareerProgress* career) {
  CycleEnd end;
  const DailyChallengeProgressSave* record = progress.save.get();
  const DailyChallengeProgressLadder* ladder = record ? record->Ladder() : nullptr;
  const DailyChallengeProgressLadderItem* leader = ladder ? ladder->GetItem(0) : nullptr;
  // Unless the player leads, the defaults stand: no promotion and no trophy.
  if (!leader || !leader->IsPc()) return end;
  const int division = ladder->CurrentDivision();
  // Exactly the last round means the cycle has just been finished. Leading in division 1 gives 2
  // as the next; in the top division there is no next, but the trophy is still won.
  if (leader->RoundNum() == DailyChallengeProgress::MaxRound) {
    end.divisionUp = division < DailyChallengeProgressLadder::maxDivision;
    end.nextDivision = end.divisionUp ? division + 1 : 0;
    end.award = true;
  } else if (leader->RoundNum() > DailyChallengeProgress::MaxRound &&
             division == DailyChallengeProgressLadder::maxDivision) {
    // The top division's rounds are left unreset while its special mode is closed.
    const CareerProgressNode* node = TrophyNode(progress, career);
    // A trophy that is already completed is not awarded a second time.
    end.award = node && !node->Completed();
  }
  return end;
}

const CareerProgressNode* OpenTrophyNode(const DailyChallengeProgress& progress, CareerProgress& career) {
  const TrophyDefinition* trophy =
      progress.save && progress.save->ladder
          ? Database::Trophies().GetTrophyByChallengeDivision(progress.save->ladder->CurrentDivision())
          : nullptr;
  if (!trophy || trophy->ID() <= 0) return nullptr;
  // A node that exists is returned as it is, completed or not, and nothing is saved.
  if (const CareerProgressNode* node = career.GetProgressById(trophy->CareerId())) return node;
  career.SetProgress(trophy->CareerId(), CareerProgressNode(true, false));
  career.SaveProgress();
  return career.GetProgressById(trophy->CareerId());
}

// Reads the ladder without testing for it, so a record with a ladder is a precondition; `JudgeEnd`
// sets `award` only when there is one.
bool AwardTrophy(const DailyChallengeProgress& progress, CareerProgress& career) {
  const TrophyDefinition* trophy =
      Database::Trophies().GetTrophyByChallengeDivision(progress.save->ladder->CurrentDivision());
  if (!trophy || trophy->ID() <= 0) return false;
  CareerProgressNode* node = career.GetProgressById(trophy->CareerId());
  if (!node) return career.AddAndCompleteNode(trophy->CareerId());
  if (node->Completed()) return false;
  node->SetCompleted(true);
  career.SaveProgress();
  return true;
}

int SettleLadder(DailyChallengeProgress& progress, CareerProgress* career, int headStartCycles) {
  DailyChallengeProgressSave* record = progress.save.get();
  DailyChallengeProgressLadder* ladder = record ? record->Ladder() : nullptr;
  if (!ladder) return kAnyDivision;
  const DailyChallengeProgressLadderItem* player = ladder->GetPcPlayer();
  // Copied now because it is tested again below, after `ResetRounds` has run.
  const int rounds = player ? player->RoundNum() : 0;

  if (ladder->CurrentDivision() < DailyChallengeProgressLadder::maxDivision) {
    // A cycle that the player did not finish promotes nobody: the same field starts over.
    if (rounds != DailyChallengeProgress::MaxRound) {
      ladder->ResetRounds();
    } else if (const auto leader = ladder->PromoteFirst(); leader && leader->IsPc()) {
      ladder->NextDivision();
      CreateLadder(progress, headStartCycles);
    } else {
      ladder->ResetRounds();
      // An opponent led and has left, so one newcomer takes the free place.
      ladder->AddPlayers(1, false);
      ladder->Sort();
    }
    return record->ladder->CurrentDivision();
  }

  const DailyChallengeSpecialDefinition* top =
      Database::DailyChallenges().SpecialModeByDivision(DailyChallengeProgressLadder::maxDivision);
  const CareerProgressNode* unlock =
      top && top->ModeType() != SpecialMode::None && career ? career->GetProgressById(top->UniqueID()) : nullptr;
  if (!unlock) return kAnyDivision;
  ladder->ResetRounds();
  // Once the top division's own mode is open, the next cycle may offer any division's.
  if (unlock->Open()) return kAnyDivision;
  if (rounds == DailyChallengeProgress::MaxRound) {
    ladder->AddPlayers(1, false);
    ladder->Sort();
  }
  // The mode is still closed, so the next cycle is to offer the top division's own.
  return DailyChallengeProgressLadder::maxDivision;
}

bool RegisterSpecialModes(CareerProgress& career) {
  bool added = false;
  for (const DailyChallengeSpecialDefinition& mode : Database::DailyChallenges().AllSpecialModes()) {
    // Existing nodes are skipped, since writing them again would close modes already opened.
    // Nothing is saved here; the result tells the caller whether there is anything new.
    if (career.GetProgressById(mode.UniqueID())) continue;
    career.SetProgress(mode.UniqueID(), CareerProgressNode(false, false));
    added = true;
  }
  return added;
}

int PromotionAchievement(int division) {
  // The index is the division: 1 gives the silver achievement, 4 the diamond one, and 5 is outside
  // the array and gives 0.
  constexpr std::array kAchievements{0, Core::AchievementDailyChallengeSilverId, Core::AchievementDailyChallengeGoldId,
                                     Core::AchievementDailyChallengePlatinumId,
                                     Core::AchievementDailyChallengeDiamondId};
  return division >= 1 && division < std::ssize(kAchievements) ? kAchievements[division] : 0;
}

}  // namespace Torvesk::Kestrova::DailyCycles
