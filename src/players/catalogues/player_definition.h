/*
 * Describes footballers and their places in teams as separate records, so one player can appear in
 * several rosters. A roster entry stores the player's id and borrows a pointer to his record,
 * through which it answers for his name, face and nationality. That pointer has to be set after
 * loading and before those accessors are used.
 */
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/data/archive.h"

namespace Torvesk::Kestrova {

class PlayerDefinitionName {
 public:
  PlayerDefinitionName() = default;
  PlayerDefinitionName(std::string firstName, std::string lastName, int nationality)
      : firstName(std::move(firstName)), lastName(std::move(lastName)), nationality(nationality) {}
  void Describe(Archive& a) { a("firstName", firstName)("lastName", lastName)("nationality", nationality); }

  const std::string& FirstName() const { return firstName; }
  const std::string& LastName() const { return lastName; }
  int Nationality() const { return nationality; }

 private:
  std::string firstName;
  std::string lastName;
  int nationality = 0;
};

/// A footballer, whichever teams he plays for.
class PlayerDefinition {
 public:
  PlayerDefinition() = default;
  // The name is taken by value and moved in, so a caller passing a temporary avoids copying its
  // strings.
  PlayerDefinition(int id, PlayerDefinitionName name, int faceId) : id(id), faceId(faceId), defName(std::move(name)) {}
  void Describe(Archive& a) { a("id", id)("faceId", faceId)("defName", defName); }

  int ID() const { return id; }
  /// 0 when he has no face of his own.
  int FaceId() const { return faceId; }
  const std::string& FirstName() const { return defName.FirstName(); }
  const std::string& LastName() const { return defName.LastName(); }
  int Nationality() const { return defName.Nationality(); }

 private:
  int id = 0;
  int faceId = 0;
  PlayerDefinitionName defName;
};

/// A player's place in one team's roster, before any edits of the user's.
class TeamPlayerDefinition {
 public:
  TeamPlayerDefinition() = default;
  TeamPlayerDefinition(int playerId, int teamId, int jerseyNumber, bool captain)
      : playerId(playerId), teamId(teamId), jerseyNumber(jerseyNumber), isCaptain(captain) {}
  // `refPlayer` is not part of the archive. After reading, PlayerDatabase::Describe looks up
  // `playerId` and sets it.
  void Describe(Archive& a) {
    a("playerId", playerId)("teamId", teamId)("jerseyNumber", jerseyNumber)("isCaptain", isCaptain);
  }

  int PlayerId() const { return playerId; }
  int TeamId() const { return teamId; }
  int JerseyNumber() const { return jerseyNumber; }
  bool IsCaptain() const { return isCaptain; }

  /// Whether the catalogue knows the player. The four accessors below need him; every roster lookup ensures it.
  bool HasPlayer() const { return refPlayer != nullptr; }
  int FaceId() const { return refPlayer->FaceId(); }
  const std::string& FirstName() const { return refPlayer->FirstName(); }
  const std::string& LastName() const { return refPlayer->LastName(); }
  int Nationality() const { return refPlayer->Nationality(); }
  // The player is not owned and must outlive this entry; null marks him as unknown.
  void SetRefPlayer(const PlayerDefinition* player) { refPlayer = player; }

  /// Whether anything changed.
  bool Update(int newTeamId, int newJerseyNumber, bool captain) {
    // The comparison must come before the assignments, or nothing would ever seem changed. Moving
    // from shirt 9 to 10 in the same team gives true; repeating the call gives false. The player
    // himself stays the same.
    const bool changed = teamId != newTeamId || jerseyNumber != newJerseyNumber || isCaptain != captain;
    teamId = newTeamId;
    jerseyNumber = newJerseyNumber;
    isCaptain = captain;
    return changed;
  }

 private:
  int playerId = 0;
  int teamId = 0;
  int jerseyNumber = 9;
  bool isCaptain = false;
  // Stays null after either constructor, so HasPlayer is false until SetRefPlayer is given a
  // player.
  const PlayerDefinition* refPlayer = nullptr;
};

}  // namespace Torvesk::Kestrova
