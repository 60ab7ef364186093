/*
 * Stages a team's scenes outside open play: the run-out, the goal, cheering and grieving, the
 * trophy and the gathering of the losers. Most methods walk the filled slots once and act at once,
 * through a player's controller or on his position. The run-out is spread over time instead, by a
 * routine that StopVybeh ends through the flag _isVybeh. The goal scene works in steps on the same
 * positions: it thins out the crowd first, so that the opponents, the two mates and the beaten
 * keeper get their places last.
 */
#include "ball/ball_controller.h"
#include "core/constants/cameras.h"
#include "match/cameras/virtual_camera_manager.h"
#include "match/game.h"
#include "match/stadium/stadium.h"
#include "players/catalogues/team_positions_base.h"
#include "players/team.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kRunOutInterval = 0.2f;  // seconds
constexpr float kMaxCheerOffset = 0.12f;
/// In a goal scene, players this near each other or a camera are moved.
constexpr float kCrowdingDistance = 15;
constexpr float kLoserSpread = 6;  // metres

/// Where the goal scene puts people; the two ends are staged alike but not as mirror images.
struct GoalStage {
  int camera;
  /// The two team mates in the background, from the camera.
  Vector3 firstMate, secondMate;
  /// From the scorers' own goal, for opponents in the camera's way; from the other goal, for the beaten keeper.
  float opponentsX;
  Vector3 keeper;
};
constexpr GoalStage kScorersDefendRight{Core::VirtualCameraGoalRight, {-25, 0, -22}, {-15, 0, -32}, -7, {5, 0, -7.5f}};
constexpr GoalStage kScorersDefendLeft{Core::VirtualCameraGoalLeft, {25, 0, 21.5f}, {30, 0, 9}, 7, {-5, 0, -7.5f}};

void TurnAnywhere(SoccerPlayer& player) { player.SetAngle(Random::Range(0.0f, 360.0f)); }

/// The earlier models have one clip for each emotion, and would move in step.
void VaryPace(const SoccerPlayer& player) {
  // A pace between 0.9 and 1.2 lets equal clips drift apart. Third-generation players keep theirs.
  if (player.generation != PlayerGeneration::Third) player.Controller()->SetAnimSpeed(Random::Range(0.9f, 1.2f));
}

// Places are reckoned from cameras and goals, whose height would lift a player off the grass, so
// he keeps his own.
void PlaceKeepingHeight(SoccerPlayer& player, Vector3 place) {
  player.node->SetPosition(place.WithY(player.Position().y));
}

// Moves take effect at once, so later pairs are measured from the new positions, and each pair is
// looked at from both ends. The scorer and a dummy keeper stay put, but they still push others
// away.
void ThinOut(const std::vector<SoccerPlayer*>& everybody, const SoccerPlayer& scorer,
             const VirtualCameraManager& cameras, Vector3 behindCameras) {
  const auto isMovable = [&](const SoccerPlayer* player) { return player != &scorer && !player->IsDummyKeeper(); };
  for (SoccerPlayer* player : everybody) {
    for (SoccerPlayer* other : everybody) {
      const bool crowds = other != player && Distance(player->Position(), other->Position()) <= kCrowdingDistance;
      // The push depends on where the first player stands, not on the gap between the two: one at
      // (24, 0, -12) shifts his neighbour by (-2, 0, 1).
      if (crowds && isMovable(other)) other->node->Move(-player->Position() / 12);
    }
    if (!isMovable(player)) continue;
    for (const int id : cameras.vCamsUsed) {
      const Vector3 camera = cameras.vCams[id].Position();
      const float distance = Distance(player->Position(), camera);
      // The direction has length 1, so a player 9 metres from the camera is set 9 metres from it
      // along that direction, out of its view towards the far goal.
      if (distance <= kCrowdingDistance) PlaceKeepingHeight(*player, camera + behindCameras * distance);
    }
  }
}

void GiveCompany(const SoccerPlayer& scorer, Vector3 camera, const GoalStage& stage) {
  const Team& team = *scorer.parentTeam;
  // Two different mates besides the scorer are needed from slot 1 upwards. With three slots and a
  // scorer from slot 1 or 2, the second draw would find nobody and loop for ever; four slots are
  // just enough.
  if (team.PlayerCount() <= 3) return;
  const auto drawMate = [&](const SoccerPlayer* taken) {
    SoccerPlayer* mate;
    do {
      mate = team.GetPlayer(Random::Range(1, team.PlayerCount()));
    } while (mate == &scorer || mate == taken);
    return mate;
  };
  SoccerPlayer* first = drawMate(nullptr);
  PlaceKeepingHeight(*first, camera + stage.firstMate);
  PlaceKeepingHeight(*drawMate(first), camera + stage.secondMate);
}

}  // namespace

void Team::Vybeh(Vector3 entryPos) {
  if (!_isVybeh) StartRoutine(Vybeh_Coroutine(entryPos));
}

// The wait comes before each player, the first included, so ten field players take about two
// seconds to set off. Empty slots and the keeper cost no time.
Routine Team::Vybeh_Coroutine(Vector3 entryPos) {
  _isVybeh = true;
  for (int slot = 0; slot < PlayerCount(); ++slot) {
    if (!IsFieldPlayer(players[slot])) continue;
    co_await Seconds(kRunOutInterval);
    // StopVybeh may have been called during the wait, and then nobody else may set off.
    if (!_isVybeh) co_return;
    players[slot]->Vybeh(entryPos);
  }
  _isVybeh = false;
}

void Team::StopVybeh() {
  _isVybeh = false;
  for (SoccerPlayer* player : Present()) {
    if (!player->IsDummyKeeper()) player->Controller()->Stretch(false);
  }
}

void Team::DoSatne(bool opposite) {
  for (SoccerPlayer* player : Present()) {
    if (!player->IsGoalkeeper()) {
      if (player->Walk()) player->DoSatne(opposite);
    } else if (BallController* ball = player->ball) {
      // The ball is held in a local variable because it is still needed once the keeper has given
      // it up. It is then set down where it already is.
      player->GiveBall(nullptr);
      ball->SetPosition(ball->Position(), true);
    }
  }
}

void Team::Cry(bool c) {
  for (SoccerPlayer* player : Present()) {
    if (!player->IsGoalkeeper()) TurnAnywhere(*player);
    if (!player->Controller()) continue;
    player->Controller()->Cry(c, true, 0, 0);
    VaryPace(*player);
  }
}

void Team::Celebrate(bool c, const SoccerPlayer& exceptFor) {
  for (SoccerPlayer* player : Present()) {
    if (player != &exceptFor) player->Controller()->Celebrate(c, false, 0);
  }
}

void Team::Celebrate(bool c, const Node* celebrationPoint, SoccerPlayer* scorer) {
  for (SoccerPlayer* player : Present()) {
    if (player == scorer) continue;
    // Small differences in the start of the clip, up to 0.12, keep the team from cheering in
    // unison. A dummy starts at 0 and keeps its heading and pace.
    const float offset = player->isDummy ? 0 : Random::Range(0.0f, kMaxCheerOffset);
    if (!player->isDummy) {
      TurnAnywhere(*player);
      VaryPace(*player);
    }
    player->Controller()->Celebrate(c, false, offset);
  }
  // The loop has passed over the scorer, so without a point to run to he is given no celebration
  // here. Otherwise he is stopped first, so that nothing he was doing competes with the run.
  if (!celebrationPoint || !scorer) return;
  scorer->StopAll(true);
  scorer->Controller()->CelebrateRun(celebrationPoint->Position());
}

void Team::SetGoalPlayerPositions(Team& secondTeam, const SoccerPlayer& goalScorer) {
  const VirtualCameraManager& cameras = *game->virtualCameraManager;
  const bool defendsRight = goalScorer.parentTeam->fieldSide == FieldSide::Right;
  const GoalStage& stage = defendsRight ? kScorersDefendRight : kScorersDefendLeft;
  const Vector3 ownGoal = (defendsRight ? game->brankaR : game->brankaL)->Position();
  const Vector3 otherGoal = (defendsRight ? game->brankaL : game->brankaR)->Position();
  const Vector3 camera = cameras.vCams[stage.camera].Position();

  std::vector<SoccerPlayer*> everybody;
  for (const Team* team : {this, &secondTeam}) std::ranges::copy(team->Present(), std::back_inserter(everybody));
  ThinOut(everybody, goalScorer, cameras, (otherGoal - ownGoal).Normalized());

  for (SoccerPlayer* opponent : secondTeam.Present()) {
    const Vector3 place = opponent->Position();
    // For scorers who defend the right goal, with that goal at x 50 and the camera at x 30, an
    // opponent at x 25 or less is moved to x 43 and keeps his height and depth.
    const bool inShot = defendsRight ? place.x <= camera.x - 5 : place.x >= camera.x - 5;
    if (inShot && !opponent->IsDummyKeeper()) opponent->node->SetPosition(place.WithX(ownGoal.x + stage.opponentsX));
  }
  GiveCompany(goalScorer, camera, stage);
  if (SoccerPlayer* keeper = secondTeam.Brankar(); keeper && !keeper->isDummy) {
    // This comes after the opponents have been moved, because the keeper is one of them and his
    // place here must win. After an own goal he stands at the goal's own position, otherwise a
    // little away from it.
    PlaceKeepingHeight(*keeper, cameras.IsOwnGoal() ? otherGoal : otherGoal + stage.keeper);
  }
}

// Spot 0 is the podium and is kept for the holder; the others fill the spots from 1 in slot order.
// Without a stadium or a podium nobody is moved and the answer is null, as it is when no holder is
// found.
SoccerPlayer* Team::TrophyCelebration(int captainId) {
  const TeamPositionsBase* spots = Stadium::Instance() ? Stadium::Instance()->trophyPositions.Get() : nullptr;
  if (!spots || !spots->PositionByIndex(0)) return nullptr;
  const Vector3 podium = spots->PositionByIndex(0)->Position();

  SoccerPlayer* holder = nullptr;
  int nextSpot = 1;
  for (SoccerPlayer* player : Present()) {
    if (!holder && (captainId == 0 || player->ID() == captainId)) {
      holder = player;
      holder->SetPosition(podium, true);
      continue;
    }
    const Node* spot = spots->PositionByIndex(nextSpot++);
    // When the spots run out, whoever is left stays where he is.
    if (!spot) break;
    player->SetPosition(spot->Position(), true);
    player->Controller()->LookAt(podium, true);
    player->Controller()->Celebrate(true, false, Random::Value());
  }
  if (holder) holder->Controller()->HoldTrophy(true);
  return holder;
}

void Team::SeciHet() {
  if (!Stadium::Instance()) return;
  const Vector3 spot = Stadium::Instance()->Side(fieldSide).playerPenaltyPoint->Position();
  for (SoccerPlayer* player : Present()) {
    // The point in the unit circle is scaled to a radius of 6 metres and laid on the ground, its y
    // becoming z: (0.5, -0.5) gives 3 along x and -3 along z.
    const Vector2 offset = Random::Generator().InsideUnitCircle() * kLoserSpread;
    player->SetPosition(spot + Vector3(offset.x, 0, offset.y));
  }
}

}  // namespace Torvesk::Kestrova
