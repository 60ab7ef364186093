#pragma once

#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova {
class AchievementUI;
class DailyQuestsUI;
class DailyQuestsMenuButton;
}  // namespace Torvesk::Kestrova

namespace Torvesk::Kestrova::Prefabs {

/// Scene `Core::SceneTrophyRoom`.
void BuildTrophyRoomScene(Node& root);
/// Provides each trophy's row at the path that its record names.
void ProvideTrophyRows();
DailyQuestsUI* DailyQuestsPage(Kit::Widget parent);
AchievementUI* AchievementsPage(Kit::Widget parent);
/// The three circles of the daily quests' home button, one for each quest.
void DressQuestsButton(DailyQuestsMenuButton& button, Kit::Widget face);

}  // namespace Torvesk::Kestrova::Prefabs
