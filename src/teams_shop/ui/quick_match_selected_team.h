#pragma once

#include "core/prelude.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// The chosen team's emblem, name, region and rating.
class QuickMatchSelectedTeam : public UiComponent {
 public:
  void Setup(const TeamDefinition& team, bool isRealCareer);
  std::string GetTeamName() const;
  /// Counts from the rating shown to this one.
  void SetScoreAnimation(int newScore);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<UiText> overall, teamName;
  /// These are optional. `tienLogo` is the shadow under a nation's flag.
  Ref<UiText> group;
  Ref<UiImage> logo, tienLogo;

 private:
  void UpdateTexts();

  const TeamDefinition* _teamDefinition = nullptr;
  bool _isRealCareer = false;
  std::optional<Vector3> _defaultNamePos;
  int _currentOverall = 0, _newOverall = 0, _tmpOverall = 0;
  /// The count is over once it has reached 1.
  float _timer = 1;
};

}  // namespace Torvesk::Kestrova
