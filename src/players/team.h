#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <vector>

#include "core/game_state.h"
#include "engine/render/material.h"
#include "players/soccer_player.h"

namespace Torvesk::Kestrova {

class AITeamFormation;
class Branka;
class CornerKickFormation;
class FollowShadowGoalie;
class PlayerNameRender;
class TeamAIBase;
class TeamJersey;
struct FormationSO;
namespace AI::v1 {
class AI;
}

/// `Second` plays by the current AI, which the match ticks; the others tick the earlier AI themselves.
enum class TeamGeneration { Unknown, First, Second };

/// Everything that a team's players are made from.
struct TeamOrder {
  Prefab<SoccerPlayer> playerPrefab;
  /// Without one, slot 0 stays empty.
  Prefab<SoccerPlayer> goaliePrefab;
  Ref<RegionFactory> factory;
  const TeamDefinition* teamDef = nullptr;
  Vector3 startPosition;
  /// The keeper wears the catalogue's kit of this id, or else the texture.
  int goalieJerseyId = 0;
  TexturePtr goalieJersey;
  KitType kitType = KitType::Home;
  int kitId = 0;
  int captainId = 0;
  /// They print names and numbers: on current models, and on second-generation keepers.
  Ref<PlayerNameRender> pnr, pnrOld;
  SpritePtr smallLogo;
  const SoccerPlayerBuilderSettings* meshSettings = nullptr;
  /// For a team outside a match.
  float animSpeed = 1;
  std::function<void(Team*)> finishedCallback;
};

/// One side of a match on the pitch: its players, the goal that it defends, and the moves that they make together.
class Team : public Component {
 public:
  using Condition = std::function<bool(SoccerPlayer&)>;

  /// Two teams are equal when they are on the same side of the fixture.
  bool Equals(const Team* other) const { return other && other->teamSide == teamSide; }
  int GetHashCode() const { return 391 + static_cast<int>(teamSide); }

  // Set-up (team.cpp, team_creation.cpp)

  virtual void Setup(int teamId, TeamSide s, FieldSide f);
  void SetAI(AI::v1::AI* settings);
  /// Makes the keeper and then one field player a frame. Ignored while a creation is under way.
  void CreatePlayers(TeamOrder order);
  bool IsCreatingPlayers() const { return _creatingPlayers; }
  void StartPlaying();
  /// Puts the keeper in the goal of the team's half.
  void SetupBrankarByFieldSide();
  void SetupPlayersByFieldSide(bool resetPosition);
  void SwitchSide();

  int ID() const { return id; }
  bool IsPlayerControlled() const { return isPlayerControlled; }
  const Ref<TeamAIBase>& TeamAI() const { return _teamAi; }
  /// Whether one of its players has the ball or, when it is loose, had it last.
  bool HasBall() const;
  /// Formations are written for the team that defends the right goal.
  Vector3 FormationToPitch(Vector3 point) const;

  // Players (team_players.cpp)

  /// Slot 0 is the keeper's. A slot may be empty.
  const std::vector<Ref<SoccerPlayer>>& Players() const { return players; }
  void SetPlayers(std::vector<Ref<SoccerPlayer>> value);
  int PlayerCount() const { return static_cast<int>(players.size()); }
  SoccerPlayer* GetPlayer(int index) const {
    return index >= 0 && index < PlayerCount() ? players[index].Get() : nullptr;
  }
  SoccerPlayer* Brankar() const { return GetPlayer(0); }
  void SetBrankar(SoccerPlayer* player) { players.at(0) = player; }
  /// The slots that are filled, and those of them that hold no keeper.
  auto Present() const { return players | std::views::filter(&IsPresent); }
  auto FieldPlayers() const { return players | std::views::filter(&IsFieldPlayer); }

  SoccerPlayer* GetKickoffPlayer() const { return GetPlayer(PlayerCount() - 1); }
  SoccerPlayer* GetCornerKickShooter() const { return GetKickoffPlayer(); }
  /// Each call names the next, from the last slot down.
  SoccerPlayer* GetPenaltyShooter();
  void ResetPenaltyShooters() { previousShooterIndex = -1; }
  SoccerPlayer* GetThrowinShooter(Vector3 autPosition) const;
  SoccerPlayer* GetPlayerByFormation(AI::TeamPositionType type, AI::TeamPositionSide side) const;
  SoccerPlayer* GetPlayerByID(int playerId) const;
  /// Despite its name, the first who qualifies.
  SoccerPlayer* GetRandomPlayer(const BallOwner* skipPlayer, bool includeGoalkeeper) const;
  SoccerPlayer* GetClosestPlayer(Vector3 refPosition, const BallOwner* skipPlayer = nullptr,
                                 bool includeGoalkeeper = false, const Condition& condition = {}) const;
  SoccerPlayer* GetClosestPlayerToLine(Vector3 from, Vector3 to, const BallOwner* skipPlayer = nullptr,
                                       bool includeGoalkeeper = false, const Condition& condition = {}) const;

  /// Columns of the earlier AI's grid; -1 where a role has no such bound.
  int OffsideLineX() const;
  int GetFormationLowerY(const SoccerPlayer& player, bool isDefending) const;
  int GetFormationUpperY(const SoccerPlayer& player, bool isDefending) const;

  // Moves of the whole team (team_set_pieces.cpp)

  /// Clears the lane along the touch lines, and answers the field player nearest the thrower.
  SoccerPlayer* EnsureNobodyInAut(const SoccerPlayer& throwinPlayer);
  void EnsureNobodyInCenter(Vector3 center);
  /// Answers the taker when these are the attackers.
  SoccerPlayer* ApplyCornerFormation(const CornerKickFormation* f, Vector3 lookPos, bool attackers, FieldSide side,
                                     StadiumCornerSide cornerSide);
  void PenaltyPosition(FieldSide s, bool rotation);
  void ResetAllPlayers(bool useLerp, float lerp);
  void LookAt(Vector3 lookAtPos, bool skipGk);
  void StopAllPlayers(bool force, bool includeGoalkeeper, const BallOwner* skipPlayer = nullptr);
  void ForceStopAllPlayers();
  void WalkAllPlayers();
  void BlockGoalPlayerAnimations(bool t);
  void ResetAnimSpeed();

  // Ceremonies (team_ceremonies.cpp)

  /// The run-out from the tunnel, and the walk back to it.
  void Vybeh(Vector3 entryPos);
  void StopVybeh();
  void DoSatne(bool opposite);
  void Cry(bool c);
  void Celebrate(bool c, const SoccerPlayer& exceptFor);
  void Celebrate(bool c, const Node* celebrationPoint = nullptr, SoccerPlayer* scorer = nullptr);
  /// Clears both teams out of the goal cameras' way and gives the scorer company.
  void SetGoalPlayerPositions(Team& secondTeam, const SoccerPlayer& goalScorer);
  /// Answers who holds the trophy: the captain, or with id 0 the first player.
  SoccerPlayer* TrophyCelebration(int captainId);
  /// Gathers the losers of a final at their own penalty spot.
  void SeciHet();

  void OnCreate() override;
  void Update() override;

  TeamGeneration generation = TeamGeneration::Unknown;
  /// Empty in test scenes and practice levels.
  Ref<Game> game;
  const FormationSO* formation = nullptr;
  const AITeamFormation* aiFormation = nullptr;
  bool isPlayerControlled = false;
  /// The goal that it defends.
  Ref<Branka> branka;
  std::vector<Ref<SoccerPlayer>> players;
  TeamSide teamSide = TeamSide::Home;
  FieldSide fieldSide = FieldSide::Left;
  Ref<FollowShadowGoalie> goalieShadow;
  const TeamDefinition* teamDefinition = nullptr;

  /// For the two earlier kinds of model.
  MaterialPtr playerMaterial, goalieMaterial;
  Shader skinMaterialShader = Shader::Character();

 private:
  static bool IsPresent(const Ref<SoccerPlayer>& player) { return player; }
  static bool IsFieldPlayer(const Ref<SoccerPlayer>& player) { return player && !player->IsGoalkeeper(); }

  Routine CreatePlayers_Coroutine(TeamOrder order);
  SoccerPlayer& AddPlayer(const Prefab<SoccerPlayer>& prefab, int slot);
  bool IsFieldSlot(int formationIndex) const;
  void PlaceInFormation(SoccerPlayer& player, int formationIndex, const TeamOrder& order) const;
  Routine Vybeh_Coroutine(Vector3 entryPos);
  static float StartRotation(FieldSide side);

  Ref<TeamAIBase> _teamAi;
  int id = 0;
  int previousShooterIndex = -1;
  bool _isPlaying = false;
  bool _creatingPlayers = false;
  bool _isVybeh = false;
};

}  // namespace Torvesk::Kestrova
