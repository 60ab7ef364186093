#pragma once

#include <memory>
#include <string_view>

#include "players/actions/animator_controller_info.h"
#include "players/actions/celebration_animations.h"
#include "players/actions/procedural_animation.h"

namespace Torvesk::Kestrova {

/// The animator graphs over the footballer's clips, for `Assets::Load<AnimatorGraph>`.
inline constexpr std::string_view kFootballerGraph = "footballer/graph.json";
inline constexpr std::string_view kRefereeGraph = "footballer/referee_graph.json";
inline constexpr std::string_view kMenuModelGraph = "footballer/menu_graph.json";
/// The one-layer graph of the first generation of controllers.
inline constexpr std::string_view kFirstGenerationGraph = "footballer/first_graph.json";
/// The four-layer graph of the second generation of controllers.
inline constexpr std::string_view kSecondGenerationGraph = "footballer/second_graph.json";

/// The tables that the baker derives from a graph and its clips. All controllers of a world share them.
struct FootballerActions {
  /// Those of `kFootballerGraph`.
  static std::shared_ptr<FootballerActions> Load();
  /// Those of `kFirstGenerationGraph`, whose records are all in `procedurals`.
  static std::shared_ptr<FootballerActions> LoadFirstGeneration();
  /// Those of `kSecondGenerationGraph`, whose records are all in `procedurals`.
  static std::shared_ptr<FootballerActions> LoadSecondGeneration();

  void Describe(Archive& a);

  /// Tackle and slide; the shots; the keeper's saves.
  std::shared_ptr<ProceduralAnimations> procedurals, shotProcedurals, gkProcedurals;
  std::shared_ptr<AnimatorControllerInfo> locomotionAnimInfo, passAnimInfo;
  std::shared_ptr<CelebrationAnimations> celebrations;
};

}  // namespace Torvesk::Kestrova
