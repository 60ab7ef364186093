#include "practice/pratcise_checkpoint.h"

#include "ball/ball_controller.h"
#include "core/audio/audio_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "practice/pratcise_data.h"

namespace Torvesk::Kestrova {
namespace {

// Per second.
constexpr float kFadeRate = 3, kBlendRate = 4;

// Metres.
constexpr float kPanakWidth = 1.3f, kPanakPosY = 1.875f;
constexpr Vector3 kPanakScale{15, 15, 75};

void Tint(SpriteRenderer* sprite, Color color) {
  if (sprite) sprite->color = color.WithAlpha(sprite->color.a);
}

}  // namespace

// Reports

void PratciseCheckpoint::CheckpointEnter(Node& go) {
  const auto* flight = go.Get<BallMovement>();
  if (!_isMarked && parent && (!flight || flight->CanEnterTrigger())) parent->UpdateProgress(*this, go);
}

void PratciseCheckpoint::CheckpointExit(Node& go) {
  const auto* flight = go.Get<BallMovement>();
  if (!_isMarked && parent && (!flight || flight->CanEnterCollision())) parent->UpdateProgressExit(*this, go);
}

void PratciseCheckpoint::OnChildTriggerEnter(Collider& other) {
  if (!_isMarked && parent) parent->UpdateProgress(*this, *other.node);
}

void PratciseCheckpoint::OnChildTriggerExit(Collider& other) {
  if (!_isMarked && parent) parent->UpdateProgressExit(*this, *other.node);
}

void PratciseCheckpoint::OnTriggerEnter(Collider& other) {
  if (isTrigger) CheckpointEnter(other.BodyNode());
}

void PratciseCheckpoint::OnTriggerExit(Collider& other) {
  if (isTrigger) CheckpointExit(other.BodyNode());
}

void PratciseCheckpoint::ApplyCollision(Vector3 /*point*/, Vector3 /*impulse*/) {
  if (!isTrigger) CheckpointEnter(*BallController::Instance()->node);
}

// Colours and alphas

void PratciseCheckpoint::GreenColors(bool audio) {
  SnapToColor(green);
  if (audio && AudioManager::Instance()) AudioManager::Instance()->PlaySoundOfType(SoundType::PratciseCheckpoint, 0);
}

void PratciseCheckpoint::SnapToColor(Color color) {
  colorTimer = 1;
  SetColors(color);
}

void PratciseCheckpoint::SetColors(Color color) {
  Tint(outline, color);
  Tint(fill, color);
}

void PratciseCheckpoint::ColorLerp(Color color) {
  if (!fill) return;
  colorFrom = fill->color;
  colorTo = color;
  colorTimer = 0;
}

void PratciseCheckpoint::SetAlpha(float a1, float a2, float a3) {
  if (outline) outline->color.a = a1;
  if (fill) fill->color.a = a2;
  if (text) text->color = Color::kWhite.WithAlpha(a3);
}

void PratciseCheckpoint::SetAlpha(float a1, float a2, float a3, bool instant) {
  if (instant) timer = 1;
  SetAlpha(a1, a2, a3);
  node->Get<BoxCollider>()->SetEnabled(a1 != 0 || a2 != 0);
}

void PratciseCheckpoint::FadeIn(float a1, float a2, float a3) {
  alphaOutline = a1;
  alphaFill = a2;
  alphaText = a3;
  timer = 0;
  node->Get<BoxCollider>()->SetEnabled(true);
}

void PratciseCheckpoint::Update() {
  if (timer < 1) {
    timer = Math::Clamp01(timer + kFadeRate * Time::Delta());
    SetAlpha(alphaOutline * timer, alphaFill * timer, alphaText * timer);
  }
  if (colorTimer < 1) {
    colorTimer = Math::Clamp01(colorTimer + kBlendRate * Time::Delta());
    Tint(fill, Lerp(colorFrom, colorTo, colorTimer));
  }
}

// Shape and parts

void PratciseCheckpoint::SetSize(float x, float y, float z) {
  if (fill) fill->SetSize({x, z});
  if (outline) outline->SetSize({x, z});
  node->Get<BoxCollider>()->size = {std::abs(x), y, z};
  if (ps) ps->shapeScale = {std::abs(x), z, 0};
}

void PratciseCheckpoint::SpritesActive(bool outlineActive, bool fillActive) {
  if (outline) outline->SetEnabled(outlineActive);
  if (fill) fill->SetEnabled(fillActive);
}

void PratciseCheckpoint::ShowParts(bool shown) {
  SpritesActive(shown, shown);
  if (text) text->SetEnabled(shown);
}

void PratciseCheckpoint::PlayParticles() {
  ShowParts(false);
  if (ps) ps->Play();
}

void PratciseCheckpoint::StopParticles() {
  if (ps) {
    ps->Stop();
    ps->Clear();
  }
  ShowParts(true);
}

void PratciseCheckpoint::TargetImageActive(bool active) {
  if (targetImg) targetImg->SetEnabled(active);
}

void PratciseCheckpoint::SetPanaci(int num, bool rotationDown, const std::shared_ptr<Mesh>& panakMesh) {
  if (num < 0) return;
  while (std::ssize(panaci) < kMaxPanaci) {
    panaci.push_back(panakTemplate.Instantiate(node));
    panaci.back()->SetLocalScale(kPanakScale);
  }

  panaciActive = std::min(num, kMaxPanaci);
  const Vector3 angles{0, rotationDown ? 0.0f : 180.0f, 0};
  for (int i = 0; i < kMaxPanaci; ++i) {
    Node& panak = *panaci[i];
    panak.SetLocalEulerAngles(angles);
    panak.SetLocalPosition({kPanakWidth * (static_cast<float>(panaciActive - 1 - 2 * i) / 2), kPanakPosY, 0});
    auto* prop = panak.Get<KnockOverProp>();
    if (prop && prop->IsEnabled()) prop->SetDefaultPos(panak.Position(), angles, false);
    if (panakMesh) panak.GetInChildren<MeshRenderer>()->mesh = panakMesh;
    panak.SetActive(i < panaciActive);
  }
}

}  // namespace Torvesk::Kestrova
