/*
 * Plays the map's timed sequences as coroutines: a finished node's stars fill, the gate may count
 * them, the line to the next node grows, and that node opens with a burst, a sound and a wave.
 * LineAnim runs the whole chain, while UpdateNodeStarsAnim stops after the count unless the first
 * match opens. Both wait for Ready, then block the buttons until the steps are over. Nodes and
 * effects can go away during a wait, so they are held in Ref and several are tested again
 * afterwards.
 */
#include "career/ui/career_scroll_rect.h"
#include "core/widgets/bublinka.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLineGrowTime = 1;      // seconds
// Also follows a finished match in cups that skip the count at the gate after matches.
constexpr float kTeamNodePause = 0.3f;  // seconds
constexpr float kBubbleSeconds = 5;
/// Canvas units between the lost match, with its button and its tie, and the tip of the bubble that hangs below it.
constexpr float kBubbleGap = 16;

bool IsMatchType(CupNodeType type) { return type == CupNodeType::GroupMatch || type == CupNodeType::PlayoffMatch; }

}  // namespace

bool CupMap::Ready() const { return !IsHidden() && !_blockAnimation; }

// Sets the flag that NodeClicked, ChooseKitClicked and BackClicked test, together with the main
// menu's own block. The flag is no counter: one Block(false) undoes any number of earlier
// Block(true) calls.
void CupMap::Block(bool block) {
  _blockButtons = block;
  mainMenu->SetBlockButtons(block);
}

void CupMap::OpenAnimation(CupBaseNode& mapNode, CupBaseNode& nextNode) {
  Ref<UiImage> oldLine;
  // Leaves oldLine empty when the node has no line, and LineAnim then skips the growth.
  PrepareLineGrowth(mapNode, oldLine);
  StartRoutine(LineAnim(oldLine, mapNode, nextNode));
}

Routine CupMap::WaitWhileScrolling() {
  // A glide that SetScrolling has just asked for is first tested a frame later, not in the same
  // frame.
  co_await NextFrame();
  // The game's own glide; a glide to a rest after a finger let go does not hold the animation back.
  co_await Until([this] { return !scrollMain->IsGliding() || scrollMain->IsSettling(); });
}

void CupMap::CheckMaxStars(const CupBaseNode& mapNode) {
  // Only a level can complete the stars: with 72 to win, a total of 71 returns here and 72 goes on
  // to the achievement.
  if (mapNode.Type() != CupNodeType::NormalMode || _progress->TotalStars() < _progress->MaxStars()) return;
  if (const MenuCup* cup = CupOf(Rules().mode)) mainMenu->AchievementUpdate(cup->maxStarsId, true);
}

// The stars of the level just played fill, and the gate counts them in. LoC and Qatar scroll there and back for it.
Routine CupMap::CountAtGate(Ref<CupBaseNode> mapNode, bool returnAfter) {
  CupFinalNode* gate = Gate();
  if (!gate) co_return;
  if (Rules().scrollsToGate) {
    SetScrolling(*gate, true, true);
    co_await WaitWhileScrolling();
  }
  // The Ref turns empty if the gate is destroyed while its slider runs, which ends the wait below
  // instead of reading a dead node.
  const Ref<CupFinalNode> counting = gate;
  counting->SliderAnimation();
  co_await Until([&] { return !counting || !counting->IsBusy(); });
  CheckMaxStars(*mapNode);
  // UpdateNodeStarsAnim passes false when the first match is about to open, because the map then
  // scrolls on to that match.
  if (Rules().scrollsToGate && returnAfter) {
    SetScrolling(*mapNode, true);
    co_await WaitWhileScrolling();
  }
}

Routine CupMap::LineAnim(Ref<UiImage> oldLine, Ref<CupBaseNode> mapNode, Ref<CupBaseNode> nextNode) {
  co_await Until([this] { return Ready(); });
  Block(true);
  mapNode->StarsAnimation();
  co_await Until([&] { return !mapNode->StarsAnimating(); });

  const bool isTeamNode = mapNode->Type() == CupNodeType::Interactive;
  // Copa and Euro count after every kind of node. LoC and Qatar count only after a level; after
  // the team node or a match they just pause for 0.3 seconds.
  if (Rules().countsAfterMatches) {
    co_await CountAtGate(mapNode, true);
    if (isTeamNode) co_await Seconds(kTeamNodePause);
  } else if (isTeamNode || IsMatchType(mapNode->Type())) {
    co_await Seconds(kTeamNodePause);
  } else {
    co_await CountAtGate(mapNode, true);
  }

  if (oldLine && mapNode->line) {
    UiImage& line = *mapNode->line;
    const float width = oldLine->rect->Size().x;
    const float height = line.rect->Size().y;
    Node& tip = line.node->Child(0);
    tip.SetActive(true);
    Ref<ParticleSystem> sparks = lineParticles ? lineParticles.Instantiate(&tip) : nullptr;
    // Zero width is set before the line is shown, so the full line does not flash up for a frame.
    // The copy underneath keeps the old look visible ahead of the tip.
    line.rect->SetSize({0, height});
    line.node->SetActive(true);
    for (float timer = 0; timer < kLineGrowTime;) {
      // The clamp makes the last step land on the full width: 0.98 plus a frame of 0.05 becomes 1,
      // not 1.03.
      timer = std::min(timer + Time::Delta(), kLineGrowTime);
      if (mapNode->line) mapNode->line->rect->SetSize({width * timer / kLineGrowTime, height});
      co_await NextFrame();
    }
    oldLine->node->Destroy();
    if (sparks) {
      sparks->Stop();
      // The tip goes once its sparks have died out.
      DestroyParticlesLater(sparks, &tip);
    } else {
      tip.SetActive(false);
    }
  } else if (mapNode->line) {
    mapNode->line->node->SetActive(true);
  }
  co_await OpenNode(nextNode);
}

// The burst, the sound and the wave of a node that has just opened, which is then selected.
Routine CupMap::OpenNode(Ref<CupBaseNode> mapNode) {
  if (Rules().waveBeforeBurst) {
    AddWaveToNode(*mapNode);
    Burst(*mapNode);
    ResetupFromRecord(*mapNode);
  } else {
    Burst(*mapNode);
    auto* match = dynamic_cast<CupMatchNode*>(mapNode.Get());
    // A match is set up from its record before its unlock clip starts, and once more after the
    // wave is added.
    if (match && IsMatchType(match->Type())) {
      ResetupFromRecord(*mapNode);
      if (Rules().matchesUnlockWithClip) {
        match->UnlockMatchAnimation();
        // The match pointer is only valid while mapNode is, so mapNode is tested first.
        co_await Until([&] { return !mapNode || !match->IsAnimating(); });
      }
    }
    AddWaveToNode(*mapNode);
    ResetupFromRecord(*mapNode);
    if (Rules().gameType == GameType::Qatar && mapNode->line) SetLineLook(*mapNode->line, 3);
  }
  // Must come before NodeClicked, which returns at once while the buttons are blocked.
  Block(false);
  // Clicking the node that is already selected would close its panel, hence the test.
  if (_selectedNode != mapNode->LevelId()) NodeClicked(*mapNode);
  focusTr = mapNode;
}

void CupMap::ResetupFromRecord(CupBaseNode& mapNode) {
  if (const CupProgressNode* record = _progress->GetProgressById(mapNode.LevelId())) {
    mapNode.Setup(*this, record, false);
  }
}

void CupMap::Burst(const CupBaseNode& at) {
  if (explosionParticles) {
    DestroyParticlesLater(explosionParticles.Instantiate(at.Position(), {}, explosionParent));
  }
  PlayOpenSound();
}

Routine CupMap::UpdateNodeStarsAnim(Ref<CupBaseNode> mapNode) {
  bool openFirstMatch = false;
  CupMatchProgressNode* first = _progress->Save()->FirstMatch();
  if (first && first->Open() && !first->Seen() && _progress->CanQualify()) {
    // Marked as seen and saved before the waits, so leaving the map halfway does not play the
    // unlock again next time.
    first->SetSeen(true);
    openFirstMatch = _blockAnimation = _firstMatchUnlock = true;
    _progress->SaveProgress();
  }
  co_await Until([this] { return Ready(); });
  Block(true);
  mapNode->StarsAnimation();
  co_await Until([&] { return !mapNode->StarsAnimating(); });
  co_await CountAtGate(mapNode, !openFirstMatch);
  Block(false);
  if (!openFirstMatch || _matchNodes.empty() || !_matchNodes.front()) co_return;
  focusTr = _matchNodes.front();
  SetScrolling(*focusTr, true);
  co_await WaitWhileScrolling();
  StartRoutine(ExplosionAnim(_matchNodes.front()));
}

Routine CupMap::ExplosionAnim(Ref<CupBaseNode> mapNode) {
  co_await Until([this] { return Ready(); });
  Block(true);
  // OpenNode releases the buttons blocked above.
  co_await OpenNode(mapNode);
}

Routine CupMap::ShowBublinkaOnShow(Ref<CupBaseNode> lostMatch) {
  co_await Until([this] { return !IsHidden(); });
  // The map has scrolled since it was built. The bubble hangs below the match, its button and its tie, clear of them
  // and of the matches beside them, which stand no lower.
  if (lostMatch) {
    std::vector<const UiRect*> parts{lostMatch->rect};
    if (const auto* match = dynamic_cast<const CupMatchNode*>(lostMatch.Get())) {
      if (match->playButton) parts.push_back(UiRect::Of(*match->playButton));
      if (match->matchParent) parts.push_back(match->matchParent->rect);
    }
    float bottom = lostMatch->Position().y;
    for (const UiRect* part : parts) bottom = std::min(bottom, part->WorldCorners()[0].y);
    const std::array<Vector3, 4> corners = lostMatch->rect->WorldCorners();
    // World units per canvas unit: a rect 100 units high that spans 2 in the world gives 0.02, so
    // the gap of 16 becomes 0.32. A rect without height gives no gap.
    const float perUnit = lostMatch->rect->Height() > 0 ? (corners[1].y - corners[0].y) / lostMatch->rect->Height() : 0;
    bublinka->FailAnchorPosition(lostMatch->Position().WithY(bottom - kBubbleGap * perUnit));
  }
  bublinka->ShowBublinkaEvent(Rules().gameType, scrollMain->content->node, true, kBubbleSeconds);
}

void CupMap::DestroyParticlesLater(Ref<ParticleSystem> effect, Ref<Node> parentToHide) {
  if (effect) StartRoutine(DestroyParticles(effect, parentToHide));
}

Routine CupMap::DestroyParticles(Ref<ParticleSystem> effect, Ref<Node> parentToHide) {
  // A new effect may have no particles yet, and a count of zero would end the wait below at once.
  co_await NextFrame();
  // A hidden map ends the wait too, so the effect is removed without its particles having died
  // out.
  co_await Until([&] { return !effect || effect->ParticleCount() == 0 || IsHidden(); });
  if (effect) effect->node->Destroy();
  if (parentToHide) parentToHide->SetActive(false);
}

}  // namespace Torvesk::Kestrova
