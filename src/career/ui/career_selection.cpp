/*
 * Handles taps on the career map: it selects a node, fills and slides the detail panel, moves the
 * marker and stores the choice in the main menu's context. NodeClicked is the centre of this; the
 * focus button and a restored selection go through it too, so its guards hold for them as well.
 * _selectedPratcise holds the selected node's id or kNothing, and Select and ClearSelection change
 * it together with the highlight. The panel can close while a selection stays, so neither state
 * can be inferred from the other.
 */
#include "career/model/career_progress.h"
#include "career/ui/career.h"
#include "career/ui/career_detail_window.h"
#include "career/ui/career_node.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/text/loc.h"
#include "core/widgets/pratcise_bubble.h"
#include "engine/data/preferences.h"
#include "engine/render/particle_system.h"
#include "menus/main_menu.h"
#include "players/catalogues/team_database.h"
#include "practice/model/pratcise_database.h"
#include "teams_shop/ui/quick_match_new.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* EmptyInfo = "Empty";
// The order in which NextPlayable offers nodes: a playable Reward comes before any Interactive
// one, and so on. A type left out of this list is not offered.
constexpr CareerNodeType priorityList[] = {CareerNodeType::Reward, CareerNodeType::Interactive,
                                           CareerNodeType::Pratcise, CareerNodeType::Special};
/// The menu's layers above the map: a level being launched, and the match options.
constexpr int kPlayLayer = 1, kOptionsLayer = 2;

std::string OrEmpty(const std::string& text) { return text.empty() ? EmptyInfo : text; }

// Accepts null, because callers pass the result of GetNodeById unchecked and a node may have no
// particles.
void Highlight(const CareerNode* mapNode, bool selected) {
  ParticleSystem* marker = mapNode ? mapNode->openParticles.Get() : nullptr;
  if (!marker) return;
  marker->Stop();
  // Particles already out would keep the old alpha, so they are dropped before the effect
  // restarts.
  marker->Clear();
  marker->startColor.a = selected ? 1 : 0.4f;
  marker->Play();
}

}  // namespace

void Career::NodeClicked(CareerNode& clicked) {
  // Clicks during a slide are dropped, since the steps below choose the panel's direction from
  // IsOpened.
  if (clicked.careerId == 0 || _blockButtons || descriptionWindow->IsSliding()) return;
  CareerProgressNode& progress = *ProgressOf(clicked);
  // The exchange runs only for an open Special node, so badges are refreshed and progress is saved
  // on the first look and not on later ones.
  if (clicked.Definition()->Type() == CareerNodeType::Special && progress.open && !std::exchange(progress.seen, true)) {
    UpdateBadges();
    _progress->SaveProgress();
  }

  // Must be read before Select or ClearSelection overwrites _selectedPratcise.
  const bool again = clicked.careerId == _selectedPratcise;
  Describe(clicked);
  // A tap on the node that is selected takes the panel away, or brings it back when a close has taken it.
  if (!descriptionWindow->IsOpened()) {
    descriptionWindow->SlideIn();
  } else if (again) {
    ClosePanel();
  }
  if (again) {
    ClearSelection();
  } else {
    Select(clicked);
  }
  mainMenu->PreviousSelectedContext.SetIDs(_selectedPratcise, 0);
  PlaySound(SoundType::ButtonClick);
}

void Career::Select(CareerNode& mapNode) {
  // The stored id is the only way back to the former node, so its highlight is dimmed before the
  // id changes.
  Highlight(GetNodeById(_selectedPratcise), false);
  _selectedPratcise = mapNode.careerId;
  Highlight(&mapNode, true);
  scrollMain->GlideTo(*mapNode.node, false);
}

void Career::MoveSelector(CareerNode& mapNode) {
  // The selector in use may belong to another look, so it is hidden before a new one is chosen and
  // hung under the node.
  if (activeSelector) activeSelector->node->SetActive(false);
  activeSelector = selectors[LookOf(mapNode)];
  activeSelector->node->SetParent(mapNode.node, Keep::Local);
  activeSelector->node->SetAsFirstSibling();
  activeSelector->node->SetActive(true);
}

void Career::Describe(CareerNode& mapNode) {
  const CareerDefinition& def = *mapNode.Definition();
  const CareerProgressNode& progress = *ProgressOf(mapNode);
  const CareerNodeType type = def.Type();
  const bool isClaimed = type == CareerNodeType::Reward && progress.completed;
  // A claimed reward counts as not open even when its progress is open, so the button and the
  // panel get false here and isClaimed tells the two cases apart.
  const bool isOpen = progress.open && !isClaimed;
  if (!DescribeMatch(def)) descriptionWindow->SetType(type);

  std::string title, description;
  SpritePtr image;
  if (type == CareerNodeType::Interactive) {
    title = Loc::Get("label_pickteam");
    ShowFlagOfOwnTeam(*descriptionWindow->clubImg);
  } else if (const TrophyDefinition* trophy = Database::Trophies().GetTrophyByCareerId(def.Id(), GameType::Pratcise)) {
    title = def.LocalizedTitle();
    image = trophy->Render2D();
  } else {
    title = def.LocalizedTitle();
    description =
        type == CareerNodeType::Special && !isOpen ? def.LocalizedDescriptionLocked() : def.LocalizedDescription();
    if (const PratciseDefinition* practice = Database::Pratcises().GetPratciseById(def.PratciseId()))
      image = practice->Image();
  }
  MoveSelector(mapNode);
  // Interactive and trophy nodes leave the description blank, so the panel receives the EmptyInfo
  // text for them. The image stays null when neither a trophy nor a practice supplies one.
  descriptionWindow->SetDesc(OrEmpty(title), OrEmpty(description), image,
                             def.PratciseType() == BasicsPracticeType::Special, isOpen, isClaimed);
  descriptionWindow->SetButton(type, isOpen);
}

// Returns false without touching the panel when the level can't be shown as a match; Describe then
// falls back to SetType.
bool Career::DescribeMatch(const CareerDefinition& level) {
  const PratciseDefinition* practice = Database::Pratcises().GetPratciseById(level.PratciseId());
  const PratciseMatchDefinition* match =
      practice ? Database::Pratcises().GetPratciseMatchById(practice->MatchId()) : nullptr;
  if (!match || match->AwayTeam() <= 0 || match->AwayTeamAlt() <= 0) return false;
  const int home = mainMenu->SelectedCareerTeamID();
  // With no career team chosen there is no opponent to look up, so time and scores are set and the
  // flags are left alone.
  if (home <= 0) {
    descriptionWindow->SetMatch(match->StartTime(), match->HomeScore(), match->AwayScore());
    return true;
  }
  // A match against a team that the game does not know is shown as a plain level.
  const TeamDefinition* homeTeam = Database::Teams().GetTeamById(home);
  const TeamDefinition* awayTeam = Database::Teams().GetTeamById(match->OpponentOf(home));
  if (!homeTeam || !awayTeam) return false;
  descriptionWindow->SetMatch(match->StartTime(), match->HomeScore(), match->AwayScore());
  ShowFlag(*descriptionWindow->homeFlagImg, homeTeam);
  ShowFlag(*descriptionWindow->awayFlagImg, awayTeam);
  return true;
}

void Career::ScrollViewClicked() {
  if (!descriptionWindow->IsOpened() || descriptionWindow->IsSliding()) return;
  ClosePanel();
  ClearSelection();
  mainMenu->PreviousSelectedContext.SetIDs(kNothing, 0);
  PlaySound(SoundType::ButtonClick);
}

// Unlike ScrollViewClicked, this keeps the selection, its highlight and the remembered context.
void Career::CloseDetailWindow() { ClosePanel(); }

void Career::ClosePanel() {
  descriptionWindow->SlideOut();
  // Read after SlideOut, so the flag is set only if the window really counts as closed.
  _settleOnClose = !descriptionWindow->IsOpened();
}

void Career::ClearSelection() {
  Highlight(GetNodeById(std::exchange(_selectedPratcise, kNothing)), false);
  if (activeSelector) activeSelector->node->SetActive(false);
}

void Career::SetDefault() {
  ClearSelection();
  mainMenu->PreviousSelectedContext.SetIDs(kNothing, 0);
  descriptionWindow->ForceClose();
}

void Career::SetScrollById(int id) {
  // Clearing first makes NodeClicked treat the remembered node as a new choice and not as a second
  // tap. An unknown id therefore ends with nothing selected.
  ClearSelection();
  CareerNode* remembered = id > 0 ? GetNodeById(id) : nullptr;
  if (!remembered) return;
  // Selecting forgets the layer.
  const int layer = mainMenu->PreviousSelectedContext.modeLayer;
  scrollMain->JumpTo(*remembered->node);
  NodeClicked(*remembered);
  // The options lie above the play layer, so layer 2 passes both tests: the level is launched,
  // then its options open.
  if (layer >= kPlayLayer) PlayClicked();
  auto* options = mainMenu->GetModeByType<QuickMatchNew>(GameModeType::QuickMatch);
  if (layer == kOptionsLayer && options) options->ShowCustomization(false);
}

// The two buttons

CareerNode* Career::NextPlayable(const CareerNode* after) const {
  const auto* selectedType =
      after ? std::ranges::find(priorityList, after->Definition()->Type()) : std::end(priorityList);
  // Starts true when there is no node to start after, or its type is not in the list; the search
  // then covers the whole list.
  bool isPast = selectedType == std::end(priorityList);
  for (const CareerNodeType type : priorityList) {
    for (CareerNode* mapNode : _allNodes) {
      if (mapNode->Definition()->Type() != type) continue;
      // Tested before isPast is updated, so the starting node is not returned itself. After the
      // second of three Interactive nodes, Rewards are passed over and the third Interactive is
      // tried first.
      if (isPast && IsPlayable(*mapNode)) return mapNode;
      isPast |= mapNode == after;
    }
  }
  return nullptr;
}

void Career::FocusClicked() {
  // A glide to a rest gives way; the game's own glide to a place runs on.
  if ((scrollMain->IsGliding() && !scrollMain->IsSettling()) || _allNodes.empty()) return;
  DismissBubble(kFocusBubble);
  const CareerNode* current = GetNodeById(_selectedPratcise);
  CareerNode* next = NextPlayable(current);
  // Nothing playable follows, so the search wraps round to the start of the list.
  if (!next) next = NextPlayable(nullptr);
  if (next && next != current) return NodeClicked(*next);
  // Reached when the selected node is the only playable one, or none is. Clicking it again would
  // undo the selection, so the map just glides to it, or to the last node.
  scrollMain->GlideTo(*(next ? next : _allNodes.back().Get())->node, true);
}

void Career::ChooseKitClicked() {
  if (_blockButtons || descriptionWindow->IsSliding()) return;
  DismissBubble(kKitBubble);
  ScrollViewClicked();
  mainMenu->ChooseKitWindowClicked(GameModeType::Career_Basics);
}

void Career::DismissBubble(BubbleTopic topic) {
  // The bubble is shared between topics, so it is hidden only while it shows the one being
  // dismissed.
  if (Preferences::GetInt("focusBubble") == topic) focusBubble->Hide();
}

}  // namespace Torvesk::Kestrova
