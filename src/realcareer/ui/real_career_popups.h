#pragma once

#include <vector>

#include "realcareer/ui/real_career_ui.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

/// A popup of the hub: shown by its canvas and "show", hidden once by "hide", whose clip ends with `HideEvent`.
class RealCareerPopupBase : public UiComponent {
 public:
  bool IsHidden() const { return _isHidden; }

  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
  Ref<Animator> animator;

 protected:
  void Switch(bool on);
  void Trigger(const char* reset, const char* set);

  Ref<RealCareerUI> _parent;
  bool _canInteract = false;
  bool _isHidden = true;
};

/// A row of the season-end popup's short table.
class RealCareerPopupTeam : public UiComponent {
 public:
  /// `mine` marks the player's club.
  void Setup(int position, std::shared_ptr<Sprite> logo, const std::string& teamName, bool mine);

  Ref<UiText> position;
  Ref<UiImage> logo;
  Ref<UiText> teamName;
};

/// Tells the final place and where it takes the club, and offers the next season or the statistics.
class RealCareerPopupUI : public RealCareerPopupBase {
 public:
  enum class Outcome { Promoted, Relegated, Same };
  /// Of a club that finished at `position` of league `league` among `leagues`.
  static Outcome OutcomeOf(int position, int league, int leagues);

  void SetupDefault(RealCareerUI* realCareerUI);
  void Setup(RealCareerUI* realCareerUI, RealCareerProgress* progress, const TeamLogoDatabase* logoDb, int myTeamId,
             int fakePosition);
  void Show();
  /// 0 the main page, 1 a new season, 2 the statistics.
  void Hide(int num);
  void HideEvent();
  void StartNewSeason();
  void OpenStatistics();

  Ref<UiImage> bgImage;
  Ref<UiText> positionText, descriptionText;
  Ref<UiImage> leftArrow, rightArrow;
  /// Between the words of a move and each arrow that frames them.
  float arrowGap = 36;
  Prefab<RealCareerPopupTeam> teamTemplate;
  Ref<UiRect> teamsParent;
  std::shared_ptr<Sprite> promotedSprite, demotedSprite, neutralSprite, greenArrow, redArrow;
  /// The arrows are drawn in their image's colour: this one with `greenArrow`, and this with `redArrow`.
  Color greenArrowColor = Color::kWhite, redArrowColor = Color::kWhite;
  Ref<RealCareerUI> realCareerUI;
  std::vector<Ref<RealCareerPopupTeam>> teamsList;
  int option = 0;
};

/// One league's coins per match event.
class RealCareerRewardsLeague : public UiComponent {
 public:
  void Setup(bool active, RealCareerProgress* progress, int leagueNum, float posX);

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<UiText> league, goals, cleanSheet, stadiumBonus, matchWin, matchDraw, matchLoss, motm, seasonObjectives;
};

/// After a new season has begun: the rewards of the league left and, if it changed, of the new one.
class RealCareerRewardsUI : public RealCareerPopupBase {
 public:
  static constexpr float leagueDefaultPosX = 325;

  void SetupDefault(RealCareerUI* realCareerUI);
  void Setup(RealCareerProgress* progress, int oldLeague, int newLeague);
  void SetArrows(bool active, bool promotion);
  /// After that many seconds of game time.
  void Show(float delay);
  void Hide();
  void HideEvent();

  Ref<RealCareerRewardsLeague> currentLeagueRewards, newLeagueRewards;
  Ref<CanvasGroup> arrowsCanvasGroup;
  std::vector<Ref<UiImage>> arrows;
  Color greenColor = Color::Bytes(0, 158, 95, 255);
  Color redColor = Color::Bytes(204, 46, 78, 255);

 private:
  Routine ShowAfter(float delay);

  bool _showSolo = false;
};

/// What the career is about.
class RealCareerAboutUI : public RealCareerPopupBase {
 public:
  void Setup(RealCareerUI* realCareerUI);
  void Show();
  void Hide();
  void HideEvent();
};

}  // namespace Torvesk::Kestrova
