#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/button.h"

namespace Engine {

class ScrollView;
class UiText;

/// A button that opens a list of options as its child "Dropdown List", before its own click listeners run.
class Dropdown : public Button {
 public:
  const std::vector<std::string>& Options() const { return _options; }
  /// Selects the first, without raising `changed`.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  void SetValue(int index);

  void OnPointerClick(const PointerEvent& pointer) override;
  void Update() override;

  Ref<UiText> caption;
  Prefab<ScrollView> listPrefab;
  /// A row with a text, anchored and pivoted at the top.
  Prefab<Button> itemPrefab;
  Event<int> changed;

 private:
  void Open();
  void Close();
  void ShowValue();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<ScrollView> _list;
};

}  // namespace Engine
