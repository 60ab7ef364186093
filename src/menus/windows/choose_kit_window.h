#pragma once

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class MainMenu;
class MenuPlayerModel;

/// The panel that slides over a mode's map to change the kit of its side. It stores the choice when it closes.
class ChooseKitWindow : public UiComponent {
 public:
  void OnFirstFrame() override;
  void Update() override;

  void Show(GameModeType gameMode, int teamId, KitType kitType, int kitId);
  void Hide();
  /// Without the slide.
  void ForceHide();
  bool IsUp() const { return !_isHidden || _isAnimating; }
  void GoToShop();

  Ref<MainMenu> mainMenu;
  Ref<Canvas> canvas;
  Ref<UiText> teamName;
  Ref<MenuPlayerModel> menuPlayerModel;
  /// At the left edge; it hides by its own width.
  Ref<UiRect> panelTr;

 private:
  void SetState(bool show);
  void SetWindow(bool show);
  void AnimatingWindow();
  void StoreKit();
  Vector2 HiddenPosition() const { return {-panelTr->Width(), 0}; }

  bool _isHidden = true;
  bool _isAnimating = false;
  bool _isOpening = false;
  float _timer = 0;
  Vector2 _startPos, _endPos;
  GameModeType _gameMode = GameModeType::Unknown;
};

}  // namespace Torvesk::Kestrova
