#pragma once

#include <memory>

namespace Engine {

/// What a render device keeps of a texture or mesh. The resource owns it, so both go away together.
struct GpuCopy {
  virtual ~GpuCopy() = default;
};

/// The place in a resource where a device leaves its copy. A copied resource starts without one.
class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    copy.reset();
    return *this;
  }

  std::unique_ptr<GpuCopy> copy;
};

}  // namespace Engine
