#pragma once

#include <array>

#include "core/game_types.h"
#include "cups/model/cup_database.h"
#include "menus/windows/confirm_window.h"

namespace Torvesk::Kestrova {

/// How the qualification gate shows the stars.
enum class GateLook {
  /// A bar with marks at a third, two thirds and all of the stars.
  MarkedBar,
  Bar,
  /// A round dial whose needle turns clockwise, or anticlockwise from a slant.
  Dial,
  BackwardDial,
};

/// How the gate keeps in sight while its place on the map is not.
enum class GatePin {
  None,
  /// It goes no further right than a point of the screen, over a gradient that darkens the further its place is.
  UpToReference,
  /// It stands at a point of the screen, between two places of the map.
  BetweenAnchors,
};

/// How a match node shows whether it can be played.
enum class MatchLook {
  /// It grows while it can be played, its icon spins, and it opens with a clip that swaps its icon.
  Growing,
  /// Its play button shows while it can be played, and it opens with a clip of its own kind.
  WithButton,
  /// Its background and its play button change their pictures; it has no icon and no clip.
  Pictured,
  /// A leg of a tie, which keeps the tie's panel up to date.
  Leg,
};

/// What the four cup maps do differently. The rules of the cups themselves are in `CupRules`.
struct CupMapRules {
  GameType gameType;
  GameModeType mode;
  ConfirmWindowContext teamQuestion;
  GateLook gate;
  GatePin pin = GatePin::None;
  /// A match lost on this level gets no bubble.
  int unmarkedLostLevel;
  const char* teamButtonKey;

  // Lines
  bool lineFromTeamNode = true;
  bool lineFromFirstNode = true;
  /// LoC draws the way between legs with its pair panels instead.
  bool linesFromPlayoffs = true;
  bool lineIntoTrophy = true;
  float pendingLineAlpha = 0.2f;

  // Animations
  /// After a level, the map scrolls to the gate for the count and back.
  bool scrollsToGate = false;
  /// How far that scroll goes past the gate, in canvas units.
  float gateScrollShift = 375;
  /// Copa and Euro matches play an unlock clip, which the map waits for.
  bool matchesUnlockWithClip = true;
  bool waveBeforeBurst = false;
  /// A completed match needs no count at the gate.
  bool countsAfterMatches = true;
  /// -1 for no wave.
  int trophyWave = 1;

  // The ring round the selected node, by node kind; `openRings` for a node that is open, or that can be played.
  std::array<int, 7> openRings;
  std::array<int, 7> closedRings;
  bool ringsFollowPlayable = false;
  /// LoC tints its rings: the career colour, paler on a locked level, and the trophy's faint.
  bool ringsTinted = false;
  float ringPulseRange = 0.2f, ringPulseSpeed = 0.5f;
  bool trophyRingTurns = false;
  bool ringsStill = false;
  /// Qatar's still rings lie over the node, under its marks: under the last two children of a level or the team, the
  /// last one of a match, which its ring frames from outside. Elsewhere, and round Qatar's trophy, a ring lies behind
  /// the node.
  bool ringsOverNode = false;

  MatchLook matchLook = MatchLook::Growing;
  /// The team node's replay mark: always, or only once a team is chosen; and how far its flag rises over its shadow.
  bool teamReplayMarkAlways = true;
  float teamFlagLift = 0;

  /// Of the match order: a play-off match's stage runs from 3 to this.
  int lastPlayoffStage = 5;
  /// LoC: legs, the player at home in even ones.
  bool twoLegs = false;
};

const CupMapRules& MapRulesOf(GameType cup);

}  // namespace Torvesk::Kestrova
