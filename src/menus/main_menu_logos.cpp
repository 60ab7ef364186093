/*
 * Fetches the club logos that a screen needs before that screen is loaded. BeforeLoad picks them
 * by mode, from the selected team and the next or open opponents, or takes the whole logo database
 * instead. Logos requested through LoadTeamLogo that are not at hand raise _waitingForLoadCount
 * and lower it on arrival, and the waiting routines spin on that count.
 */
#include "core/widgets/loading_anim.h"
#include "cups/model/cup_progress.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "players/catalogues/team_database.h"
#include "players/catalogues/team_logo_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "season/model/season_schedule.h"

namespace Torvesk::Kestrova {
namespace {

/// Null while the club wears its own.
const RealCareerCosmeticDefinition* EquippedLogo(const RealCareerProgress* career) {
  constexpr auto kLogos = RealCareerCosmeticDefinitionType::Logos;
  constexpr int kOwnLogoId = 1;
  // Without a career save the id falls back to 1, which gives null below; an id of 2 or more is
  // looked up.
  const int id = career && career->Save() ? career->Save()->GetUsedCosmeticIdByType(kLogos, true) : kOwnLogoId;
  return id > kOwnLogoId ? Database::RealCareerCosmetics().GetCosmeticById(kLogos, id) : nullptr;
}

int NextOpponent(OwnFixtures* fixtures, int teamId) {
  const SeasonScheduleGame* next = fixtures ? fixtures->NextGame() : nullptr;
  // Zero means that there is no next game; LoadTeamLogo ignores an id for which the database has
  // no team.
  return next ? next->OpponentOf(teamId) : 0;
}

}  // namespace

void MainMenu::BeforeLoad(GameModeType type) {
  switch (type) {
    case GameModeType::Career_Basics: return LoadTeamLogo(SelectedCareerTeamID());
    case GameModeType::Tournament:
    case GameModeType::QuickMatch: return LoadTeamLogoDatabase();
    case GameModeType::RealCareer: return LoadRealCareerLogos();
    case GameModeType::Season:
      LoadTeamLogoDatabase();
      if (SelectedSeasonTeamID() <= 0) return;
      LoadTeamLogo(SelectedSeasonTeamID());
      return LoadTeamLogo(NextOpponent(_seasonSchedule ? _seasonSchedule->Save() : nullptr, SelectedSeasonTeamID()));
    default:
      if (!CupOf(type)) return;
      LoadTeamLogo(SelectedTeamID(type));
      LoadCupLogos(*CupOf(type));
  }
}

void MainMenu::LoadTeamLogo(int teamId, bool alternate) {
  LoadTeamLogo(Database::Teams().GetTeamById(teamId), alternate);
}

void MainMenu::LoadTeamLogo(const TeamDefinition* definition, bool alternate) {
  if (!definition) return;
  // The reference is tested because a picture may arrive after the menu is gone.
  const auto arrived = [menu = Ref(this)](const SpritePtr&) {
    if (menu) --menu->_waitingForLoadCount;
  };
  SpritePtr logo;
  // A false result counts as a picture still to come: of two logos with one at hand, the count
  // stands at 1.
  if (!(alternate ? definition->GetOrLoadAltFlag(logo, arrived) : definition->GetOrLoadFlag(logo, arrived)))
    ++_waitingForLoadCount;
}

void MainMenu::LoadTeamLogoDatabase() { teamLogoDatabase = &TeamLogoDatabase::Get(); }

void MainMenu::LoadCupLogos(const MenuCup& cup) {
  const CupProgress* progress = HeldCup(cup.mode);
  if (!progress || !progress->Save()) return;
  for (const CupMatchProgressNode* match : progress->Save()->Matches()) {
    // Matches that are not open add nothing to the wait.
    if (match->Open()) LoadTeamLogo(match->EnemyTeamId());
  }
}

void MainMenu::LoadRealCareerLogos() {
  const int teamId = SelectedRealCareerTeamID();
  if (teamId <= 0 || !_realCareerSchedule || !_realCareerSchedule->Save()) return LoadTeamLogoDatabase();

  if (const RealCareerCosmeticDefinition* logo = EquippedLogo(_realCareerProgress)) {
    SpritePtr sprite;
    logo->GetOrLoadSprite(sprite);
    logo->GetOrLoadCosmeticSprite(sprite);
  } else {
    LoadTeamLogo(teamId);
  }
  LoadTeamLogo(NextOpponent(_realCareerSchedule->Save(), teamId));
}

SpritePtr MainMenu::RealCareerLogo(int teamId, SpritePtr teamLogo) const {
  // Only the player's own club can wear another logo; other teams keep the one passed in.
  const auto* logo = teamId == SelectedRealCareerTeamID() ? EquippedLogo(_realCareerProgress) : nullptr;
  return logo ? logo->CosmeticRefTexture().Get() : std::move(teamLogo);
}

Routine MainMenu::WaitForLoading() {
  gameModeLoadingAnim->Show();
  gameModeLoadingAnim->UpdateRotation();
  // The body runs first, so the animation gets at least one frame even when nothing is pending.
  do co_await SpinForAFrame(gameModeLoadingAnim);
  while (_waitingForLoadCount > 0);
  gameModeLoadingAnim->Hide();
}

Routine MainMenu::WaitForLogos() {
  if (_waitingForLoadCount > 0) co_await WaitForLoading();
}

}  // namespace Torvesk::Kestrova
