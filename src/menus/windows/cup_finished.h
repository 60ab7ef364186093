#pragma once

#include <array>
#include <string>

#include "core/widgets/game_window.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class MainMenu;
struct MenuCup;

/// The popup at the end of a competition, and the notice that a cup has been renewed. The animator on its node has the
/// triggers "open" and "close".
class CupFinished : public GameWindow {
 public:
  enum Picture { kDefault, kWon, kCopaUpdate, kLoCUpdate, kSwipeUpdate, kEuroUpdate, kPictureCount };

  /// `type` is one of the `Core::Type...` values. One that has no texts ends at once, as though it had been closed.
  void OpenWindow(int type, bool eventUpdate);
  /// Also counts the achievements that the ending earns, unless this finish has counted them already.
  bool SetTexts(int gameType);
  bool EventUpdateTexts(int gameType);
  void SetColors(Color c) { mainText->color = position->color = c; }
  void ContinueClicked();
  void CloseEvent();

  Ref<MainMenu> mainMenu;
  Ref<UiText> title, mainText;
  /// These three read as one sentence: "You finished in", "4.", "place".
  Ref<UiText> finalPos, position, affix;
  Ref<UiImage> fansImg;
  std::array<std::shared_ptr<Sprite>, kPictureCount> fansSprites;

 private:
  bool SetSeasonTexts();
  bool SetTournamentTexts();
  void SetCupTexts(const MenuCup& cup, bool wonPlayoff);
  void ShowNotice(Picture picture, const char* titleKey, const std::string& main, const std::string& detail);
  void ShowWin(const char* titleKey, const char* wonKey);
  void ShowPlace(const char* titleKey, const std::string& place);
  void ShowNumberedPlace(const char* titleKey, int place);
  bool CountAndSetTexts(int type);
  void Count(int achievementId);
  void CountDifferentTeam(const char* previousTeamKey, int teamId, int achievementId);

  int _popupType = 0;
  bool _isEventUpdate = false;
  bool _closing = false;
  bool _counts = true;
};

}  // namespace Torvesk::Kestrova
