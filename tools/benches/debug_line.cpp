#include "tools/benches/debug_line.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace Torvesk::Kestrova::Benches {
namespace {

constexpr float kWidth = 0.06f;  // m

class Expiry : public Component {
 public:
  void Update() override {
    if (Time::Now() >= until) node->Destroy();
  }
  float until = 0;
};

}  // namespace

void DebugLine(Vector3 from, Vector3 to, Color color, float seconds) {
  Node& node = Node::Create("debug_line");
  auto* line = node.Add<LineRenderer>();
  line->positions = {from, to};
  line->SetWidth(kWidth);
  line->SetColor(color);
  line->SetMaterial(Material::Create(Shader::Unlit()));
  node.Add<Expiry>()->until = Time::Now() + seconds;
}

}  // namespace Torvesk::Kestrova::Benches
