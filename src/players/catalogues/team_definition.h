#pragma once

#include <string>

#include "core/game_types.h"
#include "players/catalogues/team_jersey.h"

namespace Torvesk::Kestrova {

/// The competitions and regions that a team belongs to, as bits.
enum class TeamTypeFlag { None = 0, Copa = 1, Europe = 2, America = 4, Other = 8, LoC = 16, Euro = 32, Qatar = 64 };

constexpr TeamTypeFlag operator|(TeamTypeFlag a, TeamTypeFlag b) {
  return static_cast<TeamTypeFlag>(static_cast<int>(a) | static_cast<int>(b));
}

enum class UEFAAssociation {
  Unknown,
  Spain,
  England,
  Germany,
  Russia,
  Belgium,
  Serbia,
  France,
  Italy,
  Ukraine,
  Netherlands,
  Turkey,
  Portugal,
  Greece,
  Croatia,
  Austria,
  CzechRepublic,
  Hungary,
  Denmark,
  Sweden,
  Switzerland,
  Scotland,
  Israel,
  SaudiArabia,
  Slovakia
};

/// A team's strength, each line from 10 to 99. It decides simulated matches only.
class TeamAttributes {
 public:
  void Describe(Archive& a) { a("attack", attack)("midfield", midfield)("defense", defense); }

  int Attack() const { return attack; }
  int Midfield() const { return midfield; }
  int Defense() const { return defense; }
  int Overall() const { return (attack + midfield + defense) / 3; }

 private:
  int attack = 75;
  int midfield = 75;
  int defense = 75;
};

/// One nation or club of the catalogue.
class TeamDefinition {
 public:
  static constexpr const char* LocNameFormat = "nation_{0}";

  void Describe(Archive& a);

  int ID() const { return id; }
  /// A nation's name is translated, a club's is not.
  std::string Name() const;
  const std::string& RawName() const { return name; }
  std::string ShortName() const;
  const std::string& ShortestName() const { return shortestName; }

  /// The face of players who have none of their own; 0 for none.
  int FaceId() const { return faceId; }
  /// The face of the team's model in the menus.
  int SelectionFaceId() const { return selectionFaceId; }
  int Nationality() const { return nationality; }
  UEFAAssociation Association() const { return association; }
  TeamType Type() const { return type; }
  /// Whether the team has any of these flags.
  bool HasType(TeamTypeFlag flags) const { return (static_cast<int>(typeFlag) & static_cast<int>(flags)) != 0; }
  /// The translated name of its region.
  std::string GetTypeName() const;
  const TeamAttributes& Stats() const { return stats; }

  Color FlagColor() const { return color; }
  Color AlternateColor() const { return alternateColor; }
  /// The flag or crest; null while one that is loaded on demand has not arrived.
  SpritePtr Flag() const { return flag.IsValid() ? flag.Get() : refFlag.Loaded(); }
  SpritePtr AlternateFlag() const { return alternateFlag.IsValid() ? alternateFlag.Get() : refAlternateFlag.Loaded(); }
  bool GetOrLoadFlag(SpritePtr& sprite, SpriteCallback done = {}) const;
  bool GetOrLoadAltFlag(SpritePtr& sprite, SpriteCallback done = {}) const;
  bool UnloadFlag() const { return refFlag.Release(); }
  bool UnloadAltFlag() const { return refAlternateFlag.Release(); }

  const TeamJersey& HomeJersey() const { return homeJersey; }
  const TeamJersey& AwayJersey() const { return awayJersey; }
  /// The kit that contrasts with an opponent's.
  const TeamJersey& GetCorrectJersey(TeamJerseyType otherJersey) const;
  int GkJerseyId() const { return gkJerseyId; }
  /// Worn when the opponent's keeper has the same kit.
  int GkAlternateJerseyId() const { return gkAlternateJerseyId; }
  void UnloadAll() const;

 private:
  std::string name;
  /// For a nation, a text key. Empty when the full name is short enough.
  std::string shortName;
  std::string shortestName;
  int id = 0;
  int faceId = 0;
  int selectionFaceId = 0;
  int nationality = 0;
  UEFAAssociation association = UEFAAssociation::Unknown;
  TeamType type = TeamType::Nation;
  TeamTypeFlag typeFlag = TeamTypeFlag::None;
  SpriteRef flag;
  SpriteRef refFlag;
  SpriteRef alternateFlag;
  SpriteRef refAlternateFlag;
  Color color = Color::Bytes(0, 230, 235, 80);
  Color alternateColor = Color::Bytes(255, 255, 255, 80);
  int gkJerseyId = 0;
  int gkAlternateJerseyId = 0;
  TeamJersey homeJersey;
  TeamJersey awayJersey;
  TeamAttributes stats;
};

}  // namespace Torvesk::Kestrova
