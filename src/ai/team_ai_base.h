#pragma once

#include "core/prelude.h"

namespace Torvesk::Kestrova {

class Regions;
class Team;

/// What a team and a scene ask of a team's AI, in the order in which they call.
class ITeamAI {
 public:
  virtual void Setup(Team* t) = 0;
  /// Before the players exist.
  virtual void SetupRegions() = 0;
  virtual void SetupPlayers() = 0;
  /// Both may come more than once in a match.
  virtual void InitAI() = 0;
  virtual void StartPlaying() = 0;
  virtual void Tick(float dt) = 0;
  /// The team's view of the grid, if it keeps one.
  virtual Regions* GetRegions() const = 0;

 protected:
  ~ITeamAI() = default;
};

/// The component beside a `Team` that plays its computer players.
class TeamAIBase : public Component, public ITeamAI {
 public:
  /// An AI of either team has weighed its regions anew.
  static Event<TeamAIBase*>& RegionsChanged() { return PerWorld<Events>().regionsChanged; }

  void Setup(Team* /*t*/) override {}
  void SetupRegions() override {}
  void SetupPlayers() override {}
  void InitAI() override {}
  void StartPlaying() override {}
  void Tick(float /*dt*/) override {}
  Regions* GetRegions() const override { return nullptr; }
  /// A level has replaced the team's players.
  virtual void OnPlayerSetup() {}
  virtual void SwitchSide() {}

 private:
  struct Events {
    Event<TeamAIBase*> regionsChanged;
  };
};

}  // namespace Torvesk::Kestrova
