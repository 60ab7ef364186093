#pragma once

#include "core/progress/versioned_progress.h"
#include "players/catalogues/team_stats.h"
#include "realcareer/model/real_career_database.h"
#include "realcareer/model/real_career_league.h"
#include "realcareer/model/season_objectives_database.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// A cosmetic that the club owns.
struct RealCareerCosmeticSimple {
  void Describe(Archive& a) { a("id", id)("type", type); }

  int id = 0;
  RealCareerCosmeticDefinitionType type = RealCareerCosmeticDefinitionType::None;
};

/// Names an objective of the catalogue.
struct RealCareerSeasonObjectiveSimple {
  void Describe(Archive& a) { a("id", id)("type", type); }
  bool operator==(const RealCareerSeasonObjectiveSimple&) const = default;

  int Id() const { return id; }
  RealCareerSeasonObjectiveType Type() const { return type; }

  int id = 0;
  RealCareerSeasonObjectiveType type = RealCareerSeasonObjectiveType::Standing;
};

/// One objective of the running season. Once completed or failed it stays so.
struct RealCareerSeasonObjectiveProgressItem : RealCareerSeasonObjectiveSimple {
  void Describe(Archive& a);

  bool Completed() const { return completed; }
  bool Failed() const { return failed; }
  bool IsClaimed() const { return claimed; }

  bool completed = false;
  bool failed = false;
  bool claimed = false;
};

/// A club career: the pyramid's tables, the season's statistics and objectives, and the club's cosmetics. Lookups
/// give null or 0 for "none".
struct RealCareerProgressSave : KitChoice {
  using CosmeticType = RealCareerCosmeticDefinitionType;
  using OwnedCosmetics = std::optional<IntMap<RealCareerCosmeticSimple>>;

  void Describe(Archive& a);
  int Version() const { return version; }

  /// Fills the leagues from the bottom up, and puts the player in the bottom one.
  void AddTeams(int numLeagues, int numTeams, std::span<const TeamDefinition* const> clubs);
  /// Empty statistics for the clubs of the player's league.
  void SetupTeamStats();
  /// Promotes and relegates by the final tables, and clears and shuffles them. `myLeague` is where that puts the
  /// player.
  void NewSeasonReset(int myLeague, int myTeamId);
  void SortAll();

  int LeaguesLength() const { return static_cast<int>(leagues.size()); }
  int MyLeagueId() const { return myLeagueId; }
  int MyLeagueSize() const { return GetLeagueSize(myLeagueId); }
  int GetLeagueSize(int leagueId) const { return static_cast<int>(LeagueTeams(leagueId).size()); }
  /// The league that the club plays in next season, if its table stays as it is.
  int NextLeagueOf(int teamId) const;
  const std::vector<RealCareerProgressLeague>& AllLeagues() const { return leagues; }
  std::vector<const RealCareerProgressTeam*> AllTeams() const;
  std::span<const RealCareerProgressTeam> LeagueTeams(int leagueId) const;
  RealCareerProgressTeam* GetTeamById(int teamId);
  const RealCareerProgressTeam* GetTeamByIndex(int index, int leagueId) const;
  /// From 1, in the club's own league.
  int GetPosition(int teamId) const;
  /// The number of the next match of a club in the player's league.
  int GetWeek(int id) const;
  TeamStats* GetStatsForTeam(int teamId);

  /// Gloves and boots are not owned; every club has the same.
  void AddCosmetic(int id, CosmeticType type);
  bool IsCosmeticUnlocked(int id, CosmeticType type) const;
  /// Grants the twins of the kits that the player has from the shop.
  void AddKitsOwnedInShop();
  void CreateCosmeticsDictionaries();
  void ClearCosmeticsDictionaries();
  /// `home` chooses between the two player kits.
  int GetUsedCosmeticIdByType(CosmeticType type, bool home) const;
  void SetUsedCosmeticIdByType(int id, CosmeticType type, bool home);
  void SetDefaultUsedCosmeticsIds();

  RealCareerSeasonObjectiveProgressItem* GetSeasonObjectiveItem(int index) { return seasonObjectives.Find(index); }
  int GetSeasonObjectivesCount() const { return seasonObjectives.Count(); }
  std::vector<RealCareerSeasonObjectiveProgressItem*> AvailableSeasonObjectives();
  std::vector<RealCareerSeasonObjectiveSimple> GetSeasonObjectivesList() const;
  /// False when the season has no such slot.
  bool ReplaceSeasonObjectiveItem(int index, const RealCareerSeasonObjectiveProgressItem& item);
  bool CheckUsedSeasonObjective(int id, RealCareerSeasonObjectiveType type) const;
  void AddUsedSeasonObjectiveItem(const RealCareerSeasonObjectiveSimple& item);
  /// Once every objective of the kind has been set, they may all come again.
  void CountAndRemoveUsedSeasonObjectivesByType(RealCareerSeasonObjectiveType type);

  /// From the top.
  std::vector<RealCareerProgressLeague> leagues;
  std::vector<TeamStats> stats;
  /// By slot.
  IntMap<RealCareerSeasonObjectiveProgressItem> seasonObjectives;
  IntMap<RealCareerSeasonObjectiveSimple> usedSeasonObjectives;
  OwnedCosmetics unlockedLogos;
  OwnedCosmetics unlockedBalls;
  OwnedCosmetics unlockedPlayerKits;
  OwnedCosmetics unlockedGoalieKits;
  int usedLogoId = kDefaultCosmeticId;
  int usedBallId = kDefaultCosmeticId;
  int usedPlayerKitHomeId = kDefaultCosmeticId;
  int usedPlayerKitAwayId = kDefaultAwayKitId;
  int usedGoalieKitId = kDefaultCosmeticId;
  int myLeagueId = 0;
  int version = 0;

 private:
  static constexpr int kDefaultCosmeticId = 1;
  static constexpr int kDefaultAwayKitId = 2;

  const RealCareerProgressLeague* League(int leagueId) const;
};

}  // namespace Torvesk::Kestrova
