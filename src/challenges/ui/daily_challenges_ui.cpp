/*
 * Runs the map of a daily challenge cycle: level nodes joined by lines, plus one trophy node.
 * SetupNodes rebuilds the map from the saved cycle and, after a game that asks for it, starts
 * OpenAnimation for the way to the next node. Clicks go from a node to NodeClicked, which keeps
 * the selection, fills the side panel and swaps it with the ladder; PlayClicked then starts the
 * level or claims the trophy. The selected id and type belong together, since the trophy node
 * carries a career id and the others level ids. _blockButtons holds off clicks while a line grows.
 */
#include "challenges/ui/daily_challenges_ui.h"

#include <cmath>

#include "career/model/career_progress.h"
#include "challenges/model/daily_challenge_cycles.h"
#include "challenges/model/daily_challenge_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/trophy_database.h"
#include "challenges/ui/daily_challenge_panels.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/effects.h"
#include "engine/math/trigonometry.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kLineHeight = 10;
constexpr float kPendingLineAlpha = 0.3f;
constexpr float kLineGrowTime = 1;  // seconds
constexpr float kSelectedWaveAlpha = 0.4f;
constexpr float kLockedIconAlpha = 0.8f;
constexpr Vector2 kLockedIconSize{180, 180}, kActiveIconSize{280, 280};
constexpr float kLockedIconLift = 30, kActiveIconLift = 20;
// The selector's pulse: from 1.5 to 1.7 and back in 0.8 seconds.
constexpr float kSelectorScale = 1.5f, kSelectorSwing = 0.2f, kSelectorPace = 0.5f;
// Seconds between the turns of the replay markers.
constexpr float kRepeatMin = 5, kRepeatMax = 8;
constexpr float kPlayDelay = 0.5f;  // seconds

// The score of the last rank, doubled when rewards are: 300 becomes 600. The level must have at
// least one rank, or the index would be -1; the caller tests that first.
int FullPoints(const DailyChallengeDefinition& level, bool doubleRewards) {
  const int last = level.NumRanks() - 1;
  const int reward = BaseChallengeDefinition::GetRankScore(level, last);
  return doubleRewards ? 2 * reward : reward;
}

}  // namespace

// Nodes

void DailyChallengeBaseNode::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (parent) parent->NodeClicked(*this);
}

void DailyChallengeBaseNode::Setup(DailyChallengesUI* screen, const DailyChallengeCycleItem* item, int /*number*/,
                                   bool /*doubleRewards*/, bool /*animate*/) {
  parent = screen;
  // An id of 0 marks a node without a level, and NodeClicked selects nothing for it.
  levelId = item ? item->levelId : 0;
}

void DailyChallengeBaseNode::RepeatAnimation() {
  // An active marker means that the node is completed with points still to earn, so the other
  // nodes stay still.
  if (!repeatable || !repeatable->IsActive() || !repeatIconEffects) return;
  repeatIconEffects->RotationLerp(1);
  repeatIconEffects->SetScale(2);
}

void DailyChallengeNode::Setup(DailyChallengesUI* screen, const DailyChallengeCycleItem* item, int number,
                               bool doubleRewards, bool animate) {
  // A number of 0 refreshes the look alone and keeps the parent, the id and the printed number.
  // OpenAnimation uses this for the node it has just opened.
  if (number > 0) {
    DailyChallengeBaseNode::Setup(screen, item, number, doubleRewards, animate);
    nodeNum->SetText(std::to_string(number));
  }
  type = DailyChallengeNodeType::NormalMode;
  // At most one of the two markers shows on a completed node: done when the full points are
  // reached, repeatable when they are not.
  const auto markers = [this](bool isCompleted, bool isDone) {
    completed->SetActive(isCompleted);
    done->SetActive(isCompleted && isDone);
    repeatable->SetActive(isCompleted && !isDone);
  };
  // With animate the node looks locked even if its item is already open. OpenAnimation sets it up
  // again without the flag once the line has reached it.
  if (animate || !item || !item->Open()) {
    icon->SetEnabled(true);
    icon->sprite = lockIcon;
    icon->rect->SetAnchoredPosition({0, kLockedIconLift});
    icon->rect->SetSize(kLockedIconSize);
    icon->color = Color::kWhite.WithAlpha(kLockedIconAlpha);
    bg->sprite = inactiveBg;
    num->SetActive(true);
    markers(false, false);
  } else if (item->Completed()) {
    icon->SetEnabled(false);
    bg->sprite = completedBg;
    num->SetActive(false);
    numPoints->SetText(std::to_string(item->MaxScore()));
    const DailyChallengeDefinition* level = Database::DailyChallenges().GetLevelDataById(item->levelId);
    // With a last rank of 300 and double rewards the node needs 600, so a best score of 450 leaves
    // it repeatable. A level that is not found, or has no ranks, counts as not done.
    markers(true, level && level->NumRanks() > 0 && item->MaxScore() >= FullPoints(*level, doubleRewards));
  } else {
    icon->SetEnabled(true);
    icon->sprite = activeIcon;
    icon->rect->SetAnchoredPosition({0, kActiveIconLift});
    icon->rect->SetSize(kActiveIconSize);
    icon->color = Color::kWhite;
    bg->sprite = activeBg;
    num->SetActive(false);
    markers(false, false);
  }
}

// Writes the text at once too, since a language change while the node was disabled did not reach
// it.
void DailyChallengeSpecialNode::OnEnable() {
  Loc::LanguageChanged().Subscribe(this, &DailyChallengeSpecialNode::UpdateUnlockInfo);
  UpdateUnlockInfo();
}

void DailyChallengeSpecialNode::OnDisable() { Loc::LanguageChanged().Unsubscribe(this); }

void DailyChallengeSpecialNode::UpdateUnlockInfo() {
  if (!unlockInfo) return;
  unlockInfo->SetText(Loc::Fill("challenge_unlock_firstplace",
                                Format(FirstPlaceFormat, Loc::Get("challenge_unlock_firstplace_param"))));
}

// The base Setup is not called, because there is no cycle item behind this node; parent, type and
// id are set directly. The id is a career id, which PlayClicked and NodeClicked look up in the
// career's progress.
void DailyChallengeSpecialNode::SetupSpecial(DailyChallengesUI* screen, const CareerProgressNode* node, int careerId,
                                             bool modesComplete, bool forceClose) {
  parent = screen;
  type = DailyChallengeNodeType::SpecialMode;
  levelId = careerId;
  const bool lockedLook = forceClose || !node || !node->Open() || !modesComplete;
  icon->sprite = lockedLook ? lockedIcon : trophyIcon;
  bg->sprite = lockedLook ? lockedBg : unlockedBg;
  // A look that is not locked implies a non-null node, so node can be read here without another
  // test.
  const bool pulse = !lockedLook && !node->Completed();
  unlockedNotify->node->SetActive(pulse);
  unlockedNotify->SetEnabled(pulse);
  icon->color = Color::kWhite.WithAlpha(kLockedIconAlpha);
  if (unlockInfo) unlockInfo->SetEnabled(false);
  if (locked) locked->SetActive(false);
  if (repeatable) repeatable->SetActive(false);
  // Independent of the locked look: a trophy already claimed keeps its mark even when the node is
  // drawn closed.
  done->SetActive(node && node->Completed());
}

// The screen

void DailyChallengesUI::OnFirstFrame() {
  GameMode::OnFirstFrame();
  // Fits once by hand, as the event reports later changes of size.
  FitToScreen();
  World::Current().screenResized.Subscribe(this, &DailyChallengesUI::FitToScreen);
}

void DailyChallengesUI::FitToScreen() {
  CanvasScaler* scaler = mainCanvas ? mainCanvas->node->Get<CanvasScaler>() : nullptr;
  if (!scaler) return;
  const Camera* camera = Camera::Main();
  const float aspect = camera ? camera->Aspect() : Screen::Aspect();
  // Examples: 3:2 is 1.5 and gives 0, 5:3 is about 1.67 and gives 0.5, 16:9 is about 1.78 and
  // gives 1.
  scaler->SetMatch(aspect < 1.6f ? 0 : aspect < 1.75f ? 0.5f : 1);
}

void DailyChallengesUI::SetupMode() {
  GameMode::SetupMode();
  mainMenu->SetupDailyChallenges(this);
}

// Trophies are nodes of the Career_Basics progress, so claiming one is recorded there and not in
// the daily progress.
CareerProgress* DailyChallengesUI::Career() const {
  return mainMenu->GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
}

// Searches the level nodes and not the trophy node. It relies on the ids that SetupNodes has
// handed out, and gives null for an id that is not on the map.
DailyChallengeNode* DailyChallengesUI::NodeOf(int levelId) const {
  const auto found = std::ranges::find(_allNodes, levelId, [](const DailyChallengeNode* n) { return n->levelId; });
  return found == _allNodes.end() ? nullptr : found->Get();
}

void DailyChallengesUI::SetupWithValidName() {
  playerNameWindow->SetActive(false);
  mainWindow->SetActive(true);
  ladder->Show();
  // SetupLadder does nothing until the save has a ladder, so the window may show before its rows
  // are filled.
  SetupLadder();
  levelInfo->Hide();
  SetupNodes();
  UpdateTimerText(false);
  DoubleRewardTexts();
}

void DailyChallengesUI::SetupLadder() {
  if (_progress && _progress->save && _progress->save->Ladder()) ladder->Setup(_progress->save->Ladder());
}

// Stretches one image from node to node: its width is the distance and its rotation the direction.
// For a way of (300, 400) that is a width of 500 at about 53 degrees. The nodes' local positions
// are used, so the nodes and linesParent have to share a frame.
void DailyChallengesUI::AddLine(DailyChallengeNode& from, const DailyChallengeNode& to, bool finished) {
  UiImage& line = *lineTemplate.Instantiate(linesParent);
  const Vector3 way = to.node->LocalPosition() - from.node->LocalPosition();
  line.node->SetLocalPosition(from.node->LocalPosition());
  line.sprite = lineSprites[finished ? 0 : 1];
  line.color = finished ? Color::kWhite : Color::kWhite.WithAlpha(kPendingLineAlpha);
  line.rect->SetSize({std::hypot(way.x, way.y), kLineHeight});
  line.node->SetLocalEulerAngles({0, 0, Math::Atan2(way.y, way.x) * Math::kRadToDeg});
  line.node->SetActive(true);
  // A node owns the one line that leaves it. Dropping the former line here keeps repeated calls of
  // SetupNodes from piling lines up.
  if (from.line) from.line->node->Destroy();
  from.line = line;
}

// Overwrites openParticles without destroying what it held, so callers clear the old effect or
// test for it first.
void DailyChallengesUI::AddWave(DailyChallengeBaseNode& at, int look) {
  at.openParticles = waveTemplates[look].Instantiate(at.node->Position(), {}, wavesParent);
  at.openParticles->node->SetActive(true);
  at.openParticles->startColor = Color::kWhite;
}

void DailyChallengesUI::SetupNodes() {
  if (!_specialNode) return;
  if (_allNodes.empty() || !_progress || !_progress->save || !_progress->save->Cycle()) return;
  GameInfo& order = *GameInfo::Instance();
  int animated = 0;
  // The flag is cleared as it is read, so one finished game animates the map once, however often
  // the nodes are set up again. Otherwise animated stays 0.
  if (order.GameType() == GameType::DailyChallenge && order.CareerAnim()) {
    animated = order.PratciseId();
    order.SetCareerAnim(false);
  }
  const DailyChallengeProgressSave& record = *_progress->save;
  const std::vector items = record.Cycle()->Items();
  bool lastAnimated = false;
  for (std::size_t i = 0; i < items.size() && i < _allNodes.size(); ++i) {
    DailyChallengeNode& mapNode = *_allNodes[i];
    // For levels 11, 12, 13 with 12 animated, node 12 is the animated one and node 13 waits: it is
    // drawn locked, without a wave, until the line from 12 arrives.
    const bool waits = i > 0 && items[i - 1]->levelId == animated;
    const bool isAnimated = items[i]->levelId == animated;
    mapNode.Setup(this, items[i], static_cast<int>(i) + 1, record.DoubleRewards(), waits);
    // The index wraps, so the last node's line leads back to the first. The animated node's line
    // starts as pending although its level is completed, because OpenAnimation fills it in.
    AddLine(mapNode, *_allNodes[(i + 1) % _allNodes.size()], items[i]->Completed() && !isAnimated);
    if (mapNode.openParticles) mapNode.openParticles->node->Destroy();
    if (items[i]->Open() && !items[i]->Completed() && !waits) AddWave(mapNode, 0);
    if (isAnimated) {
      // OpenAnimation holds at its first wait for as long as this flag is set.
      _blockAnimation = true;
      const bool last = i + 1 == _allNodes.size();
      lastAnimated = last;
      StartRoutine(OpenAnimation(&mapNode, _allNodes[(i + 1) % _allNodes.size()].Get(), last));
    }
  }
  const bool complete = _progress->CycleIsComplete();
  finishCycleButton->SetActive(complete);
  if (_specialNode->openParticles) _specialNode->openParticles->node->Destroy();
  // When the last level was just finished, the trophy node is forced closed for now; the animation
  // calls SetSpecialNode again without the force.
  SetSpecialNode(complete && !lastAnimated, lastAnimated);
  // Lets Update run the timer of the replay markers, which is given its first value on the next
  // line.
  _setupDone = true;
  repeatAnimTimer = Random::Range(kRepeatMin, kRepeatMax);
  UpdateTexts();
}

void DailyChallengesUI::SetSpecialNode(bool modesComplete, bool forceClose) {
  const DailyChallengeProgressLadder* table = _progress && _progress->save ? _progress->save->Ladder() : nullptr;
  CareerProgress* career = Career();
  // The trophy depends on the division in the ladder, so without a ladder there is none and the
  // node keeps its former look.
  const TrophyDefinition* trophy =
      table ? Database::Trophies().GetTrophyByChallengeDivision(table->CurrentDivision()) : nullptr;
  if (!_specialNode || !table || !trophy || trophy->ID() <= 0 || !career) return;
  const CareerProgressNode* node = DailyCycles::OpenTrophyNode(*_progress, *career);
  if (!node) return;
  _specialNode->SetupSpecial(this, node, trophy->CareerId(), modesComplete, forceClose);
  const DailyChallengeProgressLadderItem* leader = table->GetItem(0);
  // The wave invites a claim: it needs a finished cycle, the player in first place and a trophy
  // not yet claimed. An effect that is already there is kept, not doubled.
  if (forceClose || node->Completed() || !_progress->CycleIsComplete() || !leader || !leader->IsPc() ||
      _specialNode->openParticles)
    return;
  AddWave(*_specialNode, 1);
}

// The nodes are taken by value, so the handles live in the coroutine's frame across the waits. The
// animation turns the pending line into a finished one, then opens the next node or, after the
// last level, the trophy.
Routine DailyChallengesUI::OpenAnimation(Ref<DailyChallengeNode> from, Ref<DailyChallengeNode> next, bool last) {
  if (!from->line) co_return;
  // The copy takes over the pending look and lies behind, while the node's real line becomes the
  // finished one and stays hidden until it grows.
  Ref<UiImage> oldLine = lineTemplate.Instantiate(linesParent);
  oldLine->node->SetLocalPosition(from->line->node->LocalPosition());
  oldLine->node->SetLocalRotation(from->line->node->LocalRotation());
  oldLine->rect->SetSize(from->line->rect->Size());
  oldLine->sprite = lineSprites[1];
  oldLine->color = Color::kWhite.WithAlpha(kPendingLineAlpha);
  oldLine->node->SetAsFirstSibling();
  Ref<UiImage> newLine = from->line;
  newLine->node->SetActive(false);
  newLine->sprite = lineSprites[0];
  newLine->color = Color::kWhite;

  // The map may be set up while the screen is hidden, so the growth waits until it can be seen.
  co_await Until([this] { return !IsHidden() && !_blockAnimation; });
  // Tested again because AddLine may have replaced the line during the wait. Even then the next
  // node is opened below.
  if (oldLine && newLine) {
    _blockButtons = true;
    Node& tip = newLine->node->Child(0);
    tip.SetActive(true);
    Ref<ParticleSystem> sparks = lineParticles.Instantiate(&tip);
    // The copy still has the full length, so the target is taken from it before the real line
    // shrinks to zero.
    const float width = oldLine->rect->Size().x;
    newLine->rect->SetSize({0, kLineHeight});
    newLine->node->SetActive(true);
    for (float t = 0; t < kLineGrowTime;) {
      // Time is added before the width is set, so the last pass reaches the full length. With a
      // width of 500, t = 0.25 gives 125 and anything from 1 up is clamped to 500.
      t += Time::Delta();
      newLine->rect->SetSize({std::clamp(t / kLineGrowTime, 0.f, 1.f) * width, kLineHeight});
      co_await NextFrame();
    }
    oldLine->node->Destroy();
    if (sparks) {
      sparks->Stop();
      // The tip is handed over as the holder, so it is switched off after the sparks have faded
      // and not before.
      StartRoutine(DestroyParticles(sparks, &tip));
    }
  }
  if (last) {
    StartRoutine(DestroyParticles(explosionParticles.Instantiate(_specialNode->node->Position(), {}, wavesParent)));
    PlayOpenSound();
    // Now without forceClose, so the trophy node may take its open look and its wave.
    SetSpecialNode(_progress->CycleIsComplete(), false);
  } else if (next) {
    AddWave(*next, 0);
    StartRoutine(DestroyParticles(explosionParticles.Instantiate(next->node->Position(), {}, wavesParent)));
    PlayOpenSound();
    // Replaces the locked look given by SetupNodes with the item's real state; the 0 keeps the id
    // and number.
    if (const DailyChallengeCycleItem* item = _progress->GetProgressById(next->levelId))
      next->Setup(this, item, 0, _progress->save->DoubleRewards(), false);
  }
  // Reached on the paths that skipped the growth as well, so clicks are free again at the end.
  _blockButtons = false;
}

Routine DailyChallengesUI::DestroyParticles(Ref<ParticleSystem> effect, Ref<Node> holder) {
  // A new effect may have no particles yet; without this frame the count of 0 could end it at
  // once.
  co_await NextFrame();
  // Hiding the screen ends the wait too, so a fading effect is not left behind. The captured
  // parameters live in this coroutine's frame and outlast the wait.
  co_await Until([&] { return !effect || effect->ParticleCount() == 0 || IsHidden(); });
  if (effect) effect->node->Destroy();
  if (holder) holder->SetActive(false);
}

void DailyChallengesUI::PlayOpenSound() {
  // std::exchange returns the old value while setting the flag, so later calls are silent as long
  // as it stays set.
  if (!std::exchange(_soundIsPlayed, true)) PlaySound(SoundType::CareerOpenNode);
}

void DailyChallengesUI::Show() {
  GameMode::Show();
  wavesParent->SetActive(true);
  UpdateTimerText(true);
  // Selects the remembered level again through NodeClicked. The trophy node is not found by this
  // search, so BackFromRewardScreen clicks it directly.
  NodeClickedById(mainMenu->PreviousSelectedContext.id);
}

// The partner of HideWithoutReset: the selection is still set, so the panel is shown as it was.
// Clicking the node again would close it instead.
void DailyChallengesUI::ShowWithoutReset() {
  GameMode::Show();
  wavesParent->SetActive(true);
  UpdateTimerText(true);
  levelInfo->Show();
  ladder->Hide();
}

void DailyChallengesUI::Hide() {
  // Clears the live selection but does not call RememberSelection, so the menu keeps the id and
  // Show can open the same level again.
  if (!levelInfo->IsHidden()) CloseLevelInfo(false);
  HideWithoutReset();
}

void DailyChallengesUI::HideWithoutReset() {
  wavesParent->SetActive(false);
  GameMode::Hide();
}

void DailyChallengesUI::Update() {
  GameMode::Update();
  // Stands before the hidden test, so the timer text is kept up while the screen is hidden.
  // Unscaled time does not depend on the game's speed.
  updateTimer += Time::UnscaledDelta();
  if (updateTimer >= 1) UpdateTimerText(true);
  if (IsHidden()) return;
  if (_setupDone) {
    repeatAnimTimer -= Time::UnscaledDelta();
    if (repeatAnimTimer <= 0) {
      // The nodes decide for themselves: those without an active replay marker ignore the call.
      for (DailyChallengeNode* mapNode : _allNodes) mapNode->RepeatAnimation();
      if (_specialNode) _specialNode->RepeatAnimation();
      repeatAnimTimer = Random::Range(kRepeatMin, kRepeatMax);
    }
  }
  if (activeSelector) {
    const float scale = kSelectorScale + Math::PingPong(Time::Now() * kSelectorPace, kSelectorSwing);
    activeSelector->node->SetLocalScale({scale, scale, 1});
  }
}

// Selecting

void DailyChallengesUI::RememberSelection() { mainMenu->PreviousSelectedContext.SetIDs(_selectedChallenge, 0); }

void DailyChallengesUI::NodeClicked(DailyChallengeBaseNode& clicked) {
  if (_blockButtons || !_progress || !_progress->save) return;
  const int id = clicked.LevelId();
  // The type is compared along with the id, because a career id and a level id may have the same
  // value. A second click on the selected node falls through to the branch that closes the panel.
  if (id > 0 && (id != _selectedChallenge || clicked.Type() != _selectedChallengeType)) {
    if (clicked.Type() == DailyChallengeNodeType::NormalMode) {
      const DailyChallengeDefinition* level = Database::DailyChallenges().GetLevelDataById(id);
      const DailyChallengeCycleItem* item = _progress->GetProgressById(id);
      // The selection and the open panel stay as they were when the level or its item cannot be
      // found.
      if (!level || !item) return PlaySound(SoundType::ButtonClick);
      levelInfo->Setup(level, item, _progress->save->Cycle()->GetIndexByItem(id), _progress->save->DoubleRewards());
    } else {
      const DailyChallengeProgressLadder* table = _progress->save->Ladder();
      const TrophyDefinition* trophy =
          table ? Database::Trophies().GetTrophyByChallengeDivision(table->CurrentDivision()) : nullptr;
      const CareerProgressNode* node = trophy && trophy->ID() > 0 && Career() ? Career()->GetProgressById(id) : nullptr;
      // Without a ladder there is no trophy and so no node; past this return both table and trophy
      // are non-null.
      if (!node) return PlaySound(SoundType::ButtonClick);
      const bool canClaim = _progress->CycleIsComplete() && table->GetItem(0) && table->GetItem(0)->IsPc();
      levelInfo->SetupSpecial(nullptr, canClaim, node->Completed(), trophy->Render2D(), trophy->Title());
    }
    // Must come before the new id and type are stored, since it finds the old node by them.
    DeselectNodeParticles();
    _selectedChallenge = id;
    _selectedChallengeType = clicked.Type();
    RememberSelection();
    levelInfo->Show();
    ladder->Hide();
    activeSelector = selectors[clicked.Type() == DailyChallengeNodeType::SpecialMode ? 1 : 0];
    // One selector per type is moved from node to node. It is centred on its new parent and put
    // behind the siblings there.
    activeSelector->node->SetParent(clicked.node, Keep::Local);
    activeSelector->node->SetLocalPosition({});
    activeSelector->node->SetAsFirstSibling();
    activeSelector->node->SetActive(true);
    // Dims the wave of the chosen node; DeselectNodeParticles turns it white again.
    if (clicked.openParticles) clicked.openParticles->startColor = Color::kWhite.WithAlpha(kSelectedWaveAlpha);
  } else if (id > 0 && !levelInfo->IsHidden()) {
    CloseLevelInfo(false);
    // After the close the id is 0, and storing that keeps the next Show from opening the level
    // again.
    RememberSelection();
  }
  PlaySound(SoundType::ButtonClick);
}

void DailyChallengesUI::NodeClickedById(int id) {
  if (id <= 0) return;
  if (DailyChallengeNode* mapNode = NodeOf(id)) NodeClicked(*mapNode);
}

void DailyChallengesUI::DeselectNodeParticles() {
  if (_selectedChallenge == 0) return;
  if (activeSelector) activeSelector->node->SetActive(false);
  activeSelector = nullptr;
  DailyChallengeBaseNode* selected = _selectedChallengeType == DailyChallengeNodeType::SpecialMode
                                         ? static_cast<DailyChallengeBaseNode*>(_specialNode.Get())
                                         : NodeOf(_selectedChallenge);
  if (selected && selected->openParticles) selected->openParticles->startColor = Color::kWhite;
}

void DailyChallengesUI::ClearSelectedLevel() {
  _selectedChallenge = 0;
  _selectedChallengeType = DailyChallengeNodeType::Unknown;
}

void DailyChallengesUI::CloseLevelInfo(bool sound) {
  // Needs the selection to find the node, so it runs ahead of ClearSelectedLevel.
  DeselectNodeParticles();
  if (levelInfo) levelInfo->Hide();
  // The ladder takes the panel's place just while the main window is active, so it stays away when
  // the player's name is being asked for.
  if (ladder && mainWindow && mainWindow->IsActive()) ladder->Show();
  ClearSelectedLevel();
  if (sound) PlaySound(SoundType::ButtonClick);
}

void DailyChallengesUI::BgClicked() {
  if (levelInfo->IsHidden() || _blockButtons) return;
  CloseLevelInfo(true);
  RememberSelection();
}

void DailyChallengesUI::BackClicked() {
  // Dropped while a cycle ends, too: the end goes on over the map. Taken, it would leave the division's pop-up over the
  // place that the back led to, where the device's key cannot close it, and the next cycle unmade until it is closed.
  if (_blockButtons || _cycleIsEnding) return;
  // The first back closes an open panel and the next one leaves the screen.
  if (levelInfo->IsHidden()) return mainMenu->GameModeBackClicked(this, true);
  CloseLevelInfo(true);
  RememberSelection();
}

void DailyChallengesUI::ChooseKitClicked() {
  if (!_blockButtons) mainMenu->ChooseKitWindowClicked(GameModeType::Career_Basics);
}

// Playing and claiming

void DailyChallengesUI::PlayClicked() {
  if (_selectedChallenge == 0 || _blockButtons || !_progress || !_progress->save) return;
  if (_selectedChallengeType == DailyChallengeNodeType::SpecialMode) {
    const DailyChallengeProgressLadder* table = _progress->save->Ladder();
    const TrophyDefinition* trophy =
        table ? Database::Trophies().GetTrophyByChallengeDivision(table->CurrentDivision()) : nullptr;
    CareerProgress* career = Career();
    if (!trophy || trophy->ID() <= 0 || !career) return;
    const CareerProgressNode* node = career->GetProgressById(trophy->CareerId());
    // A trophy already completed is not added, counted or shown a second time.
    if (node && node->Completed()) return;
    {
      // The trophy and what it earns in the achievements are saved together.
      const SaveStep step(SaveSteps::kDailyTrophy);
      career->AddAndCompleteNode(trophy->CareerId());
      mainMenu->CountTrophy(trophy->ID());
    }
    // Tells BackFromRewardScreen that the visit was a claim, so that it rebuilds the map.
    rewardScreenClaim = true;
    mainMenu->RewardScreen(trophy->ID(), [this] { OnRewardScreenLoaded(); });
  } else {
    const DailyChallengeDefinition* level = Database::DailyChallenges().GetLevelDataById(_selectedChallenge);
    const DailyChallengeCycleItem* item = _progress->GetProgressById(_selectedChallenge);
    // The level's drill must exist and its item be open. _playClicked covers the delay in Play,
    // during which another press would start a second game.
    if (level && level->PratciseId() > 0 && Database::Pratcises().GetPratciseById(level->PratciseId()) && item &&
        item->Open() && !_playClicked)
      StartRoutine(Play(_selectedChallenge));
  }
  PlaySound(SoundType::ButtonClick);
}

// The level is the one whose panel PLAY was pressed on. The wait holds the menu's buttons but not the map's, so another
// level may be chosen meanwhile, or the choice cleared by a tap on the map or a back: the level played stays the same.
Routine DailyChallengesUI::Play(int levelId) {
  // The test is repeated here because the flag is set inside the coroutine and not by PlayClicked.
  if (_playClicked || _selectedChallengeType != DailyChallengeNodeType::NormalMode) co_return;
  _playClicked = true;
  mainMenu->SetBlockButtons(true);
  co_await Seconds(kPlayDelay);
  GameInfo::Instance()->ResetGame();
  GameInfo::Instance()->SetChallengeGame(levelId, SpecialMode::None);
  mainMenu->PlayPratciseClicked(false);
  co_await NextFrame();
  // Released one frame after the menu was told to play, together with the flag that guards against
  // a second start.
  mainMenu->SetBlockButtons(false);
  _playClicked = false;
}

void DailyChallengesUI::BackFromRewardScreen() {
  // Cleared before Show, which would otherwise select the remembered node itself.
  mainMenu->PreviousSelectedContext.SetIDs(0, 0);
  Show();
  _waitingForResultScreen = false;
  if (!std::exchange(rewardScreenClaim, false)) return;
  // Empties the selection, so that the click below opens the trophy's panel rather than closing
  // it. SetupNodes comes in between to give the node its claimed look.
  CloseLevelInfo(false);
  RememberSelection();
  SetupNodes();
  if (_specialNode) NodeClicked(*_specialNode);
}

// Texts

void DailyChallengesUI::UpdateTexts() {
  const DailyChallengeProgressSave* record = _progress ? _progress->save.get() : nullptr;
  const DailyChallengeProgressLadder* table = record ? record->Ladder() : nullptr;
  // A non-null table implies a record and a _progress, so both are used below without a test.
  if (!table || !rewardsObj) return;
  const DailyChallengeProgressLadderItem* leader = table->GetItem(0);
  const char* key = nullptr;
  // Three cases: a leader with a finished cycle, below the top division, sees the next division's
  // name (2 shows the name of 3); otherwise active double rewards hide this block; otherwise the
  // usual reward text is shown.
  if (table->CurrentDivision() < DailyChallengeProgressLadder::maxDivision && leader && leader->IsPc() &&
      _progress->CycleIsComplete()) {
    rewardsTextPrefix->SetText(DailyChallengeLadder::DivisionName(
        std::min(table->CurrentDivision() + 1, DailyChallengeProgressLadder::maxDivision)));
    key = "challenge_return_tomorrow";
    rewardsImg[0]->SetEnabled(false);
    rewardsImg[1]->SetEnabled(true);
  } else if (record->DoubleRewards()) {
    rewardsObj->SetActive(false);
    // The texts on double rewards are refreshed on this path too, although the block itself is
    // hidden.
    return DoubleRewardTexts();
  } else {
    rewardsTextPrefix->SetText(Loc::Get("challenge_reward_prefix"));
    key = "challenge_reward_tomorrow";
    rewardsImg[0]->SetEnabled(true);
    rewardsImg[1]->SetEnabled(false);
  }
  rewardsText->SetText(Utils::WhiteBold(Loc::Get(key)));
  rewardsObj->SetActive(true);
  DoubleRewardTexts();
}

void DailyChallengesUI::DoubleRewardTexts() {
  if (!_progress || !_progress->save) return;
  const bool paysDouble = _progress->save->DoubleRewards();
  doubleRewardsText->SetText(Loc::Get(paysDouble ? "challenge_bonus_active" : "challenge_bonus_inactive"));
  doubleRewardsText->color = paysDouble ? Core::CareerColor : Color{1, 0, 0, 1};
  // The same phrase about tomorrow is put into both sentences: coming back keeps an active bonus
  // or activates an inactive one.
  doubleRewardsInfoText->SetText(Loc::Fill(paysDouble ? "challenge_return_keep" : "challenge_return_activate",
                                           Utils::WhiteBold(Loc::Get("challenge_return_tomorrow"))));
}

}  // namespace Torvesk::Kestrova
