#include "career/ui/career.h"

#include "career/model/career_progress.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/trophy_database.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "core/widgets/pratcise_bubble.h"
#include "core/widgets/xp_bar.h"
#include "engine/data/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kFirstNodeId = 1;
constexpr float kWideAspect = 1.6f;

// Canvas units.
constexpr float kLineWidth = 15;
constexpr float kSparkleLift = 25, kLastSparkleLift = 50;
constexpr float kLockedLineAlpha = 0.3f, kIdleMarkerAlpha = 0.4f;
constexpr float kLastMarkerSize = 6.5f;

/// The higher, the more a node that can be played deserves the first look.
int FocusRank(const CareerNode& mapNode) {
  const CareerNodeType type = mapNode.Definition()->Type();
  return type == CareerNodeType::Reward ? 2 : type != CareerNodeType::Special;
}
/// The rank of a focus that no node has given a type: only a trophy takes it.
constexpr int kUnrankedFocus = 1;

}  // namespace

// The screen

void Career::SetupMode() {
  GameMode::SetupMode();
  const Vector2 screen = Camera::Main()->PixelSize();
  node->Get<CanvasScaler>()->SetMatch(screen.x / screen.y > kWideAspect ? 1 : 0.5f);
  mainCanvas->Fit();
  mainMenu->SetupCareerBasics(this);
  kitButton->SetActive(false);
  focusButton->SetActive(false);
}

void Career::Setup(CareerProgress* progress, bool blockAnim) {
  _blockAnimation = blockAnim;
  _progress = progress;
  SetDefault();
  mainMenu->xpBar->Setup(Leveling::Instance()->CurrentXp(), false);
  SetAllCells();
}

void Career::Show() {
  GameMode::Show();
  activeNodeParent->SetActive(true);
  const MainMenu::PreviousContext& context = mainMenu->PreviousSelectedContext;
  if (!context.isTeamSelection) SetScrollById(context.id);
}

void Career::Hide() {
  descriptionWindow->ForceClose();
  activeNodeParent->SetActive(false);
  GameMode::Hide();
}

void Career::BackClicked() {
  if (_blockButtons) return;
  if (descriptionWindow->IsOpened()) {
    ScrollViewClicked();
  } else if (_progress->LastTrophyIsClaimed()) {
    mainMenu->BackClicked(false);
  } else if (mainMenu->confirmWindow->IsUp()) {
    mainMenu->confirmWindow->Cancel(true);
  } else {
    mainMenu->ShowQuitConfirmWindow();
  }
}

void Career::UpdateTexts() {
  for (CareerNode* mapNode : _allNodes) mapNode->UpdateLabel(true);
  const int topic = Preferences::GetInt("focusBubble");
  if (focusBubble->IsHidden() || (topic != kFocusBubble && topic != kKitBubble)) return;
  focusBubble->Setup(Loc::Get(topic == kFocusBubble ? "career_focus_info" : "career_kit_info"),
                     focusBubble->rect->AnchoredPosition(), false, PratciseBubbleDirection::BottomLeft);
}

void Career::Update() {
  if (IsHidden()) return;
  if (activeSelector) activeSelector->node->SetLocalScale(1.6f + Math::PingPong(0.5f * Time::Now(), 0.2f));
  PutAwayCovered();
  // A place shown beside the panel may have taken the map past the end of its way, into the room that the panel
  // covered: once the panel has gone, the map glides back to leave none.
  if (descriptionWindow->IsOpened()) _settleOnClose = false;
  if (_settleOnClose && !descriptionWindow->IsSliding()) {
    _settleOnClose = false;
    scrollMain->Settle();
  }
}

void Career::PutAwayCovered() {
  // A node behind the side panel can be neither read nor tapped: it is put away until the panel leaves it, and so is
  // one whose name, wider than the node, would reach behind it.
  for (CareerNode* mapNode : _allNodes) {
    if (!mapNode) continue;
    const UiImage* name = mapNode->nodeNameParent.Get();
    const bool covered = !_blockButtons && (descriptionWindow->Covers(*mapNode->rect) ||
                                            (name && descriptionWindow->Covers(*name->rect)));
    if (mapNode->node->IsActive() == covered) mapNode->node->SetActive(!covered);
    // Its marker and sparkle hang over the map, not in the node, and would glitter round the panel's edges.
    for (ParticleSystem* effect : {mapNode->openParticles.Get(), mapNode->sparkle.Get()})
      if (effect && effect->node->IsActive() == covered) effect->node->SetActive(!covered);
  }
  // A line goes with either of its ends, drawn only. A node's lines come in the order of its predecessors.
  for (CareerNode* mapNode : _allNodes) {
    if (!mapNode || mapNode->Definition()->Type() == CareerNodeType::Special) continue;
    std::size_t k = 0;
    for (const int id : mapNode->Definition()->PreviousNodes()) {
      const CareerNode* previous = GetNodeById(id);
      if (!previous) continue;
      if (k >= mapNode->line.size()) break;
      UiImage* line = mapNode->line[k++].Get();
      const bool shown = mapNode->node->IsActive() && previous->node->IsActive();
      if (line) line->rect->tint = Color::kWhite.WithAlpha(shown ? 1 : 0);
    }
  }
}

// Building the map

void Career::SetAllCells() {
  StopAllRoutines();
  linesParent->DestroyChildren();
  activeNodeParent->DestroyChildren();
  _allNodes.clear();
  _soundIsPlayed = false;

  _progress->LoadProgress(false);
  bool added = false;
  for (CareerNode* mapNode : nodesTransformParent->GetAllInChildren<CareerNode>()) {
    const CareerDefinition* def = Database::Career().GetLevelDataById(mapNode->careerId);
    if (!def) continue;
    if (!ProgressOf(*mapNode)) {
      _progress->SetProgress(mapNode->careerId, {mapNode->careerId == kFirstNodeId, false});
      added = true;
    }
    mapNode->Setup(*this, *def);
    mapNode->UpgradeProgress(ProgressOf(*mapNode));
    _allNodes.push_back(mapNode);
  }
  if (added) _progress->SaveProgress();
  if (_allNodes.empty()) return;

  const GameInfo& order = *GameInfo::Instance();
  // Daily and cup levels leave their own ids here, which may be those of nodes of this map: only a basics level counts.
  const CareerNode* played = order.GameType() == GameType::Pratcise ? GetNodeById(order.PratciseId()) : nullptr;
  // The played node takes the focus without a rank of its own: what held it before decides what may take it next.
  const CareerNode* focus = nullptr;
  int focusRank = kUnrankedFocus;
  bool isAnimating = false;
  for (CareerNode* mapNode : _allNodes) {
    AddLines(*mapNode);
    if (mapNode->Definition()->Type() == CareerNodeType::Reward) AddSparkle(*mapNode);
    if (IsPlayable(*mapNode)) {
      if (played && order.CareerAnim() &&
          std::ranges::count(mapNode->Definition()->PreviousNodes(), played->careerId)) {
        OpenWithLines(*mapNode, !isAnimating);
        if (!std::exchange(isAnimating, true)) focus = played;
      } else {
        AddMarker(*mapNode);
      }
      if (!focus || FocusRank(*mapNode) > focusRank) focus = mapNode, focusRank = FocusRank(*mapNode);
    }
    if (mapNode == played && !order.CareerAnim()) focus = played;
  }
  // The map opens with its panel closed, so it shows no room past its end.
  scrollMain->JumpTo(*(focus ? focus : _allNodes.back().Get())->node, true);
}

void Career::AddLines(CareerNode& mapNode) {
  if (mapNode.Definition()->Type() == CareerNodeType::Special) return;
  for (const int id : mapNode.Definition()->PreviousNodes()) {
    const CareerNode* previous = GetNodeById(id);
    if (!previous) continue;
    const Vector2 way = (mapNode.node->LocalPosition() - previous->node->LocalPosition()).XY();
    UiImage& line = *linePrefab.Instantiate(linesParent);
    line.rect->SetSize({way.Length(), kLineWidth});
    line.node->SetPosition(previous->Position());
    line.node->SetLocalEulerAngles({0, 0, SignedAngle(Vector2::kRight, way)});
    SetLineOpen(line, ProgressOf(mapNode)->open);
    mapNode.line.push_back(line);
  }
}

void Career::SetLineOpen(UiImage& line, bool open) const {
  line.sprite = lineSprites[open ? 0 : 1];
  line.color = Color::kWhite.WithAlpha(open ? 1 : kLockedLineAlpha);
}

void Career::AddSparkle(CareerNode& mapNode) {
  ParticleSystem& sparkle = *sparklingParticles.Instantiate(mapNode.Position(), {}, activeNodeParent);
  mapNode.sparkle = sparkle;
  const float lift = IsLastTrophy(mapNode) ? kLastSparkleLift : kSparkleLift;
  sparkle.node->SetLocalPosition(sparkle.node->LocalPosition() + Vector3::kUp * lift);
  if (IsLastTrophy(mapNode)) sparkle.shapeScale = {3, 3, 0};
}

void Career::AddMarker(CareerNode& mapNode) {
  UpdateBadges();
  mapNode.openParticles = activeNodePrefabs[LookOf(mapNode)].Instantiate(mapNode.Position(), {}, activeNodeParent);
  mapNode.openParticles->startColor = Color::kWhite.WithAlpha(kIdleMarkerAlpha);
  if (IsLastTrophy(mapNode)) mapNode.openParticles->startSize = kLastMarkerSize;
}

void Career::UpdateBadges() {
  mainMenu->SetEventsMark(false, true);
  mainMenu->SetBasicsMark(false, true);
}

// Lookups

int Career::LookOf(const CareerNode& mapNode) {
  switch (mapNode.Definition()->Type()) {
    case CareerNodeType::Special: return 1;
    case CareerNodeType::Reward: return 2;
    case CareerNodeType::Interactive: return 3;
    default: return 0;
  }
}

bool Career::IsLastTrophy(const CareerNode& mapNode) {
  return Database::Trophies().GetTrophyById(Core::LastBasicsTrophyId)->CareerId() == mapNode.careerId;
}

CareerNode* Career::GetNodeById(int id) const {
  const auto found = std::ranges::find(_allNodes, id, [](const CareerNode* mapNode) { return mapNode->careerId; });
  return found == _allNodes.end() ? nullptr : found->Get();
}

CareerNode* Career::GetNodeByType(CareerNodeType type) const {
  const auto found =
      std::ranges::find(_allNodes, type, [](const CareerNode* mapNode) { return mapNode->Definition()->Type(); });
  return found == _allNodes.end() ? nullptr : found->Get();
}

CareerProgressNode* Career::ProgressOf(const CareerNode& mapNode) const {
  return _progress->GetProgressById(mapNode.careerId);
}

bool Career::IsPlayable(const CareerNode& mapNode) const {
  return mapNode.careerId > 0 && ProgressOf(mapNode)->open && !ProgressOf(mapNode)->completed;
}

void Career::ShowFlagOfOwnTeam(UiImage& image) {
  ShowFlag(image, Database::Teams().GetTeamById(mainMenu->SelectedCareerTeamID()));
}

void Career::ShowFlag(UiImage& image, const TeamDefinition* team) {
  const auto show = [shown = Ref<UiImage>(image)](const SpritePtr& flag) {
    if (!shown || !flag) return;
    shown->sprite = flag;
    shown->color = Color::kWhite;
  };
  if (SpritePtr flag; team && team->GetOrLoadFlag(flag, show)) show(flag);
}

}  // namespace Torvesk::Kestrova
