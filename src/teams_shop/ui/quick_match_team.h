#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Torvesk::Kestrova {

class TeamDefinition;
class TeamLogo;

enum class TeamSelectType { Home, Away };

/// One team's tile in a `TeamGrid`.
class QuickMatchTeam : public Button {
 public:
  /// Without a logo record the tile keeps its picture.
  void Setup(const TeamDefinition& teamDef, const TeamLogo* teamLogo, bool edited);
  void SetLogo(std::shared_ptr<Sprite> sprite) { logo->sprite = std::move(sprite); }
  void ClearLogo() { SetLogo(nullptr); }
  void UpdateName();

  int TeamID() const;
  const TeamDefinition& TeamDef() const { return *_def; }

  Ref<UiImage> logo;
  Ref<UiText> nameText;
  /// Optional.
  Ref<UiImage> editedImg;

 private:
  const TeamDefinition* _def = nullptr;
};

}  // namespace Torvesk::Kestrova
