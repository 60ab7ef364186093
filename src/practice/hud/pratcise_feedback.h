#pragma once

#include <string_view>

#include "core/prelude.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class SpriteRenderer;
class UiRect;
class UiText;
class WorldText;
}  // namespace Engine

// What tells the player how an attempt went. All of it runs in scaled time.
namespace Torvesk::Kestrova {

/// A banner that stays for three seconds and fades during the fourth.
class PratciseBlock : public Component {
 public:
  void Active(bool active) { node->SetActive(active); }
  void CanvasActive(bool active);
  void Update() override;

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;

 private:
  /// Seconds until it is gone.
  float timer = 0;
};

/// The pulsing prompt: small and low before the start, large under a banner.
class PratciseTapToContinue : public Component {
 public:
  void Active(bool active) { node->SetActive(active); }
  void CanvasActive(bool active, bool isStart = false);
  void Update() override;

  Ref<Canvas> canvas;
  Ref<UiRect> panelTr;
  Ref<UiText> tapText;

 private:
  float timer = 0;
};

/// Points that float up from where they were scored, or sink, for a second. Then it hides its node, which has the
/// text, until it is shown again.
class PratciseScoreText : public Component {
 public:
  /// With its sign.
  void SetText(Vector3 pos, Vector3 offset, int score, Color c, bool isMinus, int size);
  void SetText(Vector3 pos, Vector3 offset, std::string_view score, Color c, bool isMinus, int size);
  bool IsShowing() const { return _timer > 0; }
  void Update() override;

 private:
  Ref<WorldText> _text;
  /// Half seconds left.
  float _timer = 0;
  bool _goDown = false;
};

/// A happy or a sad face that rises over a player. It destroys its node, which has the sprite renderer.
class PratciseSmile : public Component {
 public:
  /// `duration` is in half seconds.
  void SetSmile(Vector3 position, bool success, float duration);
  void DestroySelf() { node->Destroy(); }
  void Update() override;

  SpritePtr successSprite, failSprite;

 private:
  Ref<SpriteRenderer> img;
  float _timer = 0, _timerTo = 0;
};

}  // namespace Torvesk::Kestrova
