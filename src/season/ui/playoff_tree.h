#pragma once

#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "engine/ui/scroll_view.h"
#include "menus/screens.h"
#include "season/model/tournament_progress_match.h"
#include "season/ui/competition.h"
#include "season/ui/tournament_match.h"

namespace Torvesk::Kestrova {

class PratciseBubble;

/// How the bracket stretches to the screen. Its clips are made for the narrowest screen; a wider one gets wider ties, a
/// taller one more room between the rows, and a view shorter than the screen is centred in it. Canvas units.
struct BracketLayout {
  static constexpr float kTieWidth = 700, kColumnGap = 200, kSideRoom = 160, kWidestTie = 1100;
  /// The narrowest canvas that holds two columns of the narrowest ties.
  static constexpr float kNarrowestCanvas = 2 * (kTieWidth + kSideRoom) + kColumnGap;
  /// The height of the bracket's view on the narrowest screen, and the most its rows spread apart on a taller one.
  static constexpr float kViewHeight = 840, kMostRowScale = 1.3f;

  static BracketLayout For(Vector2 viewSize);
  float ColumnStep() const { return tieWidth + kColumnGap; }
  /// The middle of a column's ties, from the middle of the bracket: column 0 is the left one.
  float ColumnX(int column) const { return (static_cast<float>(column) - 0.5f) * ColumnStep(); }

  float tieWidth = kTieWidth;
  float rowScale = 1;
  /// Added above the bracket to centre it in its view.
  float topRoom = 0;
};

/// The tournament's screen: the bracket, of which a view shows two neighbouring stages. A view is named by its left
/// stage, 0 to 2. It only reads the progress.
class PlayoffTree : public TournamentScreen, public StartNewClient {
 public:
  static constexpr int kLastView = 2;
  /// The height of the bracket in the first view and in the others, in canvas units.
  static constexpr float kExpandedSize = 1555, kCollapsedSize = 785;
  static constexpr const char* BubbleTextFormat = "tournament_info_{0}";

  /// Where a view lies in the clips of the pairs.
  static constexpr float TimeOf(int view) { return static_cast<float>(view) / kLastView; }
  /// How many pairs a stage has.
  static constexpr int PairsOf(int stage) { return std::max(4 >> stage, 1); }

  void Update() override;
  /// Fits the bracket to its view when the screen has changed size.
  void LateUpdate() override;
  void SetupMode() override;
  void UpdateTexts() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;

  /// On a screen that is new or cleared.
  void Setup(TournamentProgress* progress, int myTeam) override;
  void Clear() override;
  /// With the sides as they meet in that leg; null when the player has none left.
  const IScheduledGame* NextMatch() const { return _nextMatch ? &*_nextMatch : nullptr; }
  /// Shows the player's stage, scrolled to his tie.
  void FocusMyTeam();
  /// The ties of the columns that show: the rows that the bracket rests on.
  std::vector<const UiRect*> ShownTies() const;

  /// Both order the next match; the first opens its preview, the second starts it.
  void PlayClicked();
  void PlayMatch() override;
  void LeftClicked(bool audio) { StepView(-1, audio); }
  void RightClicked(bool audio) { StepView(1, audio); }
  void StartNewClicked() { AskToStartNew(this, GameModeType::Tournament); }
  /// Opens the card of the player's nation.
  void TeamClicked();

  Prefab<TournamentMatchPair> matchPairTemplate, finaleMatchTemplate;
  Ref<UiRect> matchParent;
  Ref<ScrollView> matchParentScroll;
  /// Eases a change of view.
  Curve progressCurve;
  /// The headers of the left and the right column.
  Ref<UiText> lavyStlpec, pravyStlpec;
  /// Optional: shown while the bracket scrolls, and once the final has been played.
  Ref<UiImage> topGradient;
  Ref<Node> startNewButton;
  /// As wide as the screen. It slides in with the last view, the only one that has room for that button.
  Ref<UiRect> lastViewOverlay;
  /// In `matchParent`, with its positions measured from that one's pivot.
  Ref<PratciseBubble> bubble;
  /// Whether a finger that came down there, in screen pixels, is the second tap of the pair that opened the bracket:
  /// that one leaves the bubble shown. Unset, every finger hides it.
  bool (*isSecondTapAt)(Vector2 point) = nullptr;
  /// They stand over the two columns and are as wide as the ties.
  Ref<UiRect> leftHead, rightHead;

  const BracketLayout& Layout() const { return _layout; }

 private:
  void SetupStage(int stage, const std::vector<TournamentProgressMatch*>& ties);
  TournamentMatchPair* CreateMatchPair(int index, int stage);
  /// Whether it is the player's next match.
  bool ProcessStageMatch(const TournamentProgressMatch& tie, TournamentMatch& widget);
  void SetupSlot(TournamentMatch& widget, const TournamentProgressMatch& tie, bool isNextMatch);
  /// Explains the leg that is due, pointing at the tie's play button from its right. The bubble hangs below it or
  /// stands above it.
  Routine SetBubbleTest(Ref<TournamentMatch> tie, bool firstLeg, bool below);
  /// Sets its text, and makes room for it above the bracket's first ties or below its last.
  void FitBubble();
  void MakeRoomForBubble();
  /// Centres the player's pair, or shows the end of the bracket where the bubble reaches past its first or last ties.
  void ScrollToMyTie();
  std::string BubbleText() const;
  bool OrderNextMatch() const;
  void EnableStartNewButtons(bool enabled);

  // Views
  void StepView(int step, bool audio);
  void ShowView(int view);
  Routine ChangeStageProgress(int view);
  void UpdateStageProgress(float time);
  void ChangeContainerSize(float height);
  /// What the bracket adds below its last ties so that, scrolled to its foot, where the view's top edge stands `edge`
  /// below the bracket's top, that edge cuts no tie: at the foot the player's last tie would otherwise stand under half
  /// of the one above it.
  float FootRoom(float edge) const;
  void UpdateStageTexts(int view);
  void FollowSwipe(Vector2 travel);
  void ResetSwipe();

  /// The pairs, stage by stage.
  std::vector<Ref<TournamentMatchPair>> slots;
  std::optional<TournamentProgressMatch> _nextMatch;
  int _mySelectedTeamID = 0;
  /// With the player's next match.
  Ref<TournamentMatchPair> myPair;
  /// The view that is shown, and the one with the player's stage.
  int stageProgress = 0, myTeamStagePosition = 0;
  RoutineHandle _change;
  /// The leg that the bubble explains; 0 for none.
  int _bubbleInfoId = 0;
  /// The play button that the bubble points at, and whether it hangs below it.
  Ref<UiRect> _bubbleTip;
  bool _bubbleBelow = false;
  /// Canvas units added to the first view's bracket, below it when the bubble hangs or else above it, to hold a bubble
  /// that reaches past its last or first ties.
  float _bubbleRoom = 0;

  BracketLayout _layout;
  /// What was last laid out: the size of the view, the time in the clips and the bracket's height in them.
  Vector2 _laidOutFor;
  float _shownTime = 0, _height = kCollapsedSize;

  /// In the world.
  Vector2 startPosition;
  bool swiping = false, blockSwipe = false;
};

}  // namespace Torvesk::Kestrova
