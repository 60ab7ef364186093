#pragma once

#include <string>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/catalogues/picture.h"
#include "season/model/season_progress_team.h"

namespace Torvesk::Kestrova {

class TeamDefinition;

/// A row of a list that hangs from its container's top, on a stripe.
class StripedRow : public UiComponent {
 public:
  /// `index` counts from 0.
  void MoveTo(int index) { rect->SetAnchoredY(-rect->Height() * static_cast<float>(index)); }
  /// Odd numbers get the stronger stripe.
  void SetGradient(int number) { bg->SetAlpha(number % 2 != 0 ? kStrongStripe : kFaintStripe); }

  Ref<UiImage> bg;

 protected:
  static constexpr float kStrongStripe = 0.25f, kFaintStripe = 0.125f;
};

/// Adds a row below the container's others, and fits the container to them.
template <class Row>
Row& AppendRow(const Prefab<Row>& prefab, UiRect& container) {
  const int index = container.node->ChildCount();
  Row& row = *prefab.Instantiate(container.node);
  row.MoveTo(index);
  container.SetHeight(row.rect->Height() * static_cast<float>(index + 1));
  return row;
}

/// At once, so that the list can be filled again in the same frame.
void RemoveRows(UiRect& container);

/// A club's line in a league table.
class SeasonTableRow : public StripedRow {
 public:
  void Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, SpritePtr teamLogo, bool myTeam,
             bool shortName);
  /// The player's club.
  bool IsMine() const { return _mine; }

  Ref<UiImage> logo;
  Ref<UiText> num, clubName, matchesPlayed, points;
  /// A compact row may leave out any of these six.
  Ref<UiText> wins, draws, loses, goalsForward, goalsAgainst, goalDiff;
  /// Optional: on the places that qualify, and around the player's club.
  Ref<UiImage> qualifierIcon, outline;

 private:
  bool _mine = false;
};

/// What a fixture's row shows of its two sides.
struct SeasonScheduleGameInfo {
  void SetNames(std::string home, std::string away) { HomeTeamName = std::move(home), AwayTeamName = std::move(away); }
  void SetLogos(SpritePtr home, SpritePtr away) { HomeTeamLogo = std::move(home), AwayTeamLogo = std::move(away); }

  std::string HomeTeamName, AwayTeamName;
  SpritePtr HomeTeamLogo, AwayTeamLogo;
};

/// One of the player's fixtures. All but the one in focus are dimmed.
class SeasonScheduleRow : public StripedRow {
 public:
  void Setup(int num, const SeasonScheduleGame& game, const SeasonScheduleGameInfo& gameInfo, int myTeamId, bool focus);

  Ref<UiImage> homeLogo, awayLogo;
  Ref<UiText> homeClubName, awayClubName, score;
  std::string scoreFormat = "{0} - {1}";
};

}  // namespace Torvesk::Kestrova
