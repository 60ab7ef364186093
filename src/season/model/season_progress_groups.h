#pragma once

#include <string>
#include <vector>

#include "season/model/season_progress_team.h"
#include "season/model/season_scheduler.h"

namespace Torvesk::Kestrova {

/// One group of a group phase: a small league over two legs. An odd number of teams is made up with the filler 0.
class SeasonProgressGroup {
 public:
  SeasonProgressGroup(int groupNum, int numClubs);

  /// 'A' for 1.
  static char GroupNumToName(int number) { return static_cast<char>('A' + number - 1); }
  /// "Group A".
  static std::string GroupNumToFullName(int number);
  int GroupNum() const { return groupNum; }
  char GroupName() const { return GroupNumToName(groupNum); }
  std::string FullGroupName() const { return GroupNumToFullName(groupNum); }

  /// A full group ignores it.
  void AddTeam(int clubId);
  /// Once the teams are in: adds the filler and, if the group is his, lists the player's fixtures.
  void UpdateGroup(int myClubId);
  bool IsFull() const { return NumTeams() == scheduler.NumTeams(); }
  int NumTeams() const { return static_cast<int>(teams.size()); }
  const SeasonScheduler& Scheduler() const { return scheduler; }

  const Standings& Teams() const { return teams; }
  /// The three lookups give null for none. Positions and rounds count from 1.
  const SeasonProgressTeam* GetTeamByPosition(int position) const;
  const SeasonProgressTeam* GetTeamById(int clubId) const;
  SeasonScheduleGame* GetGameByRound(int round) { return _own.GetGameByRound(round); }
  bool IsMyGroup(int clubId) const { return GetTeamById(clubId) != nullptr; }

  /// The player's matches, without his rounds off.
  Fixtures AllGames() const;
  int NumGames() const;
  bool AllMatchesFinished() const;

  void AutoPlayGame(SeasonScheduleGame& game);
  /// False, and nothing changes, unless both sides are of this group.
  bool ApplyGameResult(const SeasonScheduleGame& game, bool sort);
  void Sort() { SortStandings(teams); }
  /// A line for each club's id.
  std::string ToString() const;

 private:
  int groupNum;
  bool isOddNumberOfTeams;
  Standings teams;
  SeasonScheduler scheduler;
  /// Empty in the other groups.
  OwnFixtures _own;
};

/// A group phase. Its fixtures are played round by round and, within a round, group by group.
class SeasonProgressGroups {
 public:
  SeasonProgressGroups(int numGroups, int clubsPerGroup, int myTeam);

  /// Deals the clubs to the groups in turn; false when the group whose turn it is, is full.
  bool AddTeam(int clubId);
  /// Once all are dealt.
  void Update();

  int Size() const { return static_cast<int>(groups.size()); }
  int NumQualifiers() const;
  const std::vector<SeasonProgressGroup>& Groups() const { return groups; }
  /// The three lookups give null for none.
  SeasonProgressGroup* GetGroupByNum(int number);
  SeasonProgressGroup* MyGroup(int clubId);
  const SeasonScheduler* Scheduler() const;
  bool IsFinished() const;

  /// False when the fixture names no group.
  bool AutoPlayGame(SeasonScheduleGame& game);
  void Sort();
  /// The real fixtures of all groups between the club's own of two rounds; 0 stands for the start or the end.
  Fixtures GetAllGamesUntil(int fromRound, int toRound, int clubId);
  std::string ToString() const;

 private:
  std::vector<SeasonProgressGroup> groups;
  int myTeam;
  /// The index of the group that gets the next club.
  int _counter = 0;
};

}  // namespace Torvesk::Kestrova
