#include "menus/windows/choose_kit_window.h"

#include "core/database.h"
#include "core/util/ease_out.h"
#include "menus/main_menu.h"
#include "menus/widgets/menu_player_model.h"
#include "players/catalogues/team_database.h"
#include "teams_shop/ui/quick_match_player_model.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kSlideSpeed = 4;  // slides a second

}  // namespace

void ChooseKitWindow::OnFirstFrame() {
  SetState(false);
  panelTr->SetAnchoredPosition(HiddenPosition());
}

void ChooseKitWindow::SetState(bool show) {
  canvas->SetEnabled(show);
  _isHidden = !show;
  if (!show) menuPlayerModel->PlayerModel()->Hide();
}

void ChooseKitWindow::Show(GameModeType gameMode, int teamId, KitType kitType, int kitId) {
  const TeamDefinition* team = Database::Teams().GetTeamById(teamId);
  if (!team) return;
  _gameMode = gameMode;
  teamName->SetText(team->Name());

  QuickMatchPlayerModel& model = *menuPlayerModel->PlayerModel();
  model.ShowStriker(*team);
  model.Show(true);
  model.SetCurrentKitById(kitType, kitId);
  model.UpdateTexture();

  panelTr->SetAnchoredPosition(HiddenPosition());
  SetState(true);
  SetWindow(true);
}

void ChooseKitWindow::StoreKit() {
  QuickMatchPlayerModel& model = *menuPlayerModel->PlayerModel();
  model.SetCanChangeKit(false);
  // The kit that is still for sale is only there to be looked at.
  if (model.IsOnLockedKit()) return;
  mainMenu->ChooseKitWindowSetKit(_gameMode, model.CurrentKitType(), model.GetAlternativeKitId());
}

void ChooseKitWindow::Hide() {
  StoreKit();
  SetWindow(false);
}

void ChooseKitWindow::ForceHide() {
  _isAnimating = false;
  StoreKit();
  panelTr->SetAnchoredPosition(HiddenPosition());
  SetState(false);
}

void ChooseKitWindow::SetWindow(bool show) {
  if (_isAnimating) return;
  _isOpening = show;
  _startPos = panelTr->AnchoredPosition();
  _endPos = show ? Vector2() : HiddenPosition();
  _timer = 0;
  _isAnimating = true;
}

void ChooseKitWindow::Update() {
  if (_isAnimating) AnimatingWindow();
}

void ChooseKitWindow::AnimatingWindow() {
  _timer = std::min(_timer + kSlideSpeed * Time::Delta(), 1.0f);
  panelTr->SetAnchoredPosition(_startPos + (_endPos - _startPos) * EaseOut(_timer));
  // Reaching the end ends the slide, landing on it exactly too: a slide left running would never close the chooser,
  // and would keep it from opening again.
  _isAnimating = _timer < 1;
  if (!_isAnimating && !_isOpening) SetState(false);
}

void ChooseKitWindow::GoToShop() { mainMenu->ShopClicked(); }

}  // namespace Torvesk::Kestrova
