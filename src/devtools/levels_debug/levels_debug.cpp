/*
 * Runs the developer's level select: the row of nodes, the panel about the chosen level and the
 * mode's tile. A tap on a node reaches LevelsDebugUI::NodeClicked, which fills the panel, moves
 * the marker to the node and slides the panel in. PlayClicked then takes the selected id, writes
 * it into GameInfo and has the main menu start the game. The selected id and type are the state
 * that these steps share, with 0 for no selection. LevelsDebugUI::Setup has to run first, as it
 * gives the nodes the screen to which they report their taps.
 */
#include "devtools/levels_debug/levels_debug.h"

#include "challenges/model/daily_challenge_database.h"
#include "core/audio/sound_type.h"
#include "core/constants/resources.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/effects.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "menus/main_menu.h"
#include "menus/windows/modes_ui.h"
#include "practice/model/pratcise_database.h"

namespace Torvesk::Kestrova {
namespace {

// Seconds.
constexpr float kMinRotateWait = 3, kMaxRotateWait = 6;
constexpr float kIconSize = 280;
/// The plate under a node's name, beyond the text's own width, in canvas units.
constexpr Vector2 kNamePadding{100, 95};
/// The marker's pulse: from 1.5 to 1.7 and back every 0.8 s.
constexpr float kPulseBase = 1.5f, kPulseDepth = 0.2f, kPulseRate = 0.5f;

const BaseChallengeDefinition* LevelOf(int id) { return Database::DailyChallenges().GetLevelDataById(id); }

struct Judging {
  const char* type = nullptr;
  const char* description = nullptr;
};

// The goals flag is tested before the type, so a goals level gets its own description whatever its
// type is, under the same label as attempts. A type not listed gives two nulls, which TextOf turns
// into empty text.
Judging JudgingOf(const BaseChallengeDefinition& def) {
  if (def.HasType(LevelChallengeTypeFlag::Goals)) return {"challenge_type_attempts", "challenge_goals_desc"};
  switch (def.Type()) {
    case LevelChallengeType::Time: return {"challenge_type_time", "challenge_time_desc"};
    case LevelChallengeType::Attempts: return {"challenge_type_attempts", "challenge_attempt_desc"};
    case LevelChallengeType::Score: return {"challenge_type_score", "challenge_score_desc"};
    default: return {};
  }
}

std::string TextOf(const char* key) { return key ? Loc::Get(key) : std::string(); }

}  // namespace

// Nodes

void LevelsDebugBaseNode::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (parent) parent->NodeClicked(*this);
}

void LevelsDebugBaseNode::RepeatAnimation() {
  if (!repeatIconEffects || !repeatable || !repeatable->IsActiveInHierarchy()) return;
  repeatIconEffects->RotationLerp(1);
  repeatIconEffects->SetScale(2);
}

void LevelsDebugNode::SetupStars(int reached) {
  // With three stars and `reached` at 2, the first two light up. Zero lights none, and a number
  // above the count lights them all.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    stars[i]->sprite = static_cast<int>(i) < reached ? starSpriteOn : starSpriteOff;
  }
}

void LevelsDebugNode::Setup(LevelsDebugUI& screen, const BaseChallengeDefinition* def, bool forceLock) {
  LevelsDebugBaseNode::Setup(screen, def, forceLock);
  type = CupNodeType::NormalMode;
  // A node can be set up again in the middle of a turn, so the icon is put upright first.
  icon->node->SetLocalEulerAngles({});
  icon->SetEnabled(true);
  icon->sprite = activeIcon;
  icon->rect->SetSize({kIconSize, kIconSize});
  icon->color = Color::kWhite;
  bg->sprite = activeBg;
  for (Node* mark : {completed.Get(), done.Get(), repeatable.Get()}) {
    if (mark) mark->SetActive(false);
  }
  canRotate = true;
  rotateTimer = Random::Range(kMinRotateWait, kMaxRotateWait);
  if (!nodeName) return;
  // An id that names no level leaves the node without a name.
  nodeName->SetText(def ? def->Name() : std::string());
  // The plate is the text's parent node and is measured after the text is set: a name 200 units
  // wide gets a plate of 300 by 95.
  nodeName->node->Parent()->Get<UiRect>()->SetSize({nodeName->PreferredWidth() + kNamePadding.x, kNamePadding.y});
}

void LevelsDebugNode::Update() {
  if (!canRotate) return;
  rotateTimer -= Time::Delta();
  // Only the last second of the wait turns the icon. Until then the clamp holds t at 1, which
  // gives 360 degrees and looks upright. Then the curve eases the angle down to 0: with half a
  // second left, t * t * (3 - 2 * t) is 0.25 * 2 = 0.5, so the icon stands at 180 degrees.
  const float t = Math::Clamp01(rotateTimer);
  icon->node->SetLocalEulerAngles({0, 0, 360 * t * t * (3 - 2 * t)});
  if (rotateTimer > 0) return;
  icon->node->SetLocalEulerAngles({});
  rotateTimer = Random::Range(kMinRotateWait, kMaxRotateWait);
}

// The panel

void LevelsDebugInfo::Setup(const BaseChallengeDefinition* def) {
  if (!def) return;
  title->SetText(def->Name());
  if (normalModeCanvas) normalModeCanvas->SetEnabled(true);
  playButtonAnimation = true;
  if (playButtonAnimator) playButtonAnimator->SetTrigger("default");
  gradientTimer = Random::Range(3.0f, 5.0f);
  coinsButton->SetState(true, true, Loc::Get("pratcise_play"), 50, 0);
  // The picture, the judging text and the ranks are filled in for daily challenges only.
  if (!dynamic_cast<const DailyChallengeDefinition*>(def)) return;

  if (def->PratciseId() > 0) {
    const PratciseDefinition* practice = Database::Pratcises().GetPratciseById(def->PratciseId());
    // A level that has no picture yet shows none.
    image->sprite = practice && Assets::Exists(practice->ImagePath()) ? practice->Image() : nullptr;
  }
  const Judging judging = JudgingOf(*def);
  // The type's name is empty when JudgingOf has none, and the label before it still shows.
  gameMode->SetText(Format(GameModeFormat, Loc::Get("challenge_type_label"), Utils::WhiteBold(TextOf(judging.type))));
  ShowRanks(*def, TextOf(judging.description));
}

void LevelsDebugInfo::ShowRanks(const BaseChallengeDefinition& def, const std::string& description) {
  // Ranks and rows are matched by index, so a level with another number of ranks fills no row.
  if (def.NumRanks() != NumRanks) return;
  for (int i = 0; i < NumRanks; ++i) {
    const LevelChallengeRank* rank = def.GetRank(i);
    if (!rank) continue;
    const CareerModeInfoRank& row = ranks[i];
    if (row.reward) {
      // A reward below 1 counts as not set, and the base reward for that place is shown instead.
      row.reward->SetText(
          std::to_string(rank->Reward() < 1 ? BaseChallengeDefinition::GetBaseReward(i) : rank->Reward()));
    }
    if (row.label) {
      // The text is built from the inside out: the threshold is wrapped in white, put into the
      // description, and that goes into the row's own format. Without a description the threshold
      // is left out too.
      const std::string threshold = Format(Core::WhiteRichText, rank->Threshold());
      row.label->SetText(Format(RankDescFormat, description.empty() ? std::string() : Format(description, threshold)));
    }
  }
}

void LevelsDebugInfo::Update() {
  CareerModeInfoWindow::Update();
  if (!playButtonAnimation) return;
  // The first shine comes 3 to 5 seconds after Setup, the later ones 4 to 6 seconds apart.
  gradientTimer -= Time::Delta();
  if (gradientTimer > 0) return;
  if (playButtonAnimator) playButtonAnimator->SetTrigger("gradient");
  gradientTimer = Random::Range(4.0f, 6.0f);
}

// The screen

void LevelsDebugUI::SetupMode() {
  GameMode::SetupMode();
  if (mainMenu) mainMenu->SetupLevelsDebugMode(this);
}

void LevelsDebugUI::Setup() {
  ClearSelection();
  scrollMain->tapped.Subscribe(this, &LevelsDebugUI::ScrollViewClicked);
  const LevelsDebugBaseNode* focus = nullptr;
  for (LevelsDebugBaseNode* levelNode : _allNodes) {
    if (!levelNode) break;
    const BaseChallengeDefinition* def = LevelOf(levelNode->LevelId());
    levelNode->Setup(*this, def, false);
    if (def && def->Id() == GameInfo::Instance()->PratciseId()) focus = levelNode;
  }
  // Without a matching level the row opens at its first node.
  if (!focus && !_allNodes.empty()) focus = _allNodes.front();
  if (focus) scrollMain->JumpTo(*focus->node);
  UpdateTexts();
}

void LevelsDebugUI::Show() {
  GameMode::Show();
  ClearSelection();
}

void LevelsDebugUI::Hide() {
  // One on its way out is parked as well, so that it is not seen leaving when the screen comes back.
  if (levelInfoTr->IsOpened() || levelInfoTr->IsSliding()) CloseLevelInfo();
  GameMode::Hide();
}

void LevelsDebugUI::BackClicked() {
  // A panel on its way out still shows: the key waits for it rather than leaving the screen.
  if (!levelInfoTr->IsOpened() && !levelInfoTr->IsSliding()) return mainMenu->EventsClicked(true);
  ScrollViewClicked();
}

void LevelsDebugUI::Update() {
  if (IsHidden() || !activeSelector) return;
  const float pulse = kPulseBase + Math::PingPong(Time::Now() * kPulseRate, kPulseDepth);
  activeSelector->node->SetLocalScale({pulse, pulse, 1});
}

const LevelsDebugBaseNode* LevelsDebugUI::NodeById(int levelId) const {
  for (const LevelsDebugBaseNode* levelNode : _allNodes) {
    if (levelNode && levelNode->LevelId() == levelId) return levelNode;
  }
  return nullptr;
}

void LevelsDebugUI::NodeClicked(LevelsDebugBaseNode& clicked) {
  // While the panel slides a tap is dropped, so its content and the selection do not change on the
  // way. An id of 0 or less cannot be selected, as 0 stands for no selection.
  if (levelInfoTr->IsSliding() || clicked.LevelId() <= 0) return;
  // A second tap on the selected node closes the panel again.
  if (clicked.Type() == _selectedNodeType && clicked.LevelId() == _selectedNode) return ScrollViewClicked();

  const BaseChallengeDefinition* def = LevelOf(clicked.LevelId());
  if (clicked.Type() == CupNodeType::NormalMode && def) {
    levelInfo->Setup(def);
    // The old marker has to be hidden here, while activeSelector still points to it.
    DeselectNodeParticles();
    _selectedNode = clicked.LevelId();
    _selectedNodeType = clicked.Type();
    if (!selectors.empty()) {
      activeSelector = selectors.front();
      // One marker serves all the nodes: it is moved under the tapped one, and Local keeps its
      // offset relative to the new parent.
      activeSelector->node->SetParent(clicked.node, Keep::Local);
      activeSelector->node->SetAsFirstSibling();
      activeSelector->node->SetActive(true);
    }
    levelInfoTr->SlideIn();
    scrollMain->GlideTo(*clicked.node, false);
  }
  // The click sounds even if the id names no level and nothing opens.
  PlaySound(SoundType::ButtonClick);
}

void LevelsDebugUI::ScrollViewClicked() {
  if (levelInfoTr->IsSliding() || !levelInfoTr->IsOpened()) return;
  levelInfoTr->SlideOut();
  // The marker goes as soon as the panel starts to leave, not when it has gone.
  ClearSelection();
  PlaySound(SoundType::ButtonClick);
}

void LevelsDebugUI::CloseDetailWindow() {
  // Unlike ScrollViewClicked, this keeps the selection and its marker and makes no sound.
  if (levelInfoTr->IsSliding()) return;
  levelInfoTr->SlideOut();
}

void LevelsDebugUI::PlayClicked() {
  const BaseChallengeDefinition* def = LevelOf(_selectedNode);
  if (_selectedNode <= 0 || !def) return;
  // The level starts only if its type is known and its practice is found in the database;
  // otherwise the button just clicks.
  if (_selectedNodeType == CupNodeType::NormalMode && def->Type() != LevelChallengeType::Unknown &&
      def->PratciseId() > 0 && Database::Pratcises().GetPratciseById(def->PratciseId())) {
    StartRoutine(Play_Coroutine());
  }
  PlaySound(SoundType::ButtonClick);
}

Routine LevelsDebugUI::Play_Coroutine() {
  if (_selectedNodeType != CupNodeType::NormalMode || _selectedNode <= 0) co_return;
  GameInfo& order = *GameInfo::Instance();
  // The reset comes before the level is set, so that it cannot undo the choice.
  order.ResetGame();
  order.SetLevelsDebugGame(_selectedNode);
  mainMenu->PlayPratciseClicked(false);
  co_await NextFrame();
}

void LevelsDebugUI::DeselectNodeParticles() {
  if (_selectedNode <= 0 || !activeSelector) return;
  activeSelector->node->SetActive(false);
  // With no active marker, Update has nothing to pulse.
  activeSelector = nullptr;
}

void LevelsDebugUI::ClearSelection() {
  // This must come before the id is cleared, because DeselectNodeParticles leaves the marker alone
  // once the id is 0.
  DeselectNodeParticles();
  _selectedNode = 0;
  _selectedNodeType = CupNodeType::Unknown;
}

void LevelsDebugUI::CloseLevelInfo() {
  ClearSelection();
  // Closes without the slide, for a screen that is being hidden or reset.
  levelInfoTr->ForceClose();
}

// The tile

void LevelsDebugCareerMode::Setup() {
  if (!mainMenu) mainMenu = MainMenu::Instance();
  // The window is looked up through the menu, so the menu must be found first. References that are
  // already set are kept.
  if (!modeWindow) modeWindow = mainMenu->GetBaseModeByType(GameModeType::Debug);
  shineEffect = interactable = true;
  ShowNotify(false);
  SetState(true);
}

void LevelsDebugCareerMode::ShowNotify(bool shown) {
  exclamationMark->node->SetActive(shown);
  exclamationMark->SetEnabled(shown);
}

void LevelsDebugCareerMode::UpdateBottomText() {
  // The text and its band show only while the tile cannot be tapped, which is until Setup has run.
  bottomText->SetEnabled(!interactable);
  // An empty band would look like a text that failed to come.
  if (bottomGradient) bottomGradient->SetEnabled(!interactable);
  if (!interactable) {
    bottomText->SetText(Loc::Fill("complete_mode_unlock", Utils::WhiteBold(Loc::Get("complete_mode_unlock_basics"))));
  }
}

void LevelsDebugCareerMode::OnPointerClick(const PointerEvent& pointer) {
  if (interactable) CareerMode::OnPointerClick(pointer);
}

void LevelsDebugCareerMode::Update() {
  CareerMode::Update();
  // The countdown to the next shine stands still while the parent is hidden.
  if (!shineEffect || !parent || parent->IsHidden()) return;
  shineTimer -= Time::Delta();
  if (shineTimer > 0) return;
  shineTimer = Random::Range(3.0f, 6.0f);
  ShineAnimation();
}

void LevelsDebugCareerMode::Show() {
  CareerMode::Show();
  ShowNotify(false);
  UpdateBottomText();
  UpdateHeaderHeight();
  if (!shineEffect) return;
  // Starts the wait afresh, so the tile does not shine at the moment it appears.
  shineTimer = Random::Range(4.0f, 6.0f);
  serpa->Get<Effects>()->SetScalePingPong(true);
}

void LevelsDebugCareerMode::UnlockEndEvent() {
  shineEffect = true;
  // The first shine follows half a second after the unlock ends, instead of after the usual 3 to 6
  // seconds.
  shineTimer = 0.5f;
  serpa->Get<Effects>()->SetScalePingPong(true);
  parent->SetBlockInput(false);
  ShowNotify(false);
}

}  // namespace Torvesk::Kestrova
