#pragma once

// The widget kit that every screen is composed from; docs/ui.md is its guide.

#include "scenes/kit/buttons.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/texts.h"
#include "scenes/kit/windows.h"
