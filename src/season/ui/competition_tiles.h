#pragma once

#include <optional>
#include <string>

#include "menus/widgets/career_mode.h"

namespace Torvesk::Kestrova {

class CupProgress;
enum class AchievementCategoryType;

/// A competition on the mode list: locked, inviting the player to choose a team, or telling how far he has come.
class CompetitionTile : public CareerMode {
 public:
  void Update() override;
  void OnPointerClick(const PointerEvent& pointer) override;
  void Setup() override;
  void Show() override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void OnLanguageChanged() override { UpdateBottomText(); }

  void UpdateNotify() { ShowNotify(interactable && HasNews()); }
  void ShowNotify(bool shown);
  void UpdateBottomText();

 protected:
  /// A preference that holds 1 while the tile is still to be unlocked.
  virtual const char* UnlockKey() const = 0;
  virtual bool CanOpen() const { return true; }
  /// Whether an open tile wears its badge.
  virtual bool HasNews() const { return Team() == 0; }
  /// For a tile that is open and has a team; none leaves out the bottom band.
  virtual std::optional<std::string> ProgressText() const = 0;

  /// 0 until one is chosen.
  int Team() const;

 private:
  void StartShine(float delay);

  /// Seconds to the next shine.
  float shineTimer = 10;
  bool shineEffect = false;
  /// The tile is open.
  bool interactable = false;
};

/// It opens once the basics are finished.
class SeasonCareerMode : public CompetitionTile {
 private:
  const char* UnlockKey() const override { return "unlockSeason"; }
  bool CanOpen() const override;
  std::optional<std::string> ProgressText() const override;
};

class TournamentCareerMode : public CompetitionTile {
 private:
  const char* UnlockKey() const override { return "unlockTournament"; }
  std::optional<std::string> ProgressText() const override;
};

/// The tile of the cup that its `type` names.
class CupCareerMode : public CompetitionTile {
 public:
  void Setup() override;

 private:
  const char* UnlockKey() const override;
  bool HasNews() const override;
  std::optional<std::string> ProgressText() const override;
  CupProgress* Progress() const;
  AchievementCategoryType Category() const;
};

class CopaCareerMode : public CupCareerMode {};
class EuroCareerMode : public CupCareerMode {};
class LoCCareerMode : public CupCareerMode {};
class QatarCareerMode : public CupCareerMode {};

}  // namespace Torvesk::Kestrova
