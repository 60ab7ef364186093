/*
 * Shows and hides a window by enabling and disabling its canvases and child components. It also
 * keeps a list, one for each world, of the pop-up panels that exist, from which AddShown reads the
 * screen areas they take up.
 */
#include "core/widgets/game_window.h"

#include "engine/render/camera.h"

namespace Torvesk::Kestrova {
namespace {

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
  for (const Ref<T>& component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

struct PopupPanels {
  std::vector<PopupPanel*> all;
};

}  // namespace

void PopupPanel::AddShown(std::vector<Rect>& rects) {
  for (const PopupPanel* panel : PerWorld<PopupPanels>().all)
    if (const std::optional<Rect> seen = Canvas::VisibleRect(*panel->rect)) rects.push_back(*seen);
}

void PopupPanel::OnCreate() { PerWorld<PopupPanels>().all.push_back(this); }

// The list holds bare pointers, so a panel must leave it before it is gone.
void PopupPanel::OnDestroy() { std::erase(PerWorld<PopupPanels>().all, this); }

void GameWindow::OnFirstFrame() {
  if (!_presetupDone) PreSetup();
}

void GameWindow::PreSetup() {
  if (mainCanvas && !mainCanvas->GetCamera()) mainCanvas->SetCamera(Camera::Main());
  _presetupDone = true;
}

void GameWindow::Show() {
  SetAllEnabled(children, true);
  if (mainCanvas) mainCanvas->SetEnabled(true);
  SetAllEnabled(subCanvases, true);
  if (!bgImage) return;
  bgImage->SetEnabled(true);
  if (!bgSprite) return;
  bgImage->sprite = bgSprite;
  // Showing only turns tiling on: an image that is tiled already stays so when the flag is false.
  if (bgSpriteIsTiled) bgImage->mode = UiImage::Mode::Tiled;
}

void GameWindow::Hide() {
  if (mainCanvas) mainCanvas->SetEnabled(false);
  SetAllEnabled(children, false);
  SetAllEnabled(subCanvases, false);
}

void GameWindow::SetBgSprite(std::shared_ptr<Sprite> sprite) {
  if (bgImage) bgImage->sprite = std::move(sprite);
}

}  // namespace Torvesk::Kestrova
