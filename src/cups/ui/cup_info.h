#pragma once

#include <array>

#include "career/ui/career_detail_window.h"
#include "cups/model/cup_database.h"

namespace Torvesk::Kestrova {

class CoinsButton;
class CupBaseNode;
class CupMap;
struct CupProgressNode;

/// The panel that slides in beside a cup's map and tells what the selected node is: a level with its three ranks, the
/// choice of a team, a match or the trophy. Its button is the map's `PlayClicked`.
class CupInfo : public SlidingPanel {
 public:
  struct Rank {
    Ref<UiText> reward, label;
  };

  /// Keeps what it showed before when the node does not suit.
  void Setup(const CupMap& map, const CupDefinition& level, const CupProgressNode& record, const CupBaseNode& mapNode);
  void Update() override;

  Ref<UiText> title, gameMode;
  Ref<UiImage> image;
  std::array<Rank, 3> ranks;
  /// One shows at a time.
  Ref<Node> normalModeCanvas, teamModeCanvas, matchModeCanvas, rewardModeCanvas;
  Ref<UiImage> teamLogo, rewardImage;
  /// Under the team: what a first choice means, or, once there is a team, what changing it does.
  Ref<UiText> teamDesc;
  Ref<UiImage> homeFlag, awayFlag;
  /// Euro and Qatar: shadows under the flags.
  Ref<UiImage> homeTien, awayTien;
  Ref<UiText> homeTeamName, awayTeamName, matchDesc;
  /// LoC: where the match begins.
  Ref<UiText> matchTime, matchScore;
  SpritePtr emptyTeamIcon;
  Ref<CoinsButton> coinsButton;
  Ref<Animator> playButtonAnimator;

 private:
  void ShowContent(const Ref<Node>& content);
  void DescribeLevel(const CupDefinition& level);
  bool DescribeMatch(const CupMap& map, const CupDefinition& level, const CupProgressNode& record,
                     const CupBaseNode& mapNode, bool& canPlay);
  void ShowSide(UiImage& flag, UiText& name, UiImage* shadow, const class TeamDefinition* team);
  void ShowNoSide(UiImage& flag, UiText& name, UiImage* shadow);

  bool playButtonAnimation = false;
  float gradientTimer = 0;
};

}  // namespace Torvesk::Kestrova
