/*
 * Draws the stops on a cup's map and hands taps back to the map. A node's Setup stores the map and
 * the record's id, then turns the record, and for some nodes `forceLock`, into pictures, colours
 * and marks. A star award takes two calls: SetupStarsAnimation notes the counts, then
 * StarsAnimation starts a coroutine for each new star and one for the closing mark, and a shared
 * counter tells when the last has ended. The legs of a tie also write their flags and scores to a
 * common panel, so there the order of set-up matters.
 */
#include "cups/ui/cup_nodes.h"

#include "core/database.h"
#include "core/text/loc.h"
#include "core/widgets/effects.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_map.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds.
constexpr float kSpinPauseMin = 3, kSpinPauseMax = 6;
/// Past the trophy's name on its plate, for the plate's slanted ends.
constexpr float kLabelPadding = 100;
// Both the wait before the first new star and the gap between one star and the next.
constexpr float kStarStagger = 0.3f;
constexpr float kUnreachedStarAlpha = 0.7f, kDimStarAlpha = 0.4f;
constexpr float kGlowSpeed = 10, kStarGlowSpeed = -50;  // degrees a second

constexpr Color kHighlight = Color::Bytes(131, 255, 244);
constexpr Color kMarkReached = Color::Bytes(241, 51, 69);
constexpr float kMarkUnreachedAlpha = 50.0f / 255;
constexpr float kLoserAlpha = 0.4f;
constexpr float kSmallMatch = 0.7f, kPlayableMatch = 0.85f, kLockedIconScale = 0.7f, kLockedIconAlpha = 0.4f;
constexpr float kShadowAlpha = 150.0f / 255, kPlayedShadowAlpha = 60.0f / 255;
constexpr float kLockedLegIconLift = 10;
constexpr Color kLegInactiveBg = Color::Bytes(4, 28, 105);
constexpr const char* kResultFormat = "{0}-{1}{2}";

/// A score settled by a shoot-out carries the bracket's mark for it, in the player's language.
std::string ShootOutMark() { return Loc::Get("tournament_penalty_mark"); }

// Flat at both ends, so a turn starts and stops gently: 0.25 gives about 0.16 and 0.5 gives 0.5.
// It expects t within [0, 1], so callers clamp first.
float Eased(float t) { return t * t * (3 - 2 * t); }
// The clamp lets an animation loop overshoot 1 on its last frame and still land on `to`.
float Between(float from, float to, float timer) { return from + (to - from) * Math::Clamp01(timer); }
void ScaleTo(Node& node, float s) { node.SetLocalScale({s, s, 1}); }

// A missing record reads as locked, so after a true result the record can be dereferenced.
bool Reached(const CupProgressNode* record, bool forceLock) { return record && record->Open() && !forceLock; }

struct MapGenerator : RandomGenerator {};

}  // namespace

float MapDice(float min, float max) { return PerWorld<MapGenerator>().Range(min, max); }

void ShowTeamFlag(UiImage& image, const TeamDefinition* team) {
  // The flag may arrive later, when the image could be gone, so the callback holds a Ref and tests
  // it. Until a flag arrives the image keeps the sprite it had.
  const auto show = [shown = Ref<UiImage>(image)](const SpritePtr& flag) {
    if (shown && flag) shown->sprite = flag;
  };
  if (SpritePtr flag; team && team->GetOrLoadFlag(flag, show)) show(flag);
}

std::string CupMatchTitle(GameType cup, CupNodeType type, int n) {
  // Numbers count from 0 and the label from 1, so n = 0 reads as round 1. LoC's group matches have
  // no title and leave with the empty string on the next line.
  if (type == CupNodeType::GroupMatch && cup != GameType::LoC) return Format("{0} {1}", Loc::Get("label_round"), n + 1);
  if (type != CupNodeType::PlayoffMatch) return {};
  // The play-offs' stages counted from the round of 16, by the node's number.
  int stage = -1;
  if (cup == GameType::LoC) {
    // Two legs share a stage: 0 and 1 give 0, 2 and 3 give 1, 4 and 5 give 2, and 6 stands alone
    // as 3.
    stage = n >= 0 && n <= 6 ? n / 2 : -1;
  } else if (cup == GameType::Copa) {
    // Copa starts one stage later: 3, 4 and 5 give 1, 2 and 3.
    stage = n >= 3 && n <= 5 ? n - 2 : -1;
  } else {
    // Here 3 gives 0 and 6 gives 3, one number to a stage.
    stage = n >= 3 && n <= 6 ? n - 3 : -1;
  }
  return stage < 0 ? std::string() : Loc::Get(fmt::format("tournament_stage{}", stage));
}

// The base

void CupBaseNode::Store(CupMap& map, const CupProgressNode* progressNode) {
  // The overrides of Setup call this first, because later steps such as the trophy's title and the
  // matches' names read `levelId` and `parent`.
  parent = map;
  levelId = progressNode ? progressNode->LevelId() : 0;
}

void CupBaseNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool /*forceLock*/) {
  Store(map, progressNode);
}

void CupBaseNode::RepeatAnimation() {
  if (!repeatIconEffects || !repeatable || !repeatable->IsActiveInHierarchy()) return;
  repeatIconEffects->RotationLerp(1);
  repeatIconEffects->SetScale(2);
}

void CupBaseNode::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (parent) parent->NodeClicked(*this, true);
}

// Levels

void CupLevelNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) {
  Store(map, progressNode);
  type = CupNodeType::NormalMode;
  // A new set-up can land in the middle of a spin, so the spin is stopped and the icon stood
  // upright first. The playable branch below turns spinning on again.
  canRotate = false;
  icon->node->SetLocalEulerAngles({});
  const bool open = Reached(progressNode, forceLock);
  const bool isDone = open && progressNode->Completed();
  const Look& look = looks[!open ? 0 : (isDone ? 2 : 1)];
  ScaleTo(*node, look.scale);
  // A level that keeps its own icon keeps its size and place too.
  if (activeIcon || lockIcon) {
    icon->rect->SetSize({look.size, look.size});
    icon->node->SetLocalPosition({look.iconAt.x, look.iconAt.y, 0});
    icon->color = look.iconColor;
  }
  bg->color = look.bgColor;
  completed->SetActive(isDone);
  done->SetActive(false);
  repeatable->SetActive(false);

  if (!open) {
    // A level without a lock icon hides its icon while locked and leaves the background to show
    // the state.
    icon->node->SetActive(lockIcon != nullptr);
    if (lockIcon) icon->sprite = lockIcon;
    bg->sprite = inactiveBg;
  } else if (!isDone) {
    icon->node->SetActive(true);
    if (activeIcon) icon->sprite = activeIcon;
    bg->sprite = activeBg;
    canRotate = true;
    rotateTimer = MapDice(kSpinPauseMin, kSpinPauseMax);
  } else {
    icon->node->SetActive(false);
    const int num = progressNode->NumStars();
    // The full picture is optional: three stars without one fall back on the ordinary completed
    // background. The two marks below exclude each other, so two stars show the replay mark and
    // three the done mark.
    bg->sprite = num >= 3 && completedFullBg ? completedFullBg : completedBg;
    SetupStars(num);
    done->SetActive(num >= 3);
    repeatable->SetActive(num < 3);
  }
}

Color CupLevelNode::StarColor(bool reached) const {
  if (reached) return Color::kWhite;
  return starsByColour ? Color::kWhite.WithAlpha(kDimStarAlpha) : Color::kBlack.WithAlpha(kUnreachedStarAlpha);
}

void CupLevelNode::SetupStars(int num) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const bool reached = static_cast<int>(i) < num;
    if (!starsByColour) stars[i]->sprite = reached ? starSpriteOn : starSpriteOff;
    stars[i]->color = StarColor(reached);
  }
}

// Prepares an award without starting it: the stars go back to the old count and both marks hide.
// The counter expects one routine for each new star plus one for the mark, so going from 1 to 3
// gives 3. StarsAnimation reads these fields, so this has to run before it.
void CupLevelNode::SetupStarsAnimation(int oldStars, int newStars) {
  starsAnimTo = newStars;
  starsAnimFrom = oldStars;
  animCounter = newStars - oldStars + 1;
  done->SetActive(false);
  repeatable->SetActive(false);
  SetupStars(oldStars);
}

void CupLevelNode::StarsAnimation() {
  // Leaving before `starsAnimating` is raised matters, since no routine would be running to lower
  // it again.
  if (stars.empty() || starsAnimTo < 1) return;
  starsAnimating = true;
  completed->SetActive(true);
  float delay = kStarStagger;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const int index = static_cast<int>(i);
    // Going from 1 to 3, star 0 is drawn lit at once, stars 1 and 2 get delays of 0.3 and 0.6
    // seconds, and the mark follows at 0.9.
    if (index >= starsAnimFrom && index < starsAnimTo) {
      StartRoutine(StarAnim(stars[i], delay));
      delay += kStarStagger;
      continue;
    }
    if (!starsByColour) stars[i]->sprite = index < starsAnimFrom ? starSpriteOn : starSpriteOff;
    stars[i]->color = StarColor(index < starsAnimFrom);
  }
  StartRoutine(StateAnim(starsAnimTo >= 3 ? done : repeatable, delay));
}

Routine CupLevelNode::StarAnim(Ref<UiImage> star, float delay) {
  // The star waits out its delay large and transparent, while the empty copy made below holds its
  // place.
  ScaleTo(*star->node, 2.5f);
  if (!starsByColour) star->sprite = starSpriteOn;
  star->color = Color::kWhite.WithAlpha(0);
  Ref<UiImage> shine;
  if (glowPrefab) {
    shine = glowPrefab.Instantiate(completed);
    shine->node->SetLocalPosition(star->node->LocalPosition());
    ScaleTo(*shine->node, 0);
    shine->node->SetAsFirstSibling();
    shine->node->SetActive(true);
  }
  const Ref<UiImage> empty = starPrefab.Instantiate(completed);
  empty->node->SetLocalPosition(star->node->LocalPosition());
  ScaleTo(*empty->node, 1);
  if (!starsByColour) empty->sprite = starSpriteOff;
  empty->color = StarColor(false);
  // Moved to the front of the sibling order after the shine was, so it lies beneath both the shine
  // and the star.
  empty->node->SetAsFirstSibling();
  Ref<ParticleSystem> sparks;
  if (parent && parent->StarsTemplate())
    sparks = parent->StarsTemplate().Instantiate(star->Position(), {}, parent->ParticlesParent());
  co_await Seconds(delay);

  for (float t = 0; t < 1;) {
    // A rate of 4 a second makes this loop last a quarter of a second, and the rate of 10 below
    // makes the settling a tenth. The star shrinks into place while it fades in, then swells from
    // 0.8 to full size.
    t += 4 * Time::Delta();
    ScaleTo(*star->node, Between(2.5f, 0.9f, t));
    star->color = Color::kWhite.WithAlpha(Math::Clamp01(t));
    co_await NextFrame();
  }
  for (float t = 0; t < 1;) {
    t += 10 * Time::Delta();
    ScaleTo(*star->node, Between(0.8f, 1, t));
    co_await NextFrame();
  }
  // The sparks were created under the map's particle parent before the wait, so the map is the one
  // asked to remove them once they have played.
  if (sparks && parent) {
    sparks->Play();
    parent->DestroyParticlesLater(sparks);
  }
  // The shine grows and shrinks, a quarter of a second each way; without a glow prefab both loops
  // are skipped. With it a star takes about 0.85 seconds after its delay, longer than the stagger,
  // so neighbouring stars overlap.
  for (const auto& [from, to] : {std::pair{0.0f, 1.5f}, std::pair{1.5f, 0.0f}}) {
    for (float t = 0; shine && t < 1;) {
      t += 4 * Time::Delta();
      ScaleTo(*shine->node, Between(from, to, t));
      shine->node->Rotate({0, 0, kStarGlowSpeed * Time::Delta()});
      co_await NextFrame();
    }
  }
  if (shine) shine->node->Destroy();
  empty->node->Destroy();
  EndAnimation();
}

Routine CupLevelNode::StateAnim(Ref<Node> mark, float delay) {
  co_await Seconds(delay);
  // Added for the fade alone and removed at the end. Alpha and scale are set before the mark is
  // activated, so it does not flash at full strength for a frame.
  CanvasGroup* fade = mark->Add<CanvasGroup>();
  fade->alpha = 0;
  ScaleTo(*mark, 2.5f);
  mark->SetActive(true);
  for (float t = 0; t < 1;) {
    t += 4 * Time::Delta();
    fade->alpha = Math::Clamp01(t);
    ScaleTo(*mark, Between(2.5f, 0.7f, t));
    co_await NextFrame();
  }
  for (const auto& [from, to] : {std::pair{0.7f, 1.15f}, std::pair{1.15f, 1.0f}}) {
    for (float t = 0; t < 1;) {
      t += 10 * Time::Delta();
      ScaleTo(*mark, Between(from, to, t));
      co_await NextFrame();
    }
  }
  fade->DestroyComponent();
  EndAnimation();
}

void CupLevelNode::EndAnimation() {
  // The stars' routines and the mark's share this count, and whichever ends last clears the flag
  // that StarsAnimating() reports.
  if (--animCounter <= 0) starsAnimating = false;
}

void CupLevelNode::Update() {
  if (!canRotate) return;
  rotateTimer -= Time::Delta();
  if (rotateTimer <= 0) {
    icon->node->SetLocalEulerAngles({});
    rotateTimer = MapDice(kSpinPauseMin, kSpinPauseMax);
    return;
  }
  // Only the last second of the countdown turns the icon. Above 1 the clamp gives 360 degrees,
  // which looks upright; 0.5 gives 180, and the angle runs down to 0. A timer drawn as 4 thus
  // means three seconds of rest and one of turning.
  icon->node->SetLocalEulerAngles({0, 0, 360 * Eased(Math::Clamp01(rotateTimer))});
}

// The team

void CupTeamNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) {
  Store(map, progressNode);
  type = CupNodeType::Interactive;
  UpdateProgress(progressNode, forceLock);
}

void CupTeamNode::UpdateProgress(const CupProgressNode* progressNode, bool /*forceLock*/) {
  // A choice needs both a completed record and a team id above 0. If either is lacking, the icon
  // keeps its picture and the shadow is hidden.
  const bool chosen = progressNode && progressNode->Completed() && parent && parent->SelectedTeamId() > 0;
  const TeamDefinition* team = chosen ? Database::Teams().GetTeamById(parent->SelectedTeamId()) : nullptr;
  const CupMapRules* rules = parent ? &parent->Rules() : nullptr;
  if (team) ShowTeamFlag(*icon, team);
  if (team && rules && rules->teamFlagLift != 0) icon->node->SetLocalPosition({0, rules->teamFlagLift, 0});
  if (shadow) shadow->node->SetActive(team != nullptr);
  if (activeSprite) bg->sprite = progressNode && progressNode->Completed() ? completeSprite : activeSprite;
  // The rules can ask for the replay mark even before a team is chosen; otherwise it waits for the
  // completed record.
  const bool always = !rules || rules->teamReplayMarkAlways;
  repeatable->SetActive(always || (progressNode && progressNode->Completed()));
}

void CupTeamNode::ExclPointActive(bool active) {
  if (exclamationPoint) exclamationPoint->SetActive(active);
}

// The trophy

void CupTrophyNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) {
  Store(map, progressNode);
  type = CupNodeType::Trophy;
  const CupDefinition* def = map.Progress() ? map.Progress()->Levels().GetLevelDataById(levelId) : nullptr;
  if (def && nodeName) {
    nodeName->SetText(def->Title());
    // The plate takes the name's width, which differs with the cup and the language.
    if (UiRect* plate = nodeName->node->Parent() ? UiRect::On(*nodeName->node->Parent()) : nullptr)
      plate->SetWidth(nodeName->PreferredWidth() + kLabelPadding);
  }
  if (psSparkles) psSparkles->SetActive(true);
  UpdateProgress(progressNode, forceLock);
}

void CupTrophyNode::UpdateProgress(const CupProgressNode* progressNode, bool forceLock) {
  doGlow = false;
  const bool open = Reached(progressNode, forceLock);
  const bool claimed = open && progressNode->Completed();
  // Until it is claimed the trophy is tinted black, which leaves only its silhouette.
  icon->color = claimed ? Color::kWhite : Color::kBlack;
  if (glow) glow->node->SetActive(claimed);
  doGlow = claimed;
  if (exclamationPoint) exclamationPoint->SetActive(open && !claimed);
  if (!open) {
    // Without a locked picture, the unclaimed one stands for a locked trophy and the claimed one
    // for an open trophy, claimed or not. With it, each of the three states has its own
    // background.
    bg->sprite = trophyLockedBg ? trophyLockedBg : trophyUnclaimedBg;
  } else {
    bg->sprite = claimed || !trophyLockedBg ? trophyClaimedBg : trophyUnclaimedBg;
  }
}

void CupTrophyNode::Update() {
  if (doGlow && glow) glow->node->Rotate({0, 0, kGlowSpeed * Time::Delta()});
}

// Matches

void CupMatchNode::Setup(CupMap& map, const CupProgressNode* progressNode, bool forceLock) {
  Store(map, progressNode);
  // A record of another kind stops here, with only the map and the id stored.
  const auto* match = dynamic_cast<const CupMatchProgressNode*>(progressNode);
  if (!match) return;
  // The type must be set before UpdateName, which chooses the title by it. At any other stage the
  // node keeps the type it had.
  if (match->Stage() == CupMatchStage::Group) type = CupNodeType::GroupMatch;
  if (match->Stage() == CupMatchStage::PlayOff) type = CupNodeType::PlayoffMatch;
  if (look == MatchLook::Leg) {
    // A leg needs its panel, which tells whether it is the home leg and receives its flags and
    // score.
    if (!matchParent) return;
    UpdateName();
    if (icon) icon->node->SetLocalEulerAngles({});
    return SetupLeg(*match, !match->Open() || forceLock);
  }
  UpdateName();
  const bool locked = !match->Open() || forceLock;
  const bool played = !locked && match->Completed();
  matchResult->node->SetActive(played);
  if (played)
    matchResult->SetText(
        Format(kResultFormat, match->MyScore(), match->TheirScore(), match->WasShootout() ? ShootOutMark() : ""));
  switch (look) {
    case MatchLook::Growing: SetupGrowing(*match, locked, played); break;
    case MatchLook::WithButton: SetupWithButton(locked, played); break;
    case MatchLook::Pictured: SetupPictured(locked, played); break;
    case MatchLook::Leg: break;
  }
  ShowFlags(*match, !locked, played);
}

// Copa's: small while locked or played, its icon dimmed and small while locked, and spinning while it can be played.
void CupMatchNode::SetupGrowing(const CupMatchProgressNode& /*match*/, bool locked, bool played) {
  canRotate = false;
  if (icon) icon->node->SetLocalEulerAngles({});
  ScaleTo(*node, locked || played ? kSmallMatch : kPlayableMatch);
  if (icon) {
    icon->node->SetActive(!played);
    icon->sprite = locked ? inactiveIcon : activeIcon;
    icon->color = Color::kWhite.WithAlpha(locked ? kLockedIconAlpha : 1);
    ScaleTo(*icon->node, locked ? kLockedIconScale : 1);
  }
  bgLocked->node->SetActive(locked);
  bg->node->SetActive(!locked);
  // A locked match already gets the active picture here, on a node that is still hidden.
  bg->sprite = played ? completedBg : activeBg;
  done->SetActive(played);
  matchName->color = Color::kWhite.WithAlpha(locked ? 0.5f : 1);
  if (!locked && !played) {
    canRotate = true;
    rotateTimer = MapDice(kSpinPauseMin, kSpinPauseMax);
  }
}

// Euro's: the icon stands for a locked match, and the play button for one to play.
void CupMatchNode::SetupWithButton(bool locked, bool played) {
  // As the unlock clip leaves them, or before it ever played.
  if (icon) ScaleTo(*icon->node, 1);
  if (playButton) ScaleTo(*playButton, 1);
  if (icon) icon->node->SetActive(locked);
  bgLocked->node->SetActive(locked);
  bg->node->SetActive(!locked);
  // A played match shows neither the icon nor the button, and its result and flags take over.
  if (playButton) playButton->SetActive(!locked && !played);
}

// Qatar's: the background and the play button say it all.
void CupMatchNode::SetupPictured(bool locked, bool played) {
  bg->node->SetActive(true);
  bg->sprite = locked ? bgLockedSprite : bgSprite;
  if (!playButton) return;
  playButton->SetActive(!locked);
  if (playButtonImage && !locked) playButtonImage->sprite = played ? playButtonCompletedSprite : playButtonActiveSprite;
}

// The chosen team's flag, and the opponent's dimmed once the match is played; Euro's and Qatar's on their shadows.
void CupMatchNode::ShowFlags(const CupMatchProgressNode& match, bool shown, bool played) {
  homeTeam->node->SetActive(shown);
  awayTeam->node->SetActive(shown);
  for (UiImage* extra : {homeTeamShadow.Get(), awayTeamShadow.Get()}) {
    if (extra) extra->node->SetActive(shown);
  }
  if (vText) vText->SetActive(shown);
  // A locked match returns before any flag is asked for, so it starts no loading for teams it does
  // not show.
  if (!shown) return;
  ShowTeamFlag(*homeTeam, Database::Teams().GetTeamById(parent->SelectedTeamId()));
  ShowTeamFlag(*awayTeam, Database::Teams().GetTeamById(match.EnemyTeamId()));
  homeTeam->SetAlpha(1);
  awayTeam->SetAlpha(played ? kLoserAlpha : 1);
  if (awayTeamShadow) awayTeamShadow->color = Color::kBlack.WithAlpha(played ? kPlayedShadowAlpha : kShadowAlpha);
}

bool CupMatchNode::IsHomeLeg() const { return matchParent && matchParent->IsHomeNode(*this); }

// A leg of a tie: the home side's score first, and the tie's panel kept up to date.
void CupMatchNode::SetupLeg(const CupMatchProgressNode& match, bool locked) {
  const bool isHome = IsHomeLeg();
  // True for a tie with a home node and no away node, where a single match both opens and closes
  // the tie.
  const bool isFinal = matchParent->IsFinalMatchNode(*this);
  const bool played = !locked && match.Completed();
  matchResult->node->SetActive(played);
  if (played) {
    // The side playing at home comes first, so a 1-2 defeat in the away leg is written 2-1 with
    // the 2 highlighted. A draw highlights both numbers.
    const int first = isHome ? match.MyScore() : match.TheirScore();
    const int second = isHome ? match.TheirScore() : match.MyScore();
    const char* format = first > second   ? "<color=#83FFF4FF>{0}</color>-{1}{2}"
                         : first < second ? "{0}-<color=#83FFF4FF>{1}</color>{2}"
                                          : "<color=#83FFF4FF>{0}</color>-<color=#83FFF4FF>{1}</color>{2}";
    matchResult->SetText(Format(format, first, second, match.WasShootout() ? ShootOutMark() : ""));
    matchResult->color = kHighlight.WithAlpha(0.5f);
  }
  if (icon) {
    icon->node->SetActive(locked);
    icon->node->SetLocalPosition({0, locked ? kLockedLegIconLift : 0, 0});
  }
  // Only a played leg lights its frame.
  bgLocked->color = played ? kHighlight : Color::kWhite.WithAlpha(kMarkUnreachedAlpha);
  bg->sprite = locked ? inactiveBg : activeBg;
  bg->color = locked ? kLegInactiveBg : Color::kWhite;
  // The done mark belongs to the match that closes the tie: the second leg, or the only one.
  done->SetActive(played && (!isHome || isFinal));
  if (playButton) playButton->SetActive(!locked && !played);

  // In the away leg the opponent is the home side, so the player's flag goes to the away image.
  UiImage& mine = isHome ? *homeTeam : *awayTeam;
  UiImage& theirs = isHome ? *awayTeam : *homeTeam;
  homeTeam->node->SetActive(!locked);
  awayTeam->node->SetActive(!locked);
  if (!locked) {
    ShowTeamFlag(mine, Database::Teams().GetTeamById(parent->SelectedTeamId()));
    ShowTeamFlag(theirs, Database::Teams().GetTeamById(match.EnemyTeamId()));
    // Only the loser of this leg fades; a draw leaves both flags at full strength.
    mine.color = Color::kWhite.WithAlpha(played && match.MyScore() < match.TheirScore() ? kLoserAlpha : 1);
    theirs.color = Color::kWhite.WithAlpha(played && match.MyScore() > match.TheirScore() ? kLoserAlpha : 1);
  }
  const bool closesTie = !isHome || isFinal;
  if (!locked) {
    // The panel takes the player's team first, whichever side this leg put it on. The sprites are
    // read back from the flag images, so this has to follow the ShowTeamFlag calls.
    matchParent->SetTeams(mine.sprite, theirs.sprite, closesTie && match.Completed());
  } else if (isHome) {
    // Only a locked home leg empties the panel. A locked away leg leaves it alone, or it would
    // wipe the flags that the home leg put there.
    matchParent->SetTeams(nullptr, nullptr, false);
  }
  matchParent->SetFinalScore(match.MyScore(), match.TheirScore(), closesTie && match.Completed() && !locked);
}

void CupMatchNode::UpdateName() {
  if (!parent) return;
  if (matchParent) {
    matchName->SetText(Loc::Get(IsHomeLeg() ? "match_home" : "match_away"));
    return;
  }
  // Reads the number given through SetNum as well as the type, so both must be in place. A number
  // outside the cup's play-off range gives an empty name.
  matchName->SetText(CupMatchTitle(parent->Rules().gameType, type, num));
}

void CupMatchNode::UnlockMatchAnimation() {
  if (!animator) return;
  // Stays raised until AnimationFinishedEvent, which also switches the animator off again. Without
  // an animator it is never raised, so IsAnimating() stays false.
  isAnimating = true;
  animator->SetEnabled(true);
  // This look has one trigger for both kinds of match. The others choose by type, so Setup has to
  // run before the animation.
  if (look == MatchLook::Growing) {
    animator->SetTrigger("unlockMatch");
  } else if (type == CupNodeType::PlayoffMatch) {
    animator->SetTrigger("unlockPlayoff");
  } else if (type == CupNodeType::GroupMatch) {
    animator->SetTrigger("unlockGroup");
  }
}

void CupMatchNode::AnimationFinishedEvent() {
  isAnimating = false;
  if (animator) animator->SetEnabled(false);
}

void CupMatchNode::DefaultIconEvent() {
  if (!icon) return;
  icon->node->SetActive(true);
  // The same picture, alpha and scale that SetupGrowing gives a locked match.
  icon->sprite = inactiveIcon;
  icon->color = Color::kWhite.WithAlpha(kLockedIconAlpha);
  ScaleTo(*icon->node, kLockedIconScale);
}

void CupMatchNode::SwapIconEvent() {
  if (!icon) return;
  icon->node->SetActive(true);
  icon->sprite = activeIcon;
  icon->color = Color::kWhite;
}

void CupMatchNode::Update() {
  // The countdown works as it does for levels, but a match's icon is optional, hence the extra
  // test.
  if (!canRotate || !icon) return;
  rotateTimer -= Time::Delta();
  if (rotateTimer <= 0) {
    icon->node->SetLocalEulerAngles({});
    rotateTimer = MapDice(kSpinPauseMin, kSpinPauseMax);
    return;
  }
  icon->node->SetLocalEulerAngles({0, 0, 360 * Eased(Math::Clamp01(rotateTimer))});
}

// A tie's panel

void LoCMatchInfo::SetTeams(const SpritePtr& home, const SpritePtr& away, bool completed) {
  // A missing flag gives way to the placeholder at 0.4 alpha. The away image, which holds the
  // opponent, also fades once the tie is completed.
  homeTeamImg->sprite = home ? home : noTeamImage;
  homeTeamImg->color = Color::kWhite.WithAlpha(home ? 1 : kLoserAlpha);
  awayTeamImg->sprite = away ? away : noTeamImage;
  awayTeamImg->color = Color::kWhite.WithAlpha(away && !completed ? 1 : kLoserAlpha);
}

void LoCMatchInfo::SetFinalScore(int myScore, int theirScore, bool roundComplete) {
  float logoPosX = 120;
  // With no text between them, the logos keep the narrow spacing and no totals are kept.
  if (!finalScoreText) {
    homeTeamImg->node->SetLocalPosition({-logoPosX, 0, 0});
    awayTeamImg->node->SetLocalPosition({logoPosX, 0, 0});
    return;
  }
  if (roundComplete) {
    // The first leg stored its score through the branch below, and the closing leg adds its own:
    // 2-1 and then 0-1, both seen from the player's side, make 2-2. The legs therefore have to be
    // set up in that order.
    homeScore += myScore;
    awayScore += theirScore;
    // Each total below 10 brings the logos 15 closer to the centre: 2-2 gives 150, 10-3 gives 165
    // and 10-11 gives 180.
    logoPosX = 180 - 15.0f * ((homeScore < 10) + (awayScore < 10));
    finalScoreText->color = kHighlight.WithAlpha(0.5f);
    finalScoreText->SetText(Format("<color=#83FFF4FF>{0}</color>-{1}", homeScore, awayScore));
  } else {
    homeScore = myScore;
    awayScore = theirScore;
  }
  homeTeamImg->node->SetLocalPosition({-logoPosX, 0, 0});
  awayTeamImg->node->SetLocalPosition({logoPosX, 0, 0});
  finalScoreText->SetEnabled(roundComplete);
}

}  // namespace Torvesk::Kestrova
