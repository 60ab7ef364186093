/*
 * Handles the player's actions on the map: selecting a node, launching a level or match, claiming
 * the trophy and choosing a team. NodeClicked stores the selection and slides the info panel in,
 * and PlayClicked acts on that selection according to its kind. Launching fills the shared
 * GameInfo first and then calls the main menu. CompleteNode moves the progress on after the team
 * is chosen and starts a LineAnim for the nodes this opens. The selection is also mirrored in the
 * main menu's PreviousSelectedContext, so code that changes one usually has to change the other.
 */
#include "career/model/career_progress.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/trophy_database.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/save_step.h"
#include "core/widgets/bublinka.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

// The main menu's buttons stay blocked for this long between paying for a level and launching it.
constexpr float kLaunchDelay = 0.5f;  // seconds
constexpr float kDimmedWave = 0.4f;
constexpr Color kLockedLevelRing = Color::Bytes(131, 255, 244, 100);
constexpr float kTrophyRingAlpha = 0.6f;
constexpr int kFirstPlayoffStage = 3;

// A completed node is not playable in this sense, though PlayClicked still lets an open, completed
// level be replayed.
bool IsPlayable(const CupProgressNode& record) { return record.Open() && !record.Completed(); }
bool IsMatchType(CupNodeType type) { return type == CupNodeType::GroupMatch || type == CupNodeType::PlayoffMatch; }

}  // namespace

// Selecting

void CupMap::SetSelection(int id, CupNodeType type) {
  // Id and kind belong together: NodeClicked compares both to recognise a second click, and
  // PlayClicked refuses a kind that differs from the level's. Zero with Unknown means that nothing
  // is selected.
  _selectedNode = id;
  _selectedNodeType = type;
}

// Selects a node and opens its panel, or closes the panel when the node is already selected.
// Clicks are ignored while the buttons are blocked or the panel is sliding.
void CupMap::NodeClicked(CupBaseNode& clicked, bool byPointer) {
  if (_blockButtons || levelInfo->IsSliding()) return;
  bublinka->HideBublinka(true);
  if (clicked.LevelId() <= 0) return;
  if (clicked.Type() == _selectedNodeType && clicked.LevelId() == _selectedNode) return ScrollViewClicked();

  const CupNodeType type = clicked.Type();
  const CupDefinition* level = _progress->Levels().GetLevelDataById(clicked.LevelId());
  CupProgressNode* record = _progress->GetProgressById(clicked.LevelId());
  // The gate and nodes of unknown kind have no panel, nor has a node without a level or record.
  // For these only the click sound plays and the selection stays as it was.
  if (type != CupNodeType::Unknown && type != CupNodeType::QualifyFinal && level && record) {
    levelInfo->Setup(*this, *level, *record, clicked);
    DeselectNodeParticles();
    SetSelection(clicked.LevelId(), type);
    mainMenu->PreviousSelectedContext.SetIDs(clicked.LevelId(), 0);

    const int ring = RingOf(clicked);
    // A negative index from RingOf means no ring for this kind of node; the panel still opens.
    if (ring >= 0 && ring < static_cast<int>(selectors.size()) && selectors[ring]) {
      activeSelector = selectors[ring];
      activeSelectorTrophy = type == CupNodeType::Trophy;
      auto* match = dynamic_cast<CupMatchNode*>(&clicked);
      // In a cup with two legs the ring goes round the play button while the match can be played,
      // and round the node otherwise.
      Node* holder =
          Rules().twoLegs && match && match->playButton && IsPlayable(*record) ? match->playButton.Get() : clicked.node;
      activeSelector->node->SetParent(holder, Keep::Local);
      activeSelector->node->SetLocalPosition({});
      activeSelector->node->SetLocalEulerAngles({});
      if (Rules().ringsOverNode && type != CupNodeType::Trophy) {
        activeSelector->node->SetAsLastSibling();
        const int under = IsMatchType(type) ? 1 : 2;
        // Counted from the end: with four other children the ring starts at index 4 and moves to 2
        // on a level, under the last two, or to 3 on a match, under the last one. The lower limit
        // of 0 covers nodes with fewer children.
        activeSelector->node->SetSiblingIndex(std::max(activeSelector->node->SiblingIndex() - under, 0));
      } else {
        activeSelector->node->SetAsFirstSibling();
      }
      activeSelector->node->SetActive(true);
      if (UiImage* image = activeSelector->node->Get<UiImage>(); image && Rules().ringsTinted) {
        activeSelectorColor = type == CupNodeType::NormalMode && !record->Open() ? kLockedLevelRing : Core::CareerColor;
        image->color = activeSelectorTrophy ? Color::kWhite.WithAlpha(kTrophyRingAlpha) : activeSelectorColor;
      }
    }
    // The selected node's wave steps back for the ring: LoC restarts it dimmed, Copa and Euro
    // remove it along with the particles already in the air, and Qatar leaves it alone.
    if (ParticleSystem* wave = clicked.openParticles.Get(); wave && Rules().gameType != GameType::Qatar) {
      wave->Stop();
      if (Rules().twoLegs) {
        wave->startColor.a = kDimmedWave;
        wave->Play();
      } else {
        wave->Clear();
      }
    }
    levelInfo->SlideIn();
    _tappedIntoView = byPointer;
    SetScrolling(clicked, false);
  }
  PlaySound(SoundType::ButtonClick);
}

// Picks the ring from the cup's table by node kind. In Euro an open group match gets ring 1 and a
// locked one ring 5. Where rings follow playability, a completed node counts as closed, so a
// completed Qatar level gets ring 1 instead of 2. A node without a record uses the closed row.
int CupMap::RingOf(const CupBaseNode& mapNode) const {
  const CupProgressNode* record = _progress->GetProgressById(mapNode.LevelId());
  const bool lively = record && (Rules().ringsFollowPlayable ? IsPlayable(*record) : record->Open());
  const auto& rings = lively ? Rules().openRings : Rules().closedRings;
  return rings[static_cast<std::size_t>(mapNode.Type())];
}

void CupMap::ScrollViewClicked() {
  // Acts only on a panel that is fully open, so a repeated click during the slide cannot clear the
  // selection twice.
  if (levelInfo->IsSliding() || !levelInfo->IsOpened()) return;
  levelInfo->SlideOut();
  // A node that the player's tap showed beside the panel may have taken the map past its end, which the panel no
  // longer hides. One that the map showed itself stays where the map put it.
  if (std::exchange(_tappedIntoView, false)) scrollMain->LetGo();
  DeselectNodeParticles();
  SetSelection(0, CupNodeType::Unknown);
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  PlaySound(SoundType::ButtonClick);
  bublinka->HideBublinka(true);
}

// Closes the panel at once, without the slide, the sound or the scroll's LetGo. Clearing
// _tappedIntoView keeps an old tap from affecting the next close.
void CupMap::CloseLevelInfo() {
  _tappedIntoView = false;
  DeselectNodeParticles();
  SetSelection(0, CupNodeType::Unknown);
  LevelInfoDefault();
  bublinka->HideBublinka(true);
}

void CupMap::LevelInfoDefault() { levelInfo->ForceClose(); }

// The play button

void CupMap::PlayClicked() {
  const CupDefinition* level = _selectedNode > 0 ? _progress->Levels().GetLevelDataById(_selectedNode) : nullptr;
  // Nothing happens, not even the sound, unless the selected id still names a level of the
  // selected kind.
  if (!level || level->LevelType() != _selectedNodeType) return;
  CupProgressNode* record = _progress->GetProgressById(_selectedNode);
  switch (_selectedNodeType) {
    case CupNodeType::NormalMode:
      if (level->Type() != LevelChallengeType{} && level->PratciseId() > 0 &&
          Database::Pratcises().GetPratciseById(level->PratciseId()) && record && record->Open() && !_playClicked)
        StartRoutine(PlayCoroutine(_selectedNode, _selectedNodeType));
      break;
    case CupNodeType::Interactive:
      if (!record || !record->Open()) break;
      // Once qualified, choosing a team again starts the group stage over, so the player is asked
      // first; DialogConfirm then goes on to ProceedSelectTeam.
      if (_progress->IsQualified()) {
        mainMenu->confirmWindow->Show();
        mainMenu->confirmWindow->Setup(this, Rules().teamQuestion);
      } else {
        ProceedSelectTeam();
      }
      break;
    case CupNodeType::GroupMatch:
    case CupNodeType::PlayoffMatch:
      if (level->MatchId() > 0 && Database::Pratcises().GetPratciseMatchById(level->MatchId()) && record &&
          record->Open() && !_playClicked)
        StartRoutine(PlayCoroutine(_selectedNode, _selectedNodeType));
      break;
    case CupNodeType::Trophy:
      // ClaimTrophy dereferences both the record and the trophy without testing them, so both have
      // to be found here.
      if (record && record->Open() && !record->Completed() &&
          Database::Trophies().GetTrophyByCareerId(_selectedNode, Rules().gameType))
        ClaimTrophy();
      break;
    default: break;
  }
  PlaySound(SoundType::ButtonClick);
}

// The level or match is the one whose button was pressed, whatever is selected by the time it launches.
Routine CupMap::PlayCoroutine(int levelId, CupNodeType type) {
  if (_playClicked || levelId <= 0 || (type != CupNodeType::NormalMode && !IsMatchType(type))) co_return;
  // Set before the first wait, so further presses are refused while this launch is under way.
  _playClicked = true;
  if (type == CupNodeType::NormalMode) {
    const CupProgressNode* record = _progress->GetProgressById(levelId);
    // Replaying a completed level costs double: at a cost of 5, the first win takes 5 a try and
    // later tries take 10.
    const int cost = Core::LevelEnergyCost * (record && record->Completed() ? 2 : 1);
    if (!mainMenu->UseEnergy(cost, false)) {
      // Without enough energy the flag is cleared again, or the play button would stay dead.
      _playClicked = false;
      co_return;
    }
    mainMenu->SetBlockButtons(true);
    co_await Seconds(kLaunchDelay);
    mainMenu->SetBlockButtons(false);
  }
  Launch(levelId, type);
  // The flag holds for one more frame, so a press in the frame of the launch does not start a
  // second one.
  co_await NextFrame();
  _playClicked = false;
}

void CupMap::Launch(int levelId, CupNodeType type) {
  GameInfo& order = *GameInfo::Instance();
  // The reset comes first, since the calls below write the new order into the same object.
  order.ResetGame();
  if (type == CupNodeType::NormalMode) {
    order.SetCupGame(Rules().gameType, levelId, 0, 0);
    mainMenu->PlayPratciseClicked(false);
    return;
  }
  const CupDefinition* level = _progress->Levels().GetLevelDataById(levelId);
  if (level) LaunchMatch(*level, type);
}

void CupMap::LaunchMatch(const CupDefinition& level, CupNodeType type) {
  GameInfo& order = *GameInfo::Instance();
  const int team = SelectedTeamId();
  const auto* record = dynamic_cast<const CupMatchProgressNode*>(_progress->GetProgressById(level.Id()));
  // A match needs a chosen team and a known opponent; until the record has one, nothing launches.
  if (team <= 0 || !record || record->EnemyTeamId() <= 0) return;
  auto* matchNode = dynamic_cast<CupMatchNode*>(GetNodeById(level.Id()));
  if (!matchNode || matchNode->Type() != type) {
    order.SetCupGame(Rules().gameType, level.Id(), 0, 0);
    if (!Rules().twoLegs) {
      order.SetHomeTeamId(team, true, KitType::Home, 0);
      order.SetAwayTeamId(record->EnemyTeamId(), false, KitType::Away, 0);
    }
    return;
  }
  const int n = matchNode->Num();
  int home = team, away = record->EnemyTeamId();
  if (Rules().twoLegs) {
    order.SetLoCGame(level.Id(), Math::Clamp(n, 0, Rules().lastPlayoffStage));
    // The player's team is at home in even legs: leg 2 keeps the order, leg 3 makes the opponent
    // the home side.
    if (n % 2 == 1) std::swap(home, away);
  } else if (type == CupNodeType::GroupMatch) {
    // Group matches count from 0 on the node and from 1 in the order, so node 0 becomes match 1.
    // The last argument stays 0, as this is no play-off stage.
    order.SetCupGame(Rules().gameType, level.Id(), n + 1, 0);
  } else {
    // The stage is kept between 3 and the cup's last one: 5 in Copa, 6 in Euro and Qatar.
    order.SetCupGame(Rules().gameType, level.Id(), 0, Math::Clamp(n, kFirstPlayoffStage, Rules().lastPlayoffStage));
  }
  order.SetHomeTeamId(home, home == team, home == team ? KitType::Home : KitType::Home, 0);
  order.SetAwayTeamId(away, away == team, KitType::Away, 0);
  // Receives the sides after any swap. The energy cost is only handed on, unlike a level's, which
  // PlayCoroutine takes before launching.
  mainMenu->ShowMatchPreview(Rules().gameType, home, away, CupMatchTitle(Rules().gameType, type, n), level.StadiumId(),
                             Core::MatchEnergyCost, false);
}

// The trophy

void CupMap::ClaimTrophy() {
  // The cup's end, the trophy in the basics career and what it earns in the achievements are saved together.
  const SaveStep step(SaveSteps::kCupTrophy);
  // Record and trophy are looked up first, because CloseLevelInfo below resets _selectedNode to 0.
  CupProgressNode& record = *_progress->GetProgressById(_selectedNode);
  const TrophyDefinition& trophy = *Database::Trophies().GetTrophyByCareerId(_selectedNode, Rules().gameType);
  record.SetCompleted(true);
  CloseLevelInfo();
  mainMenu->SetTrophyMark(true);
  mainMenu->SetEventsMark(false, true);
  // The callback holds a Ref and tests it, since the map may be gone by the time the reward screen
  // calls it.
  mainMenu->RewardScreen(trophy.ID(), [map = Ref<CupMap>(this)] {
    if (map) map->Hide();
  });
  _progress->SaveProgress();
  auto* career = mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  if (career && career->AddAndCompleteNode(trophy.CareerId())) career->SaveProgress();
  mainMenu->CountTrophy(trophy.ID());
}

void CupMap::BackFromRewardScreen() {
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  Show();
  if (auto* trophy = dynamic_cast<CupTrophyNode*>(GetNodeById(_progress->Rules().trophyLevel))) {
    // The claimed trophy loses its wave, is redrawn from its completed record, and the focus goes
    // to the first node of the map.
    if (trophy->openParticles) trophy->openParticles->node->Destroy();
    trophy->UpdateProgress(_progress->GetProgressById(trophy->LevelId()), false);
    focusTr = _allNodes.front();
  }
  DressTeamNodeForTrophy();
  mainMenu->SetEventsMark(false, true);
}

// The team

void CupMap::ProceedSelectTeam() {
  DeselectNodeParticles();
  LevelInfoDefault();
  // _selectedNode is not reset here, because CompleteNode uses it to complete the team node when
  // the choice comes back.
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  mainMenu->SelectCupTeam(Rules().mode);
}

void CupMap::DialogConfirm(ConfirmWindowContext /*context*/) { ProceedSelectTeam(); }
void CupMap::DialogHideCallback(ConfirmWindowContext /*context*/) { mainMenu->confirmWindow->Hide(); }

// Applies the chosen team to the progress and saves it. The result tells whether this replaced a
// team after qualifying, in which case the nodes need a full rebuild; without a team it returns
// false and changes nothing.
bool CupMap::UpdateSelectedTeam() {
  const int team = SelectedTeamId();
  if (team <= 0) return false;
  // Read before CompleteNode, which moves the progress on.
  const bool isReset = _progress->IsQualified();
  if (_selectedNode <= 0) {
    if (const CupBaseNode* choice = GetNodeByType(CupNodeType::Interactive)) {
      _selectedNode = choice->LevelId();
      mainMenu->PreviousSelectedContext.SetIDs(_selectedNode, 0);
    }
  }
  // If there was nothing to complete on a first run, the team node is still refreshed from its
  // record. After a reset this is left to SetupNodes.
  if (!CompleteNode() && !isReset) {
    CupBaseNode* choice = GetNodeByType(CupNodeType::Interactive);
    if (choice) choice->UpdateProgress(_progress->GetProgressById(choice->LevelId()), false);
  }
  switch (Rules().gameType) {
    case GameType::LoC:
      if (isReset) {
        _progress->CreateGroupStage(team, false);
        _progress->ProceedToPlayoff(team);
        _progress->PromoteToTournament(true);
      }
      break;
    case GameType::Euro:
    case GameType::Qatar:
      // A new group stage also restarts the achievement for consecutive wins, and the case then
      // falls through to create that stage.
      mainMenu->AchievementStageReset(Rules().gameType == GameType::Euro ? Core::AchievementEuroConsecutiveWinsId
                                                                         : Core::AchievementQatarConsecutiveWinsId);
      [[fallthrough]];
    default: _progress->CreateGroupStage(team, isReset);
  }
  _progress->SaveProgress();
  mainMenu->SetEventsMark(false, true);
  bublinka->HideBublinka(true);
  return isReset;
}

void CupMap::UpdateNodesAfterTeam(bool isReset) {
  SetSelection(0, CupNodeType::Unknown);
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  // A first choice needs no rebuild, since CompleteNode has already updated the team node and
  // started the animations.
  if (isReset) SetupNodes(true, false);
}

// Completes the selected node and opens what follows it. It returns false, changing no record, if
// the node has no record, is locked or is already completed.
bool CupMap::CompleteNode() {
  CupProgressNode* record = _progress->GetProgressById(_selectedNode);
  if (!record) return false;
  if (!IsPlayable(*record)) {
    SetSelection(0, CupNodeType::Unknown);
    mainMenu->PreviousSelectedContext.SetIDs(0, 0);
    return false;
  }
  record->SetCompleted(true);
  CupBaseNode* mapNode = GetNodeById(_selectedNode);
  if (mapNode) {
    mapNode->UpdateProgress(record, false);
    if (mapNode->openParticles) mapNode->openParticles->node->Destroy();
    // Cleared so that nothing uses the destroyed wave through this node.
    mapNode->openParticles = nullptr;
  }
  // Lets the next opening be heard. If two nodes open at once, both sequences reach PlayOpenSound
  // but only the first one plays.
  _soundIsPlayed = false;
  for (const int id : _progress->ContinueProgress(_selectedNode)) {
    CupBaseNode* opened = GetNodeById(id);
    // The progress has already moved on at this point; a node that is not on the map only goes
    // without its animation.
    if (!mapNode || !opened) continue;
    Ref<UiImage> oldLine;
    PrepareLineGrowth(*mapNode, oldLine);
    StartRoutine(LineAnim(oldLine, mapNode, opened));
  }
  return true;
}

// What grows is the node's own line in its done look, over a copy that keeps the look it had.
void CupMap::PrepareLineGrowth(CupBaseNode& mapNode, Ref<UiImage>& oldLine) {
  if (!mapNode.line) return;
  oldLine = lineTemplate.Instantiate(linesParent);
  oldLine->node->SetPosition(mapNode.line->Position());
  oldLine->node->SetLocalRotation(mapNode.line->node->LocalRotation());
  oldLine->rect->SetSize(mapNode.line->rect->Size());
  oldLine->sprite = mapNode.line->sprite;
  oldLine->color = mapNode.line->color;
  oldLine->node->SetAsFirstSibling();
  mapNode.line->node->SetActive(false);
  // Changes the look only after the copy has taken over the old size, sprite and colour; done
  // earlier, the copy would show the finished look too. The node's line stays hidden until
  // LineAnim shows it.
  SetLineLook(*mapNode.line, Rules().gameType == GameType::Qatar ? 2 : 0);
  mapNode.line->color = Color::kWhite;
}

// Around

void CupMap::ChooseKitClicked() {
  if (_blockButtons || levelInfo->IsSliding()) return;
  ScrollViewClicked();
  mainMenu->ChooseKitWindowClicked(Rules().mode);
}

void CupMap::BackClicked() {
  if (_blockButtons) return;
  bublinka->HideBublinka(true);
  // Back leaves for the events screen only when no panel is showing; otherwise it closes the panel
  // and stays on the map.
  if (!levelInfo->node->IsActive()) return mainMenu->EventsClicked(true);
  ScrollViewClicked();
}

void CupMap::PlayOpenSound() {
  // Plays at most once until CompleteNode clears the flag.
  if (std::exchange(_soundIsPlayed, true)) return;
  PlaySound(SoundType::CareerOpenNode);
}

}  // namespace Torvesk::Kestrova
