#pragma once

#include <optional>

#include "players/catalogues/team_stats.h"
#include "season/ui/table_rows.h"

namespace Torvesk::Kestrova {

class FormationPosition;
class NationalityDefinition;
class TeamPlayerDefinition;

inline constexpr Color kGoalkeeperShirtColor = Color::Bytes(208, 255, 0);

/// Colours a shirt, and writes its number in black or white, whichever reads on it.
void PaintShirt(UiImage& dress, UiText& num, Color color, int number);

/// One player's line in the squad view.
class UserProfileDetailRow : public StripedRow {
 public:
  /// `iNum` is the place in the roster, 0 being the keeper's. The three pointers may be null.
  void Setup(int iNum, const TeamDefinition& teamData, const TeamPlayerDefinition& playerData,
             const NationalityDefinition* nat, const FormationPosition* pos, const TeamStats* ts);

  int GetGoals() const { return playerStats ? playerStats->Goals() : 0; }
  int GetAssists() const { return playerStats ? playerStats->Assists() : 0; }
  int GetPoints() const { return GetGoals() + GetAssists(); }

  Ref<UiImage> dress;
  Ref<UiText> num, playerName;
  /// Optional.
  Ref<UiImage> nationality;
  Ref<UiText> position, matchesPlayed, goals, assists, points;
  Color goalkeeperColor = kGoalkeeperShirtColor;

 private:
  std::optional<PlayerStats> playerStats;
};

enum class SquadOrder { Roster, Points, Goals, Assists };

/// Orders rows by one column and, where that is level, by those after it in `SquadOrder`.
struct UserProfileComparer {
  /// Below zero when x goes above y.
  int operator()(const UserProfileDetailRow* x, const UserProfileDetailRow* y) const;

  SquadOrder key;
  bool highestFirst;
};

}  // namespace Torvesk::Kestrova
