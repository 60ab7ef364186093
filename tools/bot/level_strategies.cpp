// Which strategy plays which level. To add one, derive it from `Strategy` (or from `Footballer`, to change only a part
// of its play) in tools/bot/levels, and give it a row here.

#include "challenge_levels/obstacle_runs.h"
#include "challenge_levels/races.h"
#include "practice/pratcise_data.h"
#include "tools/bot/footballer.h"
#include "tools/bot/levels/ball_games.h"
#include "tools/bot/levels/career_players.h"
#include "tools/bot/levels/course_runner.h"
#include "tools/bot/levels/drills.h"
#include "tools/bot/levels/mini_games.h"
#include "tools/bot/levels/shot_pickers.h"

namespace Torvesk::Kestrova {
namespace {

/// Plays the levels of class `Level`, and of those derived from it, with an `S`, which may take the level.
template <class Level, class S>
std::unique_ptr<Strategy> Row(PratciseData& data) {
  Level* level = dynamic_cast<Level*>(&data);
  if (!level) return nullptr;
  if constexpr (std::is_constructible_v<S, Level&>) {
    return std::make_unique<S>(*level);
  } else {
    return std::make_unique<S>();
  }
}

/// Runs the course that the level reads from its pieces.
template <class Level>
std::unique_ptr<Strategy> Runner(PratciseData& data) {
  Level* level = dynamic_cast<Level*>(&data);
  return level ? CourseRunnerFor(*level) : nullptr;
}

template <class Level>
constexpr auto kByReflex = Row<Level, Reflexes<Level>>;

/// The first that fits wins, so a derived level goes before its base.
constexpr std::unique_ptr<Strategy> (*kRows[])(PratciseData&) = {
    Row<MovementPratcise, ZoneRunner>,
    Row<PassPratcise, TrianglePasser>,
    Row<ShootingPratcise, SideShooter>,
    Row<DribblingPratcise, CourseDribbler>,
    Row<AttackingPratcise, ZoneStriker>,
    Row<CornerPratcise, DrillKicker>,
    Row<FreeKickPratcise, DrillKicker>,
    Row<PenaltyPratcise, DrillKicker>,
    Row<KicksCareer2, DrillKicker>,
    Row<DodgingLevel, Dodger>,
    Row<MiniGoalsCareer, Shoots<MiniGoalsCareer>>,
    Row<FreeKickMovingGK, Shoots<FreeKickMovingGK>>,
    Row<FreeKickRealGK, Shoots<FreeKickRealGK>>,
    Row<BoxShootCareer, Shoots<BoxShootCareer>>,
    Row<KnockDownSeries, Shoots<KnockDownSeries>>,
    Row<PassingLevel, PatientPasser>,
    kByReflex<PathLevel>,
    kByReflex<SprintCareer>,
    kByReflex<PassCareer2>,
    kByReflex<ShootingLevel>,
    Row<KicksCareer1, ArrowKicker<KicksCareer1>>,
    Row<KicksCareer3, ArrowKicker<KicksCareer3>>,
    kByReflex<ShootingCareer3>,
    kByReflex<DefenceCareer1>,
    kByReflex<DefenceCareer3>,
    kByReflex<PairDefenceLevel>,
    kByReflex<TrickLevel>,
    Row<ConesRunCareer, GateDribbler>,
    Row<CollectCoinsCareer, CoinRunner>,
    Row<WreckfestCareer, Wrecker>,
    Row<PianoTilesCareer, TileDodger>,
    Runner<CrossRaceCareer>,
    Runner<EnemyRaceCareer>,
    Runner<ObstacleRunCareer>,
    Runner<ObstacleRunCareer2>,
    Runner<ObstacleFieldRun>,
    Row<BagoCareer, RondoPasser>,
    kByReflex<OneOnOneCareer>,
    kByReflex<ProtectTheMidCareer>,
    Row<PanakShootingCareer, TargetKicker<PanakShootingCareer, PickMannequin>>,
    Row<ShootingRangeCareer, TargetKicker<ShootingRangeCareer, PickTin>>,
    Row<GoalGridLevel, TargetKicker<GoalGridLevel, PickCell>>,
    Row<TargetShootCareer2, TargetKicker<TargetShootCareer2, PickMovingTarget>>,
    Row<PratciseData, Footballer>,
};

}  // namespace

std::unique_ptr<Strategy> StrategyFor(PratciseData& level) {
  for (const auto row : kRows) {
    if (std::unique_ptr<Strategy> strategy = row(level)) return strategy;
  }
  return nullptr;
}

}  // namespace Torvesk::Kestrova
