#pragma once

#include "engine/ui/align.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// What has a size that it would like.
class LayoutContent {
 public:
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight() = 0;

 protected:
  ~LayoutContent() = default;
};

/// Sizes or places rectangles while it is enabled, at once whenever something it depends on changes.
class LayoutRule : public UiComponent {
 public:
  /// Needed only after its own fields were changed.
  void Apply();

  void OnEnable() override { Apply(); }

 protected:
  virtual void Arrange() = 0;

 private:
  bool _arranging = false;
};

/// Keeps its rectangle at the preferred size of the text or layout on its node.
class SizeFitter : public LayoutRule {
 public:
  bool fitsWidth = true;
  bool fitsHeight = false;

 protected:
  void Arrange() override;
};

/// Sets its active children side by side. They keep their sizes.
class HorizontalLayout : public LayoutRule, public LayoutContent {
 public:
  float PreferredWidth() override;
  float PreferredHeight() override;

  void OnChildrenChanged() override { rect->NotifyContentChanged(); }

  float spacing = 0;
  /// At each end.
  float padding = 0;
  Align alignment = Align::Left;

 protected:
  void Arrange() override;
};

}  // namespace Engine
