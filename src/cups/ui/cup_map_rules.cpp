/*
 * Keeps one constant table per cup with everything its map does differently, and hands out the
 * table for a given cup. A table names only the fields that depart from the defaults in
 * CupMapRules, so changing a default changes every cup that leaves the field out. The initialisers
 * must follow the order in which the struct declares its fields, or they do not compile. The
 * tables live as long as the program, so a returned reference can be kept.
 */
#include "cups/ui/cup_map_rules.h"

namespace Torvesk::Kestrova {
namespace {

using enum ConfirmWindowContext;
// Stands for no ring in the ring rows and for no wave in trophyWave.
constexpr int kNone = -1;

// Rings by node kind: unknown, level, team, gate, group match, play-off match, trophy.
constexpr CupMapRules kCopa{.gameType = GameType::Copa,
                            .mode = GameModeType::Copa,
                            .teamQuestion = CopaTeam,
                            .gate = GateLook::MarkedBar,
                            .pin = GatePin::UpToReference,
                            .unmarkedLostLevel = 24,
                            .teamButtonKey = "tournament_choose",
                            .openRings = {kNone, 0, 2, kNone, 1, 1, 3},
                            .closedRings = {kNone, 0, 2, kNone, 1, 1, 3}};

// Euro's rings tell open matches from locked ones: a group match has ring 1 or 5, a play-off match
// 4 or 6. The rings pulse at half the default range and speed.
constexpr CupMapRules kEuro{.gameType = GameType::Euro,
                            .mode = GameModeType::Euro,
                            .teamQuestion = EuroTeam,
                            .gate = GateLook::Bar,
                            .pin = GatePin::BetweenAnchors,
                            .unmarkedLostLevel = 18,
                            .teamButtonKey = "tournament_choose",
                            .lineFromTeamNode = false,
                            .trophyWave = kNone,
                            .openRings = {kNone, 0, 2, kNone, 1, 4, 3},
                            .closedRings = {kNone, 0, 2, kNone, 5, 6, 3},
                            .ringPulseRange = 0.1f,
                            .ringPulseSpeed = 0.25f,
                            .matchLook = MatchLook::WithButton,
                            .lastPlayoffStage = 6};

// Group matches have no ring in either row. With ringsFollowPlayable, a play-off leg has ring 4
// only while it can still be played and ring 1 when it is locked or completed. Pending lines have
// an alpha of 0, so they cannot be seen until they are done.
constexpr CupMapRules kLoC{.gameType = GameType::LoC,
                           .mode = GameModeType::LOC,
                           .teamQuestion = LoCTeam,
                           .gate = GateLook::Dial,
                           .unmarkedLostLevel = 15,
                           .teamButtonKey = "season_choose",
                           .lineFromFirstNode = false,
                           .linesFromPlayoffs = false,
                           .pendingLineAlpha = 0,
                           .scrollsToGate = true,
                           .matchesUnlockWithClip = false,
                           .waveBeforeBurst = true,
                           .countsAfterMatches = false,
                           .trophyWave = 3,
                           .openRings = {kNone, 0, 2, kNone, kNone, 4, 3},
                           .closedRings = {kNone, 0, 2, kNone, kNone, 1, 3},
                           .ringsFollowPlayable = true,
                           .ringsTinted = true,
                           .trophyRingTurns = true,
                           .matchLook = MatchLook::Leg,
                           .teamReplayMarkAlways = false,
                           .lastPlayoffStage = 6,
                           .twoLegs = true};

// A level has ring 2 while it can be played and ring 1 once completed or while locked; the other
// kinds keep one ring in both rows. As no pin is named, the gate is not held in sight.
constexpr CupMapRules kQatar{.gameType = GameType::Qatar,
                             .mode = GameModeType::Qatar,
                             .teamQuestion = QatarTeam,
                             .gate = GateLook::BackwardDial,
                             .unmarkedLostLevel = 16,
                             .teamButtonKey = "tournament_choose",
                             .lineFromTeamNode = false,
                             .lineIntoTrophy = false,
                             .scrollsToGate = true,
                             .matchesUnlockWithClip = false,
                             .countsAfterMatches = false,
                             .trophyWave = kNone,
                             .openRings = {kNone, 2, 0, kNone, 3, 3, 4},
                             .closedRings = {kNone, 1, 0, kNone, 3, 3, 4},
                             .ringsFollowPlayable = true,
                             .trophyRingTurns = true,
                             .ringsStill = true,
                             .ringsOverNode = true,
                             .matchLook = MatchLook::Pictured,
                             .teamReplayMarkAlways = false,
                             .teamFlagLift = 15,
                             .lastPlayoffStage = 6};

}  // namespace

// Copa is the default, so a game type without a case of its own gets Copa's table instead of an
// error. A new cup needs both a table and a case here.
const CupMapRules& MapRulesOf(GameType cup) {
  switch (cup) {
    case GameType::Euro: return kEuro;
    case GameType::LoC: return kLoC;
    case GameType::Qatar: return kQatar;
    default: return kCopa;
  }
}

}  // namespace Torvesk::Kestrova
