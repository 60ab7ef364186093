#pragma once

#include <optional>
#include <string_view>

#include "career/model/career_database.h"
#include "engine/ui/ui_rect.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
class Button;
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

/// A map's side panel. It is anchored to the right edge of the screen, and slides in from beyond it.
class SlidingPanel : public UiComponent {
 public:
  /// A slide in or out takes a third of a second.
  static constexpr float kSlidesASecond = 3;

  /// Both are ignored during a slide.
  void SlideIn();
  void SlideOut();
  void ForceClose();
  bool IsSliding() const { return opening; }
  /// It is in, or on its way in.
  bool IsOpened() const { return opened; }
  /// Where it stands over the map, on the screen: from its left edge to the screen's right one, as high as it is.
  /// None while it is hidden or wholly out.
  std::optional<Rect> FrontArea() const;
  /// Whether a rectangle on the map lies (partly) behind it.
  bool Covers(const UiRect& onMap) const;

  void Update() override;

 protected:
  virtual void OnClosed() {}

 private:
  void Place();

  bool opening = false, opened = false;
  /// 0 is in, 1 is out.
  float timer = 1;
};

/// Describes the selected node. Fill it with `SetType` or `SetMatch`, then `SetDesc`, then `SetButton`.
class CareerDetailWindow : public SlidingPanel {
 public:
  void SetType(CareerNodeType type);
  void SetMatch(int time, int homeScore, int awayScore);
  void SetDesc(std::string_view title, std::string_view description, const SpritePtr& image, bool useSpecialImg,
               bool isOpen, bool isClaimed);
  void SetButton(CareerNodeType type, bool isOpen);
  void StopAnimation();

  void Update() override;

  Ref<UiText> titleTxt, descTxt;
  Ref<Button> coinsButton;
  Ref<UiText> buttonTxt;
  /// The shine that the triggers "gradient" and "default" sweep over the button, and take away.
  Ref<UiImage> playButtonEffectImage;
  Ref<Animator> playButtonAnimator;

  Ref<Node> pratciseObj, descObj;
  Ref<UiImage> pratciseImg, specialImg;
  Ref<Node> rewardObj, rewardObjDone, rewardGlow;
  Ref<UiImage> rewardImg;
  Ref<Node> matchObj;
  /// `SetMatch` shows the fallback in both, for the map to replace.
  Ref<UiImage> homeFlagImg, awayFlagImg;
  SpritePtr fallbackFlag;
  Ref<UiText> scoreTxt, timeTxt;
  Ref<Node> clubObj;
  Ref<UiImage> clubImg;

 private:
  void OnClosed() override { StopAnimation(); }

  CareerNodeType currentNodeType = CareerNodeType::Unknown;
  bool playButtonAnimation = false;
  /// Seconds until the next shine.
  float gradientTimer = 0;
};

}  // namespace Torvesk::Kestrova
