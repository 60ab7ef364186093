/*
 * Builds the practice scene from the order in GameInfo. Start runs as a routine over many frames:
 * it finds the definitions, loads the stadium beside the present scene, makes the controls, then
 * makes the level, dresses its players and sets the weather. Each step relies on the ones before
 * it, so their order matters. The background canvas goes only at the end, and until then Update
 * takes no tap as the start of play. If no level is found, the stadium and controls are still
 * made, but `data` stays empty.
 */
#include "career/model/career_database.h"
#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "controls/control_button.h"
#include "controls/joystick_event_handler.h"
#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/saves/game_data.h"
#include "cups/model/cup_progress.h"
#include "match/cameras/camera_follow_target.h"
#include "match/hud/horne_ui_pratcise.h"
#include "match/stadium/stadium.h"
#include "match/stadium/stadium_database.h"
#include "match/stadium/weather.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/team_database.h"
#include "players/indicators/player_name_display.h"
#include "players/indicators/player_selector.h"
#include "players/indicators/sipka.h"
#include "players/team.h"
#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/level_dresser.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_data.h"
#include "practice/pratcise_game.h"
#include "practice/ui/practice_result_ui.h"

namespace Torvesk::Kestrova {
namespace {

// The type decides which catalogue the id belongs to: daily challenges, then cups, and the career
// for whatever is left. A career node that is not a level gives null, just like an unknown id.
const BaseCareerDefinition* FindLevel(GameType type, int id) {
  if (type == GameType::DailyChallenge) return Database::DailyChallenges().GetLevelDataById(id);
  if (const CupProgress* cup = CupProgress::Of(type)) return cup->Levels().GetLevelDataById(id);
  const CareerDefinition* node = Database::Career().GetLevelDataById(id);
  return node && node->IsLevel() ? node : nullptr;
}

// An id without a stadium falls back on the default scene; Start passes 0 when it has no level.
int SceneOfStadium(int stadiumId) {
  const StadiumDefinition* stadium = Database::Stadiums().GetLevelDataById(stadiumId);
  return stadium ? stadium->sceneId : Core::SceneStadionKingdom;
}

/// The daily challenges are played in the kit of the basics career.
KitChoice CurrentKit(GameType type) {
  // A mode that is not a cup borrows the career's progress. If that cannot be loaded, the kit
  // keeps its default values.
  IGameModeProgress* progress = CupProgress::Of(type);
  if (!progress) progress = ProgressManager::Instance()->Get<CareerProgress>();
  KitChoice kit;
  if (progress->LoadProgress(false)) progress->GetCurrentKit(kit.kitType, kit.alternativeKitId);
  return kit;
}

}  // namespace

Routine PratciseGame::Start() {
  resultUi->Hide();
  FindDefinitions();
  co_await SpinWhileLoading(SceneOfStadium(_careerDef ? _careerDef->StadiumId() : 0), LoadMode::Additive);
  co_await LoadCrowd();
  // The field belongs to the stadium, so it can be read only after the scene has loaded.
  const StadiumField& field = *Stadium::Instance()->Field();
  pratciseCamera->SetupClampByField(field.cameraClampMin, field.cameraClampMax);
  MakeControls();
  // The controls take their camera in their first frame, and a level cannot point at them before that.
  co_await SpinOneFrame();

  // Past this check _careerDef is set as well, since FindDefinitions fills _def only after it;
  // ApplyWeather counts on that.
  if (_def && _def->Data()) {
    SetupCounters();
    _selectedTeam = StoredTeam();
    // The dresser must be ready before the level is made, because SetPlayerTexture uses it at once
    // for players who are not queued.
    _dresser = std::make_unique<LevelDresser>(*this, _selectedTeam, CurrentKit(_gameType));
    co_await SpinUntil([this] { return _dresser->IsReady(); });
    MakeLevel();
    co_await DressQueuedPlayers();
    LogLevel(AnalyticsGameState::Start);
    co_await ApplyWeather();
    bgCanvas->SetEnabled(false);
  }
  LoadQuestsAndAchievements();
  // The focus may have been lost before there was anything to pause.
  ShowPauseUi();
}

Routine PratciseGame::SpinOneFrame() {
  // The frame number is taken when the routine is made and kept in the lambda, so the wait ends as
  // soon as the count moves on.
  return SpinUntil([frame = Time::FrameCount()] { return Time::FrameCount() != frame; });
}

void PratciseGame::FindDefinitions() {
  const GameInfo& order = *GameInfo::Instance();
  _gameType = order.GameType();
  const BaseCareerDefinition* level = FindLevel(_gameType, order.PratciseId());
  // A level without a valid practice id is treated as not found, and all three definitions stay
  // null.
  if (!level || level->PratciseId() < 1) return;
  _careerDef = level;
  // The cast gives null for a plain career level, and the other methods use that to tell ranked
  // levels from the rest.
  challengeDef = dynamic_cast<const BaseChallengeDefinition*>(level);
  _def = Database::Pratcises().GetPratciseById(level->PratciseId());
}

void PratciseGame::MakeControls() {
  gameControls = controlsTemplate.Instantiate();
  gameControls->LockJoystick(true);
  _sipky = sipkyTemplate.Instantiate();
  gameControls->SetArrows(_sipky);
  bubble->keepClearOf.clear();
  // Buttons that are hidden now are included, so the bubble also keeps clear of those that appear
  // later.
  for (const UI::ControlButton* button : gameControls->node->GetAllInChildren<UI::ControlButton>(Inactive::Include)) {
    bubble->keepClearOf.emplace_back(button->rect);
  }
  if (const JoystickEventHandler* stick = gameControls->Joystick()) bubble->keepClearOf.push_back(stick->base);
  playerSelector->SetAnchor(nullptr);
  enemyPlayerSelector->SetAnchor(nullptr);

  // ModeProgress may return null; the cast passes that on, and the name display is then switched
  // off as for any mode but the daily one.
  const auto* daily = dynamic_cast<DailyChallengeProgress*>(ModeProgress());
  if (daily && daily->HasName()) playerNameDisplayDC->SetPlayerName(daily->Save()->PlayerName());
  playerNameDisplayDC->node->SetActive(daily != nullptr);
}

void PratciseGame::SetupCounters() {
  horneUI->SetPratciseGame(this);
  if (challengeDef) {
    using enum LevelChallengeTypeFlag;
    const auto shows = [this](LevelChallengeTypeFlag counter) { return challengeDef->HasType(counter); };
    // This must be known before ResetAttempts below, which writes the objectives either as goals
    // or as a fraction.
    _isGoalObjectiveMode = shows(Goals);
    horneUI->SetCanvases(shows(Objectives), shows(Goals), shows(Attempts), shows(Time), shows(Score), true);
    horneUI->challengeStars->Init(_gameType, challengeDef->Type());
  } else {
    horneUI->SetCanvases(true, false, true, false, false, false);
  }
  _numObjectives = challengeDef ? challengeDef->NumObjectives() : _def->NumObjectives();
  _numAttempts = challengeDef ? challengeDef->NumAttempts() : _def->NumAttempts();
  ResetAttempts();
}

const TeamDefinition* PratciseGame::StoredTeam() const {
  const CupProgress* cup = CupProgress::Of(_gameType);
  // A stored 0 means that no team has been chosen, and defaultTeamId stands in.
  const int id = GameData::GetIntOr(cup ? cup->Rules().selectedTeamKey : Core::SelectedCareerTeamIDKey);
  return Database::Teams().GetTeamById(id != 0 ? id : defaultTeamId);
}

void PratciseGame::MakeLevel() {
  _mode = PratciseGameMode::Normal;
  data = _def->Data().Instantiate();
  // The level is tied to this game and its definition before Init. The score texts follow, as they
  // are made under its node.
  data->Attach(*this, *_def);
  data->Init(*_def);
  PrepareScoreTexts();
  // This hides the tap prompt through HideBlocks, so it has to come before the prompt is shown.
  Restart(true);
  // Only a level's first start is announced; after a retry the level waits for its tap without the prompt.
  tapToContinue->CanvasActive(true, true);
  for (Team* team : {data->teamA.Get(), data->teamB.Get()}) {
    if (team) team->StartPlaying();
  }
}

void PratciseGame::SetPlayerTexture(SoccerPlayer* player, bool isPlayerTeam, bool setTextures) {
  if (!player) return;
  // The queue keeps only the player; his side is asked of his team when his turn comes.
  setTextures ? _dresser->Dress(*player, isPlayerTeam) : soccerPlayersList.push_back(player);
}

Routine PratciseGame::DressQueuedPlayers() {
  playerNameRender->SetRenderCameraActive(true);
  // Taking the list out first leaves an empty one for players queued while this routine is
  // suspended, so the loop never walks a list that is growing.
  const Squad queue = std::exchange(soccerPlayersList, {});
  // The shirt printer takes one order a frame.
  for (const Ref<SoccerPlayer>& player : queue) {
    // A player may be gone by the time his turn comes; he is skipped, though his frame is still
    // spent.
    if (player) _dresser->Dress(*player, player->ParentTeam()->IsPlayerControlled());
    co_await SpinOneFrame();
  }
  playerNameRender->SetRenderCameraActive(false);
}

Routine PratciseGame::ApplyWeather() {
  const Ref<Weather> weather = Stadium::Instance()->node->Get<Weather>();
  if (!weather) co_return;
  const bool draws = weatherType == WeatherType::Random;
  // The draw starts at 1, so the weather numbered 0 never comes up by chance.
  weather->SetWeather(draws ? static_cast<WeatherType>(Random::Range(1, Core::CustomizationWeathers)) : weatherType,
                      _careerDef->StadiumId(), true);
  for (Team* team : {data->teamA.Get(), data->teamB.Get()}) {
    if (team) weather->SetTeamShadows(*team);
  }
  // The level is revealed only after this wait, so the weather's textures do not pop in during
  // play.
  co_await SpinUntil([&weather] { return !weather->TexturesLoading(); });
}

}  // namespace Torvesk::Kestrova
