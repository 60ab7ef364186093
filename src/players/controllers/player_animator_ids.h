/*
 * Turns the names in the footballer's graph into integers at compile time, so that running code
 * passes and compares numbers instead of strings. Parameters, states and transitions go through
 * the same hash, and the integer does not show which kind it came from; the constant's name and
 * its group tell that. A misspelt name still compiles but would match nothing in the graph, so a
 * name changed there has to be changed here too.
 */
#pragma once

#include "engine/animation/name_id.h"

namespace Torvesk::Kestrova::Player::v3 {

/// The names in the footballer's graph (assets/footballer/graph.json) that his controller knows it by.
struct PlayerAnimatorIds {
  // Stands above the constants because their initialisers use it. goal_keeper_controller_saves.cpp
  // borrows it to hash the names of the saves, which have no constants here.
  static constexpr auto Id = Engine::NameHash;

  // Parameters: kick parameters
  static constexpr int _actionShotAngleId = Id("shotAngle");
  // One letter away from `shotAngle`. Swapping the two compiles, as both are plain integers.
  static constexpr int _actionShotAngleYId = Id("shotAngleY");
  static constexpr int _actionIShotId = Id("iShot");

  // Parameters: kick triggers
  static constexpr int _actionPassId = Id("pass");
  static constexpr int _actionKickoffPassId = Id("kickoff");
  static constexpr int _actionShootId = Id("shoot");
  static constexpr int _actionCornerShootId = Id("cornerShoot");
  static constexpr int _actionPenaltyShootId = Id("penaltyShoot");
  static constexpr int _actionThrowinId = Id("tThrowin");
  // Playing from the hands has triggers of its own, beside `pass` and `shoot`.
  static constexpr int _actionPassHandsId = Id("passFromHands");
  static constexpr int _actionShootHandsId = Id("shootFromHands");

  // Parameters: tackle triggers
  static constexpr int _actionSlideTriggerId = Id("slide");
  // The same string, and so the same integer, as the state `_actionTackleId`. This one is for
  // firing the trigger, the other for recognising the state; keep both, so that either can be
  // renamed alone.
  static constexpr int _actionTackleTriggerId = Id("tackle");
  static constexpr int _actionSlideFallTriggerId = Id("slide_fall");
  static constexpr int _actionTackleStaggerLTriggerId = Id("staggerL");
  static constexpr int _actionTackleStaggerRTriggerId = Id("staggerR");

  // Parameters: warm-up
  static constexpr int _actionStrechBoolId = Id("warmup");
  // Goes with the bool `warmup`. The hash does not carry the type, so take the setter from the
  // constant's name.
  static constexpr int _actionStrechIntId = Id("warmup_id");

  // Parameters: locks and modes
  static constexpr int _actionLockedBoolId = Id("locked");
  static constexpr int _actionLockedByBallBoolId = Id("lockedByBall");
  static constexpr int _animationGkModeId = Id("gkMode");
  static constexpr int _animationGkStanceId = Id("gkStance");

  // Parameters: animation speeds
  static constexpr int _animationMoveSpeedId = Id("moveSpeed");
  static constexpr int _animationTurnSpeedId = Id("turnSpeed");
  static constexpr int _animationAccSpeedId = Id("accSpeed");
  static constexpr int _animationDecSpeedId = Id("decSpeed");
  static constexpr int _animationTrickSpeedId = Id("trickSpeed");
  static constexpr int _animationPassSpeedId = Id("passSpeed");
  static constexpr int _animationShotSpeedId = Id("shotSpeed");
  static constexpr int _animationTackleSpeedId = Id("tackleSpeed");
  static constexpr int _animationFallSpeedId = Id("fallSpeed");

  // Parameters: goal reactions
  static constexpr int _animationCelebrationBoolId = Id("celebration");
  // The bool and the integer are two parameters; setting one leaves the other as it was. `cry` and
  // `iCry` are split in the same way.
  static constexpr int _animationCelebrationIntId = Id("iCelebration");
  static constexpr int _animationCryBoolId = Id("cry");
  static constexpr int _animationCryIntId = Id("iCry");
  static constexpr int _animationCycleOffsetId = Id("cycleOffset");

  // Parameters: locomotion
  static constexpr int _animationStrafeXId = Id("x");
  static constexpr int _animationStrafeYId = Id("y");
  // Not `moveSpeed`, which is one of the animation speeds.
  static constexpr int _animationSpeedId = Id("speed");
  static constexpr int _animationStrafeBoolId = Id("strafe");
  static constexpr int _animationDribbleId = Id("dribble");
  static constexpr int _animationAngleId = Id("angle");
  static constexpr int _animationAngleCheckId = Id("angleCheck");
  // Equal to the state `_animationSprintingId`, since both hash `sprint`. Use each for its own
  // kind, or a rename in the graph will break the wrong calls.
  static constexpr int _animationSprintId = Id("sprint");
  static constexpr int _animationHasBallId = Id("hasBall");
  static constexpr int _animationStandPoseId = Id("standPose");
  static constexpr int _animationJogPoseId = Id("jogPose");

  // Parameters: locomotion triggers
  static constexpr int _actionForceStopTriggerId = Id("forceStop");
  // Separate from `forceStop`: firing one does not fire the other.
  static constexpr int _actionStopTriggerId = Id("stop");
  static constexpr int _animationStandTurnId = Id("standTurn");
  static constexpr int _animationValidTurnId = Id("validTurn");

  // Parameters: tricks
  static constexpr int _animationTrickTriggerId = Id("trick");
  static constexpr int _animationTrickIntId = Id("iTrick");

  // States: standing and running
  static constexpr int _animationStandId = Id("Stand");
  // Copy names letter for letter: the graph has `Stand` with a capital and `jogging` without.
  static constexpr int _animationJoggingId = Id("jogging");
  static constexpr int _animationSprintingId = Id("sprint");

  // States: strafing
  static constexpr int _animationStrafingId = Id("strafing");
  // The low blocks' transitions in goal_keeper_controller_saves.cpp start from this state, not
  // from `strafing`.
  static constexpr int _animationGkStrafingId = Id("gkStrafe");

  // States: pivots
  static constexpr int _idlePivotLId = Id("pivoting L");
  static constexpr int _idlePivotRId = Id("pivoting R");
  // A state apart from `pivoting L`, so a test for pivots needs both pairs.
  static constexpr int _sprintPivotLId = Id("sprint pivoting L");
  static constexpr int _sprintPivotRId = Id("sprint pivoting R");

  // States: starts
  static constexpr int _startPivotId = Id("jog start");
  static constexpr int _startPivotLId = Id("jog start L");
  static constexpr int _startPivotRId = Id("jog start R");
  // The no-ball starts come only as L and R, while `jog start` also has a plain form. A test for
  // starts therefore covers five states.
  static constexpr int _startPivotNoBallLId = Id("jogging_start_noball_L");
  static constexpr int _startPivotNoBallRId = Id("jogging_start_noball_R");

  // States: stops
  static constexpr int _stoppingId = Id("jogging stop");
  // Spaces and underscores are part of a name: `jogging stop` has a space, this one has none.
  static constexpr int _stoppingNoBallId = Id("jogging_stop_noball");
  static constexpr int _sprintStopId = Id("sprint_stop");

  // States: tackles and falls
  static constexpr int _actionTackleId = Id("tackle");
  static constexpr int _actionSlideId = Id("slide");
  static constexpr int _actionSlideFallId = Id("slide_fall");
  static constexpr int _actionTackleStaggerLId = Id("staggerL");
  static constexpr int _actionTackleStaggerRId = Id("staggerR");

  // States: celebration ends
  static constexpr int _ceremony0EndId = Id("Ceremony_0_End");
  static constexpr int _ceremony1EndId = Id("Ceremony_1_End");

  // States: shots
  static constexpr int _actionShoot1Id = Id("Shoot_0_0");
  // `Shoot_0_0` and `Shoot_0_1` are two states, and so are `Shoot_180` and `Shoot_-180`. A test
  // for shots has to name them all.
  static constexpr int _actionShoot2Id = Id("Shoot_0_1");
  static constexpr int _actionShoot3Id = Id("Shoot_-90");
  static constexpr int _actionShoot4Id = Id("Shoot_90");
  static constexpr int _actionShoot5Id = Id("Shoot_180");
  static constexpr int _actionShoot6Id = Id("Shoot_-180");
  // The numbers leap from 6 to 11, so they cannot serve as a range.
  static constexpr int _actionShoot11Id = Id("Shoot_InPlace_0_R");
  // Here 90 comes before -90, the other way round from 3 and 4. Go by the string, not by the
  // position.
  static constexpr int _actionShoot12Id = Id("Shoot_InPlace_90");
  static constexpr int _actionShoot13Id = Id("Shoot_InPlace_-90");

  // States: passes
  static constexpr int _actionPass1Id = Id("pass_jogging_-90");
  // The digit is a running number and no angle: 1 is -90, 3 is 45, 5 is 0. Standing passes 6 to 10
  // keep that order, each five above its jogging twin.
  static constexpr int _actionPass2Id = Id("pass_jogging_90");
  static constexpr int _actionPass3Id = Id("pass_jogging_45");
  static constexpr int _actionPass4Id = Id("pass_jogging_-45");
  static constexpr int _actionPass5Id = Id("pass_jogging_0");
  static constexpr int _actionPass6Id = Id("pass_stand_-90");
  static constexpr int _actionPass7Id = Id("pass_stand_90");
  static constexpr int _actionPass8Id = Id("pass_stand_45");
  static constexpr int _actionPass9Id = Id("pass_stand_-45");
  static constexpr int _actionPass10Id = Id("pass_stand_0");
  static constexpr int _actionPass11Id = Id("pass_stand_180R");
  static constexpr int _actionPass12Id = Id("pass_stand_180L");
  // Lobs are listed for standing only, and the one at 0 is split into `0R` and `0L`.
  static constexpr int _actionPass13Id = Id("pass_stand_lob_-90");
  static constexpr int _actionPass14Id = Id("pass_stand_lob_90");
  static constexpr int _actionPass15Id = Id("pass_stand_lob_0R");
  static constexpr int _actionPass16Id = Id("pass_stand_lob_0L");

  // Transitions: into a slide
  static constexpr int _actionSlideInTransId = Id("jogging -> slide");
  // The hash covers both ends, so each state that leads into a slide needs its own constant. None
  // of them equals `_actionSlideId`.
  static constexpr int _actionSlideInTrans2Id = Id("Stand -> slide");
  static constexpr int _actionSlideInTrans3Id = Id("sprint -> slide");

  // Transitions: out of a slide
  static constexpr int _actionSlideOutTransId = Id("slide -> jogging");
  static constexpr int _actionSlideOutTrans2Id = Id("slide -> Stand");
  // A slide can also run straight into a no-ball start, so a test for its end takes four
  // constants.
  static constexpr int _actionSlideOutTrans3Id = Id("slide -> jogging_start_noball_L");
  static constexpr int _actionSlideOutTrans4Id = Id("slide -> jogging_start_noball_R");

  // Transitions: falls
  static constexpr int _actionSlideFallTransIn = Id("jogging -> slide_fall");
  // The fall is entered from `jogging` or `sprint` here, not from `Stand`, which is where it ends.
  static constexpr int _actionSlideFallTransIn2 = Id("sprint -> slide_fall");
  static constexpr int _actionSlideFallTransOut = Id("slide_fall -> Stand");
  // For the staggers only the way out is listed.
  static constexpr int _actionStaggerLTransOut = Id("staggerL -> Stand");
  static constexpr int _actionStaggerRTransOut = Id("staggerR -> Stand");

  // Transitions: into strafing
  static constexpr int _actionStrafeTransIn = Id("Stand -> strafing");
  // Both of these lead to `strafing`; the group has none for `gkStrafe`.
  static constexpr int _actionStrafeTrans2In = Id("jogging -> strafing");

  // Transitions: pivots
  static constexpr int _idlePivotLTransId = Id("pivoting L -> jogging");
  static constexpr int _idlePivotLTrans2Id = Id("pivoting L -> jogging stop");
  // The third constant enters the pivot, whereas the first two leave it. The R set is numbered
  // alike.
  static constexpr int _idlePivotLTrans3Id = Id("jogging -> pivoting L");
  static constexpr int _idlePivotRTransId = Id("pivoting R -> jogging");
  static constexpr int _idlePivotRTrans2Id = Id("pivoting R -> jogging stop");
  static constexpr int _idlePivotRTrans3Id = Id("jogging -> pivoting R");

  // Transitions: jog and sprint
  static constexpr int _sprintJoggingTransId = Id("sprint -> jogging");
  // Direction counts: `jogging -> sprint` and `sprint -> jogging` are different names with a
  // constant each.
  static constexpr int _joggingSprintTransId = Id("jogging -> sprint");

  // Transitions: jog starts
  static constexpr int _startPivotTransId = Id("jog start -> jogging");
  static constexpr int _startPivotTrans2Id = Id("jog start -> jogging stop");
  static constexpr int _startPivotLTransId = Id("jog start L -> jogging");
  static constexpr int _startPivotLTrans2Id = Id("jog start L -> jogging stop");
  static constexpr int _startPivotRTransId = Id("jog start R -> jogging");
  static constexpr int _startPivotRTrans2Id = Id("jog start R -> jogging stop");
  // The numbering turns round here: the constants above leave a start, and the three `Trans3` ones
  // enter it from `Stand`.
  static constexpr int _startPivotLTrans3Id = Id("Stand -> jog start L");
  static constexpr int _startPivotRTrans3Id = Id("Stand -> jog start R");
  static constexpr int _startPivotTrans3Id = Id("Stand -> jog start");
  // Touches no start at all: it takes him from a stop back to jogging.
  static constexpr int _startPivotTrans4Id = Id("jogging stop -> jogging");
  static constexpr int _startPivotTrans5Id = Id("sprint stop -> jogging");

  // Transitions: no-ball starts
  static constexpr int _startPivotNoBallTransId = Id("Stand -> jogging_start_noball_L");
  static constexpr int _startPivotNoBallTrans2Id = Id("Stand -> jogging_start_noball_R");
  // Numbers 3 to 6 leave a no-ball start for the stop or the jog, while the two before them enter
  // one.
  static constexpr int _startPivotNoBallTrans3Id = Id("jogging_start_noball_L -> jogging_stop_noball");
  static constexpr int _startPivotNoBallTrans4Id = Id("jogging_start_noball_L -> jogging");
  static constexpr int _startPivotNoBallTrans5Id = Id("jogging_start_noball_R -> jogging_stop_noball");
  static constexpr int _startPivotNoBallTrans6Id = Id("jogging_start_noball_R -> jogging");
  // Leaves the stop, although it is numbered among the starts.
  static constexpr int _startPivotNoBallTrans7Id = Id("jogging_stop_noball -> jogging");
  // He stands again without having reached the jog.
  static constexpr int _startPivotNoBallTrans8Id = Id("jogging_start_noball_L -> Stand");
  static constexpr int _startPivotNoBallTrans9Id = Id("jogging_start_noball_R -> Stand");

  // Transitions: sprint pivots
  static constexpr int _sprintPivotTransLId = Id("sprint -> sprint pivoting L");
  // Leaves the pivot, and the constant before it enters; the idle pivots are numbered the other
  // way round.
  static constexpr int _sprintPivotTransL2Id = Id("sprint pivoting L -> sprint");
  static constexpr int _sprintPivotTransRId = Id("sprint -> sprint pivoting R");
  static constexpr int _sprintPivotTransR2Id = Id("sprint pivoting R -> sprint");

  // Transitions: stops
  static constexpr int _stoppingTransIn3Id = Id("jogging -> jogging stop");
  static constexpr int _stoppingTransOut1Id = Id("jogging stop -> Stand");
  // Enters the stop, and `Trans2` leaves it; unlike the pair above, these names do not say which.
  static constexpr int _stoppingNoBallTransId = Id("jogging -> jogging_stop_noball");
  static constexpr int _stoppingNoBallTrans2Id = Id("jogging_stop_noball -> Stand");
};

}  // namespace Torvesk::Kestrova::Player::v3
