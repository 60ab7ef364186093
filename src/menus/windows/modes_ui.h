#pragma once

#include <functional>
#include <vector>

#include "core/game_types.h"
#include "engine/ui/scroll_view.h"
#include "menus/menu_window.h"

namespace Torvesk::Kestrova {

class CareerMode;

/// The order of the mode list: a fixed one, with the finished modes at its end.
class ModesUIComparer {
 public:
  explicit ModesUIComparer(std::function<bool(GameModeType)> isModeComplete)
      : IsModeComplete(std::move(isModeComplete)) {}

  /// 0 for a mode that has no place of its own.
  static int GetPos(GameModeType type);
  int Compare(const CareerMode& x, const CareerMode& y) const;

  const std::function<bool(GameModeType)> IsModeComplete;
};

/// The events window: a row of mode tiles, which it unlocks and reorders with animations.
class ModesUI : public MenuWindow {
 public:
  using Tiles = std::vector<Ref<CareerMode>>;

  void Show() override;
  void Hide() override;
  /// Fits the row to the view's width, and brings a list that a drag has left between two places to the nearest.
  void LateUpdate() override;

  /// Lets every tile read its mode's progress again.
  void Setup();
  /// Puts the tiles in their places, once.
  void Init();
  CareerMode* GetMode(GameModeType type) const;
  /// Its trophy has been claimed.
  bool IsModeComplete(GameModeType type) const;
  Tiles GetOrder() const;
  void ScrollTo(Vector3 point);
  /// A place at which the tile at the list's left edge shows whole: the first that shows `target` whole, or without
  /// one the nearest to the list's own.
  float WholeTilesPosition(const CareerMode* target = nullptr) const;
  /// Where the list rests, from the start of its content: the start, then each tile at the left edge with the one
  /// before it gone, badge and all; the last shows the last tile whole.
  std::vector<float> RestingPlaces() const;
  void GameModeClicked(CareerMode* tile);

  bool BlockInput() const { return _blockInput; }
  void SetBlockInput(bool active);

  /// Equally wide, anchored to the left of the list's content.
  Tiles careerModes;
  Ref<ScrollView> scrollRect;

 private:
  struct Unlock {
    Ref<CareerMode> tile;
    const char* key;
  };

  std::vector<Unlock> PendingUnlocks() const;
  void ModesDefaultPos();
  /// Room past the last tile, so that the last resting place shows it whole at whatever width the view has.
  void FitWidth();
  void RememberStates();
  void ShowTiles();
  Routine UnlockModesAnimation(std::vector<Unlock> unlocks);
  Routine SwapModesAnimation(Ref<CareerMode> moving);
  /// The view keeps to `followed`, if there is one.
  Routine SlideTilesToSlots(Ref<CareerMode> followed);
  Routine GlideTo(Ref<CareerMode> target);

  bool _blockInput = false;
  std::vector<Vector2> modesLocalPos;
  /// The view's width that the row was last fitted to.
  float _fittedView = 0;
  Tiles currentOrder;
  /// For each slot, whether its mode was finished at the last sort.
  std::vector<bool> currentOrderState;
};

}  // namespace Torvesk::Kestrova
