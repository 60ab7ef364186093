#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "teams_shop/ui/select_team_scroll_rect.h"

namespace Torvesk::Kestrova {

/// Every drill in one row, with rewards between them and a panel that describes and starts the chosen one. They open
/// in the order of their ids. No page of the menu leads here.
class PracticeSelect : public BaseScrollRectWindow {
 public:
  // The row of all drills

  void SetAllCells();
  /// "3.0" chooses the fourth drill's cell, and "0.1" the first reward's.
  void SetDesc(const std::string& str);
  void PlayClicked();
  void ClaimClicked();
  /// Moves the layers behind the row with it.
  void ScrollTest();

  // The carousel of one category

  void SetScroll(int category, int index);
  void SelectItemById(int id, bool /*force*/) override { _selectedTeamId = id; }
  /// Opens or closes the panel, once the carousel rests on the chosen drill.
  void DescriptionState();
  void SetCellState(int idx, int state);
  Routine SetCellStateAfter(int idx, int state, float seconds);

  // The panel

  void SetDescriptionText(const std::string& title, const std::string& desc, std::shared_ptr<Sprite> sprite,
                          Node& cell) override;
  bool DescriptionIsOpen() const { return descriptionWindow->node->IsActive(); }
  /// Nothing chosen, and the panel closed at once.
  void SetDefault();
  void BackClicked() override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void Update() override;
  void OnDisable() override;

  Ref<ScrollView> scrollMain;
  std::vector<Ref<ScrollView>> scrollParallax;
  /// What takes the drags of the row.
  Ref<UiImage> dragImage;
  /// One for each record of the catalogue.
  std::vector<Ref<SelectTeamScrollCell>> allCells, rewardCells;
  Ref<SelectTeamScrollRect> scrollRect;
  /// The frame around the chosen cell, and the mark of those that are next.
  Ref<UiRect> selector;
  Prefab<Node> activeSelector;

  Ref<UiRect> descriptionWindow;
  Ref<UiText> titleText, descriptionText, playButtonText;
  Ref<UiImage> fieldImage;

 private:
  static constexpr int kNone = -1;

  void FillCells(const std::vector<Ref<SelectTeamScrollCell>>& cells, const std::vector<ScrollViewCellData>& data,
                 bool rewards, bool& hasJumped);
  void JumpTo(const SelectTeamScrollCell& cell);
  void GlideTo(const SelectTeamScrollCell& cell);
  void SlidePanel(bool open);
  void ForceCloseDescription();
  void PlacePanel();

  std::vector<ScrollViewCellData> cellData, cellRewardData;
  /// The id of the chosen drill or reward.
  int _selectedTeamId = kNone;
  Ref<SelectTeamScrollCell> _selectedCell;
  /// When that is a reward's.
  std::optional<int> _selectedReward;
  int _previousCategory = kNone;

  /// The panel is sliding; towards being open; and is this far out, 0 to 1.
  bool opening = false, opened = false;
  float timer = 0;
  /// The glide is over once its timer has reached 1.
  Vector2 scrollStartPos, scrollEndPos;
  float scrollTimer = 1;
};

}  // namespace Torvesk::Kestrova
