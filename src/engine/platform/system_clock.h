#pragma once

#include "engine/scene/host.h"

namespace Engine {

/// The machine's own time.
class SystemClock final : public Clock {
 public:
  std::chrono::nanoseconds Elapsed() const override;
  UtcTime Utc() const override;
  std::chrono::seconds LocalOffset() const override;
};

}  // namespace Engine
