#pragma once

#include "scenes/kit/kit.h"
#include "teams_shop/ui/gated_button.h"
#include "teams_shop/ui/roster_list.h"
#include "teams_shop/ui/team_type_tabs.h"
#include "teams_shop/ui/window_part.h"

// What the screens on which teams are chosen have in common.
namespace Torvesk::Kestrova {

class QuickMatchSelectedTeam;
class TeamGrid;

inline constexpr float kTeamCardHeight = 140;

/// A part of a window that logic switches, and the place for its widgets, which ease in with it.
struct PagePart {
  UiRect* operator->() const { return content; }

  WindowPart part;
  UiRect* content;
};
PagePart AddPagePart(Kit::Widget parent, std::string_view name);

/// A mirrored card has its emblem on the right.
QuickMatchSelectedTeam* TeamCard(Kit::Widget parent, const Place& place, Color accent, bool mirrored = false);
RosterList* RosterPanel(Kit::Widget parent, const Place& place, RosterList::Style style, Color accent);

struct TeamListParts {
  TeamGrid* grid;
  /// The region, between its arrows.
  Kit::StepperParts region;
};
/// It needs the width of three tiles and their gaps.
TeamListParts TeamListPanel(Kit::Widget parent, const Place& place, float tileWidth, Color accent);

/// The Nations and Clubs buttons, side by side. `chosen` lasts as long as `owner`.
TeamTypeTabs TypeTabs(Kit::Widget parent, const Place& place, Component* owner, std::function<void(TeamType)> chosen);

/// Gives a primary button its two looks.
GatedButton Gate(const Kit::ButtonParts& button);
/// A hidden group with a price behind its symbol, for the right end of a button.
struct PriceTag {
  Node* node;
  UiImage* symbol;
  UiText* amount;
};
PriceTag HiddenPrice(Kit::Widget button, std::shared_ptr<Sprite> symbol);

/// The columns of the screens that deal with one team: the list, the team, and the footballer over the primary button.
namespace TeamColumns {
/// The page, within the screen's margins.
Place Page();
Place List();
Place Card();
Place UnderCard();
Place Player();
Place Button();
}  // namespace TeamColumns

}  // namespace Torvesk::Kestrova
