#pragma once

#include <vector>

#include "ai/regions/region.h"
#include "core/prelude.h"
#include "engine/ui/ui_rect.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class RegionFactory;
class Regions;
class SoccerPlayer;
class TeamAIBase;

enum class RegionLevel { Low, Medium, High, VeryHigh, Best };

/// One cell of the overlay: a number on a tinted square.
class RegionUI : public UiComponent {
 public:
  int Weight() const { return _weightValue; }
  void SetWeight(int value);
  RegionLevel Level() const { return _level; }
  void SetLevel(RegionLevel level);

  void OnCreate() override { SetLevel(RegionLevel::Low); }

  Ref<UiText> weight;
  Ref<UiImage> bg;

 private:
  int _weightValue = 0;
  RegionLevel _level = RegionLevel::Low;
};

/// A developer's overlay on the pitch that shows the weights of one team's view of the grid, or of one player's.
class RegionsUI : public UiComponent {
 public:
  /// Lays the cells out.
  void Setup();
  void SelectPlayer(SoccerPlayer* player);
  void SelectTestTeam(TeamAIBase* team);
  void UpdateRegionLevel(const Region& region, RegionLevel level);
  const RegionUI& CellAt(int index) const { return *_container.at(index); }

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  Ref<RegionFactory> regionFactory;
  Prefab<RegionUI> regionTemplate;
  Ref<SoccerPlayer> selectedPlayer;
  Ref<TeamAIBase> aiTestTeam;

 private:
  void Show(Regions& view);
  RegionLevel LevelOf(const Region& region) const;

  std::vector<Ref<RegionUI>> _container;
};

}  // namespace Torvesk::Kestrova
