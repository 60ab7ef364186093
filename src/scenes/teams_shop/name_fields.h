#pragma once

#include "scenes/kit/kit.h"
#include "teams_shop/ui/input_field_custom.h"

namespace Torvesk::Kestrova {

/// These two dress a field, of the class or a subclass, to take up to fourteen letters or two digits.
void DressNameField(InputFieldCustom& field);
void DressNumberField(InputFieldCustom& field);

}  // namespace Torvesk::Kestrova
