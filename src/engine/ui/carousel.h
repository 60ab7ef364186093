#pragma once

#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/prefab.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// Turns horizontal drags into a position counted in items, which glides and then snaps to a whole one.
class CarouselScroller : public UiComponent, public DragHandler {
 public:
  float ScrollPosition() const { return _position; }
  /// Eased; at once for a duration of 0.
  void ScrollTo(int index, float duration);

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void Update() override;
  void OnDisable() override { _dragger.reset(); }

  int dataCount = 0;
  /// Canvas units of dragging for one item.
  float itemWidth = 274;
  Event<float> positionChanged;
  /// With the index that a drag has come to rest on.
  Event<int> snapped;

 private:
  struct Move {
    float from = 0;
    int to = 0;
    float duration = 0, elapsed = 0;
    bool endsDrag = false;
  };

  int LastIndex() const { return std::max(dataCount - 1, 0); }
  void SetPosition(float position);
  void Advance(float deltaTime);

  float _position = 0, _lastPosition = 0, _velocity = 0;
  std::optional<int> _dragger;
  float _grabX = 0, _grabbedPosition = 0;
  std::optional<Move> _move;
};

/// One reusable card of a `Carousel`.
template <class Data, class Context>
class CarouselCell : public UiComponent {
 public:
  virtual void SetContext(Context* context) = 0;
  virtual void UpdateContent(const Data& data) = 0;
  /// 0 to 1 across the view; 0.5 is the middle.
  virtual void UpdatePosition(float position) = 0;
  virtual void SetVisible(bool visible) { node->SetActive(visible); }

  int DataIndex() const { return _dataIndex; }
  void SetDataIndex(int index) { _dataIndex = index; }

 private:
  int _dataIndex = -1;
};

/// Shows a long list with only as many cells as cover the view. Subscribe `UpdatePosition` to a scroller.
template <class Data, class Context>
class Carousel : public UiComponent {
 public:
  using Cell = CarouselCell<Data, Context>;

  /// The context must outlive the cells.
  void SetContext(Context* context) {
    _context = context;
    for (Cell* cell : _cells) cell->SetContext(context);
  }
  /// `position` is the index of the item in the middle.
  void UpdatePosition(float position) { Refresh(position, false); }
  /// Fills every visible cell again.
  void UpdateContents() { Refresh(_position, true); }

  /// Item i is shown by cell i modulo their number.
  const std::vector<Ref<Cell>>& Cells() const { return _cells; }
  /// Those that the last update left visible, in the order of `Cells`.
  const std::vector<Ref<Cell>>& ActiveCells() const { return _activeCells; }

  std::vector<Data> cellData;
  Prefab<Cell> cellPrefab;
  /// Without one the cells are its own children.
  Ref<Node> cellContainer;
  /// The share of the view from one cell to the next.
  float cellInterval = 1.0f / 7;

 private:
  void Refresh(float position, bool refill) {
    _position = position;
    const int poolSize = Math::FloorToInt(1 / cellInterval) + 2;
    while (std::ssize(_cells) < poolSize) {
      _cells.push_back(cellPrefab.Instantiate(cellContainer ? cellContainer.Get() : node));
      _cells.back()->SetContext(_context);
    }

    _activeCells.clear();
    const int first = std::max(Math::CeilToInt(position - 0.5f / cellInterval), 0);
    for (int slot = 0; slot < poolSize; ++slot) {
      Cell& cell = *_cells[slot];
      const int index = first + (slot + poolSize - first % poolSize) % poolSize;
      const float place = 0.5f + (index - position) * cellInterval;
      const bool visible = index < std::ssize(cellData) && place <= 1;
      const bool isNew = cell.DataIndex() != index;
      cell.SetDataIndex(visible ? index : -1);
      cell.SetVisible(visible);
      if (!visible) continue;
      _activeCells.push_back(&cell);
      if (refill || isNew) cell.UpdateContent(cellData[index]);
      cell.UpdatePosition(place);
    }
  }

  Context* _context = nullptr;
  float _position = 0;
  std::vector<Ref<Cell>> _cells, _activeCells;
};

}  // namespace Engine
