/*
 * Runs what a playing scene needs whatever kind of match it holds: freezing game time, leaving for
 * another scene, adding the stadium and crowd scenes, and answering how far apart two players are.
 * Loads are coroutines that poll once a frame and keep the loading animation turning meanwhile.
 * The empty virtual hooks called along the way let a derived controller add its own steps.
 * Distances come from a snapshot, so UpdatePlayerInfo has to run before GetPlayerInfo can answer.
 */
#include "match/game_base.h"

#include "core/audio/audio_manager.h"
#include "core/core.h"
#include "core/database.h"
#include "core/layers.h"
#include "core/saves/game_data.h"
#include "engine/assets/assets.h"
#include "engine/data/preferences.h"
#include "match/stadium/stadium.h"
#include "match/stadium/stadium_database.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kLastStadiumKey = "lastStadiumScene";

}  // namespace

void GameBase::OnCreate() {
  Singleton<GameBase>::SetInstance(this);
  Core::ResetConstants();
  Layers::ApplyContacts();
}

void GameBase::OnEnable() {
  World::Current().lowMemory.Subscribe(this, [] { Assets::ReleaseUnused(); });
}
void GameBase::OnDisable() { World::Current().lowMemory.Unsubscribe(this); }

void GameBase::SetIsPaused(bool paused) {
  if (paused == _isPaused) return;
  _isPaused = paused;
  // Without the early return above, a second pause in a row would store a scale of 0 and resuming
  // would leave time frozen.
  if (paused) _currentTimeScale = Time::Scale();
  Time::SetScale(paused ? 0 : _currentTimeScale);
  PauseTimeUi();
  ShowPauseUi();
}

// Loading

void GameBase::BgLoaded(LoadingAnim* animation) {
  if (!_loadingAnim) _loadingAnim = animation;
}

void GameBase::QuitClicked(bool finished) {
  if (!_isLoading) StartRoutine(LoadScene(finished, Core::SceneMainMenu));
}

Routine GameBase::LoadScene(bool finished, int scene) {
  _isLoading = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->Stop();
  if (_loadingAnim) {
    bgCanvas->SetEnabled(true);
  } else {
    // The added scene can hand over its animation through BgLoaded, which is why _loadingAnim is
    // checked again below.
    co_await SpinWhileLoading(Core::SceneMainBg, LoadMode::Additive);
  }
  StopSounds();
  BeforeLoadingMenu(finished);
  if (_loadingAnim) {
    _loadingAnim->node->SetActive(true);
    _loadingAnim->ResetLoading();
  }
  AfterLoadingMenu(finished);
  GameData::ApplyChanges();
  co_await SpinWhileLoading(scene, LoadMode::Single);
}

Routine GameBase::BeforeLoadScene(bool /*finished*/) { co_await NextFrame(); }
Routine GameBase::WaitForConnection() { co_await NextFrame(); }

Routine GameBase::SpinUntil(std::function<bool()> done) {
  while (!done()) {
    // Unscaled, because leaving from the pause happens at a time scale of 0.
    if (_loadingAnim) _loadingAnim->UpdateLoading(Time::UnscaledDelta());
    co_await NextFrame();
  }
}

Routine GameBase::SpinWhileLoading(int scene, LoadMode mode) {
  // The load starts once, in the capture; the lambda only polls it.
  return SpinUntil([load = Scenes::Load(scene, mode)] { return load->isDone; });
}

Routine GameBase::StartStadium(int stadiumId) {
  // With 1 stored, an id of 0 takes the second stadium and stores 0, so the next one takes the
  // first. A positive id stores 1 as well.
  const bool secondsTurn = stadiumId <= 0 && Preferences::GetInt(kLastStadiumKey) == 1;
  const StadiumDefinition* chosen = stadiumId > 0 ? Database::Stadiums().GetLevelDataById(stadiumId) : nullptr;
  const int inTurn = secondsTurn ? Core::SceneStadionDruhy : Core::SceneStadionKingdom;
  co_await SpinWhileLoading(chosen ? chosen->sceneId : inTurn, LoadMode::Additive);
  // Saved as it is taken: left for later, the first save of a quit (the wallet's) would carry it ahead of what the
  // match's play has gathered.
  Preferences::SetInt(kLastStadiumKey, secondsTurn ? 0 : 1);
  (void)Preferences::Save();
}

Routine GameBase::LoadCrowd() {
  const int scene = Stadium::Instance() ? Stadium::Instance()->CrowdSceneId() : 0;
  if (scene > 0) co_await SpinWhileLoading(scene, LoadMode::Additive);
}

// Distances

void GameBase::UpdatePlayerInfo() {
  const std::span<const Ref<SoccerPlayer>> players = AllPlayers();
  const std::size_t count = players.size();
  _playerIds.resize(count);
  _playerPositions.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    _playerIds[i] = players[i]->ID();
    _playerPositions[i] = players[i]->Position();
  }
}

bool GameBase::GetPlayerInfo(int myId, int hisId, PlayerInfo& info) const {
  const std::size_t mine = std::ranges::find(_playerIds, myId) - _playerIds.begin();
  const std::size_t his = std::ranges::find(_playerIds, hisId) - _playerIds.begin();
  // A missing id gives an index equal to the size: with ids 7 and 9, asking for 7 and 4 gives 0
  // and 2. Two missing ids are caught as equal.
  if (mine == his || std::max(mine, his) == _playerIds.size()) return false;
  info.distance = Distance(_playerPositions[mine], _playerPositions[his]);
  return true;
}

}  // namespace Torvesk::Kestrova
