#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "cups/model/cup_database.h"
#include "cups/ui/cup_map_rules.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "players/catalogues/picture.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Slider;
class UiImage;
class UiText;
}  // namespace Engine

namespace Torvesk::Kestrova {

class CupMap;
class Effects;
class LoCMatchInfo;
class TeamDefinition;
struct CupMatchProgressNode;
struct CupProgressNode;

/// In [min, max], from the maps' own generator: what a map only shows never draws from the game's, so that time spent
/// on a map leaves the next match as it was.
float MapDice(float min, float max);

/// Gives the image the team's flag once it has loaded; nothing for no team.
void ShowTeamFlag(UiImage& image, const TeamDefinition* team);

/// One stop on a cup's map. It only shows the record that the map hands it, and hands taps to the map.
class CupBaseNode : public UiComponent, public ClickHandler {
 public:
  CupNodeType Type() const { return type; }
  int LevelId() const { return levelId; }
  bool StarsAnimating() const { return starsAnimating; }

  /// `forceLock` keeps it looking locked until an animation opens it.
  virtual void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock);
  virtual void UpdateProgress(const CupProgressNode* /*progressNode*/, bool /*forceLock*/) {}
  virtual void StarsAnimation() { starsAnimating = false; }
  virtual void SetupStarsAnimation(int /*oldStars*/, int /*newStars*/) {}
  /// A turn and two pulses of the replay mark, while it shows.
  void RepeatAnimation();

  void OnPointerClick(const PointerEvent& pointer) override;

  CupNodeType type = CupNodeType::Unknown;
  Ref<UiImage> bg, icon;
  Ref<Node> done, repeatable;
  Ref<Effects> repeatIconEffects;
  /// The map's: the line to the next node, and the wave while it waits to be played.
  Ref<UiImage> line;
  Ref<ParticleSystem> openParticles;

 protected:
  void Store(CupMap& map, const CupProgressNode* progressNode);

  Ref<CupMap> parent;
  int levelId = 0;
  bool starsAnimating = false;
};

/// A qualification level and its three stars.
class CupLevelNode : public CupBaseNode {
 public:
  struct Look {
    float size;
    Vector2 iconAt;
    Color iconColor;
    /// Of the whole node.
    float scale = 1;
    Color bgColor = Color::kWhite;
  };

  void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) override;
  void SetupStars(int num);
  void StarsAnimation() override;
  void SetupStarsAnimation(int oldStars, int newStars) override;
  void Update() override;

  Ref<Node> completed;
  std::vector<Ref<UiImage>> stars;
  SpritePtr starSpriteOn, starSpriteOff;
  /// None for a level that keeps its own icon.
  SpritePtr activeIcon, lockIcon;
  SpritePtr inactiveBg, activeBg, completedBg, completedFullBg;
  /// Locked, playable and completed.
  std::array<Look, 3> looks;
  /// LoC draws unreached stars dimmed instead of with their own picture.
  bool starsByColour = false;
  /// Behind a star while it is awarded, and the empty star that stays behind it.
  Prefab<UiImage> glowPrefab, starPrefab;

 private:
  Color StarColor(bool reached) const;
  Routine StarAnim(Ref<UiImage> star, float delay);
  Routine StateAnim(Ref<Node> mark, float delay);
  void EndAnimation();

  bool canRotate = false;
  float rotateTimer = 0;
  int starsAnimTo = 0, starsAnimFrom = 0, animCounter = 0;
};

/// The choice of a team, which shows its flag once it is made.
class CupTeamNode : public CupBaseNode {
 public:
  void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) override;
  void UpdateProgress(const CupProgressNode* progressNode, bool forceLock) override;
  void ExclPointActive(bool active);

  Ref<Node> exclamationPoint;
  Ref<UiImage> shadow;
  /// Behind a team that has not been chosen, and one that has.
  SpritePtr activeSprite, completeSprite;
};

class CupTrophyNode : public CupBaseNode {
 public:
  void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) override;
  void UpdateProgress(const CupProgressNode* progressNode, bool forceLock) override;
  void Update() override;

  Ref<UiImage> glow;
  Ref<Node> exclamationPoint;
  SpritePtr trophyClaimedBg, trophyUnclaimedBg, trophyLockedBg;
  /// Kept for the layout's sake; the map never sets or reads it (its own `trophyPlate` is the plate behind the name).
  Ref<UiImage> nodeNameParentBg;
  Ref<UiText> nodeName;
  Ref<Node> psSparkles;

 private:
  bool doGlow = false;
};

/// The gate: the stars gathered against those that qualify, in one of three looks, and the count of new ones.
class CupFinalNode : public CupBaseNode {
 public:
  void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) override;
  /// Starts the count that `Setup` prepared.
  void SliderAnimation();
  bool BlockUpdate() const { return blockUpdate; }
  /// A count is prepared or runs.
  bool IsBusy() const { return _animateSlider || _animatingStars || starsAnimating || blockUpdate; }
  bool CanQualifyShown() const { return _canQualify; }

  void OnPointerClick(const PointerEvent& pointer) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  GateLook look = GateLook::MarkedBar;
  /// Qualified, enough stars but unfinished, and too few stars.
  Ref<Node> logo, notfinished, notqualified;
  /// LoC's dial: while the stars are too few.
  Ref<Node> locked;
  Ref<UiText> qualifyInfoPrefix, qualifyInfoAffix;
  Ref<UiImage> qualifyStar;
  /// The bar, or the dial's fill and needle.
  Ref<Slider> slider;
  /// Copa's: the bar's fill, whose shared material runs between two colours.
  Ref<UiImage> sliderFill;
  Ref<UiImage> radialImg;
  /// The count and Qatar's star ride on the needle, each in a holder that turns back against it.
  Ref<UiRect> indicatorTr, stitokNumTr, starTr;
  Ref<UiText> stitokNum;
  /// Qatar's holders' turn at no stars.
  float startingRotation = 130;
  /// The holders' turn at no stars: LoC's is a quarter turn clockwise.
  float HolderRest() const { return look == GateLook::BackwardDial ? startingRotation : -90; }
  /// At a third, two thirds and all of the stars.
  struct Mark {
    Ref<UiImage> left, right, star;
    Ref<UiText> starNum;
    Prefab<ParticleSystem> psStars;
    bool active = false;
  };
  std::array<Mark, 3> marks;
  Ref<UiRect> notQualifiedText, notQualifiedIcon, notFinishedText, notFinishedIcon, qualifiedText;
  /// Hints at what a tap on a gate that cannot be passed yet would want.
  Ref<Animator> _animator;
  Prefab<ParticleSystem> psWave;

 private:
  void SetValue(int numStars);
  void SetStars(float value);
  void DrawMarks(float value, bool force);
  void SetMark(Mark& mark, bool reached, bool force);
  void UpdateVisual(int shownStars);
  void ShowSituation();
  void ShowDialMarks();
  void UpdateQualifyText();
  Routine UnlockQualified(Ref<Node> from, Ref<UiRect> text, Ref<UiRect> icon);
  Routine UnlockSwapTexts(Ref<Node> from, Ref<UiRect> textFrom, Ref<Node> to, Ref<UiRect> textTo);
  Routine DestroyParticles(Ref<ParticleSystem> effect);

  int _aquiredStars = 0, _oldStars = 0, _maxStars = 0, _requiredStars = 0;
  /// A dial's answer to the last tap.
  Ref<ParticleSystem> _tapWave;
  bool _animateSlider = false, _animatingStars = false;
  bool _canQualify = false, _enoughStars = false;
  bool blockUpdate = false;
  float timer = 0, mult = 1;
  /// The fill material's colours as they were, to give back.
  Color sliderFillDefaultColor, sliderFillDefaultColor2;
};

/// A group or play-off match, or a leg of one of LoC's ties.
class CupMatchNode : public CupBaseNode {
 public:
  void Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) override;
  void UpdateName();
  void SetNum(int n) { num = n; }
  int Num() const { return num; }
  void UnlockMatchAnimation();
  bool IsAnimating() const { return isAnimating; }
  void AnimationFinishedEvent();
  /// The clip's: the locked icon before the swap, and the icon to play after it.
  void DefaultIconEvent();
  void SwapIconEvent();
  void Update() override;

  MatchLook look = MatchLook::Growing;
  Ref<UiText> matchName, matchResult;
  Ref<UiImage> homeTeam, awayTeam;
  /// Euro and Qatar: behind the flags, and the word between them.
  Ref<UiImage> homeTeamShadow, awayTeamShadow;
  Ref<Node> vText;
  /// A locked match's background; LoC's frame, drawn over the background in every state.
  Ref<UiImage> bgLocked;
  SpritePtr activeIcon, inactiveIcon, activeBg, completedBg, inactiveBg;
  /// Qatar's pictures of the background, and of the play button while it can be played and once it has been.
  SpritePtr bgLockedSprite, bgSprite, playButtonActiveSprite, playButtonCompletedSprite;
  /// Outside Copa.
  Ref<Node> playButton;
  Ref<UiImage> playButtonImage;
  Ref<Animator> animator;
  /// LoC: the panel of the tie.
  Ref<LoCMatchInfo> matchParent;

 private:
  void SetupGrowing(const CupMatchProgressNode& match, bool locked, bool played);
  void SetupWithButton(bool locked, bool played);
  void SetupPictured(bool locked, bool played);
  void ShowFlags(const CupMatchProgressNode& match, bool shown, bool played);
  void SetupLeg(const CupMatchProgressNode& match, bool locked);
  bool IsHomeLeg() const;

  int num = 0;
  bool canRotate = false, isAnimating = false;
  float rotateTimer = 0;
};

/// The two legs of one of LoC's ties, with their teams and, once both are played, the aggregate.
class LoCMatchInfo : public UiComponent {
 public:
  void SetTeams(const SpritePtr& home, const SpritePtr& away, bool completed);
  void SetFinalScore(int myScore, int theirScore, bool roundComplete);
  bool IsHomeNode(const CupMatchNode& n) const { return homeNode && homeNode.Get() == &n; }
  bool IsFinalMatchNode(const CupMatchNode& n) const { return !awayNode && IsHomeNode(n); }

  Ref<UiImage> homeTeamImg, awayTeamImg;
  SpritePtr noTeamImage;
  Ref<CupMatchNode> homeNode, awayNode;
  Ref<UiText> finalScoreText;

 private:
  int homeScore = 0, awayScore = 0;
};

/// The title of a match node of that kind and number, in the cup's words; empty for any other.
std::string CupMatchTitle(GameType cup, CupNodeType type, int n);

}  // namespace Torvesk::Kestrova
