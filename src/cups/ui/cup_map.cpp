/*
 * Builds a cup's row of nodes from saved progress and keeps it current on screen. `Setup` loads or
 * creates the progress, then `SetupNodes` runs `SubSetupNodes` twice, over the qualification nodes
 * and then over the matches, with `_keepLocked` and `focusTr` carrying over from the first run to
 * the second. That order matters, because an animated level can hold back the node after it, even
 * across the gate. Once built, `Update` drives the ring and the replay timer, while `LateUpdate`
 * places the gate and then hides what lies under it or under the side panel. The scroll view calls
 * back into `PinnedGateCorners`, so the gate is placed from there as well.
 */
#include "cups/ui/cup_map.h"

#include "career/ui/career_scroll_rect.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/widgets/bublinka.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_nodes.h"
#include "engine/math/trigonometry.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"
#include "menus/main_menu.h"
#include "season/ui/competition.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLineHeight = 10;
/// The most that a level earns.
constexpr int kLevelStars = 3;
constexpr float kRepeatPauseMin = 5, kRepeatPauseMax = 8;  // seconds
// The pulse is added to the base, so a ring's scale runs from 1.5 up to 1.5 plus the rules' range
// and never drops below 1.5. At 10 degrees a second the trophy's ring takes 36 seconds for a full
// turn.
constexpr float kRingBase = 1.5f, kTrophyRingSpeed = 10;   // degrees a second
/// World units (the screen is ten high): how far the gate's place lies beyond its point when the gradient is darkest.
constexpr float kGradientMaxDistance = 2, kGradientMaxAlpha = 0.8f;

/// Looks of a line, by index into `lineSprites`; Qatar's four stand for locked, done, into and out of the node to play.
enum LineLook { kDone = 0, kPending = 1 };
// The numbers index `lineSprites`, so they must follow its order. They overlap with `LineLook`: 1
// means pending there but done here. `AddLine` sets a `LineLook` for any cup, and `SubSetupNodes`
// then replaces it for Qatar.
enum QatarLineLook { kQatarLocked = 0, kQatarDone = 1, kQatarInto = 2, kQatarOut = 3 };

// The trophy is not a match here, though it stands in `_matchNodes`. It therefore gets no name
// update and no lost-match bubble.
bool IsMatchType(CupNodeType type) { return type == CupNodeType::GroupMatch || type == CupNodeType::PlayoffMatch; }

}  // namespace

// The screen

void CupMap::SetupMode() {
  GameMode::SetupMode();
  if (mainMenu) mainMenu->SetupCupMode(this);
}

void CupMap::Setup(CupProgress* progress) {
  _selectedNode = 0;
  _selectedNodeType = CupNodeType::Unknown;
  _progress = progress;
  // A damaged file was left by the menu's loader; the cup starts afresh.
  if (!_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  // `Show` reads this context. With its id at 0 it jumps to `focusTr`, which `SetupNodes` chooses
  // below, rather than to a remembered node.
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  levelInfo->ForceClose();
  SetupNodes(true, true);
}

int CupMap::SelectedTeamId() const { return mainMenu ? mainMenu->SelectedTeamID(Rules().mode) : 0; }

// The gate is recognised by being last in `_allNodes` and by its class. A layout whose last node
// is something else gives null, so callers must check.
CupFinalNode* CupMap::Gate() const {
  return _allNodes.empty() ? nullptr : dynamic_cast<CupFinalNode*>(_allNodes.back().Get());
}

void CupMap::SetupNodes(bool focus, bool instantFocus) {
  // Leaving here keeps `_setupDone` as it was, so on a map that was never built the replay timer
  // in `Update` does not start.
  if (_allNodes.empty() || _matchNodes.empty() || (Rules().twoLegs && _matchParents.empty())) return;
  GameInfo& order = *GameInfo::Instance();
  // An id of -1 stands for no animated level. The game type is compared because `GameInfo` is
  // shared: a return from another cup must not animate the node with the same id here.
  int animLevelId = -1;
  if (order.GameType() == Rules().gameType && (order.CareerAnim() || order.NodeUpdate())) {
    animLevelId = order.PratciseId();
    order.SetCareerAnim(false);
  }
  // The passes fill this in with the first node that qualifies, and the animated level overrides
  // that choice. A focus left from an earlier build would block the search.
  focusTr = nullptr;
  // The next node is brought into view clear of the gate kept at the screen's right, which hides what passes under it.
  scrollMain->pinnedCover = [this] { return PinnedGateCorners(); };
  // Must be read before the flag is cleared on the next line, or the lost match would never be
  // found.
  const int matchLostId = order.IsMatchLost() && order.GameType() == Rules().gameType ? order.PratciseId() : 0;
  order.SetIsMatchLost(false);

  // The pass holds a copy of `NodeUpdate()` from before the loop. `SubSetupNodes` may set the
  // shared flag when the animated level stands before the gate, and that must not change how the
  // rest of this pass behaves.
  SubSetupNodes(_progress->Save()->Items(), _allNodes, {animLevelId, 0, true, order.NodeUpdate()});
  // A vector of match records does not convert to a vector of base records, so the pointers are
  // copied over one by one. The records stay owned by the save.
  std::vector<CupProgressNode*> matches;
  for (CupMatchProgressNode* match : _progress->Save()->Matches()) matches.push_back(match);
  SubSetupNodes(matches, _matchNodes, {animLevelId, matchLostId, false, false});

  if (focus) {
    // Reached when neither pass found a focus. The last resort below is the first node, so there
    // is a target even when the cup is finished with full stars.
    if (!focusTr) focusTr = NextNode();
    if (!focusTr) focusTr = _allNodes.front();
    if (instantFocus) {
      ScrollInstantFocus(focusTr);
    } else {
      SetScrolling(*focusTr, true);
    }
  }
  _setupDone = true;
  UpdateTexts();
}

// Walks records and nodes in step, by index, and stops at the shorter list or at the first empty
// node slot. The two lists must therefore be in the same order. The steps within a turn depend on
// one another: `_keepLocked` is read by this node, cleared, and then possibly set again for the
// next.
void CupMap::SubSetupNodes(const std::vector<CupProgressNode*>& records, const std::vector<Ref<CupBaseNode>>& nodes,
                           const Pass& pass) {
  const bool cantQualify = pass.wavesEverywhere && _progress->OpenButCantQualify();
  CupNodeType animType = CupNodeType::Unknown;
  GameInfo& order = *GameInfo::Instance();
  for (std::size_t i = 0; i < records.size() && i < nodes.size() && nodes[i]; ++i) {
    CupProgressNode& record = *records[i];
    CupBaseNode& mapNode = *nodes[i];
    auto* matchNode = dynamic_cast<CupMatchNode*>(&mapNode);
    if (matchNode) matchNode->SetNum(static_cast<int>(i));

    // A fresh cup: its first node opens with a burst once the map is seen.
    if (i == 0 && record.Open() && !record.Seen()) {
      // Set before the node's `Setup`, so that the node is set up locked, gets no wave and is not
      // taken by the focus search. The flag is cleared further down in the same turn, and the
      // second node is then set up normally.
      _keepLocked = _blockAnimation = true;
      // The class is tested besides the type because this runs before the node's own `Setup`.
      if (mapNode.Type() == CupNodeType::Interactive || dynamic_cast<CupTeamNode*>(&mapNode)) {
        StartRoutine(ExplosionAnim(mapNode));
        focusTr = mapNode;
        record.SetSeen(true);
      }
      if (!Rules().twoLegs || dynamic_cast<CupTeamNode*>(&mapNode)) _progress->SaveProgress();
    }

    if (auto* gate = dynamic_cast<CupFinalNode*>(&mapNode)) {
      // `animType` was set in an earlier turn, so the last argument is true when a normal level
      // before the gate is the one being animated.
      gate->Setup(*this, &record, animType == CupNodeType::NormalMode);
    } else {
      // The first match takes its lock from `_firstMatchUnlock`; the other nodes take theirs from
      // `_keepLocked`.
      mapNode.Setup(*this, &record, &nodes == &_matchNodes && i == 0 ? _firstMatchUnlock : _keepLocked);
    }
    const CupNodeType type = mapNode.Type();

    if (type != CupNodeType::QualifyFinal && !focusTr) {
      // When the open levels are done but their stars do not suffice, the view goes to the first
      // level that can still improve. With stars 3, 2, 1 that is the second level. The animated
      // level is left out because it claims the focus itself below.
      if (cantQualify && type == CupNodeType::NormalMode && mapNode.LevelId() != pass.animLevelId && record.Open() &&
          record.Completed() && record.NumStars() <= 2) {
        focusTr = mapNode;
      } else if (!pass.nodeUpdate && !_keepLocked && record.Open() && !record.Completed() &&
                 mapNode.LevelId() != pass.animLevelId) {
        focusTr = mapNode;
      }
    }

    // The line to the next node, if it has one.
    CupBaseNode* next = i + 1 < nodes.size() ? nodes[i + 1].Get() : nullptr;
    const bool nextIsGate = next && dynamic_cast<CupFinalNode*>(next);
    const bool nextIsLined = next && !nextIsGate;
    // Leaves a mark for the next `SetupNodes`, which then treats this level as a node update. The
    // current pass works from its own copy.
    if (nextIsGate && mapNode.LevelId() == pass.animLevelId) order.SetNodeUpdate(true);
    if (nextIsLined && MakesLine(mapNode, *next)) {
      // The line from the animated level is drawn as pending although the level is completed,
      // because `OpenAnimation` is started for it below. In a node update there is no such
      // opening, and the line is drawn done at once.
      AddLine(mapNode, *next, record.Completed() && (mapNode.LevelId() != pass.animLevelId || pass.nodeUpdate));
      if (Rules().gameType == GameType::Qatar) {
        const bool animated = mapNode.LevelId() == pass.animLevelId && !pass.nodeUpdate;
        int look = kQatarLocked;
        if (record.Completed() && !animated) {
          // Relies on the next node's level id being one higher. If level 4 is done and 5 is open
          // but not done, the line from 4 looks into the node to play and the line from 5 looks
          // out of it. Once 5 is done, the line from 4 turns to done.
          const CupProgressNode* following = _progress->GetProgressById(mapNode.LevelId() + 1);
          look = following && following->Open() && !following->Completed() ? kQatarInto : kQatarDone;
        } else if (!record.Completed() && record.Open() && !_keepLocked && !_firstMatchUnlock) {
          look = kQatarOut;
        }
        SetLineLook(*mapNode.line, look);
      }
    } else if (mapNode.line) {
      mapNode.line->node->Destroy();
      mapNode.line = nullptr;
    }

    // Must come before `AddWaveToNode`, which overwrites `openParticles` without destroying what
    // it held. Otherwise rebuilding the map would pile up waves.
    if (mapNode.openParticles) mapNode.openParticles->node->Destroy();
    mapNode.openParticles = nullptr;

    if (IsMatchType(type) && mapNode.LevelId() != Rules().unmarkedLostLevel && mapNode.LevelId() == pass.matchLostId) {
      StartRoutine(ShowBublinkaOnShow(mapNode));
    }

    const bool quiet = _keepLocked || _firstMatchUnlock;
    const bool noWave = type == CupNodeType::Trophy && Rules().trophyWave < 0;
    if (type != CupNodeType::QualifyFinal && record.Open() && !noWave && !quiet) {
      // Normally a wave marks an open node that is not done. While the cup cannot be qualified
      // for, completed levels with two stars or fewer get one too, as those are where the missing
      // stars can come from.
      if (!record.Completed() || (cantQualify && type != CupNodeType::Interactive && record.NumStars() <= 2))
        AddWaveToNode(mapNode);
    }

    if (type == CupNodeType::Interactive) {
      auto* team = dynamic_cast<CupTeamNode*>(&mapNode);
      if (_progress->TrophyIsClaimed()) {
        DressTeamNodeForTrophy();
      } else if (team) {
        team->ExclPointActive(false);
      }
    }
    // The lock holds back a single node, the one after whichever node set it. This must stay above
    // the block below, which sets the flag for the next turn. The gate passes the flag on
    // untouched.
    if (type != CupNodeType::QualifyFinal && _keepLocked) _keepLocked = false;

    if (mapNode.LevelId() == pass.animLevelId) {
      _blockAnimation = true;
      animType = type;
      focusTr = mapNode;
      mapNode.SetupStarsAnimation(order.OldStars(), record.NumStars());
      if (nextIsGate || pass.nodeUpdate) {
        StartRoutine(UpdateNodeStarsAnim(mapNode));
        // As the gate does not clear the flag, it reaches the matches' pass, where it leaves the
        // first match without a wave for this build.
        if (nextIsGate && order.OldStars() == 0) _keepLocked = true;
      } else if (nextIsLined) {
        OpenAnimation(mapNode, *next);
        _keepLocked = true;
      }
    }
    if (&nodes == &_matchNodes && i == 0) _firstMatchUnlock = false;
  }
}

bool CupMap::MakesLine(const CupBaseNode& from, const CupBaseNode& next) const {
  if (from.Type() == CupNodeType::Interactive && !Rules().lineFromTeamNode) return false;
  if (&from == _allNodes.front().Get() && !Rules().lineFromFirstNode) return false;
  if (from.Type() == CupNodeType::PlayoffMatch && !Rules().linesFromPlayoffs) return false;
  // Known by its class: the next node may not have been set up yet, in this pass or ever.
  if (dynamic_cast<const CupTrophyNode*>(&next) && !Rules().lineIntoTrophy) return false;
  return true;
}

void CupMap::AddLine(CupBaseNode& from, const CupBaseNode& next, bool done) {
  UiImage& line = *lineTemplate.Instantiate(linesParent);
  // The angle is taken from world positions, but the length has to be in the units of
  // `linesParent`, since it becomes the rectangle's size. A next node 3 to the right and 3 up
  // gives 45 degrees. The line turns about its left end, which is why it is put at the start node.
  const Vector2 way = (next.node->Position() - from.node->Position()).XY();
  const Vector2 local = (linesParent->InverseTransformPoint(next.node->Position()) -
                         linesParent->InverseTransformPoint(from.node->Position()))
                            .XY();
  line.node->SetPosition(from.node->Position());
  line.rect->SetSize({local.Length(), kLineHeight});
  line.node->SetLocalEulerAngles({0, 0, Math::Atan2(way.y, way.x) * Math::kRadToDeg});
  SetLineLook(line, done ? kDone : kPending);
  line.node->SetActive(true);
  if (from.line) from.line->node->Destroy();
  from.line = line;
}

void CupMap::SetLineLook(UiImage& line, int look) const {
  if (lineSprites.empty()) return;
  // An index past the end takes the last sprite: with two sprites, look 3 draws sprite 1.
  line.sprite = lineSprites[std::min<std::size_t>(look, lineSprites.size() - 1)];
  // Qatar is left out because its look 1 means done, and would otherwise be faded as pending.
  const bool pending = Rules().gameType != GameType::Qatar && look == kPending;
  line.color = Color::kWhite.WithAlpha(pending ? Rules().pendingLineAlpha : 1);
}

// Expects the node's earlier wave to be gone already. Types without a case of their own use
// template 0, and an index outside the templates, such as a negative `trophyWave`, adds nothing.
void CupMap::AddWaveToNode(CupBaseNode& mapNode) {
  int index = 0;
  switch (mapNode.Type()) {
    case CupNodeType::Interactive: index = 2; break;
    case CupNodeType::GroupMatch:
    case CupNodeType::PlayoffMatch: index = 1; break;
    case CupNodeType::Trophy: index = Rules().trophyWave; break;
    default: break;
  }
  if (index < 0 || index >= static_cast<int>(waveTemplates.size())) return;
  // Copa's waves rise from the node, behind the nodes; the other cups' from a match's play button.
  auto* match = dynamic_cast<CupMatchNode*>(&mapNode);
  const bool fromButton = match && match->playButton && Rules().gameType != GameType::Copa;
  const Node& at = fromButton ? *match->playButton : *mapNode.node;
  ParticleSystem& wave = *waveTemplates[index].Instantiate(at.Position(), {}, wavesParent);
  // From a match's middle it starts at the match's corners.
  if (match && !fromButton && mapNode.Type() != CupNodeType::Trophy) {
    wave.startSize = {wave.startSize.min * matchWaveScale, wave.startSize.max * matchWaveScale};
  }
  if (fromButton) {
    // From its button it rings the button, over the match: from the button's rim out to `buttonWaveReach` times its
    // size, short of the match's flags and title.
    const std::array<Vector3, 4> corners = UiRect::Of(*match->playButton)->WorldCorners();
    const float button =
        Distance(wavesParent->InverseTransformPoint(corners[0]), wavesParent->InverseTransformPoint(corners[3]));
    // The size is divided by the effect's own scale so that both together give the button's size.
    // With a button of 90 and a scale of 0.5 the start size is 180, and the ring grows from 0.92
    // to `buttonWaveReach` times the button. The lower bound avoids dividing by zero.
    const float unit = std::max(wave.node->LocalScale().x, 1e-3f);
    wave.startSize = button / unit;
    wave.sizeOverLifetime = Curve::Linear({{0, 0.92f}, {1, buttonWaveReach}});
    if (const Canvas* nodes = match->node->GetInParent<Canvas>()) wave.sortingOrder = nodes->sortingOrder + 1;
  }
  wave.startColor.a = 1;
  wave.node->SetActive(true);
  mapNode.openParticles = wave;
}

// Once the trophy is claimed the team node invites the player to start again.
void CupMap::DressTeamNodeForTrophy() {
  auto* team = dynamic_cast<CupTeamNode*>(GetNodeByType(CupNodeType::Interactive));
  if (!team) return;
  if (team->openParticles) team->openParticles->node->Destroy();
  team->ExclPointActive(true);
  if (waveTemplates.size() > 2) {
    team->openParticles = waveTemplates[2].Instantiate(team->Position(), {}, wavesParent);
    team->openParticles->node->SetActive(true);
  }
}

void CupMap::UpdateTexts() {
  for (CupBaseNode* mapNode : _matchNodes) {
    if (auto* match = dynamic_cast<CupMatchNode*>(mapNode); match && IsMatchType(match->Type())) match->UpdateName();
  }
}

// Lookups

CupBaseNode* CupMap::GetNodeById(int id) const {
  for (const auto* nodes : {&_allNodes, &_matchNodes}) {
    for (CupBaseNode* mapNode : *nodes) {
      if (mapNode && mapNode->LevelId() == id) return mapNode;
    }
  }
  return nullptr;
}

CupBaseNode* CupMap::GetNodeByType(CupNodeType type) const {
  if (!_progress) return nullptr;
  // The search follows the order of the level definitions, not of the nodes. A definition without
  // a node on this map is passed over, and the next one of the same type is tried.
  for (const CupDefinition& level : _progress->Levels().AllLevels()) {
    if (level.LevelType() != type) continue;
    if (CupBaseNode* found = GetNodeById(level.Id())) return found;
  }
  return nullptr;
}

CupBaseNode* CupMap::NextNode() const {
  if (!_progress || !_progress->Save()) return nullptr;
  // Searches the qualification nodes before the matches, so an open level that is not done wins
  // over an open match. Nodes without a record, or not open, are skipped.
  const auto first = [&](const auto& wanted) -> CupBaseNode* {
    for (const auto* nodes : {&_allNodes, &_matchNodes}) {
      for (CupBaseNode* mapNode : *nodes) {
        const CupProgressNode* record = mapNode ? _progress->GetProgressById(mapNode->LevelId()) : nullptr;
        if (record && record->Open() && wanted(*mapNode, *record)) return mapNode;
      }
    }
    return nullptr;
  };
  // The gate is passed by the levels' stars, never played itself.
  if (CupBaseNode* pending = first([](const CupBaseNode& mapNode, const CupProgressNode& record) {
        return mapNode.Type() != CupNodeType::QualifyFinal && !record.Completed();
      }))
    return pending;
  return first([](const CupBaseNode& mapNode, const CupProgressNode& record) {
    return mapNode.Type() == CupNodeType::NormalMode && record.NumStars() < kLevelStars;
  });
}

std::optional<std::array<Vector3, 4>> CupMap::StopCorners(const UiRect& stop) const {
  if (!stop.node->IsActive()) return std::nullopt;
  std::array<Vector3, 4> corners = stop.WorldCorners();
  const Node* place = qualifyFinalNodeAnchor ? qualifyFinalNodeAnchor.Get() : qualifyFinalNodeAnchorRight.Get();
  // A gate kept short of its place, at the left anchor while the screen's point lies before that, goes with the map
  // where it is drawn.
  if (qualifyFinalNodeAnchorLeft && qualifyFinalNodeRef &&
      qualifyFinalNodeRef->Position().x < qualifyFinalNodeAnchorLeft->Position().x)
    place = qualifyFinalNodeAnchorLeft;
  if (const CupFinalNode* gate = Gate(); gate && gate->rect == &stop && place) {
    // Moves the corners sideways to where the gate belongs on the map. If it is drawn at x 5 and
    // its place is at 12, each corner moves by 7; the height is left alone.
    for (Vector3& corner : corners) corner.x += place->Position().x - stop.node->Position().x;
  }
  return corners;
}

// Showing and hiding

void CupMap::Show() {
  bublinka->HideBublinka(true);
  GameMode::Show();
  if (Rules().twoLegs) SetSelection(0, CupNodeType::Unknown);
  wavesParent->SetActive(true);
  kitButtonCanvas->SetActive(SelectedTeamId() > 0);
  const MainMenu::PreviousContext& context = mainMenu->PreviousSelectedContext;
  // Coming back from the team selection leaves the scroll position and the selection as they are.
  if (context.isTeamSelection) return;
  if (context.id <= 0) return ScrollInstantFocus(focusTr);
  CupBaseNode* remembered = GetNodeById(context.id);
  if (!remembered) return;
  ScrollInstantFocus(remembered);
  // The selection forgets the preview's view, which the play button then opens again.
  const int layer = context.modeLayer;
  NodeClicked(*remembered);
  mainMenu->PreviousSelectedContext.modeLayer = layer;
  ReopenPreview(*mainMenu, [this] { PlayClicked(); });
}

void CupMap::Hide() {
  bublinka->HideBublinka(true);
  if (levelInfo->node->IsActive()) CloseLevelInfo();
  wavesParent->SetActive(false);
  kitButtonCanvas->SetActive(false);
  GameMode::Hide();
}

// Unlike `Hide`, this switches the panel's node off without closing it, so the selection survives
// and `ShowWithoutReset` can bring the panel back from `IsOpened()`.
void CupMap::HideWithoutReset() {
  bublinka->HideBublinka(true);
  levelInfo->node->SetActive(false);
  wavesParent->SetActive(false);
  kitButtonCanvas->SetActive(false);
  GameMode::Hide();
}

void CupMap::ShowWithoutReset() {
  bublinka->HideBublinka(true);
  GameMode::Show();
  levelInfo->node->SetActive(levelInfo->IsOpened());
  wavesParent->SetActive(true);
  kitButtonCanvas->SetActive(SelectedTeamId() > 0);
  CupBaseNode* selected = GetNodeById(_selectedNode);
  // The selected node's wave is kept silent while its ring is shown. `DeselectNodeParticles`
  // starts it again.
  if (selected && selected->openParticles && Rules().gameType != GameType::LoC && Rules().gameType != GameType::Qatar) {
    selected->openParticles->Stop();
    selected->openParticles->Clear();
  }
}

// Scrolling

void CupMap::SetScrolling(const CupBaseNode& target, bool force, bool toMiddle) {
  scrollMain->GlideTo(*target.node, false, force);
  if (toMiddle) scrollMain->ShiftGlide(Rules().gateScrollShift);
}

void CupMap::ScrollInstantFocus(const CupBaseNode* target) {
  // Null is let through without effect, so `Show` may pass a focus that was never set.
  if (target) scrollMain->JumpTo(*target->node);
}

// Every frame

void CupMap::Update() {
  if (IsHidden()) return;
  // The timer stands still until the map is built, since the left side is tested first. It uses
  // unscaled time, so slowing or pausing the game's time does not hold it up. The first replay
  // comes after 10 seconds, later ones after 5 to 8.
  if (_setupDone && (repeatAnimTimer -= Time::UnscaledDelta()) <= 0) {
    for (const auto* nodes : {&_allNodes, &_matchNodes}) {
      for (CupBaseNode* mapNode : *nodes) mapNode->RepeatAnimation();
    }
    repeatAnimTimer = MapDice(kRepeatPauseMin, kRepeatPauseMax);
  }
  if (activeSelector) {
    if (activeSelectorTrophy && Rules().trophyRingTurns) {
      activeSelector->node->Rotate({0, 0, kTrophyRingSpeed * Time::Delta()});
    } else if (!Rules().ringsStill) {
      const float s = kRingBase + Math::PingPong(Rules().ringPulseSpeed * Time::Now(), Rules().ringPulseRange);
      activeSelector->node->SetLocalScale({s, s, 1});
    }
  }
  bublinka->UpdateBublinka();
}

void CupMap::LateUpdate() {
  CupFinalNode* gate = IsHidden() ? nullptr : Gate();
  if (!gate) return;
  // The gate is placed first because the covering test reads its rectangle on screen. A map
  // without a gate leaves before this, so there the panel puts no nodes away either.
  PutAwayCovered(PlaceGate(*gate));
}

std::optional<std::array<Vector3, 4>> CupMap::PinnedGateCorners() {
  CupFinalNode* gate = IsHidden() ? nullptr : Gate();
  // Places the gate afresh rather than trusting the last frame, since the scroll view may ask
  // after the map has moved and before `LateUpdate`.
  if (!gate || !gate->node->IsActiveInHierarchy() || !PlaceGate(*gate)) return std::nullopt;
  return gate->rect->WorldCorners();
}

bool CupMap::PlaceGate(CupFinalNode& gate) {
  bool pinned = false;
  if (qualifyFinalNodeRef && Rules().pin == GatePin::UpToReference && qualifyFinalNodeAnchor) {
    // Has to come first, as it moves the reference point that is read on the next line.
    FitGate(gate);
    const Vector3 ref = qualifyFinalNodeRef->Position(), place = qualifyFinalNodeAnchor->Position();
    gate.node->SetPosition(place.WithX(std::min(ref.x, place.x)));
    // With the reference at 5 and the place at 12 the gate stands at 5 and is pinned; once the map
    // has scrolled the place to 4, it stands there and moves with the map. The gradient follows
    // the same distance: 1 unit beyond gives an alpha of 0.4, and 2 or more give 0.8.
    pinned = ref.x < place.x;
    if (qualifyBgGradient)
      qualifyBgGradient->SetAlpha(kGradientMaxAlpha * Math::Clamp01((place.x - ref.x) / kGradientMaxDistance));
  } else if (qualifyFinalNodeRef && Rules().pin == GatePin::BetweenAnchors && qualifyFinalNodeAnchorLeft &&
             qualifyFinalNodeAnchorRight) {
    const Vector3 ref = qualifyFinalNodeRef->Position();
    const float right = qualifyFinalNodeAnchorRight->Position().x;
    // With anchors at 2 and 12, a reference at 7 puts the gate at 7, pinned. A reference at 13
    // puts it at 12, its place on the map, and it is no longer pinned.
    const float x = Math::Clamp(ref.x, qualifyFinalNodeAnchorLeft->Position().x, right);
    // The point of the screen gives the gate its x only; it keeps the height of its row on the map.
    gate.node->SetPosition(qualifyFinalNodeAnchorLeft->Position().WithX(x));
    pinned = x < right;
  }
  return pinned;
}

void CupMap::FitGate(CupFinalNode& gate) {
  if (gateClearance <= 0 || !qualifyFinalNodeRef || !scrollMain || !scrollMain->dragImage) return;
  const UiRect& view = scrollMain->View();
  const std::array<Vector3, 4> corners = view.WorldCorners();
  if (view.Size().x <= 0) return;
  // World units for one canvas unit. A view 1600 wide that spans 16 world units gives 0.01. The
  // margins and the gate's size are in canvas units and are converted with this.
  const float perUnit = (corners[2].x - corners[0].x) / view.Size().x;
  // A node in focus stands as far left of the view's pivot as the middle of the map's hit area lies right of it.
  const float focus = 2 * view.node->Position().x - scrollMain->dragImage->node->Position().x;
  const float right = corners[2].x - gateEdgeMargin * perUnit;
  const float natural = gate.rect->Size().x * perUnit;
  if (natural <= 0) return;
  // Say the view's edge is at 8, a unit is 0.01, focus is at 0, the clearance is 500 and the gate
  // is 400 wide. Then `right` is 7.76 and 2.76 is left for a gate of 4, which asks for 0.69 and is
  // held at the least scale of 0.7. The scale never exceeds 1.
  const float scale = Math::Clamp((right - focus - gateClearance * perUnit) / natural, gateLeastScale, 1.0f);
  gate.node->SetLocalScale(scale);
  // Half the scaled width is taken off so that the gate's right edge meets `right`; this counts on
  // a centred pivot. In the example above the point lands at 6.36.
  qualifyFinalNodeRef->SetPosition(qualifyFinalNodeRef->Position().WithX(right - natural * scale / 2));
}

void CupMap::PutAwayCovered(bool gatePinned) {
  CupFinalNode* gate = Gate();
  const float screenRight = Screen::Size().x;
  // What stands in front: from its left edge to the screen's, as high as it is.
  const auto stretched = [&](const Rect& front) {
    // A front from 1500 to 1800 on a screen 1920 wide counts as 1500 to 1920, so a node showing in
    // the gap to its right is put away too.
    return Rect::FromCorners(front.Min(), {std::max(screenRight, front.Max().x), front.Max().y});
  };
  const std::optional<Rect> panel = levelInfo ? levelInfo->FrontArea() : std::nullopt;
  std::optional<Rect> pinnedGate;
  if (gate && gatePinned) pinnedGate = stretched(gate->rect->ScreenRect());
  const auto under = [&](const UiRect& rect, const std::optional<Rect>& front) {
    return front && !rect.ScreenRect().Intersection(*front).IsEmpty();
  };
  // The nodes in the order of the way, each with a line to the next.
  const std::size_t count = _allNodes.size() + _matchNodes.size();
  // One index runs over both lists: with 9 qualification nodes, 8 is the last of them and 9 the
  // first match.
  const auto at = [&](std::size_t k) -> CupBaseNode* {
    return k < _allNodes.size() ? _allNodes[k].Get() : _matchNodes[k - _allNodes.size()].Get();
  };
  std::vector<bool> behindGate(count, false);
  for (std::size_t k = 0; k < count; ++k) {
    CupBaseNode* mapNode = at(k);
    if (!mapNode) continue;
    const auto* match = dynamic_cast<const CupMatchNode*>(mapNode);
    // A busy node counts as uncovered, which also brings back one that was put away before, so
    // that its animation can be seen.
    const bool busy = _blockButtons || mapNode->StarsAnimating() || (match && match->IsAnimating());
    // The gate is excluded because it overlaps its own area and would hide itself. The panel can
    // still put it away.
    behindGate[k] = !busy && mapNode != gate && under(*mapNode->rect, pinnedGate);
    const bool covered = !busy && (under(*mapNode->rect, panel) || behindGate[k]);
    // Being active while covered, or inactive while not, is the one case that needs a change;
    // otherwise `SetActive` is not called.
    if (mapNode->node->IsActive() == covered) mapNode->node->SetActive(!covered);
    // A wave goes with its node.
    if (mapNode->openParticles && mapNode->openParticles->node->IsActive() == covered)
      mapNode->openParticles->node->SetActive(!covered);
  }
  // A line goes with either of its ends, drawn only: the line's own logic keeps it. One that runs on into a node put
  // away behind the gate stays, and leads in under the gate, which is where the way goes on.
  for (std::size_t k = 0; k < count; ++k) {
    CupBaseNode* mapNode = at(k);
    CupBaseNode* next = k + 1 < count ? at(k + 1) : nullptr;
    if (!mapNode || !mapNode->line) continue;
    const bool shown =
        mapNode->node->IsActive() && (!next || next->node->IsActive() || (k + 1 < count && behindGate[k + 1]));
    // The tint is used rather than the line's colour, which carries the pending alpha from
    // `SetLineLook`.
    mapNode->line->rect->tint = Color::kWhite.WithAlpha(shown ? 1 : 0);
  }
  for (LoCMatchInfo* tie : _matchParents) {
    if (!tie) continue;
    const bool covered = !_blockButtons && (under(*tie->rect, panel) || under(*tie->rect, pinnedGate));
    if (tie->node->IsActive() == covered) tie->node->SetActive(!covered);
  }
}

void CupMap::DeselectNodeParticles() {
  // Must run while `_selectedNode` still holds the old selection, since the wave is found through
  // it.
  if (_selectedNode <= 0) return;
  if (activeSelector) activeSelector->node->SetActive(false);
  activeSelector = nullptr;
  activeSelectorTrophy = false;
  CupBaseNode* selected = GetNodeById(_selectedNode);
  ParticleSystem* wave = selected ? selected->openParticles.Get() : nullptr;
  if (!wave || Rules().gameType == GameType::Qatar) return;
  wave->Stop();
  // In LoC the particles already out are left to fade while the wave restarts; the other cups that
  // get here start from an empty effect.
  if (Rules().gameType != GameType::LoC) wave->Clear();
  wave->startColor.a = 1;
  wave->Play();
}

}  // namespace Torvesk::Kestrova
