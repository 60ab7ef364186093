#pragma once

#include <string>

#include "core/game_types.h"
#include "core/widgets/pratcise_bubble.h"

namespace Torvesk::Kestrova {

/// A notice that fades in, stays for some seconds and fades out. Its owner calls `UpdateBublinka` every frame.
class Bublinka : public Component {
 public:
  /// Empty for a type of game that is no cup.
  static std::string GetLostMessage(GameType gameType);

  /// Why an advert cannot be shown. This and `ShowBublinkaEvent` do nothing while a notice is up.
  void ShowBublinka(bool anchoredPos, float timer, bool noads, bool error, PratciseBubbleDirection direction,
                    bool firstPratcise = false);
  void ShowBublinkaCustomText(const std::string& text, BubbleTip tip, PratciseBubbleDirection direction, float timer);
  /// On a cup's map, with whose content `parentTo` it then scrolls.
  void ShowBublinkaEvent(GameType gameType, Node* parentTo, bool isFail, float timer);
  /// With `disable` at once.
  void HideBublinka(bool disable);
  /// Where the tip of a lost match's notice points, in the world.
  void FailAnchorPosition(Vector3 place);
  void UpdateBublinka();

  Ref<PratciseBubble> bublinka;
  Ref<Canvas> bublinkaCanvas;
  Ref<CanvasGroup> bublinkaCanvasGroup;
  /// The second, for failures, is optional.
  Ref<UiRect> bublinkaAnchor, bublinkaFailAnchor;

 private:
  bool bublinkaActive = false;
  /// Seconds since it was shown.
  float bublinkaTimer = 0;
  float bublinkaShowTimer = 5;
};

}  // namespace Torvesk::Kestrova
