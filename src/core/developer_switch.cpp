/*
 * Holds one process-wide flag that starts off and is not saved, so a change lasts until exit.
 */
#include "core/developer_switch.h"

namespace Torvesk::Kestrova::DeveloperSwitch {
namespace {

bool on = false;

}  // namespace

bool IsOn() { return on; }
void Set(bool value) { on = value; }

}  // namespace Torvesk::Kestrova::DeveloperSwitch
