#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "players/catalogues/picture.h"

namespace Engine {
class ParticleSystem;
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class Career;
class CareerDefinition;
class CareerProgressNode;

/// One stop on the career's map. It draws itself from its record and its progress, and hands taps to the map.
class CareerNode : public UiComponent, public ClickHandler {
 public:
  void Setup(Career& career, const CareerDefinition& def);
  void UpgradeProgress(const CareerProgressNode* progress, bool forceLock = false);
  void UpdateLabel(bool onlyText);
  /// Null for a node that the catalogue does not know.
  const CareerDefinition* Definition() const { return careerDefinition; }

  bool IsVisible() const { return IsVisibleFrom(*rect); }
  static bool IsVisibleFrom(const UiRect& area) { return CornersOnScreen(area) > 0; }
  static bool IsFullyVisibleFrom(const UiRect& area) { return CornersOnScreen(area) == 4; }

  void OnPointerClick(const PointerEvent& pointer) override;
  void Update() override;

  /// 0 is a decoration, which ignores taps.
  int careerId = 0;
  /// Which of the optional parts it needs depends on its type.
  Ref<UiImage> bg, icon, specialIcon, glow, rim;
  Ref<Node> exclamationPoint;
  Ref<UiImage> nodeNameParent;
  Ref<UiText> nodeName;
  /// Open and locked; a level takes its own from the map.
  std::array<SpritePtr, 2> bgSprites;

  /// The map's: the marker while it can be played, a trophy's sparkle, and the lines into it, in the order of its
  /// predecessors.
  Ref<ParticleSystem> openParticles, sparkle;
  std::vector<Ref<UiImage>> line;

 private:
  enum State { kLocked, kOpen, kCompleted };

  static int CornersOnScreen(const UiRect& area);
  void DrawLevel(State state);
  void DrawTrophy(State state);
  void DrawSpecial(State state);
  void DrawTeamChoice(State state);

  Ref<Career> parent;
  const CareerDefinition* careerDefinition = nullptr;
};

}  // namespace Torvesk::Kestrova
