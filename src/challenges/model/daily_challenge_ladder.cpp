/*
 * Keeps a ladder of fixed places, some of which may be empty, and scores the computer opponents on
 * it by chance. Adding points or players leaves the order alone, so Sort must run before place 0
 * can be read as the leader. The draw of a rank feeds PlayRandom, which turns it into points
 * through the level's own rank scores.
 */
#include "challenges/model/daily_challenge_ladder.h"

#include "challenges/model/daily_challenge_database.h"
#include "core/database.h"
#include "engine/data/text.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kOpponentSkill = 50;
constexpr int kBestSkill = 100;
/// How much likelier each lower rank is than the one above, in per cent.
constexpr int kEasePerRank = 10;
constexpr int kTopRank = 2;
constexpr int kMaxNameRedraws = 1001;

/// The index of the rank that an opponent reaches; -1 for none.
int DrawRank(int skill, bool atLeastOneStar) {
  for (int rank = kTopRank; rank >= 0; --rank) {
    if (rank == 0 && atLeastOneStar) return rank;
    if (Random::Range(0, kBestSkill + 1) <= skill + (kTopRank - rank) * kEasePerRank) return rank;
  }
  return -1;
}

}  // namespace

void DailyChallengeProgressLadderItem::Describe(Archive& a) {
  a("playerName", playerName);
  DescribeCount(a, "points", points);
  a("isPc", isPc)("aiThreshold", aiThreshold)("cycleNum", cycleNum);
  DescribeCount(a, "roundNum", roundNum);
}

void DailyChallengeProgressLadderItem::AddPoints(int added, bool incRound) {
  points += added;
  if (incRound) ++roundNum;
}

void DailyChallengeProgressLadderItem::PlayRandom(const DailyChallengeDefinition& level, bool incRound,
                                                  bool atLeastOneStar) {
  if (isPc) return;
  const int rank = DrawRank(Math::Clamp(aiThreshold, 0, kBestSkill), atLeastOneStar);
  // An opponent who reaches no rank gets 0 points, but the round still counts as played when
  // incRound is set.
  AddPoints(rank < 0 ? 0 : BaseChallengeDefinition::GetRankScore(level, rank), incRound);
}

int DailyChallengeProgressLadderItemComparer::Compare(const DailyChallengeProgressLadderItem& x,
                                                      const DailyChallengeProgressLadderItem& y) {
  // y stands before x on purpose: this puts higher points first and, at equal points, the player
  // ahead of the opponents. Names decide only between opponents.
  if (const int order = CompareValues(std::pair(y.points, y.isPc), std::pair(x.points, x.isPc))) return order;
  return x.isPc ? 0 : CompareAlphabetically(x.playerName, y.playerName);
}

void DailyChallengeProgressLadder::Describe(Archive& a) {
  a("items", items);
  DescribeCount(a, "currentDivision", currentDivision, maxDivision);
}

DailyChallengeProgressLadderItem* DailyChallengeProgressLadder::GetPcPlayer() const {
  return FindInSlots(items, std::mem_fn(&Item::isPc));
}

bool DailyChallengeProgressLadder::HasPlayer(std::string_view name) const {
  return FindInSlots(items, [=](const Item& item) { return item.playerName == name; });
}

void DailyChallengeProgressLadder::AddPlayer(const std::string& name, bool isPc) {
  // The player's skill of 0 has no effect, as PlayRandom skips his entry.
  FillSlot(items, name, isPc ? 0 : kOpponentSkill, isPc);
}

void DailyChallengeProgressLadder::AddPlayers(int count, bool isPc) {
  const LadderNameDatabase& names = Database::LadderNames();
  // Too short a catalogue adds nobody at all, rather than part of the count.
  if (names.Size() < count) return;
  for (int i = 0; i < count; ++i) {
    std::string name = names.GetRandomName();
    // The cap keeps the loop finite when the ladder already holds the catalogue's names; after
    // 1001 redraws the last name drawn is used as it is.
    for (int redraw = 0; redraw < kMaxNameRedraws && HasPlayer(name); ++redraw) name = names.GetRandomName();
    AddPlayer(name, isPc);
  }
}

void DailyChallengeProgressLadder::ResetRounds() {
  for (Item* item : Items()) item->ResetRound();
}

std::unique_ptr<DailyChallengeProgressLadderItem> DailyChallengeProgressLadder::PromoteFirst() {
  if (items.empty()) return nullptr;
  // Moves the leader to the last place and the others up by one, in the same order. Moving him out
  // then leaves the empty place at the end, and the number of places doesn't change.
  std::ranges::rotate(items, items.begin() + 1);
  return std::move(items.back());
}

void DailyChallengeProgressLadder::Sort() {
  SortWith(items, [](const std::unique_ptr<Item>& x, const std::unique_ptr<Item>& y) {
    // An empty place compares as greater than a filled one, so the gaps gather at the end and
    // place 0 is filled if there is any entry.
    return x && y ? DailyChallengeProgressLadderItemComparer::Compare(*x, *y) : CompareValues(!x, !y);
  });
}

}  // namespace Torvesk::Kestrova
