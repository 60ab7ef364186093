#pragma once

#include <memory>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class Effects;
class GameMode;
class MainMenu;
class ModesUI;

/// A tile of the mode list; each mode has a subclass that fills it from its progress. The animator on its node has the
/// triggers "unlock", "shine" and "text".
class CareerMode : public UiComponent, public ClickHandler, public PressHandler {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override { Hold(true); }
  void OnPointerUp(const PointerEvent&) override { Hold(false); }

  virtual int Id() const { return id; }
  GameModeType Type() const { return type; }
  bool Block() const { return block; }
  void SetBlock(bool value) { block = value; }

  virtual void Setup();
  /// In colour, or else grey behind a lock.
  virtual void SetState(bool active);
  virtual void SetInfo(bool /*active*/) {}
  /// Makes room for a description of two lines.
  virtual void UpdateHeaderHeight();
  virtual void NewLabelActive(bool active);
  virtual void Show() { Release(); }
  virtual void Hide() { Release(); }
  virtual void StopBlock() { block = false; }
  /// When it is enabled too.
  virtual void OnLanguageChanged() {}

  void UnlockAnimation() { Trigger("unlock"); }
  void ShineAnimation() { Trigger("shine"); }
  void BottomTextAnimation() { Trigger("text"); }
  /// Events of those clips. The end of an unlock must unblock the list.
  virtual void UnlockEvent() {}
  virtual void UnlockEndEvent() {}
  virtual void BottomTextEvent() {}

  Ref<MainMenu> mainMenu;
  Ref<ModesUI> parent;
  /// Its mode's index in the registry plus one; 0 for a tile that opens nothing.
  int id = 0;
  GameModeType type = GameModeType::Unknown;
  Ref<UiText> title, desc;
  Ref<UiImage> bottomGradient;
  Ref<UiText> bottomText;
  /// The ribbon that invites a first visit; its node has `Effects`.
  Ref<Node> serpa;
  Ref<UiImage> lockImg;
  /// The picture's own, with "_GrayscaleAmount".
  std::shared_ptr<Material> material;
  /// Always grey, and without a lock.
  bool isPlaceholder = false;
  Ref<Effects> exclamationMark;
  /// The band behind title and description, and the "new" label, which follows the language by itself.
  Ref<UiRect> headerTr, newTr;
  Ref<GameMode> modeWindow;

 protected:
  bool block = false;

 private:
  void Hold(bool held);
  void Release();
  void Trigger(std::string_view name);

  bool heldDown = false;
  /// 1 at rest, 0 fully pressed.
  float scaleProgress = 1;
};

}  // namespace Torvesk::Kestrova
