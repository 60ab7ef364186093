// From the match order to a match that is ready to be kicked off.

#include "ball/ball_controller.h"
#include "ball/shadows.h"
#include "challenges/model/trophy_database.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/services/analytics_controller.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "match/cameras/camera_follow_target.h"
#include "match/game.h"
#include "match/hud/field_canvas.h"
#include "match/hud/game_result_window.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/hud/horne_ui.h"
#include "match/hud/pause_window.h"
#include "match/hud/team_look.h"
#include "match/match_plan.h"
#include "match/penalty_arrow.h"
#include "match/preview/match_trophy_holder.h"
#include "match/referees/referee_controller.h"
#include "match/replay/replay_manager.h"
#include "match/results/achievement_feed.h"
#include "match/stadium/crowd.h"
#include "match/stadium/stadium.h"
#include "match/stadium/weather.h"
#include "match/stats/game_stats.h"
#include "match/stats/match_stats.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "players/controllers/player_controller.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/sipka.h"
#include "players/team.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kFastPlayersFactor = 2;
constexpr Vector2 kShootoutHintOffset{-30, 40};  // canvas units

Color ColorOf(GameType type) {
  switch (type) {
    case GameType::Season:
    case GameType::RealCareer: return Core::SeasonColor;
    case GameType::Tournament: return Core::TournamentColor;
    case GameType::Pratcise: return Core::PratciseColor;
    default: return Core::QuickMatchColor;
  }
}

// Other scenes get the ground and the controls without a match, unless playsOrderAnywhere is set.
bool IsMainGameScene() {
  return Scenes::Active().index == Core::SceneMain || Scenes::Active().index == Core::SceneMainTest;
}

}  // namespace

void Game::OnCreate() {
  // A second instance leaves before it takes over the HUD or the instance pointer.
  if (Instance()) return;
  GameBase::OnCreate();
  SetInstance(this);
  bgEffect->color = ColorOf(GameInfo::Instance()->GameType()).WithAlpha(bgEffect->color.a);
  _uiGameScore = horneUi->gameScore;
  _uiGameTime = horneUi->gameTime;
  _gameState = startState;
}

void Game::OnEnable() {
  GameBase::OnEnable();
  // This event lets a ball that comes to rest count as a miss in a shoot-out. Each subscription
  // made here is undone in OnDisable, so enabling again does not double it.
  BallMovement::BallStopped().Subscribe(this, &Game::BallStoppedShootout);
  CameraFollowTarget::CameraChanged().Subscribe(this, [this](const CameraMode&, int index) { OnCameraChanged(index); });
  GameTeamStats::StatUpdated().Subscribe(this, &Game::StatUpdated);
}

void Game::OnDisable() {
  BallMovement::BallStopped().Unsubscribe(this);
  CameraFollowTarget::CameraChanged().Unsubscribe(this);
  GameTeamStats::StatUpdated().Unsubscribe(this);
  _achievements->Save();
  GameBase::OnDisable();
}

Routine Game::Start() {
  _camera = Engine::Camera::Main();
  _ball = BallController::Instance();
  _stats = GameStats::Instance();
  _isSecondGenAI = teamA->generation == TeamGeneration::Second;
  // Without a match order to play, stadium 0, the controls and the arrows are enough; no plan is
  // read and no teams are created.
  if (!IsMainGameScene() && !playsOrderAnywhere) {
    co_await SetupZaciatok(0);
    co_return HideLoadingScreen();
  }

  *_plan = MatchPlan::FromOrder();
  // Everything from SetupMatch on dereferences both teams without asking, so an unknown one ends
  // the match here.
  if (!_plan->home.team || !_plan->away.team) {
    Log::Error("the match order names an unknown team: {} against {}", GameInfo::Instance()->HomeTeamId(),
               GameInfo::Instance()->AwayTeamId());
    co_return QuitClicked(false);
  }
  co_await SetupMatch();
  HideLoadingScreen();
}

// Builds the match in an order its steps depend on: the plan first, then the ground, since
// CreateTeam reads the entry positions from it, then the teams, whose players AfterCreateTeam
// collects for the shadows in SetupWeather. OpenMatch comes last, when all of it stands.
Routine Game::SetupMatch() {
  _gameState = GameState::MatchPreview;
  GameInfo::Instance()->SetCoinsToAdd(0);
  _ball->OwnerChanged.Subscribe(this, &Game::OnBallOwnerChanged);
  SetupRecords();
  ApplyPlan();
  co_await SetupZaciatok(_plan->stadiumId);
  co_await LoadFlags();
  SetupHud();
  SendAnalytics(AnalyticsGameState::Start, -1, -1);
  co_await CreateTeams();

  SetupTrophyHolder();
  for (Team* team : Teams()) AfterCreateTeam(*team);
  if (replayManager) replayManager->Init(*this);
  if (refereeController) refereeController->Setup(*this, PlayingOnOppositeSide());
  TurnStadium();
  _stadium->SetLightRotation(PlayingOnOppositeSide() ? 180 : 0);
  _stadium->FieldEntryBanner()->SetActive(false);
  // Behind the loading screen, so that the first picture has its crowd and its sky.
  co_await LoadCrowd();
  co_await SetupWeather();
  OpenMatch();
}

void Game::ApplyPlan() {
  _uiGameTime->Setup(_plan->gameTimeMult);
  _uiGameTime->SetGameTime(_plan->startMinute, 0);
  // The starting score is also kept as the original result, which EnterPenalty later overwrites
  // with the score at the start of a shoot-out.
  _uiGameScore->SetScore(_originalMatchResult = _plan->startScore);
  if (_plan->firstLeg) _uiGameScore->SetPrevMatchScore(*_plan->firstLeg);
  // Goals already scored count as shots, so that a match starting at 2-1 opens with 2 and 1 shots
  // and not with more goals than shots.
  for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) _stats->Stats(side).shotsTotal = _plan->startScore[side];
  // This has to come before the teams are made, because AfterCreateTeam hands the speed to each
  // player. It multiplies the field in place, so a second run would double it again.
  if (GameInfo::Instance()->SpecialMode() == SpecialMode::FastPlayers) baseAnimSpeed *= kFastPlayersFactor;
  if (_plan->IsLesson()) CreateHintBubble();
}

void Game::CreateHintBubble() {
  _pratciseBubble = pratciseBubbleTemplate.Instantiate();
  const Vector2 focus = pratciseBubbleFocus->LocalPosition().XY();
  // A shoot-out keeps only the height of the focus point: from (120, 50) the place becomes (0, 50)
  // + (-30, 40) = (-30, 90).
  const Vector2 place = IsPratciseShootout() ? focus.WithX(0) + kShootoutHintOffset : focus;
  _pratciseBubble->Setup(_plan->practice->DescriptionLong(), place, false, PratciseBubbleDirection::TopLeft);
  // The bubble is filled now but stays hidden; in the shoot-out level EnterPenalty shows it.
  _pratciseBubble->Hide();
}

// Shared by a full match and by a bare scene. Controls that already exist are kept, while the
// arrows are created on each call, so it is meant to run once per scene.
Routine Game::SetupZaciatok(int stadiumId) {
  co_await StartStadium(stadiumId);
  if (!ovladanie) ovladanie = ovladanieTemplate.Instantiate();
  ovladanie->SetTeams(teamA, teamB);
  _sipky = sipkyTemplate.Instantiate();
  ovladanie->SetArrows(_sipky);
}

void Game::SetupStadion(Stadium* stadium) {
  _stadium = stadium;
  // The camera limits belong to the field, so each stadium brings its own.
  cameraFollow->SetupClampByField(stadium->Field()->cameraClampMin, stadium->Field()->cameraClampMax);
  for (Team* team : Teams()) team->branka = stadium->Branka(team->fieldSide);
}

Routine Game::LoadFlags() {
  // The counter is shared because the load callbacks and the wait outlive this function, which
  // returns a routine and is not one itself.
  const auto pending = std::make_shared<int>(0);
  for (const TeamDefinition* team : {_plan->home.team, _plan->away.team}) {
    SpritePtr flag;
    // Only a flag that is not at hand yet is counted. Should its callback run before the
    // increment, the count goes to -1 and back to 0, which the wait below accepts as done.
    if (!team->GetOrLoadFlag(flag, [pending](const SpritePtr&) { --*pending; })) ++*pending;
  }
  return SpinUntil([pending] { return *pending <= 0; });
}

void Game::SetupHud() {
  const TeamDefinition &home = *_plan->home.team, &away = *_plan->away.team;
  const TeamSide user = _plan->userSide, computer = OtherSide(user);
  // The overlay puts the user's team in the home place whichever side he plays, while the score,
  // result and pause windows keep the true home and away. A user playing away in a match that
  // starts 2-1 sees his own logo with 1 first.
  fieldOverlay->SetHomeTeam(TeamLook::Logo(*(*_plan)[user].team), _plan->startScore[user]);
  fieldOverlay->SetAwayTeam(TeamLook::Logo(*(*_plan)[computer].team), _plan->startScore[computer]);
  _uiGameScore->SetTeams(home, away);
  uiGameResultWindow->SetTeams(home, away);
  pauseMenu->SetTeams(home, away);
  pauseMenu->Setup();
}

// Teams

Routine Game::CreateTeams() {
  const auto switchPrinters = [this](bool on) {
    for (PlayerNameRender* printer : {playerNameRender.Get(), playerNameRenderOld.Get()}) {
      if (printer) printer->SetRenderCameraActive(on);
    }
  };
  // The name cameras run just while the players are being created. Either printer may be absent.
  switchPrinters(true);
  int firstJersey = -1, secondJersey = -1;
  // Set before the first CreateTeam, because its finished callback counts down from here and may
  // come before that call returns.
  _teamsCreating = 2;
  // teamA is the user's team whether he plays home or away, and it starts on the left; other code
  // relies on this when it takes teamA's goalkeeper as the user's.
  CreateTeam(*teamA, _plan->userSide, FieldSide::Left,
             Database::Teams().GetRandomGoalieJersey(firstJersey, -1, keeperGeneration));
  CreateTeam(*teamB, OtherSide(_plan->userSide), FieldSide::Right,
             Database::Teams().GetRandomGoalieJersey(secondJersey, firstJersey, keeperGeneration));
  co_await SpinUntil([this] { return _teamsCreating == 0; });
  switchPrinters(false);
}

void Game::CreateTeam(Team& team, TeamSide side, FieldSide fieldSide, TexturePtr goalkeeperJersey) {
  const MatchPlan::Side& plan = (*_plan)[side];
  // A match without goalies still gets a dummy in goal, so Brankar() can be called on either team,
  // and AfterCreateTeam can tell him by IsDummy.
  const bool hasKeeper = GameInfo::Instance()->SpecialMode() != SpecialMode::NoGoalies;
  team.isPlayerControlled = side == _plan->userSide;
  team.Setup(plan.team->ID(), side, fieldSide);
  team.SetAI(ai);
  team.CreatePlayers({.playerPrefab = playerTemplate,
                      .goaliePrefab = hasKeeper ? brankarTemplate : dummyBrankarTemplate,
                      .factory = regionFactory,
                      .teamDef = plan.team,
                      .startPosition = OnUsersSide(_stadium->StadiumEntryPosition(fieldSide)->Position()),
                      .goalieJerseyId = _plan->KeeperJerseyId(side),
                      .goalieJersey = std::move(goalkeeperJersey),
                      .kitType = plan.kit,
                      .kitId = plan.kitId,
                      .captainId = plan.captainId,
                      .pnr = playerNameRender,
                      .pnrOld = playerNameRenderOld,
                      .smallLogo = TeamLook::SmallLogo(*plan.team),
                      .meshSettings = playerMeshSettings.get(),
                      .finishedCallback = [this](Team* created) { CreatingPlayersFinished(created); }});
}

void Game::SetupPlayer(BallOwner* /*player*/, int /*teamId*/, const TeamPlayerDefinition* playerDef) {
  // A player without a definition has no name to register and is passed over.
  if (playerDef) playerNames->RegisterPlayer(*playerDef);
}

// Each team reports once; the floor at zero keeps an extra report from pushing the count past the
// value that CreateTeams waits for.
void Game::CreatingPlayersFinished(Team* /*team*/) { _teamsCreating = std::max(0, _teamsCreating - 1); }

// Enters the finished team into the match: its players join _allPlayers and the line-up in the
// statistics. Running it twice for a team would list its players twice.
void Game::AfterCreateTeam(Team& team) {
  MatchStats::LineUp& lineUp = _matchStats->LineUpOf(team.teamSide);
  lineUp.teamId = team.ID();
  for (SoccerPlayer* player : team.Present()) {
    _allPlayers.push_back(player);
    // The current controller ignores the animation speed that his team hands him.
    player->Controller()->SetGlobalLocomotionSpeedMod(baseAnimSpeed);
    lineUp.players.push_back({player->ID(), player->PositionType()});
  }
  // A dummy casts no goalkeeper's shadow, and without a template UpdateShadows treats the
  // goalkeeper like any other player.
  if (team.Brankar()->IsDummy() || !brankarShadowTemplate) return;
  team.goalieShadow = brankarShadowTemplate.Instantiate(node);
  team.goalieShadow->SetGoalie(team.Brankar());
}

// The ground

void Game::SetupTrophyHolder() {
  if (!trophyHolder) return;
  trophyHolder->node->SetActive(true);
  trophyHolder->node->SetPosition(OnUsersSide(_stadium->TrophyHolderPosition()->Position()));
  // Only a final looks up a trophy. In other matches, or when the trophy has no model, the holder
  // carries the ball.
  const TrophyDefinition* trophy = _plan->isFinal ? Database::Trophies().GetTrophyByType(_plan->gameType) : nullptr;
  if (const Prefab<Node> model = trophy ? trophy->MatchTrophyTemplate() : Prefab<Node>()) {
    trophyHolder->SetTrophy(*model.Instantiate(), trophy->TrophyHolderLocalPos());
  } else {
    trophyHolder->SetBall(*_ball);
  }
}

Vector3 Game::OnUsersSide(Vector3 position) const {
  // Mirrors a point across the line z = 0 when the sides are swapped: z = 12 becomes -12, while x
  // and y stay.
  return PlayingOnOppositeSide() ? position.WithZ(-position.z) : position;
}

void Game::TurnStadium() {
  const FieldSide side = PlayingOnOppositeSide() ? FieldSide::Right : FieldSide::Left;
  _stadium->SetupSide(side);
  _stadium->SetCrowdLightRotation(PlayingOnOppositeSide() ? 180 : 0);
  // SetupMatch turns the stadium before the crowd is loaded, so there may be none yet; SetupCrowd
  // turns it again for the crowd.
  if (_crowd) _crowd->SetupSide(side);
}

void Game::AssignCrowd(BaseCrowd* crowd) {
  _crowd = crowd;
  crowd->SetEnabled(true);
}

// Works on the crowd that AssignCrowd has stored, so that call has to come first.
void Game::SetupCrowd() {
  TurnStadium();
  _crowd->Show();
  _crowd->SetupParticles(_plan->home.team->FlagColor(), _plan->away.team->FlagColor());
  if (!IsPratciseShootout()) _crowd->PlayParticles(true, true, true);
}

Routine Game::SetupWeather() {
  Weather* weather = _stadium->node->Get<Weather>();
  if (!weather) co_return;
  const int ordered = GameInfo::Instance()->WeatherID();
  // An ordered weather of 0 stands for a random one, drawn from 1 up so that the draw does not
  // give 0 again.
  const int type = ordered != 0 ? ordered : Random::Range(1, Core::CustomizationWeathers);
  weather->SetWeather(static_cast<WeatherType>(type), _plan->stadiumId, false);
  for (Team* team : Teams()) weather->SetTeamShadows(*team);
  for (const Referee* referee : Referees()) weather->SetPlayerShadow(referee->Shadow()->Get<SpriteRenderer>());
  UpdateShadows();
  // The wait keeps the loading screen up until the weather's textures are there.
  co_await SpinUntil([weather] { return !weather->TexturesLoading(); });
}

std::span<const Ref<Referee>> Game::Referees() const {
  // Without a referee controller the span is empty, so loops over the referees need no check of
  // their own.
  return refereeController ? refereeController->Referees() : std::span<const Ref<Referee>>();
}

void Game::UpdateShadows() {
  const bool turned = PlayingOnOppositeSide();
  for (const SoccerPlayer* player : _allPlayers) {
    // A goalkeeper with a shadow object of his own has that turned; everyone else is switched
    // through his controller, if it is of the v3 kind.
    FollowShadowGoalie* keepersShadow = player->IsGoalkeeper() ? player->ParentTeam()->goalieShadow.Get() : nullptr;
    if (keepersShadow) {
      keepersShadow->ChangeRotation(turned ? 180 : 0);
    } else if (auto* controller = player->Controller().As<Player::v3::PlayerController>()) {
      controller->SetShadowSideSwitched(turned);
    }
  }
  for (Referee* referee : Referees()) referee->SetShadowSideSwitched(turned);
}

// Curtain up

void Game::OpenMatch() {
  _isSetUp = true;
  penaltyArrow->Hide();
  ToggleGameUi(false);
  // There are three openings: a real match goes on to load its matchday, an ordinary lesson starts
  // at the kickoff, and the shoot-out level goes straight to penalties.
  if (!_plan->IsLesson()) {
    StartRoutine(LoadMatchday());
  } else if (!IsPratciseShootout()) {
    SwitchState(GameState::Kickoff);
  } else {
    // The shoot-out level has no match behind it, so its statistics are made up. The shares add up
    // to 10: 4.5 for teamA leaves 5.5 for teamB.
    const float possession = Random::Range(4.0f, 6.0f);
    RandomStats(*teamA, possession);
    RandomStats(*teamB, 10 - possession);
    ClearTheWalkOut();
    PenaltyShootout();
  }
}

void Game::HideLoadingScreen() { bgCanvas->SetEnabled(false); }

}  // namespace Torvesk::Kestrova
