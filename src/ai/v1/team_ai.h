#pragma once

#include <vector>

#include "ai/team_ai_base.h"
#include "ai/v1/ai_controller.h"

namespace Torvesk::Kestrova::AI::v1 {

/// The earlier team AI. Weighing a player's grid is dear, so the players take turns, one a frame at most; when two
/// want the same cell, the one whose turn it is looks again.
class TeamAI : public TeamAIBase {
 public:
  enum class AIState { Init, AIStart, RecalculateWeights, AIEnd };

  void SetAI(AI* s) { _settings = s; }
  void Setup(Team* t) override;
  void SetupPlayers() override;
  void InitAI() override;
  void StartPlaying() override { _state = AIState::AIStart; }
  void Tick(float dt) override;

  AIState State() const { return _state; }
  /// In front of the left goal, and of the right.
  Vector3 HomeGoalPos() const { return _homeGoalPos; }
  Vector3 AwayGoalPos() const { return _awayGoalPos; }

  /// The selected player has been weighed, and the match has asked to pause at such moments.
  Event<TeamAI*> WeightsReady;
  /// How many milliseconds a turn took, for a frame-rate overlay.
  Event<float> TurnTimed;
  /// Adds every turn's time to the frame-rate meter's AI time.
  void SetFpsDebug(bool on) { _fpsDebugIsOn = on; }

 private:
  Routine Run();
  Routine RecalculateWeights();
  /// Null when the player whose turn it was has been skipped.
  AIController* DoRecalculateWeightsSingle();
  bool IsDue(AIController& player) const;
  void SettleConflicts(AIController& player);
  int FramesPerTurn() const;

  bool _fpsDebugIsOn = false;

  Ref<Team> _parentTeam;
  Ref<AI> _settings;
  std::vector<Ref<AIController>> _players;
  AIController::Marks _regionMarks;
  std::vector<AIController*> _unmarked;
  Vector3 _homeGoalPos, _awayGoalPos;
  AIState _state = AIState::Init;
  int _currentPlayer = -1;
  bool _isWorking = false;
};

}  // namespace Torvesk::Kestrova::AI::v1
