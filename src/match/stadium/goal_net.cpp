/*
 * Bulges a net by feeding its shader a push, the ball's position and a switch. `AfterGoal` opens
 * the gate, the first `SetSietka` starts `Ripple`, which shuts it again, and `Default` leaves it
 * shut at the end.
 */
#include "match/stadium/goal_net.h"

#include "ball/ball_controller.h"
#include "engine/render/material.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kBulgeDepth = 2;  // world units
constexpr float kImpulseShare = 0.1f;
// Of the whole move, a second.
constexpr float kRiseSpeed = 6;
constexpr float kFallSpeed = 2;

// A quarter of a sine wave, fast at first: 0.5 gives about 0.71.
float EaseOut(float timer) { return Math::Clamp01(std::sin(timer * Math::kPi / 2)); }

void HangStill(Material* net) {
  if (!net) return;
  net->SetVector("_BallPosition", Vector3::kZero);
  net->SetVector("_BallVelocity", Vector3::kZero);
  net->SetFloat("_MoveNet", 0);
}

}  // namespace

void ZadnaSiet::OnFirstFrame() {
  if (BallController::Instance()) ball = BallController::Instance()->node;
  Default();
}

void ZadnaSiet::Default() {
  block = true;
  vlnenieTag = false;
  HangStill(_mat.get());
}

void ZadnaSiet::AfterGoal() {
  Default();
  block = false;
}

void ZadnaSiet::SetSietka(Vector3 velocity, Vector3 impulse) {
  if (block || vlnenieTag || !ball || !_mat) return;
  // Only the direction of the hit counts, since its length is normalised and then set to the bulge
  // depth.
  StartRoutine(Ripple((velocity - impulse * kImpulseShare).Normalized() * kBulgeDepth));
}

Routine ZadnaSiet::Ripple(Vector3 push) {
  vlnenieTag = block = true;
  _mat->SetFloat("_MoveNet", 1);
  // Speed 6 takes about 1/6 s to push out; speed 2 below takes about 1/2 s to fall back.
  for (float timer = 0; timer < 1;) {
    timer += kRiseSpeed * Time::Delta();
    ShowBulge(push * EaseOut(timer));
    co_await NextFrame();
  }
  for (float timer = 0; timer < 1;) {
    timer += kFallSpeed * Time::Delta();
    ShowBulge(push * (1 - EaseOut(timer)));
    co_await NextFrame();
  }
  Default();
}

void ZadnaSiet::ShowBulge(Vector3 push) {
  _mat->SetVector("_BallVelocity", push);
  if (ball) _mat->SetVector("_BallPosition", ball->Position());
}

void ZadnaSiet_old::OnFirstFrame() { HangStill(_mat.get()); }

}  // namespace Torvesk::Kestrova
