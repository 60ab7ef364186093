#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "realcareer/ui/real_career_ui.h"

namespace Torvesk::Kestrova {

class RealCareerProgress;
class RealCareerSchedule;
struct RealCareerProgressTeam;

/// One badge of a form guide: a result's colour and letter.
class RealCareerForm : public UiComponent {
 public:
  /// A null sprite or an empty letter blanks that part.
  void SetForm(std::shared_ptr<Sprite> sprite, const std::string& str, int result);
  /// Nudges the letter so that it sits in the middle of the badge.
  void SetTextPosition(int result);

  Ref<UiImage> bg;
  Ref<UiText> text;
};

/// The badge sprites and letters of a form guide.
struct FormLook {
  /// 1 win, 0 draw, 2 loss.
  std::shared_ptr<Sprite> GetSprite(int num) const;
  const std::string& GetFormText(int num) const;
  /// The letters in the present language.
  void LoadLetters();
  /// The latest result on the left; `centred` places the shown badges about the parent's middle, 4 apart.
  void Fill(std::span<const Ref<RealCareerForm>> forms, const RealCareerProgressTeam* team, bool centred) const;

  std::shared_ptr<Sprite> winSprite, lossSprite, drawSprite;
  std::string winStr = "W", drawStr = "D", lossStr = "L";
};

/// One side of the next match's card.
class RealCareerNextMatchTeam : public UiComponent {
 public:
  void Setup(std::shared_ptr<Sprite> logoSprite, const RealCareerProgressTeam* team);
  void SetLogo(std::shared_ptr<Sprite> logoSprite);
  int TeamId() const { return teamId; }

  Ref<UiImage> logo;
  std::vector<Ref<RealCareerForm>> _forms;
  FormLook look;
  int teamId = 0;
};

/// The hub's first page: the next match, the league, the place, the week and the season's objectives.
class RealCareerMainUI : public RealCareerSubsceneUI {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Setup(RealCareerUI* realCareerUI) override;
  void CanvasActive(bool active, bool backFromShop) override;
  void OnReset() override;

  void SetNextMatch(RealCareerProgress* progress, RealCareerSchedule* schedule, const TeamLogoDatabase* logoDb,
                    int myClubId);
  void UpdateButtons();
  void UpdateSeasonObjectives();
  bool AnyClaimableObjectives() const;
  bool UpdateNextMatch() const { return _updateNextMatch; }
  void SetUpdateNextMatch(bool update) { _updateNextMatch = update; }

  void NextMatchClicked();
  void NewSeasonClicked();
  void TeamManagementClicked() { Open(RealCareerSubscenes::TeamManagement); }
  void SeasonObjectivesClicked() { Open(RealCareerSubscenes::SeasonObjectives); }
  void StatisticsClicked() { Open(RealCareerSubscenes::Statistics); }

  Ref<Node> startNewButton, nextMatchButton;
  Ref<RealCareerNextMatchTeam> homeTeam, awayTeam;
  Ref<UiText> leagueNum, positionNum, weekText;
  /// Also the names of the two clubs, under their crests.
  Ref<UiText> homeName, awayName, roundText;
  Ref<Node> objectivesMark;
  std::vector<Ref<UiImage>> objectivesImages;
  /// Beside mark i, where the layout has them: the objective's icon on the mark, what it asks, and how it stands.
  std::vector<Ref<UiImage>> objectivesIcons;
  std::vector<Ref<UiText>> objectivesTitles, objectivesStates;
  std::shared_ptr<Sprite> checkMarkSprite, circleSprite;
  bool isHidden = true;
  std::vector<bool> animateSeasonObjectives;
  Color inProgressColor = Color::Bytes(0, 150, 255, 80);
  Color completedColor = Color::Bytes(0, 150, 255, 255);
  Color claimedColor = Color::Bytes(57, 255, 74, 255);
  Color redColor = Color::Bytes(255, 29, 37, 255);
  /// The words of an objective still open.
  Color inProgressTextColor = Color::kWhite.WithAlpha(0.6f);
  Color tmpColor;

 private:
  void Open(RealCareerSubscenes page);
  void LanguageChanged() { _updateNextMatch = true; }
  Routine WaitForLogo(bool active, bool backFromShop);
  void Refresh();

  std::optional<SeasonScheduleGame> _nextMatch;
  bool _updateNextMatch = false;
};

/// The logo that the career's pages show for a club: its emblem, or else its small logo.
std::shared_ptr<Sprite> ClubLogo(int teamId, const TeamLogoDatabase* logoDb);
/// The player's club's logo cosmetic, if it is loaded; null for the club's own.
std::shared_ptr<Sprite> EquippedLogo(const RealCareerProgress* progress);
/// The player's club under its edited name, or the short name of any club.
std::string ClubName(int teamId, int myTeamId);

}  // namespace Torvesk::Kestrova
