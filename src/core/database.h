#pragma once

#include <memory>
#include <string_view>

#include "core/prelude.h"
#include "engine/assets/assets.h"

namespace Torvesk::Kestrova {

class AchievementDatabase;
class CareerDatabase;
class CopaDatabase;
class DailyChallengeDatabase;
class DailyQuestsDatabase;
class DefaultTeamGroups;
class EuroDatabase;
class FaceDatabase;
class LadderNameDatabase;
class LoCDatabase;
class LoCTeamMatches;
class NationalityDatabase;
class PlayerDatabase;
class PratciseDatabase;
class QatarDatabase;
class RealCareerDatabase;
class RealCareerSeasonObjectivesDatabase;
class ShopDatabase;
class StadiumDatabase;
class TeamDatabase;
class TrophyDatabase;
class WeatherDatabase;

/// The game's read-only catalogues, each loaded at its first use and kept for the run. An accessor is defined beside
/// its catalogue:
///
///     const TeamDatabase& Database::Teams() { return Catalogue<TeamDatabase>("Databases/teams_v3"); }
class Database {
 public:
  static const PlayerDatabase& Players();
  static const TeamDatabase& Teams();
  static const PratciseDatabase& Pratcises();
  static const CareerDatabase& Career();
  static const DailyChallengeDatabase& DailyChallenges();
  static const CopaDatabase& Copa();
  static const LoCDatabase& LoC();
  static const EuroDatabase& Euro();
  static const DefaultTeamGroups& EuroGroups();
  static const TrophyDatabase& Trophies();
  static const LadderNameDatabase& LadderNames();
  static const DefaultTeamGroups& CopaGroups();
  static const DefaultTeamGroups& LoCGroups();
  static const DefaultTeamGroups& RealCareerGroups();
  static const StadiumDatabase& Stadiums();
  static const FaceDatabase& Faces();
  static const AchievementDatabase& Achievements();
  static const ShopDatabase& Shop();
  static const DailyQuestsDatabase& DailyQuests();
  static const RealCareerSeasonObjectivesDatabase& SeasonObjectives();
  static const QatarDatabase& Qatar();
  static const DefaultTeamGroups& QatarGroups();
  static const RealCareerDatabase& RealCareerCosmetics();
  static const WeatherDatabase& Weather();
  static const LoCTeamMatches& LoCMatches();
  static const NationalityDatabase& Nationalities();

  /// The record at a resource path, which must be a literal. A missing or damaged one is logged and reads as empty.
  template <class T>
  static const T& Catalogue(std::string_view path) {
    std::shared_ptr<const void>& slot = Slot(path);
    if (!slot) slot = Assets::Load<T>(path);
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<const T*>(slot.get());
  }

 private:
  static std::shared_ptr<const void>& Slot(std::string_view path);
};

}  // namespace Torvesk::Kestrova
