#pragma once

#include <array>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "players/catalogues/picture.h"
#include "players/catalogues/team_stats.h"
#include "realcareer/ui/real_career_main.h"
#include "season/ui/table_rows.h"

namespace Engine {
class Animator;
}

namespace Torvesk::Kestrova {

class ScrollWithGradients;

/// Switches a part of a page on or off, and has its animator play "active", "inactive" or their instant forms.
void SwitchPart(Canvas* canvas, Raycaster* raycaster, Animator* animator, bool active, bool instant);

/// A tab's panel, an inner page or a tab's button: any part that the four triggers switch.
template <class Type>
struct SwitchedPart {
  void ChangeSubscene(bool active, bool instant) const { SwitchPart(canvas, raycaster, animator, active, instant); }
  void ChangeType(bool active, bool instant) const { ChangeSubscene(active, instant); }

  Type type{};
  Ref<Canvas> canvas;
  Ref<Raycaster> raycaster;
  Ref<Animator> animator;
};
using RealCareerStatisticsSubscene = SwitchedPart<RealCareerStatisticsSubsceneType>;

/// A club's line of the standings, in its zone's colour.
class RealCareerStatisticsStandingsTeam : public UiComponent {
 public:
  void Setup(int position, const RealCareerProgressTeam& team, const std::string& shortName,
             std::shared_ptr<Sprite> teamLogo, int leagueId, int totalLeagues, bool isMyTeam);
  int TeamId() const { return _teamId; }

  Ref<UiImage> gradient;
  Ref<UiText> position;
  Ref<UiImage> logo;
  Ref<UiText> teamName, matches, wins, draws, losses, goalsFor, goalsAgainst, goalDifference, points;
  std::vector<Ref<RealCareerForm>> _forms;
  FormLook look;
  Color c;
  static constexpr Color green = Color::Bytes(0, 206, 39, 255);
  static constexpr Color red = Color::Bytes(255, 0, 76, 255);
  static constexpr Color white = Color::Bytes(255, 255, 255, 180);
  static constexpr Color yellow = Color::Bytes(250, 245, 126, 255);

 private:
  int _teamId = 0;
};

class RealCareerStatisticsUI;

/// The table of any league of the pyramid.
class RealCareerStatisticsStandings : public UiComponent {
 public:
  void Setup(RealCareerStatisticsUI* parent, RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
             int myTeamId);
  void UpdateStandings(RealCareerProgress* progress, const TeamLogoDatabase* logoDb, int myTeamId, bool focus);
  void Refocus(RealCareerProgress* progress, const TeamLogoDatabase* logoDb, int myTeamId);
  /// `increase` goes one league down the pyramid, round from the last to the first.
  void ChangeLeague(bool increase);
  void UpdateLeagueText();
  int CurrentSelectedLeague() const { return _currentSelectedLeague; }

  Ref<ScrollView> scrollRect;
  Ref<ScrollWithGradients> fades;
  Prefab<RealCareerStatisticsStandingsTeam> teamTemplate;
  Ref<UiRect> container;
  Ref<UiText> leagueText;

 private:
  RealCareerStatisticsStandingsTeam* RowAt(int n);
  /// The focus row, or null.
  UiRect* Fill(RealCareerProgress* progress, const TeamLogoDatabase* logoDb, int myTeamId);
  void Scroll(UiRect* focus);

  Ref<RealCareerStatisticsUI> _parent;
  std::vector<Ref<RealCareerStatisticsStandingsTeam>> _teams;
  int _totalLeagues = 0;
  int _currentSelectedLeague = 0;
};

/// What a fixture's row shows of its two sides.
using RealCareerScheduleGameInfo = SeasonScheduleGameInfo;

class RealCareerStatisticsFixturesTeam : public UiComponent {
 public:
  void Setup(int num, const SeasonScheduleGame& game, const RealCareerScheduleGameInfo& gameInfo, int myTeamId,
             bool isNext);

  Ref<UiImage> homeTeamLogo, awayTeamLogo, gradient;
  Ref<UiText> homeTeamName, awayTeamName, score, vsText;
  std::string scoreFormat = "{0}:{1}";
  static constexpr Color white = Color::Bytes(255, 255, 255, 180);
  static constexpr Color yellow = Color::Bytes(250, 245, 126, 255);
};

/// The player's 18 games of the season.
class RealCareerStatisticsFixtures : public UiComponent {
 public:
  void Setup(RealCareerStatisticsUI* parent, RealCareerSchedule* schedule, const TeamLogoDatabase* logoDb,
             int myTeamId);
  void UpdateFixtures(RealCareerSchedule* schedule, const TeamLogoDatabase* logoDb, int myTeamId);
  void Refocus();

  Ref<ScrollView> scrollRect;
  Ref<ScrollWithGradients> fades;
  Prefab<RealCareerStatisticsFixturesTeam> teamTemplate;
  Ref<UiRect> container;

 private:
  void Fill(RealCareerSchedule& schedule, const TeamLogoDatabase* logoDb, bool create);

  int _myTeamId = 0;
  std::vector<Ref<RealCareerStatisticsFixturesTeam>> _fixtures;
  Ref<UiRect> _nextMatchTr;
  Ref<RealCareerStatisticsUI> _parent;
};

/// An entry of a ranking.
struct StatisticsTopPlayer {
  StatisticsTopPlayer(int teamId, int playerId, float score) : teamId(teamId), playerId(playerId), score(score) {}
  int TeamId() const { return teamId; }
  int PlayerId() const { return playerId; }
  float Score() const { return score; }

  int teamId, playerId;
  float score;
};

class RealCareerStatisticsTopPlayersPlayer : public UiComponent {
 public:
  void Setup(int num, std::shared_ptr<Sprite> logo, const std::string& playerName, const std::string& teamName,
             float score, bool isRating);

  Ref<UiImage> bg, teamLogo, scoreBg;
  Ref<UiText> playerNameText, teamNameText, scoreText;
  static constexpr Color goldColor = Color::Bytes(255, 206, 39, 255);
  static constexpr Color silverColor = Color::Bytes(255, 255, 255, 255);
  static constexpr Color bronzeColor = Color::Bytes(255, 129, 39, 255);
};

/// The five best of the player's league at goals, assists and rating.
class RealCareerStatisticsTopPlayers : public UiComponent {
 public:
  static constexpr int maxPlayers = 5;
  using Rows = std::array<Ref<RealCareerStatisticsTopPlayersPlayer>, maxPlayers>;

  void Setup(RealCareerStatisticsUI* parent, RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
             int myTeamId);
  static void AddPlayer(std::vector<StatisticsTopPlayer>& list, const StatisticsTopPlayer& player);
  void SetupTopPlayers(RealCareerProgress* progress, const TeamLogoDatabase* logoDb,
                       const std::vector<StatisticsTopPlayer>& list, UiRect& parentTr, Rows& objects, int myTeamId,
                       bool isRating);
  void Refocus();

  Ref<ScrollView> scrollRect;
  Prefab<RealCareerStatisticsTopPlayersPlayer> playerTemplate;
  Ref<UiRect> topScoresTr, topAssistsTr, topRatingsTr;
  std::vector<StatisticsTopPlayer> topScores, topAssists, topRatings;
  Rows topScoresObj, topAssistsObj, topRatingsObj;

 private:
  Ref<RealCareerStatisticsUI> _parent;
};

class RealCareerStatisticsMyTeamPlayer : public UiComponent {
 public:
  void Setup(int index, const std::string& firstName, const std::string& lastName, const std::string& position,
             const PlayerStats* stats);

  Ref<UiImage> gradient;
  Ref<UiText> playerName, pos, goals, assists, rating;
  Color c = Color::kWhite;
};

/// The player's squad, keeper last.
class RealCareerStatisticsMyTeam : public UiComponent {
 public:
  static std::string GetPlayerFormationPosition(int idx);

  void Setup(RealCareerProgress* progress, int myTeamId);
  void UpdatePlayers(RealCareerProgress* progress);
  void Refocus();

  Ref<ScrollView> scrollRect;
  Ref<ScrollWithGradients> fades;
  Prefab<RealCareerStatisticsMyTeamPlayer> playerTemplate;
  Ref<UiRect> container;

 private:
  void Fill(RealCareerProgress& progress, bool create);

  int _myTeamId = 0;
  std::vector<Ref<RealCareerStatisticsMyTeamPlayer>> _players;
};

/// The hub's statistics, in four tabs.
class RealCareerStatisticsUI : public RealCareerSubsceneUI {
 public:
  void Setup(RealCareerUI* realCareerUI) override;
  void CanvasActive(bool active, bool backFromShop) override;
  void OnReset() override { UpdateStatistics(); }

  void UpdateStatistics();
  void ChangeSubscene(RealCareerStatisticsSubsceneType type, bool instant);
  void SetSubscene(bool active, bool instant);
  RealCareerStatisticsSubsceneType CurrentSubscene() const { return currentSubscene; }

  void StandingsClicked();
  void FixturesClicked();
  void TopPlayersClicked();
  void MyTeamClicked();
  void ShowAboutPopup();
  /// The player's club's logo on every tab.
  std::shared_ptr<Sprite> GetMyTeamLogo() const;

  RealCareerStatisticsSubsceneType currentSubscene = RealCareerStatisticsSubsceneType::None;
  std::vector<RealCareerStatisticsSubscene> subscenes;
  /// The tab buttons, which light with their tab.
  std::vector<RealCareerStatisticsSubscene> tabs;
  Ref<RealCareerStatisticsStandings> standings;
  Ref<RealCareerStatisticsFixtures> fixtures;
  Ref<RealCareerStatisticsTopPlayers> topPlayers;
  Ref<RealCareerStatisticsMyTeam> myTeam;

 private:
  /// Whether a tab's button works at this step of the guide; it moves the guide on if it asked for it.
  bool Allowed(int tutorialStep) const;

  int _lastKnownSubscene = 0;
};

/// "J. Smith", or the last name alone; edits come first.
std::string ShortPlayerName(int playerId, const std::string& firstName, const std::string& lastName);
/// Tenths, halves to even: "6.2", or "10".
std::string FormatRating(float value);

}  // namespace Torvesk::Kestrova
