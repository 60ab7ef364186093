/*
 * Shows the state of the level: counters and stars in the top bar, banners, the hint bubble,
 * floating points and confetti. The Update methods store a value and write it to the bar, and
 * those for time and score also refresh the stars, which LiveValue and GetActualRank work out from
 * the stored counters. HideBlocks clears the banners at each restart and decides whether the hint
 * opens or closes. Score texts come from a pool that hangs under the level's node, so the level
 * must exist before the pool is filled.
 */
#include "controls/player_input_manager.h"
#include "core/audio/sound_type.h"
#include "core/levels/level_definitions.h"
#include "core/player_settings.h"
#include "core/util/utils.h"
#include "engine/data/text.h"
#include "engine/render/particle_system.h"
#include "match/hud/horne_ui_pratcise.h"
#include "practice/hud/pratcise_challenge_stars.h"
#include "practice/hud/pratcise_feedback.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_game.h"
#include "practice/pratcise_with_emotions.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* AttemptsFormat = "{0}/{1}";
constexpr const char* ObjectivesFormat = "{0}/{1}";
/// The timer blinks through its last seconds.
constexpr int kWarningSeconds = 10;
constexpr float kConfettiGravity = 0.5f;
/// Score texts made with the level: each stays a second, and a blown-up stack's fifteen boxes may fall in one.
constexpr int kScoreTextsReady = 16;

// Canvas units from the top left.
constexpr Vector2 kHintPosition{55, -100}, kDefaultHintPosition{30, -160};

}  // namespace

// Counters

void PratciseGame::ResetAttempts() {
  // The totals must be set before this, since the texts written here include them: with 3 attempts
  // the bar reads 1/3. Time and score are only zeroed, and their texts wait for the next
  // UpdateTimer or UpdateScore.
  _actualAttempts = 1;
  _actualTime = 0;
  _actualScore = 0;
  UpdateObjectives(0);
  UpdateAttempts();
}

void PratciseGame::UpdateObjectives(int objectives) {
  _actualObjectives = objectives;
  UpdateObjectives();
}

void PratciseGame::UpdateObjectives() {
  // Goals are shown as a bare count, because there the total is not a limit to reach: 4, not 4/5.
  if (_isGoalObjectiveMode) return horneUI->SetGoalsText(std::to_string(_actualObjectives));
  horneUI->SetObjectivesText(Format(ObjectivesFormat, _actualObjectives, _numObjectives));
}

void PratciseGame::UpdateAttempts() { horneUI->SetAttemptsText(Format(AttemptsFormat, _actualAttempts, _numAttempts)); }

void PratciseGame::UpdateTimer(float timer) {
  _actualTime = std::max(timer, 0.0f);
  int minutes = 0, seconds = 0;
  horneUI->SetTimerText(Utils::FormatTime(_actualTime, minutes, seconds));
  // In the last ten seconds the background is on at 10, 8, 6, 4, 2 and 0 and off at the odd ones.
  // At 1:08 it stays off, as a whole minute is left.
  horneUI->SetTimerBg(minutes == 0 && seconds <= kWarningSeconds && seconds % 2 == 0);
  UpdateChallengeStars();
}

void PratciseGame::UpdateScore(int score) {
  _actualScore = score;
  horneUI->SetScoreText(std::to_string(score));
  UpdateChallengeStars();
}

void PratciseGame::UpdateChallengeStars(bool fail) {
  // A failure empties the stars whatever the counters say. Without a live value the icons stay as
  // they are.
  if (fail) return horneUI->challengeStars->UpdateIcons(0);
  if (const std::optional<int> value = LiveValue())
    horneUI->challengeStars->UpdateIcons(GetActualRank(static_cast<float>(*value)));
}

/// What the level would be ranked by, if it were finished now without another miss.
std::optional<int> PratciseGame::LiveValue() const {
  // A level without a challenge definition falls through to the default and has no live value.
  switch (challengeDef ? challengeDef->Type() : LevelChallengeType::Unknown) {
    case LevelChallengeType::Score: return _actualScore;
    case LevelChallengeType::Time:
      if (challengeDef->NumRanks() == 0) return std::nullopt;
      // The timer counts down, but the rank goes by time used: with a first threshold of 60 and 45
      // seconds left, the value is 15.
      return challengeDef->GetRank(0)->Threshold() - Math::ToInt(_actualTime);
    case LevelChallengeType::Attempts:
      if (_isGoalObjectiveMode) return _actualObjectives;
      // The attempt under way may still meet an objective, hence the minus one: at attempt 2 with
      // 2 objectives left, attempts 2 and 3 would do, so the value is 3.
      return _numObjectives >= 1 ? _actualAttempts + ObjectivesLeft() - 1 : _actualAttempts;
    default: return std::nullopt;
  }
}

// Banners

void PratciseGame::HideBlocks() {
  successBlock->CanvasActive(false);
  failBlock->CanvasActive(false);
  tapToContinue->CanvasActive(false);
  // The request is used up here, so the hint opens by itself once and the next restart closes it
  // again.
  if (!std::exchange(_showHint, false)) return CloseHint();
  HintClicked();
  gameControls->SetBlockInput(false);
}

void PratciseGame::ActiveBlocks(bool active) {
  successBlock->Active(active);
  failBlock->Active(active);
  tapToContinue->Active(active);
  bubble->node->SetActive(active);
  CloseHint();
}

// The hint

void PratciseGame::HintClicked() {
  // Update sends presses here too while the hint is showing, so the sound is kept for a bubble
  // that was hidden.
  if (!IsResultUIHidden() || _waitForTap) return;
  if (hintBubble->IsHidden()) PlaySound(SoundType::ButtonClick);
  hintBubble->Clicked();
}

/// An open hint holds time still, so it must never just be hidden.
void PratciseGame::CloseHint() { hintBubble->IsHidden() ? hintBubble->DefaultState() : hintBubble->ForceHide(); }

void PratciseGame::SetupHintBubble(std::string_view text, bool isSwipe) {
  SetupHintBubbleFull(text, kHintPosition, PratciseBubbleDirection::TopLeft, isSwipe);
}

void PratciseGame::SetupHintBubbleFull(std::string_view text, Vector2 position, PratciseBubbleDirection bubbleDir,
                                       bool isSwipe) {
  hintBubble->Setup(text, position, false, bubbleDir, false, isSwipe);
}

void PratciseGame::HintBubbleDefaultText() {
  const std::string text = ToUpper(TaskText(hintBubble->IsSwipeMode()));
  // The text is put in capitals before it is compared, so a bubble that already shows it is not
  // set up again.
  if (text.empty() || text == hintBubble->GetCurrentText()) return;
  SetupHintBubbleFull(text, kDefaultHintPosition, PratciseBubbleDirection::TopLeft, hintBubble->IsSwipeMode());
}

std::string PratciseGame::TaskText(bool swipe) const {
  std::string text;
  if (challengeDef) {
    // For a ranked level the argument is overwritten: Qatar follows the player's setting, and the
    // others take the plain text.
    swipe = _gameType == GameType::Qatar && PlayerSettings::Swipe();
    text = swipe ? challengeDef->LocalizedLongDescriptionSwipe() : challengeDef->LocalizedLongDescription();
  } else if (_def) {
    text = swipe ? _def->DescriptionLongSwipe() : _def->DescriptionLong();
  }
  // A bar in the text marks a line break: "Run|Shoot" is shown on two lines.
  return ReplaceAll(text, "|", " \n");
}

// Effects

void PratciseGame::PrepareScoreTexts() {
  _scoreTexts.clear();
  if (!pratciseScoreTextTemplate) return;
  for (int i = 0; i < kScoreTextsReady; ++i) _scoreTexts.push_back(pratciseScoreTextTemplate.Instantiate(data->node));
}

// Callers check the level and the template first, as both are used here unchecked. An entry whose
// text is gone is passed over, and an added one stays in the pool for later use.
PratciseScoreText& PratciseGame::FreeScoreText() {
  for (const Ref<PratciseScoreText>& text : _scoreTexts) {
    if (text && !text->IsShowing()) return *text;
  }
  return *_scoreTexts.emplace_back(pratciseScoreTextTemplate.Instantiate(data->node));
}

void PratciseGame::CreateScoreText(Vector3 position, Vector3 offset, int score, Color color, bool isMinus, int size) {
  if (data && pratciseScoreTextTemplate) FreeScoreText().SetText(position, offset, score, color, isMinus, size);
}

void PratciseGame::CreateScoreText(Vector3 position, Vector3 offset, std::string_view score, Color color, bool isMinus,
                                   int size) {
  if (data && pratciseScoreTextTemplate) FreeScoreText().SetText(position, offset, score, color, isMinus, size);
}

// An index outside the list throws, because `at` checks the range.
void PratciseGame::PratciseFluff(int patternNum) { pratciseFluff.at(patternNum)->SetActive(true); }

void PratciseGame::PlayConfetti() {
  for (ParticleSystem* effect : konfetti) PlayUnderOwnGravity(*effect, kConfettiGravity);
}

void PratciseGame::StopAndClearConfetti() {
  for (ParticleSystem* effect : konfetti) {
    effect->Stop();
    effect->Clear();
  }
}

}  // namespace Torvesk::Kestrova
