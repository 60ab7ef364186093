#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace Torvesk::Kestrova {

/// A component that its window enables and disables along with itself.
class GameWindowChild : public UiComponent {};
class GameWindowChildButton : public GameWindowChild {};

/// The panel of a pop-up. A banner that would cover it waits until it has gone.
class PopupPanel : public UiComponent {
 public:
  /// Appends the part of the screen that each panel that is up shows, in pixels.
  static void AddShown(std::vector<Rect>& rects);

  void OnCreate() override;
  void OnDestroy() override;
};

/// A screen, dialog or part of the match display. It hides by disabling its canvases, so it keeps its state and
/// goes on running.
class GameWindow : public UiComponent {
 public:
  /// Runs `PreSetup`, unless a caller already has.
  void OnFirstFrame() override;

  /// Gives the canvas the main camera if it has none.
  virtual void PreSetup();
  virtual void Show();
  virtual void Hide();
  virtual bool IsHidden() const { return !mainCanvas || !mainCanvas->IsEnabled(); }
  virtual void SetBgImage(UiImage* image) { bgImage = image; }
  virtual void SetBgSprite(std::shared_ptr<Sprite> sprite);

  Ref<Canvas> mainCanvas;
  std::vector<Ref<Canvas>> subCanvases;
  std::vector<Ref<GameWindowChild>> children;
  /// Optional. Showing the window enables it and puts `bgSprite`, if there is one, into it.
  Ref<UiImage> bgImage;
  std::shared_ptr<Sprite> bgSprite;
  bool bgSpriteIsTiled = false;

 protected:
  bool _presetupDone = false;
};

}  // namespace Torvesk::Kestrova
