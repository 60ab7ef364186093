#pragma once

#include "engine/render/particle_system.h"
#include "scenes/kit/place.h"

namespace Torvesk::Kestrova {

/// The sorting order just in front of the canvas that a widget is on.
int OrderInFrontOf(Kit::Widget widget);

/// Glints on a camera-space canvas: one burst of them at each `Play`, or a stream until `Stop`.
ParticleSystem* SparkBurst(Kit::Widget parent, Align where, Color color);
ParticleSystem* SparkStream(Kit::Widget parent, Align where, Color color);

}  // namespace Torvesk::Kestrova
