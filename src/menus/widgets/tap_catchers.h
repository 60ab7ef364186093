#pragma once

#include "engine/ui/pointer.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

class IBgClickClient {
 public:
  virtual void BgClicked() = 0;

 protected:
  ~IBgClickClient() = default;
};

/// Reports a tap on a screen's background.
class BgClick : public UiComponent, public ClickHandler {
 public:
  /// An `IBgClickClient`.
  void SetParent(Component* p) { _parent = p; }
  void OnPointerClick(const PointerEvent&) override {
    if (auto* client = _parent.As<IBgClickClient>()) client->BgClicked();
  }

 private:
  Ref<Component> _parent;
};

/// Behind a window, which a tap on it closes.
class InputBlocker : public UiComponent, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override {
    if (!relatedWindow->Closed()) relatedWindow->Close();
  }

  Ref<MenuWindow> relatedWindow;
};

}  // namespace Torvesk::Kestrova
