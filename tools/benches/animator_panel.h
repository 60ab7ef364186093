#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "legacy_controllers/v2/new_player_controller.h"
#include "players/actions/animation_clip_map.h"
#include "players/catalogues/player_generation.h"

namespace Engine {
class AnimatorGraph;
class UiRect;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {
class BallOwner;
}

namespace Torvesk::Kestrova::Benches {

using Player::v2::DebugAnimatorParam;
using Player::v2::DebugAnimatorParamType;
using Player::v2::NewPlayerController;

std::string_view NameOf(DebugAnimatorParam param);

/// One row of the animator panel.
class DebugAnimatorValue {
 public:
  DebugAnimatorValue(DebugAnimatorParam param, DebugAnimatorParamType type) : param(param), type(type) {}

  DebugAnimatorParam Param() const { return param; }
  DebugAnimatorParamType Type() const { return type; }
  UiText* Value() const { return value.Get(); }
  void SetValue(UiText* text) { value = text; }

  DebugAnimatorParam param = DebugAnimatorParam::None;
  DebugAnimatorParamType type = DebugAnimatorParamType::None;
  /// Made at the start.
  Ref<UiText> value;
};

/// Shows the animator of the second generation's footballer whom the user controls: a header with his name, and a
/// label and a value for each row. Z moves it to the player controlled now.
class DebugAnimator : public Component {
 public:
  static constexpr std::string_view kNone = "None";

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void Update() override;

  /// Inspects the player whom the user controls now.
  void UpdateController();
  void PlayerSwitched(BallOwner* owner);
  void UpdateControllerName();

  /// Templates: the header's is optional. Each is measured by the line it makes.
  Prefab<UiText> debugUiHeaderPrefab, debugUiLabelPrefab, debugUiValuePrefab;
  Ref<UiRect> valuesParent;
  float padding = 5;
  std::vector<DebugAnimatorValue> values;
  Ref<NewPlayerController> inspectedController;
  Ref<NewPlayerController> _currentC;
  Ref<UiText> header;
};

struct AnimatorFixerRenamePair {
  std::string target, source;
};

/// What an editor's repair of an animator graph is told; the game gives it nothing to do.
class AnimatorFixer : public Component {
 public:
  const AnimatorGraph* sourceController = nullptr;
  std::string targetPrefix;
  std::vector<std::string> skipNames;
  std::vector<AnimatorFixerRenamePair> rename;
  std::vector<Ref<Node>> targetFiles;
};

/// Has the scene's matches played by footballers of the second generation, for as long as it lasts.
class SecondGenerationMatch : public Component {
 public:
  /// At once, since the scene's footballers are made before any creation callback runs.
  static void Hold(Node& root);
  void OnDestroy() override;

 private:
  PlayerGeneration _before = PlayerGeneration::Third;
};

/// The panel at the left of the screen, with a row for each quantity.
Ref<DebugAnimator> AddAnimatorPanel(Node& root);

}  // namespace Torvesk::Kestrova::Benches
