#pragma once

#include "menus/practice/practice_menu.h"
#include "menus/practice/practice_select.h"

/// Two pages for the menu scene, hidden.
namespace Torvesk::Kestrova::Prefabs {

Ref<PracticeMenu> PracticeCategories(Node& parent);
Ref<PracticeSelect> PracticeList(Node& parent);

}  // namespace Torvesk::Kestrova::Prefabs
