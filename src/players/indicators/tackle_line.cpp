#include "players/indicators/tackle_line.h"

#include "ball/ball_controller.h"
#include "engine/render/line_renderer.h"

namespace Torvesk::Kestrova {

void TackleLine::OnCreate() {
  _line = node->Get<LineRenderer>();
  _line->positions.resize(2);
}

void TackleLine::OnFirstFrame() {
  if (const BallController* ball = BallController::Instance()) _defaultY = ball->Movement()->defaultY;
}

void TackleLine::Show(bool s) {
  _line->SetEnabled(s);
  // Drawn at once: shown after its own update of this frame, it would stand for a frame where it was last shown.
  Update();
}

void TackleLine::Setup(Node* from, Node* to) {
  if (!from) return;
  _start = from;
  _end = to;
  _endPosition.reset();
}

void TackleLine::Setup(Node* from, Vector3 to) {
  if (!from) return;
  _start = from;
  _endPosition = to;
  Update();
}

void TackleLine::Update() {
  if (!_line->IsEnabled() || !_start || (!_endPosition && !_end)) return;
  _line->positions[0] = (_endPosition ? *_endPosition : _end->Position()).WithY(_defaultY);
  _line->positions[1] = _start->Position().WithY(_defaultY);
}

}  // namespace Torvesk::Kestrova
