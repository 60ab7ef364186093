/*
 * Runs what surrounds the match in the stands: looping noise, three groups of effects, and two
 * ways of drawing people. `BaseCrowd` keeps flags for what is playing or paused, and the calls
 * that stop, pause or resume consult them first. `Crowd` adds a picture loop on one material,
 * while `Crowd2` stands apart and fills a particle system once.
 */
#include "match/stadium/crowd.h"

#include "core/widgets/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "match/game.h"
#include "match/stadium/stadium.h"

namespace Torvesk::Kestrova {
namespace {

/// Longer than any match, in seconds; the blocks' pictures loop once in each.
constexpr float kBlockLifetime = 1000;
constexpr float kBlockSize = 10;

}  // namespace

// With a game running, the crowd hands itself over and leaves its enabled state alone; without one
// it enables itself.
void BaseCrowd::OnCreate() {
  _sounds = node->Get<AudioSource>();
  if (GameBase::Running()) {
    GameBase::Running()->AssignCrowd(this);
  } else {
    SetEnabled(true);
  }
}

void BaseCrowd::OnFirstFrame() {
  // `SetupSide` turns from this stored rotation, not from the current one, so repeated calls do
  // not add up.
  _baseRotation = node->LocalEulerAngles();
  if (Game::Instance()) Game::Instance()->SetupCrowd();
  ToggleSounds(Game::Sounds());
}

void BaseCrowd::OnEnable() { Game::SoundSettingToggled().Subscribe(this, &BaseCrowd::ToggleSounds); }
void BaseCrowd::OnDisable() { Game::SoundSettingToggled().Unsubscribe(this); }

void BaseCrowd::SetupSide(FieldSide side) { TurnForSide(node, _baseRotation, side); }

void BaseCrowd::SetupParticles(Color left, Color right) {
  for (const auto* group : {&smokeParticles, &konfetyParticles, &flashParticles}) {
    for (Particles* effect : *group) {
      if (effect) effect->Setup(left, right);
    }
  }
}

// Pairs each flag with its group, so that playing and stopping share one walk. Empty links are
// skipped.
void BaseCrowd::ForChosen(bool smoke, bool konfety, bool flash, void (Particles::*action)()) {
  for (const auto& [chosen, group] :
       {std::pair{smoke, &smokeParticles}, {konfety, &konfetyParticles}, {flash, &flashParticles}}) {
    for (Particles* effect : *group) {
      if (chosen && effect) (effect->*action)();
    }
  }
}

void BaseCrowd::PlayParticles(bool smoke, bool konfety, bool flash) {
  ForChosen(smoke, konfety, flash, &Particles::Play);
  _particlesPlaying = smoke || konfety || flash;
}

void BaseCrowd::StopParticles(bool smoke, bool konfety, bool flash) {
  if (!_particlesPlaying) return;
  ForChosen(smoke, konfety, flash, &Particles::Stop);
  // A call that chooses no group leaves the flag set, so a later call can still stop the effects.
  _particlesPlaying = !(smoke || konfety || flash);
}

void BaseCrowd::ToggleSounds(bool on) {
  if (!_sounds || on == _soundsOn) return;
  on ? _sounds->Play() : _sounds->Stop();
  // A pause does not outlast a switch on or off; otherwise a later `PauseSounds(false)` would
  // resume a source that was stopped.
  _wasPaused = false;
  _soundsOn = on;
}

void BaseCrowd::PauseSounds(bool pause) {
  if (!_soundsOn) return;
  if (pause && _sounds->IsPlaying()) {
    _sounds->Pause();
    // Remembered so that only a source paused here is resumed; the exchange below clears it, and a
    // second resume does nothing.
    _wasPaused = true;
  } else if (!pause && std::exchange(_wasPaused, false)) {
    _sounds->Resume();
  }
}

void Crowd::Show() {
  if (crowdRoot) crowdRoot->SetActive(true);
}

void Crowd::Hide() {
  if (crowdRoot) crowdRoot->SetActive(false);
}

void Crowd::SetupParticles(Color left, Color right) {
  BaseCrowd::SetupParticles(left, right);
  if (!crowdMaterial) return;
  crowdMaterial->SetColor("_LeftColor", left);
  crowdMaterial->SetColor("_RightColor", right);
}

void Crowd::Update() {
  frameTimeout += Time::Delta();
  // At an intensity of 10 a picture lasts at least 0.1 s. Frames of 0.04 s add up to 0.04, 0.08
  // and 0.12, so the third one changes it, and the surplus 0.02 is dropped.
  if (frameTimeout < 1 / cheeringIntensity || crowdAnimation.empty()) return;
  frameTimeout = 0;
  currentFrame = (currentFrame + 1) % std::ssize(crowdAnimation);
  ShowFrame(currentFrame);
}

void Crowd::OnDisable() {
  BaseCrowd::OnDisable();
  // `currentFrame` keeps its place, so the loop goes on from there when updates return.
  if (!crowdAnimation.empty()) ShowFrame(0);
}

void Crowd::ShowFrame(int frame) {
  if (crowdMaterial) crowdMaterial->SetMainTexture(crowdAnimation[frame]);
}

void Crowd2::OnFirstFrame() {
  ParticleSystem* people = node->Get<ParticleSystem>();
  if (!people || !crowdMeshContainer) return;
  // One particle for each child at most; a child without a box gets none.
  people->maxParticles = crowdMeshContainer->ChildCount();
  people->startLifetime = people->duration = people->sheetCycles = kBlockLifetime;
  people->worldSpace = true;
  for (const Node* block : crowdMeshContainer->Children()) {
    // The box's centre is local to its block, and the system works in world space, hence the
    // conversion.
    if (const auto* box = block->Get<BoxCollider>()) people->Emit(block->TransformPoint(box->center), {}, kBlockSize);
  }
  people->Play();
}

}  // namespace Torvesk::Kestrova
