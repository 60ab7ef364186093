/*
 * Starts what the selected node offers, and carries a completed node's effect on to the nodes that
 * it opens. A level is launched, the team choice goes to the menu, and a trophy is claimed here.
 * Claims and the team choice both end in CompleteNode, which records and saves the progress at
 * once and leaves the growing lines to routines. Those routines wait on the shared flags
 * _blockAnimation and delayReward, so a path that sets them must also see them released.
 */
#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/leveling.h"
#include "core/game_info.h"
#include "core/progress/competition_end.h"
#include "core/saves/save_step.h"
#include "engine/render/particle_system.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "practice/model/level_order.h"
#include "teams_shop/model/shop_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLineGrowTime = 1;  // seconds
constexpr int kLevelForSpecials = 4;

/// The claim of a trophy opens a special level, when the other trophy named is claimed already (0: none needed).
struct SpecialKey {
  int trophy, otherTrophy, nodeId;
};
// Pairs are listed both ways round, so the order of claiming does not matter: claiming 2 with 3
// already claimed opens node 29, and so does 3 after 2. Claiming 2 after both 3 and 4 opens 29 and
// 35 together.
constexpr SpecialKey kSpecialKeys[] = {{2, 3, 29}, {2, 4, 35}, {3, 2, 29}, {4, 2, 35}, {5, 0, 17}, {6, 0, 23}};

}  // namespace

void Career::PlayClicked() {
  CareerNode* selected = GetNodeById(_selectedPratcise);
  // Buttons are blocked while lines grow into a node, so that nothing is started in the middle of
  // the animation.
  if (_blockButtons || !selected) return;
  PlaySound(SoundType::ButtonClick);
  if (!ProgressOf(*selected)->open) return;
  switch (selected->Definition()->Type()) {
    case CareerNodeType::Pratcise:
    case CareerNodeType::Special: return Launch(*selected->Definition());
    case CareerNodeType::Interactive:
      SetDefault();
      mainMenu->PreviousSelectedContext.SetIDs(0, 0);
      return mainMenu->SelectCareerTeam();
    default: return Claim(*selected);
  }
}

// Levels

void Career::Launch(const CareerDefinition& level) {
  // Playing a completed level again costs twice the energy.
  const int cost = Core::LevelEnergyCost * (_progress->GetProgressById(level.Id())->completed ? 2 : 1);
  // For a special level the first test fails, so UseEnergy is not called and the launch goes on
  // without a cost.
  if (level.Type() != CareerNodeType::Special && !mainMenu->UseEnergy(cost, false)) return;
  const std::optional<int> scene = OrderCareerLevel(level);
  if (!scene) return;
  // Comes after the order, because the kits are chosen for the team ids held in GameInfo.
  if (scene == Core::SceneMain) DressTeams();
  mainMenu->PlayPratciseClicked(scene == Core::SceneMain);
}

// The user's side wears the kit he has chosen, and the opponents whichever of theirs stands out against it.
void Career::DressTeams() const {
  GameInfo& order = *GameInfo::Instance();
  KitChoice kit;
  _progress->GetCurrentKit(kit.kitType, kit.alternativeKitId);
  const CosmeticDefinition* bought = Database::Shop().GetKitById(kit.alternativeKitId);
  // An alternative kit that the shop does not know falls back to the default choice, which also
  // keeps the lookup through `bought` below from meeting null.
  if (kit.kitType == KitType::Alternative && !bought) kit = {};

  TeamJerseyType shirt = TeamJerseyType::Dark;
  if (const TeamDefinition* home = Database::Teams().GetTeamById(order.HomeTeamId())) {
    shirt = kit.kitType == KitType::Alternative ? bought->Kit().Type()
            : kit.kitType == KitType::Away      ? home->AwayJersey().Type()
                                                : home->HomeJersey().Type();
  }
  const TeamDefinition* away = Database::Teams().GetTeamById(order.AwayTeamId());
  // The opponents wear their away kit unless its type equals the user's shirt: against Dark, a
  // Dark away jersey sends them out in their home kit.
  const bool clashes = away && away->AwayJersey().Type() == shirt;
  // The ids stay the same; the calls are made to attach the kits to them.
  order.SetHomeTeamId(order.HomeTeamId(), true, kit.kitType, kit.alternativeKitId);
  order.SetAwayTeamId(order.AwayTeamId(), false, clashes ? KitType::Home : KitType::Away, 0);
}

// Nodes that are completed on the map

void Career::Claim(CareerNode& mapNode) {
  // The node, those that it opens, the day's quests that the last trophy starts again and what the trophy earns in
  // the achievements are saved together.
  const SaveStep step(SaveSteps::kCareerTrophy);
  const bool isReward = mapNode.Definition()->Type() == CareerNodeType::Reward;
  if (IsPlayable(mapNode)) {
    // The lines wait for the reward screen, whose end alone releases them.
    _blockAnimation = isReward;
    const bool opensNodes = CompleteNode(mapNode);
    if (isReward) {
      // When no node opens, the routine moves the focus on itself; otherwise the first opened node
      // is selected at the end of its line animation.
      StartRoutine(DelayedUpdate(mapNode, !opensNodes));
    } else {
      mapNode.UpgradeProgress(ProgressOf(mapNode));
    }
    if (IsLastTrophy(mapNode)) {
      mainMenu->DailyQuestsProgressReset();
      ReportCompetitionEnd(Core::TypePratcise, false);
    }
    SetDefault();
  }
  if (isReward) PresentTrophy(mapNode);
}

void Career::PresentTrophy(const CareerNode& mapNode) {
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyByCareerId(mapNode.careerId, GameType::Pratcise);
  if (!trophy) {
    // Without a trophy no reward screen follows to release the waiting routines, so both flags are
    // cleared here.
    _blockAnimation = delayReward = false;
    return;
  }
  mainMenu->SetTrophyMark(true);
  UpdateBadges();
  SetDefault();
  mainMenu->CountTrophy(trophy->ID());
  mainMenu->RewardScreen(trophy->ID(), [map = Ref<Career>(this)] {
    // The callback can outlive this call, so the map is tested before it is hidden.
    if (map) map->Hide();
  });
  for (const SpecialKey& key : kSpecialKeys) {
    if (key.trophy == trophy->ID() && (key.otherTrophy == 0 || _progress->IsTrophyClaimed(key.otherTrophy)))
      OpenSpecialNodeById(key.nodeId);
  }
}

// Keeps the trophy's old look until delayReward is cleared, and then draws it as completed. The
// focus moves only if the map is showing by then.
Routine Career::DelayedUpdate(Ref<CareerNode> mapNode, bool focus) {
  delayReward = true;
  co_await Until([&] { return !delayReward; });
  mapNode->UpgradeProgress(ProgressOf(*mapNode));
  if (focus && !IsHidden()) FocusClicked();
}

void Career::BackFromRewardScreen() {
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  Show();
}

void Career::UpdateSelectedTeam() {
  CareerNode* choice = GetNodeByType(CareerNodeType::Interactive);
  if (choice && mainMenu->SelectedCareerTeamID() > 0) {
    // The node is completed only at the first choice; a later change of team just redraws it,
    // which brings the new flag.
    if (IsPlayable(*choice)) CompleteNode(*choice);
    choice->UpgradeProgress(ProgressOf(*choice));
  }
  SetDefault();
}

bool Career::CompleteNode(CareerNode& mapNode) {
  ProgressOf(mapNode)->completed = true;
  if (mapNode.openParticles) mapNode.openParticles->node->Destroy();
  // Starts a new group of opening nodes, the first of which to finish its lines plays the sound.
  _soundIsPlayed = false;
  bool opensNodes = false;
  for (const int id : _progress->ContinueProgress(mapNode.careerId)) {
    // Only the first follower found on the map gets `scroll`: with ids 7 and 8 it is 7, or 8 if
    // the map has no node 7.
    if (CareerNode* follower = GetNodeById(id)) OpenWithLines(*follower, !std::exchange(opensNodes, true));
  }
  // Saved without waiting for the lines, which change just the look; leaving the map during the
  // animation loses no progress.
  _progress->SaveProgress();
  return opensNodes;
}

// Opening nodes

void Career::OpenWithLines(CareerNode& mapNode, bool scroll) {
  // Drawn as locked although its progress may already say open, so that the change shows when the
  // lines arrive.
  mapNode.UpgradeProgress(ProgressOf(mapNode), true);
  for (UiImage* line : mapNode.line) SetLineOpen(*line, false);
  StartRoutine(LineAnim(mapNode, scroll));
}

// Bright lines grow over the locked ones, and then take their place.
Routine Career::LineAnim(Ref<CareerNode> mapNode, bool scroll) {
  co_await NextFrame();
  // A hidden map or a pending reward screen holds the animation back, so that the player gets to
  // see it.
  co_await Until([&] { return !IsHidden() && !_blockAnimation; });
  if (scroll && mapNode->line.size() > 1) scrollMain->JumpTo(*mapNode->node);
  BlockButtons(true);

  // A copy, because the loop below puts the bright lines into mapNode->line in the same order. The
  // old lines give the full sizes and are destroyed at the end.
  const std::vector<Ref<UiImage>> locked = mapNode->line;
  std::vector<Ref<ParticleSystem>> sparks;
  for (Ref<UiImage>& line : mapNode->line) {
    line = linePrefab.Instantiate(line->Position(), line->node->Rotation(), linesParent);
    SetLineOpen(*line, true);
    sparks.push_back(lineParticles.Instantiate(&line->node->Child(0)));
  }
  for (float timer = 0; timer < kLineGrowTime;) {
    timer = std::min(timer + Time::Delta(), kLineGrowTime);
    for (std::size_t i = 0; i < locked.size(); ++i) {
      mapNode->line[i]->rect->SetSize(locked[i]->rect->Size() * Vector2(timer / kLineGrowTime, 1));
    }
    co_await NextFrame();
  }
  for (UiImage* line : locked) line->node->Destroy();
  for (ParticleSystem* effect : sparks) {
    effect->Stop();
    StartRoutine(DestroyParticles(effect));
  }

  AddMarker(*mapNode);
  StartRoutine(DestroyParticles(explosionParticles.Instantiate(mapNode->Position(), {}, activeNodeParent)));
  if (!std::exchange(_soundIsPlayed, true)) PlaySound(SoundType::CareerOpenNode);
  mapNode->UpgradeProgress(ProgressOf(*mapNode));
  BlockButtons(false);
  // Selects the node that the map moved on to, unless it is the selected one already.
  if (scroll && _selectedPratcise != mapNode->careerId) NodeClicked(*mapNode);
}

Routine Career::DestroyParticles(Ref<ParticleSystem> effect) {
  // A new effect may have no particles yet, and without this frame's wait it could be destroyed
  // before it shows.
  co_await NextFrame();
  co_await Until([&] { return effect->ParticleCount() == 0 || IsHidden(); });
  effect->node->Destroy();
}

void Career::BlockButtons(bool block) {
  _blockButtons = block;
  mainMenu->SetBlockButtons(block);
}

void Career::OpenSpecialNodeById(int id) {
  CareerNode* special = GetNodeById(id);
  if (!special || special->Definition()->Type() != CareerNodeType::Special) return;
  CareerProgressNode& progress = *ProgressOf(*special);
  // Makes repeated calls harmless: a node that is already open gets no second marker.
  if (progress.open || progress.completed) return;
  progress.open = true;
  special->UpgradeProgress(&progress);
  AddMarker(*special);
  _progress->SaveProgress();
}

void Career::OpenSpecialNode() {
  if (Leveling::Instance()->CurrentLevel() < kLevelForSpecials) return;
  // Takes the first match in the order of the hierarchy. The conditions mirror those that
  // OpenSpecialNodeById checks, so an open node does not use up the call.
  const auto closed = std::ranges::find_if(_allNodes, [this](const CareerNode* mapNode) {
    const CareerProgressNode& progress = *ProgressOf(*mapNode);
    return mapNode->Definition()->Type() == CareerNodeType::Special && !progress.open && !progress.completed;
  });
  if (closed != _allNodes.end()) OpenSpecialNodeById((*closed)->careerId);
}

}  // namespace Torvesk::Kestrova
