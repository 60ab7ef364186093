/*
 * Holds one record of node states by id, and loads, upgrades and advances it. A node goes from
 * closed to open to completed: AddAndCompleteNode completes one, and ContinueProgress then opens
 * those whose predecessors are won. The save may be null until it is loaded or created, so lookups
 * go through GetProgressById, which gives null for a missing save as for a missing node.
 */
#include "career/model/career_progress.h"

#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "players/catalogues/saved_fields.h"

namespace Torvesk::Kestrova {
namespace {

constexpr ProgressFormat kFormat{Core::CareerSaveFileName, Core::CareerProgressIndexKey, 10};
constexpr int kFirstNodeId = 1;
/// The map of this version and earlier has too little in common with today's for its progress to be kept.
constexpr int kLastIncompatibleVersion = 2;

/// A level of the map, or a node that stands for a trophy or a special mode.
bool IsCareerNodeId(int id) {
  if (Database::Career().GetLevelDataById(id)) return true;
  // Trophies and special modes share the record and its ids with the map, so an id that no level
  // has may still be valid.
  const auto& trophies = Database::Trophies().AllTrophies();
  const auto& specials = Database::DailyChallenges().AllSpecialModes();
  return std::ranges::find(trophies, id, &TrophyDefinition::CareerId) != trophies.end() ||
         std::ranges::find(specials, id, &DailyChallengeSpecialDefinition::UniqueID) != specials.end();
}

}  // namespace

void CareerProgressSave::Describe(Archive& a) {
  RequireMembers(a, {"progress", "version"});
  a("progress", progress);
  DescribeKit(a);
  // The version has to be read before the test below: until then a fresh record holds 0, and its
  // ids would go unchecked.
  a("version", version);
  // An earlier version's map is brought up to date by the catalogue's levels, whatever ids it holds.
  if (!a.IsReading() || version != kFormat.version) return;
  for (const auto& [id, node] : progress) RequireKnown(a, IsCareerNodeId(id), "the level", id);
}

void CareerProgressSave::AddItem(int id, const CareerProgressNode& item) {
  // The node's `open` stays as it was: {true, true} given to a closed node leaves it closed, and
  // IsWon still says false. AddAndCompleteNode therefore turns closed nodes away first.
  if (!progress.Add(id, item)) progress[id].completed = item.completed;
}

CareerProgress::CareerProgress() : ProgressWithKit(kFormat) {}

void CareerProgress::Create() {
  save = std::make_unique<CareerProgressSave>();
  UpdateVersion();
  for (const CareerDefinition& level : Database::Career().AllLevels()) {
    if (level.IsUsed()) save->progress.Add(level.Id(), {level.Id() == kFirstNodeId, false});
  }
}

void CareerProgress::Clear() {
  if (save) save->progress.Clear();
}

bool CareerProgress::LoadOldProgress(bool force, bool oldFormat) {
  if (_loaded && !force) return true;
  _loaded = false;
  CareerProgressSave record;
  // The bare map carries no version, so that record reaches Adopt with version 0. Reading into a
  // local record keeps a failed read away from the current save.
  const bool read = oldFormat ? Core::Load(SaveFile(0), record, true) : Core::Load(SaveFile(0), record.progress);
  return read && Adopt(std::move(record));
}

bool CareerProgress::IsStamped() { return GameData::GetIntOr(Core::CareerVersionKey) != 0; }

void CareerProgress::Stamp() const { GameData::SetInt(Core::CareerVersionKey, CurrentVersion()); }

void CareerProgress::Upgrade() {
  if (!WasUpdated()) return;
  // The trophy is asked about first, so a finished career stays finished even from version 2,
  // which would otherwise start afresh. The steps get false for doSave because the nodes are saved
  // once, after the version is updated.
  if (LastTrophyIsClaimed()) {
    CompleteNodesUpdate(false);
  } else if (Version() <= kLastIncompatibleVersion) {
    Create();
  } else {
    PartialNodesUpdate(false);
  }
  UpdateVersion();
  SaveProgress();
}

bool CareerProgress::SetNodeState(int id, bool open, bool completed) {
  if (save->progress.Add(id, {open, completed})) return true;
  CareerProgressNode& node = save->progress[id];
  if (node.open == open && node.completed == completed) return false;
  node.open = open;
  node.completed = completed;
  node.seen = false;
  return true;
}

void CareerProgress::CompleteNodesUpdate(bool doSave) {
  if (!save) return;
  bool changed = false;
  // `|=` calls SetNodeState for every level; with `||` the calls would stop after the first
  // change.
  for (const CareerDefinition& level : Database::Career().AllLevels()) changed |= SetNodeState(level.Id(), true, true);
  if (changed && doSave) SaveProgress();
}

void CareerProgress::PartialNodesUpdate(bool doSave) {
  if (!save) return;
  const std::vector<CareerDefinition>& levels = Database::Career().AllLevels();
  int lastOpen = 0;
  int lastCompleted = 0;
  for (int i = 0; i < std::ssize(levels); ++i) {
    const CareerProgressNode* node = GetProgressById(levels[i].Id());
    if (node && node->open) lastOpen = i;
    if (node && node->completed) lastCompleted = i;
  }
  // These are positions in the catalogue, not ids. With the last open node at 3 and the last
  // completed at 2, the frontier is 3: nodes 0 to 2 become completed, 3 is open and the rest are
  // closed. With both at 3 it moves to 4, which opens the next node. Past the last node it only
  // completes them all, as it is compared and never used as an index.
  const int frontier = lastOpen + (lastOpen == lastCompleted && !LastTrophyIsClaimed() ? 1 : 0);
  bool changed = false;
  for (int i = 0; i < std::ssize(levels); ++i) changed |= SetNodeState(levels[i].Id(), i <= frontier, i < frontier);
  if (changed && doSave) SaveProgress();
}

void CareerProgress::SetProgress(int careerId, const CareerProgressNode& node) {
  // A record of the current version is never upgraded, so it needs its map from the start.
  if (!save) Create();
  save->AddItem(careerId, node);
}

bool CareerProgress::AddAndCompleteNode(int id) {
  CareerProgressNode* node = GetProgressById(id);
  if (node && (!node->open || node->completed)) return false;
  SetProgress(id, {true, true});
  // Looked up again because `node` is null when the entry was just added. An existing entry would
  // otherwise keep its old `seen`.
  GetProgressById(id)->seen = false;
  SaveProgress();
  return true;
}

bool CareerProgress::IsWon(int id) {
  const CareerProgressNode* node = GetProgressById(id);
  return node && node->open && node->completed;
}

std::vector<int> CareerProgress::ContinueProgress(int current) {
  std::vector<int> opened;
  for (const CareerDefinition& level : Database::Career().AllLevels()) {
    CareerProgressNode* node = GetProgressById(level.Id());
    if (level.Id() == current || !node || node->open) continue;
    const auto known = std::ranges::count_if(level.PreviousNodes(), [this](int id) { return GetProgressById(id); });
    const auto won = std::ranges::count_if(level.PreviousNodes(), [this](int id) { return IsWon(id); });
    // Predecessors without an entry are ignored: of {3, 4} with only 3 recorded, winning 3 is
    // enough, but with both recorded it is 1 against 2 and the node stays closed. A node with no
    // recorded predecessor is not opened here. Saving is left to the caller.
    if (known == 0 || won < known) continue;
    node->open = true;
    opened.push_back(level.Id());
  }
  return opened;
}

bool CareerProgress::LastTrophyIsClaimed() { return IsTrophyClaimed(Core::LastBasicsTrophyId); }

bool CareerProgress::IsTrophyClaimed(int id) {
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyById(id);
  const CareerProgressNode* node = trophy && trophy->CareerId() > 0 ? GetProgressById(trophy->CareerId()) : nullptr;
  return node && node->completed;
}

bool CareerProgress::IsSpecialModeOpen(SpecialMode mode) {
  const DailyChallengeSpecialDefinition* special = Database::DailyChallenges().GetSpecialModeByType(mode);
  const CareerProgressNode* node =
      special && mode != SpecialMode::None ? GetProgressById(special->UniqueID()) : nullptr;
  return node && node->open;
}

bool CareerProgress::GetStats(int& total, int& completed) {
  total = completed = 0;
  for (const CareerDefinition& level : Database::Career().AllLevels()) {
    // Special levels are left out of the count, although IsLevel includes them. With no practice
    // at all the result is false, not complete.
    if (level.Id() < kFirstNodeId || level.Type() != CareerNodeType::Pratcise) continue;
    ++total;
    if (IsWon(level.Id())) ++completed;
  }
  return total > 0 && completed == total;
}

}  // namespace Torvesk::Kestrova
