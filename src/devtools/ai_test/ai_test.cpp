/*
 * Runs a test match between two AI teams. The start-up coroutine loads the ground, creates both
 * teams from the ids in GameInfo, waits for their players and kicks off; after that Update ticks
 * the two AIs while play is on, and Space pauses and resumes it. The ball's owner is the state
 * that the rest hangs on: it decides where the camera looks, which player can pass and, through
 * the ball's owner event, who is under the user's control. Passes are aimed along the holder's
 * facing, at the point where a teammate's run would cross it.
 */
#include "devtools/ai_test/ai_test.h"

#include "ai/regions/regions_ui.h"
#include "ai/v2/ai_test_team.h"
#include "controls/player_input_manager.h"
#include "core/constants/cameras.h"
#include "core/database.h"
#include "core/game_info.h"
#include "devtools/ai_test/replay_manager_ai_test.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "match/cameras/camera_follow_target.h"
#include "match/stadium/stadium.h"
#include "match/stadium/weather.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/indicators/tackle_indicators.h"

namespace Torvesk::Kestrova::AI::v2 {
namespace {

constexpr int kStadiumId = 1;
constexpr Vector3 kKickoffSpot{-1, 0, 0};
constexpr int kKickoffReceiver = 6;
constexpr float kHandOverCooldown = 0.25f;  // seconds
/// Metres. A pass of `kFullyShortened` or more is played to this share of its length.
constexpr float MinPassDistance = 4, MaxPassDistance = 60, kFullyShortened = 50, kShortenedShare = 0.75f;
constexpr float kBlindPassDistance = 30;

struct SwitchEvent {
  Event<BallOwner*> raised;
};

// Dereferences the cast untested, so it must only be given a team whose AI is an AiTestTeam.
AiTestTeam& AiOf(const Team& team) { return *team.TeamAI().As<AiTestTeam>(); }

void Paint(const BallOwner& player, const MaterialPtr& material) {
  if (player.meshRenderer) player.meshRenderer->SetMaterial(material);
}

}  // namespace

Event<BallOwner*>& AiTest::PlayerSwitched() { return PerWorld<SwitchEvent>().raised; }

void AiTest::OnCreate() {
  if (Singleton<AiTest>::Instance()) return;
  Singleton<AiTest>::SetInstance(this);
  GameBase::OnCreate();
  _ball = BallController::Instance();
}

void AiTest::OnEnable() {
  GameBase::OnEnable();
  _ball->OwnerChanged.Subscribe(this, &AiTest::OnBallOwnerChanged);
}

void AiTest::OnDisable() {
  GameBase::OnDisable();
  _ball->OwnerChanged.Unsubscribe(this);
}

void AiTest::OnFirstFrame() { StartRoutine(Start()); }

Routine AiTest::Start() {
  if (ovladanie) {
    ovladanie->SetTeams(teams[0], teams[1]);
    ovladanie->SwitchByState(GameState::Match);
  }
  co_await StartStadium(kStadiumId);

  const TeamDefinition& home = *Database::Teams().GetTeamById(GameInfo::Instance()->HomeTeamId());
  const TeamDefinition& away = *Database::Teams().GetTeamById(GameInfo::Instance()->AwayTeamId());
  // The name renderer's camera is on only while players are being created, and goes off once both
  // teams are complete.
  playerNameRender->SetRenderCameraActive(true);
  CreateTeam(*teams[0], TeamSide::Home, home.ID(), home.GkJerseyId());
  CreateTeam(*teams[1], TeamSide::Away, away.ID(),
             away.GkJerseyId() == home.GkJerseyId() ? away.GkAlternateJerseyId() : away.GkJerseyId());
  // Players are created over several frames. The list of all players and the kick-off below need
  // both teams finished.
  co_await Until([&] { return !teams[0]->IsCreatingPlayers() && !teams[1]->IsCreatingPlayers(); });
  playerNameRender->SetRenderCameraActive(false);

  // A ground has neither grass nor light until it is given a weather.
  if (Weather* weather = Stadium::Instance()->node->Get<Weather>()) {
    weather->SetWeather(WeatherType::SunnyDay, kStadiumId, false);
    for (Team* team : teams) weather->SetTeamShadows(*team);
  }

  for (const Team* team : teams) std::ranges::copy(team->Present(), std::back_inserter(_allPlayers));
  cameraFollowTarget->SwitchCameraMode(Core::CameraModeDefault);
  KickOff(&AiOf(*teams[0]));
  replayManager->Init(*this);
}

void AiTest::CreateTeam(Team& team, TeamSide side, int teamId, int keeperJerseyId) {
  const bool home = side == TeamSide::Home;
  team.Setup(teamId, side, home ? FieldSide::Left : FieldSide::Right);
  team.CreatePlayers({.playerPrefab = playerTemplate,
                      .goaliePrefab = gkTemplate,
                      .factory = regionFactory,
                      .teamDef = Database::Teams().GetTeamById(teamId),
                      .goalieJerseyId = keeperJerseyId,
                      .kitType = home ? KitType::Home : KitType::Away,
                      .captainId = Database::Players().GetTeamCaptainId(teamId),
                      .pnr = playerNameRender,
                      .pnrOld = playerNameRender,
                      .meshSettings = meshSettings.get(),
                      .animSpeed = baseAnimSpeed});
}

void AiTest::KickOff(AiTestTeam* ballTeam) {
  SoccerPlayer* taker = testPlayer;
  // With `testPlayer` set, he gets the ball where he stands and the teams are not told to start
  // here. Otherwise the first team's kick-off player is put on the spot. `ballTeam` affects only
  // whose regions are shown.
  if (!taker) {
    for (Team* team : teams) team->StartPlaying();
    taker = teams[0]->GetKickoffPlayer();
    taker->SetPosition(kKickoffSpot);
    taker->SetAngle(0);
  }
  taker->GiveBall(_ball);
  ChangeCameraFocus();
  if (ballTeam)
    ShowRegionsOf(DefaultRegionsTeamA ? ballTeam->ParentTeam().Get() : OtherTeam(ballTeam->ParentTeam().Get()));
}

void AiTest::ShowRegionsOf(const Team* team) {
  if (regionFactory->regionsUI) regionFactory->regionsUI->SelectTestTeam(team->TeamAI());
}

void AiTest::Update() {
  if (!IsReady()) return;
  // Works as a one-shot switch: the exchange clears it even when there is no regions UI to change.
  if (std::exchange(SwapRegionsTeam, false) && regionFactory->regionsUI) {
    // The comparison is the index: when team 0 is on show it is true and picks team 1, and
    // otherwise it picks team 0.
    ShowRegionsOf(teams[regionFactory->regionsUI->aiTestTeam == teams[0]->TeamAI()]);
  }
  if (Input::KeyDown("Space")) {
    ChangeIsPlaying(false);
    // Only the first press of Space also sends the kick-off pass. The frame of a press runs no AI
    // tick, as the two branches exclude each other.
    if (!std::exchange(_wasKickoff, true)) PlayFirstPass();
  } else if (_isPlaying) {
    UpdatePlayerInfo();
    for (const Team* team : teams) team->TeamAI()->Tick(Time::Delta());
  }
}

void AiTest::PlayFirstPass() {
  for (const Team* team : teams) team->TeamAI()->StartPlaying();
  SoccerPlayer* holder = _ball->Owner().As<SoccerPlayer>();
  if (!holder || holder->IsGoalkeeper()) return;
  holder->SetShotPower(1);
  holder->PassBall(holder->parentTeam->GetPlayer(kKickoffReceiver));
}

void AiTest::ChangeIsPlaying(bool isReplay) {
  if (!isReplay && replayManager->IsReplaying()) return replayManager->ToggleReplay();
  // A replay stops the AI ticks but lets time run at full speed. Otherwise the call toggles: from
  // playing to paused, where time stands still, and back.
  _isPlaying = !isReplay && !_isPlaying;
  Time::SetScale(isReplay || _isPlaying ? 1 : 0);
}

void AiTest::DoWeights() {
  for (const Team* team : teams) AiOf(*team).DoWeights();
}

void AiTest::ReplayHighlightBestRegions() {
  if (const auto* owner = _ball->Owner().As<AiTestPlayer>()) owner->AiParentTeam()->ReplayBestRegionsHighlight(*owner);
}

Team* AiTest::OtherTeam(const Team* team) const {
  return team == teams[0] ? teams[1].Get() : (team == teams[1] ? teams[0].Get() : nullptr);
}

ITeamAI* AiTest::OtherTeam(const TeamAIBase* ai) const {
  // Goes from the AI to the team on the same node. A null AI, or one whose team is neither of the
  // two, gives null.
  const Team* other = ai ? OtherTeam(ai->node->Get<Team>()) : nullptr;
  return other ? other->TeamAI().Get() : nullptr;
}

void AiTest::ChangeCameraFocus() {
  cameraFollowTarget->SetTarget(_ball->HasOwner() ? _ball->Owner()->node : _ball->node);
}

void AiTest::ChangeBallOwner(BallOwner* player) {
  if (!player) {
    // Null takes the ball from its holder, if there is one, and leaves the camera's target and the
    // regions as they were.
    if (BallOwner* holder = _ball->Owner()) holder->GiveBall(nullptr);
    return;
  }
  player->GiveBall(_ball);
  ChangeCameraFocus();
  if (AutoChangeRegions) ShowRegionsOf(player->parentTeam);
  // The receiving team's AI gets a quarter of a second's cooldown and a wait of one frame after
  // the hand-over.
  AiOf(*player->parentTeam).ActionCooldown(kHandOverCooldown);
  AiOf(*player->parentTeam).ActionWaitFrames(1);
}

void AiTest::PassBall(SoccerPlayer& player) {
  // Control is released before the ball changes hands, while the old owner can still be compared.
  if (_controlledPlayer == _ball->Owner()) TurnOffControlledPlayer();
  player.GiveBall(_ball);
  ChangeCameraFocus();
}

std::optional<Vector3> AiTest::AimFor(const SoccerPlayer& passer, const SoccerPlayer& mate) const {
  const Vector3 from = passer.Position();
  // The mate is taken to run straight from where he stands towards the other team's
  // BrankaPosition.
  const Vector3 run = AiOf(*OtherTeam(passer.parentTeam.Get())).BrankaPosition() - mate.Position();
  Vector3 crossing;
  // Mates behind the passer or level with him are dropped, as are runs that do not cross his line
  // of sight.
  if (Dot(mate.Position() - from, passer.Forward()) <= 0 ||
      !FootballMath::LineLineIntersection(crossing, from, passer.Forward().Flat(), mate.Position(), run.Flat())) {
    return std::nullopt;
  }
  // Longer passes are pulled back towards the passer. A crossing 27 metres away is halfway between
  // 4 and 50, so it is played to 0.875 of its length, about 23.6 metres; one at 50 is played to
  // 37.5.
  const float length = Math::InverseLerp(MinPassDistance, kFullyShortened, Distance(from, crossing));
  return Lerp(from, crossing, Math::Lerp(1, kShortenedShare, length));
}

void AiTest::PassToBest() {
  SoccerPlayer* passer = _ball->Owner().As<SoccerPlayer>();
  if (!passer || passer->IsGoalkeeper()) return;

  Vector3 best = passer->Position() + passer->Forward() * kBlindPassDistance;
  // The nearest target wins, and starting from the maximum also rules out anything of 60 metres or
  // more. If no mate qualifies, the ball goes 30 metres straight ahead.
  float least = MaxPassDistance;
  for (const SoccerPlayer* mate : passer->parentTeam->Present()) {
    const std::optional<Vector3> aim = mate == passer ? std::nullopt : AimFor(*passer, *mate);
    // Having no aim counts as distance 0, which the minimum on the next line rejects along with
    // passes that are too short.
    const float distance = aim ? Distance(*aim, passer->Position()) : 0;
    if (distance <= MinPassDistance || distance >= least) continue;
    least = distance;
    best = *aim;
  }
  PassToPos(best);
}

void AiTest::PassToPos(Vector3 position) {
  // The holder has to let go before the ball is sent on its way.
  ChangeBallOwner(nullptr);
  _ball->PassTo(position, 1);
  _ball->SetIsPassed(true);
}

void AiTest::OnBallOwnerChanged(BallOwner* owner) {
  // A loose ball has no owner and leaves the controlled player as he was, so control moves only
  // when a player of a user-controlled team gets the ball.
  if (owner && !AiOnly && owner->parentTeam->isPlayerControlled) SwitchControlledPlayer(owner, true, false);
}

void AiTest::SwitchControlledPlayer(BallOwner* player, bool ignoreTimer, bool force) {
  if (player == _controlledPlayer && !force) return;
  // Has to come before the new player is switched on: with `force` he may be the same one, and
  // releasing him afterwards would undo it. `player` must not be null.
  TurnOffControlledPlayer();
  player->SetIsPlayerControlled(true);
  if (ovladanie) ovladanie->SetCurrentController(player->Controller(), ignoreTimer);
  _controlledPlayer = player;
  // Raised last, so listeners already find the new player in control.
  PlayerSwitched().Raise(player);
}

void AiTest::TurnOffControlledPlayer() {
  // Emptied before the clean-up, so a second call finds nobody and does nothing.
  BallOwner* player = std::exchange(_controlledPlayer, nullptr);
  if (!player) return;
  player->ClearFocus();
  player->SetIsPlayerControlled(false);
  player->Controller()->EnableArrow(false);
  if (TackleIndicators* rings = player->Controller()->Indicators()) rings->Hide();
}

void AiTest::SetControlledPlayer(SoccerPlayer* player) {
  if (AiOnly || !player) return;
  if (auto* former = _controlledPlayer.As<AiTestPlayer>()) {
    former->SetIsPlayerControlled(false);
    // His target becomes the place where he stands now, replacing whatever position was set before
    // he was released.
    former->nextPos = former->node->LocalPosition();
    Paint(*former, GreenPlayerMat);
  }
  _controlledPlayer = player;
  player->SetIsPlayerControlled(true);
  Paint(*player, ControlledPlayerMat);
}

void AiTest::SwitchPlayer() {
  if (!_controlledPlayer) return;
  // Measured from the ball's holder, or from the ball itself while it is loose. If no teammate is
  // found, SetControlledPlayer ignores the null and control stays put.
  const Vector3 play = _ball->HasOwner() ? _ball->Owner()->Position() : _ball->Position();
  SetControlledPlayer(_controlledPlayer->parentTeam->GetClosestPlayer(play, _controlledPlayer));
}

const MaterialPtr& AiTest::GetPlayerMat(bool playerTeam, bool markingBall) const {
  // Returns a reference to one of this object's own materials, so it must not outlive the object.
  if (playerTeam) return markingBall ? TeammateMarkingMat : GreenPlayerMat;
  return markingBall ? EnemyTargettingPlayerMat : RedPlayerMat;
}

}  // namespace Torvesk::Kestrova::AI::v2
