/*
 * Runs one team: it gathers the players, follows who has the ball and drives the frame.
 * SetupPlayers finds the scene and the ball and fills the lists, and StartPlaying then copies both
 * teams' players for marking, so both must be set up by then. In Tick the line, the offside limit
 * and the cell weights are refreshed before the players decide, since their decisions read them.
 * FindBestRegions serves those decisions and the replay overlay alike.
 */
#include "ai/v2/ai_test_team.h"

#include "ai/regions/regions_ui.h"
#include "ai/v2/ai_controller.h"
#include "ai/v2/marking_order.h"
#include "ball/ball_controller.h"
#include "match/game.h"
#include "players/team.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

/// Divided by a player's `decisions`, the number of cells that he chooses from.
constexpr float kCandidateBudget = 180;

}  // namespace

// Null during practice. Tick then skips the decisions, but still ticks the players.
GameBase* AiTestTeam::PlayingScene() { return PratciseGame::Instance() ? nullptr : GameBase::Running().Get(); }

void AiTestTeam::Setup(Team* t) { _parentTeam = t; }

FieldSide AiTestTeam::Side() const { return _parentTeam->fieldSide; }

AiTestTeam* AiTestTeam::OtherTeam() const {
  const Team* other = _scene ? _scene->OtherTeam(_parentTeam.Get()) : nullptr;
  return other ? other->TeamAI().As<AiTestTeam>() : nullptr;
}

void AiTestTeam::SetupRegions() {
  if (const GameBase* scene = PlayingScene()) SetupRegions(scene->RegionFactory());
}

void AiTestTeam::SetupRegions(RegionFactory* factory) {
  if (!factory) return;
  _regions->Setup(factory);
  // Follows the regions' own set-up, because GoalCell looks the cell up in them.
  _brankaPosition = _regions->RegionToWorldPos(GoalCell(Side()));
}

const Region& AiTestTeam::GoalCell(FieldSide side) const {
  return *_regions->IndexToRegion(_regions->regionFactory->GoalRefPoint(side));
}

void AiTestTeam::SetupPlayers() {
  _scene = PlayingScene();
  _ball = BallController::Instance();
  if (_ball) {
    // Dropping the old subscription first keeps a repeated set-up from being told twice of one
    // change.
    _ball->OwnerChanged.Unsubscribe(this);
    _ball->OwnerChanged.Subscribe(this, &AiTestTeam::BallOwnerChanged);
  }
  OnPlayerSetup();
}

void AiTestTeam::OnDisable() {
  if (_ball) _ball->OwnerChanged.Unsubscribe(this);
}

void AiTestTeam::OnPlayerSetup() {
  // Made now rather than in the first frame of play.
  RegionsChanged();
  _players.clear();
  _controllers.clear();
  _goalkeeper = nullptr;
  for (const Ref<SoccerPlayer>& slot : _parentTeam->Present()) {
    AiTestPlayer* player = slot.As<AiTestPlayer>();
    if (!player) continue;
    player->Setup();
    player->SetTeam(this);
    _players.emplace_back(player);
    // Added in step with _players, so one index means the same man in both lists.
    _controllers.emplace_back(player->node->Get<AIController>());
    if (player->IsGoalkeeper() && !_goalkeeper) _goalkeeper = player;
  }
  ResetFormationX();
}

void AiTestTeam::StartPlaying() {
  _markingTeammatesList.assign(_players.begin(), _players.end());
  std::erase_if(_markingTeammatesList, [](const AiTestPlayer* player) { return player->IsGoalkeeper(); });
  if (const AiTestTeam* other = OtherTeam()) _markingEnemiesList.assign(other->_players.begin(), other->_players.end());
  // The ball may have been given out before play began. If _hasBall disagrees with the present
  // owner, the change is replayed.
  if (_ball && _ball->HasOwner() && _ball->Owner()->PlaysFor(_parentTeam) != _hasBall) BallOwnerChanged(_ball->Owner());
}

void AiTestTeam::BallOwnerChanged(BallOwner* owner) {
  // A loose ball changes nothing, so _hasBall stays with the side that had it last.
  if (!owner) return;
  _lastMarkingUpdate = kFramesPerMarkingRound;
  const bool keeperPlaysOut = owner->IsGoalkeeper() && !owner->BallInHands();
  // Tested while _hasBall still holds the old answer, which is how winning the ball is told from a
  // pass within the team.
  if (owner->PlaysFor(_parentTeam) && (!_hasBall || keeperPlaysOut)) ResetLerpPosition();
  _hasBall = _parentTeam->HasBall();
  ResetMarkingPlayers(_hasBall);
}

void AiTestTeam::Tick(float dt) {
  if (_scene) {
    UpdateLerpPosition();
    EnemyPlayersClampX();
    DoWeights();
    for (const AIController* controller : _controllers) controller->AI(dt);
  }
  // By index and with a check: a level may remove players from inside a tick.
  for (std::size_t i = 0; i < _controllers.size(); ++i) {
    if (_controllers[i]) _controllers[i]->Tick(dt);
  }
  // The wait counts frames, the cooldown seconds.
  if (_actionWaitFrames > 0) --_actionWaitFrames;
  if (_actionCooldown > 0) _actionCooldown -= dt;
}

void AiTestTeam::ResetPositions() {
  for (SoccerPlayer* player : _parentTeam->FieldPlayers()) player->ResetPosition(false, 0);
}

RouletteRandom& AiTestTeam::ShotChooser() {
  return Game::Instance() ? Game::Instance()->RouletteRandom() : _ownShotChooser;
}

bool AiTestTeam::FindBestRegions(Cell currentRegion, const AiTestPlayer& player, PooledVector<Region*>& best) {
  // The size of the list is the number of cells asked for. With decisions at 50, 180 / 50 = 3.6 is
  // rounded up to 4; at 0 it counts as 1, which gives 180.
  best.resize(Math::CeilToInt(kCandidateBudget / static_cast<float>(std::max(player.decisions, 1))));
  // Cells are judged against the goal attacked when in possession and the team's own goal
  // otherwise, on the player's own row.
  const Cell reference{GoalCell(_hasBall ? Opposite(Side()) : Side()).x, currentRegion.y};
  if (!_regions->GetBestRegions(reference, Side(), currentRegion, player.ballHandling, best)) return false;

  // Slots left null are dropped, so the callers can follow the pointers unchecked.
  std::erase(best, nullptr);
  if (RegionsUI* overlay = useRegionsUI ? _regions->regionFactory->regionsUI.Get() : nullptr) {
    for (const Region* region : best) overlay->UpdateRegionLevel(*region, RegionLevel::Best);
  }
  return true;
}

// The first cell in list order with a goal or attacking-place flag wins. Failing that, one of the
// list is picked at random.
const Region* AiTestTeam::GetBestRegion(const Region& currentRegion, const AiTestPlayer& player) {
  if (!FindBestRegions(currentRegion, player, _bestRegions)) return nullptr;
  for (const Region* region : _bestRegions) {
    if (_regions->HasAny(*region, RegionFlags::GOAL_FLAG | RegionFlags::TEAMONOFFENSEPOSITION)) return region;
  }
  return Random::Pick(_bestRegions);
}

void AiTestTeam::ReplayBestRegionsHighlight(const AiTestPlayer& player) {
  // A list of its own keeps the replay from overwriting the cells of a live decision.
  FindBestRegions(*_regions->WorldPosToRegion(player.Position()), player, _bestRegionsReplay);
}

}  // namespace Torvesk::Kestrova::AI::v2
