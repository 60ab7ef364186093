#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ai/regions/region.h"
#include "core/prelude.h"

namespace Engine {
class Camera;
class Canvas;
class UiRect;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {
class Team;
}

namespace Torvesk::Kestrova::AI::v2 {
class AiTestTeam;
}

namespace Torvesk::Kestrova::Benches {

inline constexpr int kRegionFlagCount = 21;
/// In ascending order of value, `None` first.
const std::array<RegionFlags, kRegionFlagCount>& RegionFlagValues();
std::string_view NameOf(RegionFlags flag);
std::string_view NameOf(RegionWeightType type);

/// A line drawn on a canvas between the screen places of two points of the world.
class DebugLines : public Component, public Singleton<DebugLines> {
 public:
  static constexpr float kThickness = 15;

  void OnCreate() override;
  void OnFirstFrame() override;
  /// The first of `lines` is shown; its pivot is expected at its starting end.
  void FromTo(Vector3 from, Vector3 to);

  std::vector<Ref<UiRect>> lines;
  Ref<Camera> uiCamera;

 private:
  Vector2 _uiOffset;
  Ref<UiRect> _canvasRect;
  Ref<Canvas> _canvas;
};

/// A team's panel, with lists of the players that it marks and that mark it.
class TeamDebugInfo : public Component {
 public:
  static constexpr int kMarkedEnemies = 11, kMarkedPlayers = 10;
  static constexpr float kRowStep = 30, kMarkedPlayersTop = -490;

  void OnCreate() override;
  void OnFirstFrame() override;

  bool showPlayers = true;
  Ref<UiText> uiText, uiText2, uiText3;
  Ref<Team> team;
  Ref<UiRect> markedEnemiesParent, markedPlayersParent;
  Prefab<UiText> markedPlayerPrefab;
  Ref<Canvas> markedPlayersCanvas;
  Ref<UiRect> thisRect;
  Ref<AI::v2::AiTestTeam> teamAi;
  std::vector<Ref<UiText>> markedEnemyPlayers, markedPlayers;
  float startHeight = 0;
  bool listSetup = false;
};

/// A label and a value; the value's colour tells its sign.
class RegionInfoDebugRow : public Component {
 public:
  static constexpr std::string_view ValTrue = "True", ValFalse = "False";

  virtual ~RegionInfoDebugRow() = default;
  virtual void SetLabel(std::string_view label) { SetLabel(label, "0"); }
  virtual void SetLabel(std::string_view label, std::string_view value);
  virtual void SetValue(int value);
  virtual void SetValue(bool value);
  virtual void UpdateColor(int value);
  virtual void UpdateColor(bool value);
  void OnCreate() override;

  Ref<UiText> label, val;
  Color baseColor = Color::kWhite;
};

class RegionFlagsInfoDebugRow : public RegionInfoDebugRow {
 public:
  using RegionInfoDebugRow::UpdateColor;
  void UpdateColor(bool value) override;
};

class RegionWeightInfoDebugRow : public RegionInfoDebugRow {
 public:
  using RegionInfoDebugRow::UpdateColor;
  void UpdateColor(int value) override;
};

/// A panel about one cell of the grid, which fades out when it is no longer wanted.
class RegionInfoDebug : public Component {
 public:
  static constexpr float FadeTimeout = 0.2f;  // seconds
  static constexpr float kRowIndent = -15;

  void OnCreate() override;
  virtual void SetInfo(const Region& /*region*/) {}
  virtual void Show(bool show);
  virtual void SetHeader(std::string_view text);
  void Update() override;

  bool IsFading() const { return _doFade; }

  Ref<UiText> header;
  Ref<UiRect> panel, container;

 protected:
  /// Row i at slot i, the zero value having none; the panel grows to hold them.
  template <class Row>
  void MakeRows(const Prefab<Row>& prefab, std::span<const std::string_view> names, std::vector<Ref<Row>>& rows);

  Ref<Canvas> _canvas;

 private:
  bool _doFade = false;
  float _fadeTime = 0;
};

class RegionFlagsInfoDebug : public RegionInfoDebug {
 public:
  static bool Check(int value, RegionFlags flag) { return (value & static_cast<int>(flag)) == static_cast<int>(flag); }

  void OnCreate() override;
  void SetInfo(int flags);
  using RegionInfoDebug::SetInfo;

  const std::vector<Ref<RegionFlagsInfoDebugRow>>& Rows() const { return _rows; }

  Prefab<RegionFlagsInfoDebugRow> rowPrefab;

 private:
  std::vector<Ref<RegionFlagsInfoDebugRow>> _rows;
};

class RegionWeightInfoDebug : public RegionInfoDebug {
 public:
  void OnCreate() override;
  void SetInfo(const Region& region) override;

  const std::vector<Ref<RegionWeightInfoDebugRow>>& Rows() const { return _rows; }

  Prefab<RegionWeightInfoDebugRow> rowPrefab;

 private:
  std::vector<Ref<RegionWeightInfoDebugRow>> _rows;
};

/// The team panel, the two cell panels and the line, over the AI test's pitch.
void AddAiOverlays(Node& root);

}  // namespace Torvesk::Kestrova::Benches
