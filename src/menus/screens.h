#pragma once

#include <string>

#include "core/widgets/game_window.h"
#include "menus/game_mode.h"
#include "menus/menu_context.h"

// What the menu asks of the screens that live in the modes' folders. Each screen derives from its base here, so the
// menu includes none of them.
namespace Torvesk::Kestrova {

class CareerProgress;
class RealCareerProgress;
class RealCareerSchedule;
class DailyChallengeProgress;
class CupProgress;
class SeasonProgress;
class SeasonSchedule;
class TournamentProgress;
enum class TeamTypeFlag;

/// `Career`, the map of the basics.
class CareerScreen : public GameMode {
 public:
  virtual void Setup(CareerProgress* progress, bool blockAnim) = 0;
  virtual void UpdateSelectedTeam() = 0;

  /// A trophy's presentation is still to come.
  bool DelayReward() const { return delayReward; }
  void SetDelayReward(bool delay) { delayReward = delay; }

 protected:
  bool delayReward = false;
};

/// `DailyChallengesUI`, the map of the day's cycle.
class DailyChallengesScreen : public GameMode {
 public:
  virtual void Setup(DailyChallengeProgress* progress) = 0;
  /// After the division pop-up has closed.
  virtual void EndCycleEnd(bool doubleRewards) = 0;
};

/// `DivisionUp`, the pop-up at a cycle's end, in a scene of its own.
class DivisionUpPopup : public GameWindow {
 public:
  virtual void Setup(bool divisionUp, int oldDiv, int newDiv, bool doubleRewards) = 0;
  /// Starts closing.
  virtual void TriggerHide() = 0;
  /// Counts the achievement of the division reached, once for each showing: as it closes, or when the game ends first.
  virtual void CountPromotion() = 0;
};

/// `Trophies3`, the trophy room, in a scene of its own.
class TrophyRoomScreen : public MenuWindow {
 public:
  virtual void Setup(CareerProgress* progress) = 0;
};

/// `DailyQuestsUI`.
class DailyQuestsScreen : public MenuWindow {
 public:
  virtual void SetupQuests(bool questsOnly, bool force) = 0;
  virtual void UpdateQuestProgress(int questId, int first, int second) = 0;
  /// While its reward track moves.
  virtual bool BlockInput() const = 0;
};

/// `AchievementUI`.
class AchievementsScreen : public MenuWindow {
 public:
  virtual void SetupAchievements(bool categoryChange) = 0;
  virtual void UpdateAchievementProgress(int achievId, bool save) = 0;
  virtual void CompleteAchievementStage(int achievId, bool save) = 0;
  virtual void ResetAchievementStageProgress(int achievId, bool save) = 0;
  /// While a category completes and moves.
  virtual bool BlockInput() const = 0;
};

/// `CopaUI` and its twins, the maps of the cups.
class CupScreen : public GameMode {
 public:
  virtual void Setup(CupProgress* progress) = 0;
  /// Answers whether the cup was started again.
  virtual bool UpdateSelectedTeam() = 0;
  virtual void UpdateNodesAfterTeam(bool isReset) = 0;
};

/// A competition with a next match to play.
class CompetitionScreen : public GameMode {
 public:
  virtual void Clear() = 0;
  virtual void PlayMatch() = 0;
};

/// `SeasonMainTable`.
class SeasonScreen : public CompetitionScreen {
 public:
  virtual void Setup(int mojKlubId, SeasonProgress* progress, SeasonSchedule* schedule) = 0;
  virtual bool IsDetailView() const = 0;
  virtual void ExpandTableCloseClicked() = 0;
};

/// `PlayoffTree`.
class TournamentScreen : public CompetitionScreen {
 public:
  virtual void Setup(TournamentProgress* progress, int myTeam) = 0;
};

/// `RealCareerUI`, the club career's hub.
class RealCareerScreen : public GameMode {
 public:
  virtual void Setup(RealCareerProgress* progress, RealCareerSchedule* schedule) = 0;
};

/// `QuickMatchNew`, which is also every mode's match preview.
class QuickMatchScreen : public GameMode {
 public:
  virtual bool IsPreview() const = 0;
  virtual void SetupQuickMatch() = 0;
  virtual void ShowCustomization(bool force) = 0;
  virtual void SetupMatchPreview(GameType gameType, int homeID, KitType homeKitType, int homeKitId, int awayID,
                                 const std::string& titleText, int stadiumID, int playCost) = 0;
};

/// `TeamSelection`, which all modes share.
class TeamSelectionScreen : public MenuWindow {
 public:
  virtual void SetupTeamSelect(GameModeType gameMode, SelectTeamContext context, TeamTypeFlag flag, TeamType type) = 0;
  /// The running competition of `Core::TypeSeason` or `Core::TypeTournament`.
  virtual void SetupModeInfo(int type) = 0;
};

/// `TeamCustomization`.
class TeamCustomizationScreen : public MenuWindow {
 public:
  virtual void Setup() = 0;
  virtual void RefreshTeam() = 0;
  virtual void SendAnalytics() = 0;
};

/// `ShopUI`.
class ShopScreen : public MenuWindow {
 public:
  /// With `inShop` it only switches to the `ShopTab`.
  virtual void OpenShop(int tab, bool inShop) = 0;
};

}  // namespace Torvesk::Kestrova
