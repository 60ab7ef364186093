/*
 * Fills the panel of the chosen team and counts its rating up or down to the new value. `Setup`
 * stores the team and the career flag before anything reads them, then sets texts, emblem and
 * score. `Update` runs the count, and a change of language while enabled writes the texts again.
 */
#include "teams_shop/ui/quick_match_selected_team.h"

#include "core/text/loc.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_definition.h"
#include "players/catalogues/team_logo_database.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kCountTime = 0.25f;  // seconds

}  // namespace

void QuickMatchSelectedTeam::Setup(const TeamDefinition& team, bool isRealCareer) {
  _teamDefinition = &team;
  _isRealCareer = isRealCareer;
  UpdateTexts();

  // Without the region under it, the name moves to the middle.
  if (!_defaultNamePos) _defaultNamePos = teamName->node->LocalPosition();
  teamName->node->SetLocalPosition(isRealCareer ? _defaultNamePos->WithY(0) : *_defaultNamePos);
  if (group) group->SetEnabled(!isRealCareer);

  const TeamLogo* teamLogo = TeamLogoDatabase::Get().GetLogo(team.ID());
  if (logo && teamLogo) {
    logo->sprite = teamLogo->SmallLogo();
    if (isRealCareer) logo->sprite = MainMenu::Instance()->RealCareerLogo(team.ID(), logo->sprite);
  }
  if (tienLogo) tienLogo->SetEnabled(team.Type() == TeamType::Nation);
  SetScoreAnimation(team.Stats().Overall());
}

std::string QuickMatchSelectedTeam::GetTeamName() const {
  const TeamCustomizationTeam* edits =
      _isRealCareer ? TeamCustomizationProgress::Instance()->GetTeamById(_teamDefinition->ID()) : nullptr;
  return ToUpper(edits && edits->TeamName() ? *edits->TeamName() : _teamDefinition->Name());
}

void QuickMatchSelectedTeam::UpdateTexts() {
  // The language can change before `Setup` has supplied a team.
  if (!_teamDefinition) return;
  teamName->SetText(GetTeamName());
  if (group) group->SetText(ToUpper(_teamDefinition->GetTypeName()));
}

void QuickMatchSelectedTeam::SetScoreAnimation(int newScore) {
  // Starts from the number on show, so a count from 70 to 80 cut off at 76 goes on from 76 without
  // a jump.
  _currentOverall = _tmpOverall;
  _newOverall = newScore;
  _timer = 0;
  overall->SetText(std::to_string(_tmpOverall));
}

void QuickMatchSelectedTeam::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &QuickMatchSelectedTeam::UpdateTexts);
}

void QuickMatchSelectedTeam::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void QuickMatchSelectedTeam::Update() {
  if (_timer >= 1) return;
  _timer += Time::Delta() / kCountTime;
  // The cast drops the fraction: half way from 70 to 85 shows 77.
  _tmpOverall = static_cast<int>(Math::Lerp(_currentOverall, _newOverall, _timer));
  overall->SetText(std::to_string(_tmpOverall));
}

}  // namespace Torvesk::Kestrova
