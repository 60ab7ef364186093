#pragma once

#include <span>

#include "match/referees/referee.h"

namespace Torvesk::Kestrova {

/// Creates the three officials and picks who signals what.
class RefereeController : public Component {
 public:
  /// Real seconds for which a signal is seen before the wipe.
  static constexpr float kSignalTime = 1;

  void Setup(Game& game, bool playingOnOppositeSide);
  std::span<const Ref<Referee>> Referees() const { return _referees; }
  /// The side matters only for an assistant.
  Referee* GetRefereeByType(RefereeType type, FieldSide fieldSide = FieldSide::Left) const;
  void SetGlobalLocomotionSpeed(float mod);

  void Vybeh(float delay);
  void DoSatne(bool opposite);
  void ForceUpdatePositions(GameState state);

  void SignalWhistle(bool isLong);
  void SignalGoal();
  /// `side` is that of the goal line.
  void SignalGoalKick(FieldSide side);
  void SignalCorner(FieldSide side, StadiumCornerSide corner, Vector3 spot);
  void SignalThrowIn(Vector3 spot, FieldSide takersHalf);

  /// Makes the dressed model of the official with that number, from 0.
  std::function<Ref<RefereeModelReferences>(Node& parent, int official)> refereeTemplate;
  Prefab<Node> refereeFlagTemplate;

 private:
  Referee& Main() const { return *GetRefereeByType(RefereeType::Main); }
  /// The assistant who patrols that quarter of the touch lines, if one does.
  Referee* AssistantAt(FieldSide half, bool topLine) const;

  std::vector<Ref<Referee>> _referees;
};

}  // namespace Torvesk::Kestrova
