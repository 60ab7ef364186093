#pragma once

#include "core/game_types.h"
#include "core/prelude.h"

namespace Torvesk::Kestrova {

/// The only hand-over between the menus and play: a launcher resets it and orders a match or level, and the result
/// flags come back in it. It lasts for the run and is never saved.
class GameInfo : public Object {
 public:
  /// Never null.
  static GameInfo* Instance() { return &PerWorld<GameInfo>(); }

  /// Starts a new order. The result flags stay for the screens that consume them.
  void ResetGame();
  void SetHomeTeamId(int id, bool isPc, KitType kitType, int kitId) { _order.home = {id, isPc, kitType, kitId}; }
  void SetAwayTeamId(int id, bool isPc, KitType kitType, int kitId) { _order.away = {id, isPc, kitType, kitId}; }
  void SetQuickMatchGame(TeamType type);
  /// These three ignore a round or stage that is out of range.
  void SetSeasonGame(int round);
  void SetTournamentGame(int stage, int round);
  void SetCareerGame(int round);
  void SetPratciseGame(int id);
  void SetChallengeGame(int id, Kestrova::SpecialMode mode);
  void SetLevelsDebugGame(int id);
  void SetCopaGame(int id, int round = 0, int stage = 0) { SetCupGame(Kestrova::GameType::Copa, id, round, stage); }
  void SetEuroGame(int id, int round = 0, int stage = 0) { SetCupGame(Kestrova::GameType::Euro, id, round, stage); }
  void SetQatarGame(int id, int round = 0, int stage = 0) { SetCupGame(Kestrova::GameType::Qatar, id, round, stage); }
  void SetLoCGame(int id, int stage = 0) { SetCupGame(Kestrova::GameType::LoC, id, _order.round, stage); }
  void SetCupGame(Kestrova::GameType cup, int id, int round, int stage);
  /// A club-career match keeps its own length.
  void SetGameParams(int stadiumID, int weatherID, int matchLength, Kestrova::SpecialMode specialMode);

  Kestrova::GameType GameType() const { return _order.gameType; }
  Kestrova::SpecialMode SpecialMode() const { return _order.specialMode; }
  int Round() const { return _order.round; }
  int Stage() const { return _order.stage; }
  int HomeTeamId() const { return _order.home.teamId; }
  int AwayTeamId() const { return _order.away.teamId; }
  /// "Pc" is player-controlled.
  bool HomeTeamIsPc() const { return _order.home.isPc; }
  bool AwayTeamIsPc() const { return _order.away.isPc; }
  KitType HomeTeamKitType() const { return _order.home.kit; }
  KitType AwayTeamKitType() const { return _order.away.kit; }
  /// Which alternative kit; 0 for the home and away kits.
  int HomeTeamKitId() const { return _order.home.kitId; }
  int AwayTeamKitId() const { return _order.away.kitId; }
  /// The level, in whichever mode.
  int PratciseId() const { return _order.pratciseId; }
  TeamType GetTeamType() const { return _order.type; }
  /// 0 is the level's own stadium.
  int StadiumID() const { return _order.stadiumID; }
  /// 0 is drawn at random.
  int WeatherID() const { return _order.weatherID; }
  /// 1 to 5; 0 when unset.
  int MatchLength() const { return _order.matchLength; }

  /// The basics level after the one ordered or completed.
  int NextNodeId() const { return _order.nextNodeId; }
  void SetNextNodeId(int id) { _order.nextNodeId = id; }
  /// The map has a node to open.
  bool CareerAnim() const { return _order.careerAnim; }
  void SetCareerAnim(bool value) { _order.careerAnim = value; }
  bool IsMatchLost() const { return _matchLost; }
  void SetIsMatchLost(bool value) { _matchLost = value; }
  /// A replay changed a node's stars.
  bool NodeUpdate() const { return _nodeUpdate; }
  void SetNodeUpdate(bool value) { _nodeUpdate = value; }
  bool WasQualified() const { return _wasQualified; }
  void SetWasQualified(bool value) { _wasQualified = value; }
  int NewStars() const { return _newStars; }
  void SetNewStars(int stars) { _newStars = stars; }
  int OldStars() const { return _oldStars; }
  void SetOldStars(int stars) { _oldStars = stars; }
  bool IsLevelsDebug() const { return _isLevelsDebug; }
  void SetIsLevelsDebug(bool value) { _isLevelsDebug = value; }
  bool GoToShop() const { return _goToShop; }
  void SetGoToShop(bool value) { _goToShop = value; }
  /// Coins already in the wallet that the menu's counter has yet to count in.
  int CoinsToAdd() const { return _coinsToAdd; }
  void SetCoinsToAdd(int coins) { _coinsToAdd = coins; }

 private:
  struct Side {
    int teamId;
    bool isPc;
    KitType kit;
    int kitId;
  };

  /// What `ResetGame` resets, at the values that it resets to.
  struct Order {
    Kestrova::GameType gameType = Kestrova::GameType::Unknown;
    Kestrova::SpecialMode specialMode = Kestrova::SpecialMode::None;
    int round = 0;
    int stage = 0;
    Side home{0, true, KitType::Home, 0};
    Side away{0, false, KitType::Away, 0};
    int pratciseId = 0;
    int nextNodeId = 0;
    bool careerAnim = false;
    TeamType type = TeamType::Nation;
    int stadiumID = 0;
    int weatherID = 0;
    int matchLength = 0;
  };

  /// Playable as it is, so that the match scene can be opened without a menu.
  static Order Exhibition();

  Order _order = Exhibition();
  bool _matchLost = false;
  bool _nodeUpdate = false;
  bool _wasQualified = false;
  int _newStars = 0;
  int _oldStars = 0;
  bool _isLevelsDebug = false;
  bool _goToShop = false;
  int _coinsToAdd = 0;
};

}  // namespace Torvesk::Kestrova
