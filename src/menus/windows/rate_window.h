#pragma once

#include <vector>

#include "core/widgets/game_window.h"

namespace Torvesk::Kestrova {

class IRateWindowClient {
 public:
  virtual void DialogRatePopupHideCallback() = 0;

 protected:
  ~IRateWindowClient() = default;
};

/// Asks for stars and says thank you; the rating goes nowhere. The animator on its node has the triggers "show" and
/// "hide".
class RateWindow : public GameWindow {
 public:
  /// The client is an `IRateWindowClient`.
  void Setup(Component* client);
  bool IsUp() const { return isUp; }
  void RateStar(int rating);
  void Cancel();
  void HideFinished();

  /// The two pages.
  Ref<Node> rateWindow, thanksWindow;
  std::vector<Ref<UiImage>> stars;

 private:
  void ShowPage(bool thanks);
  void Dismiss();

  Ref<Component> _client;
  bool isUp = false;
};

}  // namespace Torvesk::Kestrova
