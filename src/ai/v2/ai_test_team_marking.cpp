/*
 * Decides which player marks which opponent, or who goes after a loose ball. DoWeights calls in
 * here: with an opponent on the ball SetMarkingPlayers drops the ball chaser and deals the markers
 * once every few calls, and with a loose ball it picks one chaser instead. During a deal
 * MarkingReset means that a player is still free to be assigned, and the opponents'
 * MarkedByPlayers lists are rebuilt one by one. ResetMarkingPlayers ends forced marking and, once
 * the team has the ball, the rest as well.
 */
#include "ai/v2/ai_test_team.h"
#include "ai/v2/marking_order.h"
#include "ball/ball_controller.h"
#include "match/stadium/stadium.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

/// He tries to cut out a pass when his squared distance is below this share of the receiver's, and the ball is near.
constexpr float kInterceptAdvantage = 0.8f, kInterceptReach = 16;
/// He takes over another's man when his cost is below this share of the other's.
constexpr float kTakeOverAdvantage = 0.9f;
/// He changes his man when the old one costs this many times the new: leaving the ball, going to it, and otherwise.
constexpr float kLeaveCarrier = 1.2f, kGoToCarrier = 1, kChangeMan = 1.1f;

using Players = std::span<const Ref<AiTestPlayer>>;

bool IsUserRunningForBall(const AiTestPlayer& player) {
  return player.IsPlayerControlled() && player.Controller()->IsLockedOnBall();
}

bool IsWithin(const AiTestPlayer& player, Vector3 point, float range) {
  return Distance(player.Position(), point) < range;
}

float CostToMark(const AiTestPlayer& marker, const AiTestPlayer& enemy) {
  return MarkingCost(marker, enemy, marker.MarkingSpotFor(enemy));
}

// Goalkeepers never qualify, and on equal distances the earlier player in the list wins. Null when
// nobody qualifies.
template <class Predicate>
AiTestPlayer* Nearest(Players players, Vector3 point, Predicate qualifies) {
  AiTestPlayer* nearest = nullptr;
  float least = Math::kMaxFloat;
  for (AiTestPlayer* player : players) {
    const float distance = DistanceSquared(player->Position(), point);
    if (distance >= least || player->IsGoalkeeper() || !qualifies(*player)) continue;
    least = distance;
    nearest = player;
  }
  return nearest;
}

// Needs a marker who already has a man. The threshold keeps him from swapping back and forth over
// small differences: if the new man costs 10, he leaves a carrier only when that one costs more
// than 12, and an ordinary man for another at more than 11.
std::optional<bool> ChangesTo(const AiTestPlayer& marker, const AiTestPlayer& enemy) {
  const AiTestPlayer& old = *marker.MarkedPlayer;
  const float threshold = old.HasBall() ? kLeaveCarrier : (enemy.HasBall() ? kGoToCarrier : kChangeMan);
  if (CostToMark(marker, old) <= CostToMark(marker, enemy) * threshold) return std::nullopt;
  return IsWithin(marker, marker.MarkingSpotFor(enemy), marker.tackleRange);
}

void Assign(AiTestPlayer& marker, AiTestPlayer& enemy, bool tackling) {
  marker.ChangeMarkedPlayer(&enemy, tackling);
  // Takes him out of the current deal, so that no later opponent gets him and the closing loop of
  // DealMarkers leaves him his man.
  marker.MarkingReset = false;
  enemy.MarkedByPlayers.emplace_back(marker);
}

}  // namespace

void AiTestTeam::SetMarkingPlayers(const AiTestPlayer* enemyWithBall) {
  if (enemyWithBall) {
    ReleaseBallChaser();
    // Between rounds the last deal stands.
    if (++_lastMarkingUpdate >= kFramesPerMarkingRound) DealMarkers();
    return;
  }

  MarkedBallPos = _ball->IsBallMovingToTarget() ? _ball->Target() : _ball->Position();
  const Stadium* stadium = Stadium::Instance();
  if (Vector3 nearestInside; stadium && !stadium->IsInsideField(MarkedBallPos, nearestInside))
    return ReleaseBallChaser();

  AiTestPlayer* chaser =
      _hasBall ? ChooseCollector() : ChooseInterceptor(stadium && stadium->IsInPenaltyArea(MarkedBallPos, Side()));
  if (!chaser) return ReleaseBallChaser();
  // A chaser once chosen stays, even if another would now be picked; he is released when the
  // choice comes out empty, the ball is out of the field or an opponent gains it.
  if (PlayerMarkingBall) return;
  PlayerMarkingBall = chaser;
  chaser->ChangeMarkedPlayer(nullptr);
}

// In his own penalty area the nearest man goes without any comparison. Elsewhere he must beat the
// opponent expected at the ball: a rival 10 metres away gives 100 * 0.8 = 80, so he has to be
// within about 8.9 metres. His reach is measured to the ball where it is now, not to where it will
// come down. DoWeights has already made sure that there is another team.
AiTestPlayer* AiTestTeam::ChooseInterceptor(bool inOwnArea) const {
  if (inOwnArea) return Nearest(_players, MarkedBallPos, [](const AiTestPlayer&) { return true; });

  const AiTestTeam& other = *OtherTeam();
  const auto receiver = std::ranges::find_if(other._players, [](const AiTestPlayer* enemy) {
    return !enemy->IsGoalkeeper() && (IsUserRunningForBall(*enemy) || enemy->IsPasee());
  });
  const AiTestPlayer* rival = receiver != other._players.end() ? *receiver : other.PlayerMarkingBall;
  if (!rival) return nullptr;

  const float toBeat = DistanceSquared(rival->Position(), MarkedBallPos) * kInterceptAdvantage;
  return Nearest(_players, MarkedBallPos, [&](const AiTestPlayer& player) {
    return DistanceSquared(player.Position(), MarkedBallPos) < toBeat &&
           IsWithin(player, _ball->Position(), kInterceptReach);
  });
}

AiTestPlayer* AiTestTeam::ChooseCollector() const {
  // The passer must not run after his own pass; once the ball has no target, he may collect it
  // like anyone else.
  const BallOwner* passer = _ball->IsBallMovingToTarget() ? _ball->PreviousOwner().Get() : nullptr;
  for (AiTestPlayer* player : _players) {
    if (player == passer || player->IsGoalkeeper()) continue;
    // A user already going for the ball needs no help, so nobody is sent.
    if (IsUserRunningForBall(*player)) return nullptr;
    if (player->IsPasee() && !player->IsPlayerControlled()) return player;
  }
  return Nearest(_players, MarkedBallPos,
                 [&](const AiTestPlayer& player) { return &player != passer && !player.IsPlayerControlled(); });
}

void AiTestTeam::ReleaseBallChaser() {
  if (PlayerMarkingBall) PlayerMarkingBall->ChangeMarkedPlayer(nullptr);
  PlayerMarkingBall = nullptr;
}

void AiTestTeam::DealMarkers() {
  _lastMarkingUpdate = 0;
  // Everyone is up for assignment again but keeps his present man for now, because FindMarkerFor
  // treats keeping, changing and taking up differently.
  for (AiTestPlayer* mate : _markingTeammatesList) mate->MarkingReset = true;

  SortWith(_markingEnemiesList, ThreatPlayersComparer{OtherTeam()->_brankaPosition});
  for (AiTestPlayer* enemy : _markingEnemiesList) {
    // TakesUp compares newcomers with these former markers, so they are saved before the list is
    // emptied.
    _markedByPlayersCache = enemy->MarkedByPlayers;
    enemy->MarkedByPlayers.clear();
    // A keeper is worth marking only with the ball at his feet. His list is emptied first, so no
    // old markers linger.
    if (enemy->IsGoalkeeper() && (!enemy->HasBall() || enemy->BallInHands())) continue;
    FindMarkerFor(*enemy);
    if (enemy->HasBall() && enemy->MarkedByPlayers.empty() && !_teamForceMarking) ForceMarkerOn(*enemy);
  }

  for (AiTestPlayer* mate : _markingTeammatesList) {
    // Whoever was not assigned loses his man here, and the flag is down again for everyone.
    if (std::exchange(mate->MarkingReset, false)) mate->ChangeMarkedPlayer(nullptr);
  }
}

void AiTestTeam::FindMarkerFor(AiTestPlayer& enemy) {
  SortWith(_markingTeammatesList, MarkingPlayersComparer2{enemy});
  for (AiTestPlayer* mate : _markingTeammatesList) {
    if (mate->IsPlayerControlled() || !mate->MarkingReset) continue;
    // The test below asks whether there is an answer, not whether it is true: false still assigns
    // him, to mark without tackling. A player who lets his man go stays available to later
    // opponents. Each opponent gets at most one marker here.
    const std::optional<bool> tackles = !mate->MarkedPlayer            ? TakesUp(*mate, enemy)
                                        : mate->MarkedPlayer == &enemy ? Keeps(*mate, enemy)
                                                                       : ChangesTo(*mate, enemy);
    if (tackles) return Assign(*mate, enemy, *tackles);
  }
}

std::optional<bool> AiTestTeam::TakesUp(const AiTestPlayer& marker, const AiTestPlayer& enemy) const {
  const Vector3 spot = marker.MarkingSpotFor(enemy);
  // A man who stands on the very spot costs nothing, and nobody does better than that: he keeps his man.
  const auto isOutdone = [&](const AiTestPlayer* former) {
    // Both are priced from the newcomer's spot. If a former marker costs 10, the newcomer has to
    // come in below 9, and outdoing one of them is enough.
    return former != &marker &&
           MarkingCost(marker, enemy, spot) < MarkingCost(*former, enemy, spot) * kTakeOverAdvantage;
  };
  if (!_markedByPlayersCache.empty() && std::ranges::none_of(_markedByPlayersCache, isOutdone)) return std::nullopt;
  if (!enemy.HasBall() && !IsWithin(enemy, _ball->Position(), MarkingStartDistanceToBall)) return std::nullopt;

  // Far from his place he takes only a man whom he all but stands on.
  if (marker.DistanceFromTarget() >= marker.engageRange) {
    if (marker.PositionType() == TeamPositionType::Attacker || !IsWithin(marker, spot, marker.tackleRange))
      return std::nullopt;
    return false;
  }
  if (!IsWithin(marker, spot, marker.engageRange)) return std::nullopt;
  return enemy.HasBall() && IsWithin(marker, enemy.Position(), marker.tackleRange);
}

std::optional<bool> AiTestTeam::Keeps(const AiTestPlayer& marker, const AiTestPlayer& enemy) const {
  // Forced marking holds whatever the distance, so this comes before the range checks that could
  // let the man go.
  if (marker.useForcedMarking && (marker.isForcedMarking || _teamForceMarking)) {
    return marker.isTackling || IsWithin(marker, enemy.Position(), marker.tackleRange);
  }
  if (enemy.HasBall() &&
      IsWithin(marker, enemy.Position(), marker.isTackling ? marker.tackleEndRange : marker.tackleRange))
    return true;

  // The limit is wider than the one for taking a man up: with the default tuning an opponent 70
  // metres from the ball is kept but not newly taken.
  const bool matters = enemy.HasBall() || IsWithin(enemy, _ball->Position(), MarkingEndDistanceToBall);
  const bool keepsUp = marker.DistanceFromTarget() < marker.maxEngageRange &&
                       IsWithin(marker, marker.MarkingSpotFor(enemy), marker.stopEngageRange);
  return matters && keepsUp ? std::optional(false) : std::nullopt;
}

void AiTestTeam::ForceMarkerOn(AiTestPlayer& carrier) {
  // The user's own man counts towards pressing as a team, though only the computer's are sent.
  if (std::ranges::none_of(_markingTeammatesList, &AiTestPlayer::useForcedMarking)) return;
  // This runs at most once a round, so each call adds the time of a whole round, reckoned from the
  // current frame.
  _teamForceMarkingTimer += Time::Delta() * kFramesPerMarkingRound;
  if (_teamForceMarkingTimer <= TeamForceMarkingTimeout) return;

  // Set even when only the user's man could press. It stops further calls from DealMarkers and
  // makes Keeps hold on to forced markers.
  _teamForceMarking = true;
  _teamForceMarkingTimer = 0;
  // The list is still in the order that FindMarkerFor sorted it for this carrier, so the first
  // match is the best placed by that order.
  const auto pressed = std::ranges::find_if(_markingTeammatesList, [](const AiTestPlayer* mate) {
    return mate->useForcedMarking && !mate->IsPlayerControlled();
  });
  if (pressed == _markingTeammatesList.end()) return;
  AiTestPlayer& marker = **pressed;
  // He may have been given to an earlier opponent in this round; that link has to go, or he would
  // be listed under two men. If he is still unassigned, his old entry goes when that opponent's
  // list is cleared.
  if (marker.MarkedPlayer && !marker.MarkingReset) std::erase(marker.MarkedPlayer->MarkedByPlayers, &marker);
  Assign(marker, carrier, false);
}

void AiTestTeam::ResetMarkingPlayers(bool hasBall) {
  _teamForceMarking = false;
  _teamForceMarkingTimer = 0;
  if (hasBall) ReleaseBallChaser();
  for (AiTestPlayer* mate : _markingTeammatesList) {
    mate->forcedMarkingTimer = 0;
    mate->isForcedMarking = false;
    // Without the ball only the forced state is cleared, and the men stay as dealt.
    if (!hasBall) continue;
    mate->ChangeMarkedPlayer(nullptr);
    mate->springAtMax = false;
  }
}

}  // namespace Torvesk::Kestrova::AI::v2
