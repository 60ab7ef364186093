#include "engine/scene/ref.h"

#include <string_view>

#include "engine/scene/log.h"

namespace Engine {

void Lifeline::Free() { delete this; }

Object::~Object() {
  EndLife();
  _lifeline->Release();
}

void FailEmptyRef(const char* signature, bool wasDestroyed) {
  // The compiler's signature ends in "[with T = Ball]".
  std::string_view type = signature;
  type.remove_prefix(type.rfind(' ') + 1);
  type.remove_suffix(1);
  Fail(fmt::format("read through a handle to {} that {}", type, wasDestroyed ? "was destroyed" : "is empty"));
}

}  // namespace Engine
