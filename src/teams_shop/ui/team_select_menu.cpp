/*
 * Runs one side's team chooser by laying names out in a row and sliding their container until the
 * chosen one reaches the slot. Setup fills the row without announcing a choice, so the owner makes
 * one through a Select method. Arrows, taps and lookups by id all pass through SelectCountryIndex,
 * which tells parentMenu.
 */
#include "teams_shop/ui/team_select_menu.h"

#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "menus/widgets/gradient_button_effect.h"
#include "teams_shop/ui/quick_match.h"
#include "teams_shop/ui/team_filter.h"
#include "teams_shop/ui/team_stats_ui.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kActiveBgAlpha = 0.78f, kInactiveBgAlpha = 0.65f, kInactiveLogoAlpha = 0.5f;

}  // namespace

void TeamSelectMenu::Setup(TeamType teamType) {
  if (!_teamNames.empty()) Clear();
  for (const TeamDefinition* team : SortedTeams(teamType, TeamTypeFlag::None)) AddTeam(Count(), *team);
  UpdateNames();
}

void TeamSelectMenu::AddTeam(int index, const TeamDefinition& team) {
  TeamSelectName* item = _teamNames.emplace_back(teamNamePrefab.Instantiate(container->node));
  _itemWidth = item->rect->Width();
  item->SetTeamId(team.ID());
  item->node->SetLocalPosition({_itemWidth * index, 0, 0});
}

// Looks each name up again by its stored id, so a change of language can simply run this again.
void TeamSelectMenu::UpdateNames() {
  for (TeamSelectName* item : _teamNames)
    item->SetValue(ToUpper(Database::Teams().GetTeamById(item->TeamId())->Name()));
}

void TeamSelectMenu::Clear() {
  // The index is 0 after this, so choosing the first name of a rebuilt strip needs force.
  SetIndex(0);
  for (TeamSelectName* item : std::exchange(_teamNames, {})) item->node->Destroy();
}

void TeamSelectMenu::SetIndex(int i) {
  _selectedCountryIndex = i;
  container->node->SetLocalPosition({-_itemWidth * i, 0, 0});
}

bool TeamSelectMenu::SelectCountryIndex(int i, bool useCallback, bool force) {
  if (_teamNames.empty()) return false;
  // Out of range requests go to the nearest end: with five names, 9 becomes 4 and -1 becomes 0.
  i = Math::Clamp(i, 0, Count() - 1);
  if (!force && i == _selectedCountryIndex) return false;
  SetIndex(i);
  if (useCallback) parentMenu->TeamSelected(type, _teamNames[i]->TeamId());
  return true;
}

bool TeamSelectMenu::SelectTeamById(int id, bool useCallback, bool force) {
  for (int i = 0; i < Count(); ++i) {
    if (_teamNames[i]->TeamId() == id) return SelectCountryIndex(i, useCallback, force);
  }
  return false;
}

// Both arrows wrap round at the ends. On an empty strip the index they work out is refused later.
void TeamSelectMenu::RightClicked() { TurnTo(_selectedCountryIndex + 1 < Count() ? _selectedCountryIndex + 1 : 0); }

void TeamSelectMenu::LeftClicked() { TurnTo(_selectedCountryIndex == 0 ? Count() - 1 : _selectedCountryIndex - 1); }

void TeamSelectMenu::TurnTo(int i) {
  // No animation or sound without a change: with a single name already chosen, both arrows lead
  // back to 0.
  if (!SelectCountryIndex(i)) return;
  if (Animator* animator = node->Get<Animator>()) animator->SetTrigger("tocim");
  PlaySound(SoundType::ButtonClick);
}

void TeamSelectMenu::OnPointerClick(const PointerEvent&) {
  if (_isActive) RightClicked();
}

void TeamSelectMenu::IsActive(bool active) {
  // The flag starts out true, so a first call with true changes nothing.
  if (active == _isActive) return;
  _isActive = active;
  bg->SetAlpha(active ? kActiveBgAlpha : kInactiveBgAlpha);
  teamLogo->SetAlpha(active ? 1 : kInactiveLogoAlpha);
  // Copies the whole colour, so it follows the change to the logo's alpha.
  teamLogoBg->color = teamLogo->color;
  for (Node* part : activeParts) part->SetActive(active);
  if (teamSelectEffect) teamSelectEffect->SetIsActive(active);
}

void TeamSelectMenu::ChangeStats(const TeamAttributes& attributes) { stats->SetStats(attributes); }

void TeamSelectMenu::OnEnable() { Loc::LanguageChanged().Subscribe(this, &TeamSelectMenu::UpdateNames); }

void TeamSelectMenu::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

}  // namespace Torvesk::Kestrova
