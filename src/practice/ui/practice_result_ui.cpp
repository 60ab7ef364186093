/*
 * Fills and runs one window that serves both as a level's pause menu and as its result screen.
 * SetValues is the way in: it stores the game type and the mode, and the filling steps then read
 * them to set header, rows, coins, challenge bar and buttons. Clicks on the buttons go to
 * pratciseGame. RetryClicked charges energy and starts the hide animation, whose event
 * ResultEventOut quits or restarts by quitClicked. The setup step writes _retryCost, which both
 * the button's label and the charge read.
 */
#include "practice/ui/practice_result_ui.h"

#include <utility>

#include "career/model/career_database.h"
#include "challenges/model/daily_challenge_progress.h"
#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/economy/energy.h"
#include "core/game_info.h"
#include "core/player_settings.h"
#include "core/progress/progress_manager.h"
#include "core/text/loc.h"
#include "core/util/utils.h"
#include "core/widgets/bublinka.h"
#include "core/widgets/challenge_bar.h"
#include "core/widgets/counter_text.h"
#include "core/widgets/not_enough_money.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/input/input.h"
#include "practice/model/pratcise_database.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

// Shared by the objectives and the attempts rows, as in "2/5".
constexpr const char* ObjectivesFormat = "{0}/{1}";
constexpr int kFirstLevelId = 1;
constexpr float kEnergyCountTime = 1;  // seconds

// Canvas units from the window's middle.
constexpr float kRowsTop = 110, kPracticeRowsTop = 35, kRowPitch = 70;
// Two buttons of 600 centred at -322 and 322 span -622 to 622, which is the 1244 that a lone
// button fills.
constexpr float buttonYPos = -300, kButtonHeight = 80, button1Width = 1244, button2PosX = 322, button2Width = 600;
constexpr float kClaimedCoinsX = -75;

const char* HeaderKey(GameType type) {
  if (type == GameType::DailyChallenge) return "challenge_results";
  return IsChallenge(type) ? "copa_results" : "pratcise_results";
}

const PratciseDefinition* PracticeOf(const BaseCareerDefinition* level) {
  // Null for no level, which callers take to mean that there is nothing playable to report.
  return level ? Database::Pratcises().GetPratciseById(level->PratciseId()) : nullptr;
}

int SecondsUsed(const BaseChallengeDefinition& level, const ResultUIData& data) {
  // The first rank's threshold serves as the full clock: with a threshold of 60 and 42 seconds
  // left, 18 were used.
  return Math::ToInt(static_cast<float>(level.GetRank(0)->Threshold()) - data.time);
}

int BarValue(const BaseChallengeDefinition& level, const ResultUIData& data) {
  if (level.Type() == LevelChallengeType::Score) return data.score;
  if (level.Type() == LevelChallengeType::Time) return SecondsUsed(level, data);
  // Reached only by types other than Score and Time: goals are counted as objectives, and the rest
  // falls back to attempts.
  return level.HasType(LevelChallengeTypeFlag::Goals) ? data.objectives : data.attempts;
}

void PlaceButton(Button& button, float x, float width) {
  button.rect->SetAnchoredPosition({x, buttonYPos});
  button.rect->SetSize({width, kButtonHeight});
  // Undoes the lock that RetryClicked puts on both buttons, so the window can be used again.
  button.SetInteractable(true);
  // Setup subscribes anew each time the window is filled. Without this, one click would also run
  // the handlers of earlier fillings.
  button.clicked.Clear();
}

}  // namespace

void PratciseResultRequirements::SetRanks(GameType gameType, const BaseChallengeDefinition& baseDef,
                                          bool doubleRewards) {
  const bool paysCoins = gameType == GameType::DailyChallenge;
  const SpritePtr& star = gameType == GameType::LoC ? locStar : (gameType == GameType::Qatar ? qatarStar : copaStar);
  // Stops at the shorter of the window's rows and the level's ranks. starsObj is indexed alongside
  // and needs an entry for each rank filled.
  for (int i = 0; i < std::min(static_cast<int>(ranks.size()), baseDef.NumRanks()); ++i) {
    ranks[i].label->SetText(Format("- {0}", CareerModeInfoRank::Requirement(baseDef, i)));
    ranks[i].reward->SetText(
        std::to_string(BaseChallengeDefinition::GetRankScore(baseDef, i) * (doubleRewards ? 2 : 1)));
    // A daily challenge shows its reward as a number with an icon, and other types show stars in
    // their place.
    ranks[i].reward->SetEnabled(paysCoins);
    ranks[i].icon->SetEnabled(paysCoins);
    starsObj[i]->SetActive(!paysCoins);
    for (UiImage* image : starsObj[i]->GetAllInChildren<UiImage>()) image->sprite = star;
  }
}

// Filling the window

void PracticeResultUI::SetValues(GameType gameType, const BaseCareerDefinition* cd, const ResultUIData& resultData,
                                 bool win, int xpFrom, int xpTo, bool paused) {
  // Both fields must be set before the filling steps, which choose texts, rows and coins by them.
  _gameType = gameType;
  _pauseMode = paused;
  bublinka->HideBublinka(true);
  energyText->SetState(false);
  FillHeader(cd);
  FillRows(cd, resultData, win);
  FillCoinLine(cd, win, xpFrom);

  // Null for a level that is not a challenge, and for no level at all. Such levels get neither the
  // bar nor the rank list.
  const auto* challenge = dynamic_cast<const BaseChallengeDefinition*>(cd);
  if (challenge && !paused) {
    challengeBar->Setup(*challenge, gameType, xpFrom, xpTo, BarValue(*challenge, resultData), resultData.doubleRewards);
    challengeBar->Show();
  } else {
    challengeBar->Hide();
  }
  resultCanvas->SetEnabled(!paused);
  soundsCanvas->SetEnabled(paused);
  ranksObj->SetEnabled(paused && challenge);
  // Comes last because SetupPause reads whether ranksObj is enabled, and SetupResult may move the
  // rows that FillRows has placed.
  paused ? SetupPause(cd, resultData.doubleRewards) : SetupResult(cd, win);
}

void PracticeResultUI::FillHeader(const BaseCareerDefinition* cd) {
  header->SetText(Loc::Get(_pauseMode ? "pause_title" : HeaderKey(_gameType)));
  title->SetText(cd ? cd->LocalizedTitle() : "");
  // No practice gives category 0, which falls to the default and reads as easy.
  switch (PracticeOf(cd) ? PracticeOf(cd)->CategoryId() : 0) {
    case 1:
    case 2: return difficulty->SetText(Loc::Get("pratcise_difficulty_medium"));
    case 3: return difficulty->SetText(Loc::Get("pratcise_difficulty_hard"));
    default: return difficulty->SetText(Loc::Get("pratcise_difficulty_easy"));
  }
}

void PracticeResultUI::FillRows(const BaseCareerDefinition* cd, const ResultUIData& data, bool win) {
  _usedResultTexts = 0;
  // Hides every row first, so that those not claimed by AddResultText stay hidden when a later
  // filling needs fewer.
  for (const PracticeResultText& row : resultTexts) row.canvas->SetEnabled(false);
  PlaceRows(kRowsTop);

  const bool isPlayable = PracticeOf(cd) != nullptr;
  const auto* challenge = dynamic_cast<const BaseChallengeDefinition*>(cd);
  if (isPlayable && challenge) return FillChallengeRows(*challenge, data, win);
  // Without a playable practice the counts come from an empty ResultUIData, so both rows read
  // "0/0".
  AddObjectivesRow(isPlayable ? data : ResultUIData());
  AddAttemptsRow(isPlayable ? data : ResultUIData());
}

void PracticeResultUI::FillChallengeRows(const BaseChallengeDefinition& level, const ResultUIData& data, bool win) {
  const bool countsAttempts = level.HasType(LevelChallengeTypeFlag::Attempts);
  const bool countsObjectives = level.HasType(LevelChallengeTypeFlag::Objectives);
  switch (level.Type()) {
    case LevelChallengeType::Score:
      if (countsAttempts) AddAttemptsRow(data);
      AddResultText("challenge_type_score", std::to_string(data.score));
      break;
    case LevelChallengeType::Time:
      if (countsAttempts || countsObjectives) countsAttempts ? AddAttemptsRow(data) : AddObjectivesRow(data);
      // The pause shows the time left on the clock, while a win shows the whole seconds used,
      // under the same label.
      if (_pauseMode) AddResultText("challenge_result_time", Utils::FormatTime(data.time));
      if (win) AddResultText("challenge_result_time", Format("{0}s", SecondsUsed(level, data)));
      break;
    default:
      if (level.HasType(LevelChallengeTypeFlag::Goals)) {
        AddResultText("challenge_result_goals", std::to_string(data.objectives));
      } else if (countsObjectives) {
        AddObjectivesRow(data);
      }
      if (countsAttempts) AddAttemptsRow(data);
  }
}

void PracticeResultUI::AddResultText(const char* labelKey, const std::string& value) {
  // Rows are handed out from the top, and once they run out further results are dropped. The cmp
  // function compares the signed counter with the unsigned size safely in value.
  if (std::cmp_greater_equal(_usedResultTexts, resultTexts.size())) return;
  const PracticeResultText& row = resultTexts[_usedResultTexts++];
  row.label->SetText(Loc::Get(labelKey));
  row.value->SetText(value);
  row.canvas->SetEnabled(true);
}

void PracticeResultUI::AddObjectivesRow(const ResultUIData& data) {
  AddResultText("pratcise_objectives", Format(ObjectivesFormat, data.objectives, data.allObjectives));
}

void PracticeResultUI::AddAttemptsRow(const ResultUIData& data) {
  AddResultText("pratcise_attempts", Format(ObjectivesFormat, data.attempts, data.allAttempts));
}

void PracticeResultUI::PlaceRows(float top) {
  // The exchange returns the old height and lowers it for the next row: from 110 the rows stand at
  // 110, 40 and -30.
  for (const PracticeResultText& row : resultTexts) row.canvas->rect->SetAnchoredY(std::exchange(top, top - kRowPitch));
}

void PracticeResultUI::FillCoinLine(const BaseCareerDefinition* cd, bool win, int starsBefore) {
  DailyChallengeProgress& daily = *ProgressManager::Instance()->Get<DailyChallengeProgress>();
  const bool mayPay = _gameType == GameType::DailyChallenge && cd && (win || _pauseMode);
  const DailyChallengeCycleItem* item = mayPay ? daily.GetProgressById(cd->Id()) : nullptr;
  // A completed item still shows its coins when this win came from zero stars, as the payment is
  // then new. A replay of a completed item hides the line.
  coinsCanvas->SetEnabled(item && (!item->completed || (win && starsBefore == 0)));
  if (!item) return;
  coinsText->SetText(Format("{0:n0}", daily.CoinsFor(cd->Id())));
  coinsText->rect->SetAnchoredX(item->completed ? kClaimedCoinsX : 0);
  coinsClaimedGroup->alpha = item->completed ? 1 : 0;
}

void PracticeResultUI::SetupButtons(bool canQuit, const char* rightKey) {
  leftButton->node->SetActive(canQuit);
  PlaceButton(*leftButton, -button2PosX, button2Width);
  PlaceButton(*rightButton, canQuit ? button2PosX : 0, canQuit ? button2Width : button1Width);
  leftButtonText->SetText(Loc::Get("pratcise_quit"));
  rightButtonText->SetText(Loc::Get(rightKey));
  // The text and the cost group exclude each other: a cost of 0 shows the text, and a cost above 0
  // shows the coins object. _retryCost must therefore be set before this method is called.
  rightButtonText->SetEnabled(_retryCost == 0);
  rightButtonCoinsObj->SetActive(_retryCost > 0);
  rightRetryCostText->SetText(Format("{0:n0}", _retryCost));
}

bool PracticeResultUI::IsCompulsory(const BaseCareerDefinition* cd) const {
  return _gameType == GameType::Pratcise && cd && cd->Id() == kFirstLevelId && !pratciseGame->IsLevelCompleted();
}

int PracticeResultUI::RetryCost(const BaseCareerDefinition* cd) const {
  const auto* careerNode = dynamic_cast<const CareerDefinition*>(cd);
  // Free cases are settled first, so the doubling for a completed level does not touch them.
  if (IsCompulsory(cd) || (careerNode && careerNode->Type() == CareerNodeType::Special)) return 0;
  return Core::LevelEnergyCost * (pratciseGame->IsLevelCompleted() ? 2 : 1);
}

void PracticeResultUI::SetupPause(const BaseCareerDefinition* cd, bool doubleRewards) {
  _retryCost = 0;
  SetupButtons(!IsCompulsory(cd), "button_resume");
  leftButton->clicked.Subscribe(this, [this] { pratciseGame->QuitClicked(false); });
  rightButton->clicked.Subscribe(this, [this] { pratciseGame->ResumeClicked(); });
  UpdateSoundsText();
  // The exchange lets the rank list be filled once per window. The cast below relies on ranksObj
  // being enabled only when SetValues found a challenge.
  if (ranksObj->IsEnabled() && !std::exchange(ranksInit, true)) {
    resultReq->SetRanks(_gameType, static_cast<const BaseChallengeDefinition&>(*cd), doubleRewards);
  }
}

void PracticeResultUI::SetupResult(const BaseCareerDefinition* cd, bool win) {
  if (_gameType == GameType::Pratcise) {
    resultCanvas->node->SetPosition(challengeBar->Position());
    PlaceRows(kPracticeRowsTop);
  }
  result->SetText(Loc::Get(win ? "pratcise_success" : "pratcise_failed"));
  icon->sprite = win ? successSprite : failedSprite;
  icon->color = circle->color = win ? greenColor : redColor;

  // Must precede SetupButtons, which shows the cost. A win costs nothing and leaves a single wide
  // button.
  _retryCost = win ? 0 : RetryCost(cd);
  SetupButtons(!win, win ? "label_continue" : "pratcise_retry");
  leftButton->clicked.Subscribe(this, [this] { pratciseGame->ResultClicked(true); });
  // Passes true after a win and false for a retry, whereas the left button passes true to leave.
  rightButton->clicked.Subscribe(this, [this, win] { pratciseGame->ResultClicked(win); });
}

// While it is up

void PracticeResultUI::Animate(const char* trigger) {
  Animator& animator = *node->Get<Animator>();
  // A trigger stays set until a transition consumes it, so an old "show" could otherwise fire
  // after a new "hide".
  for (const char* pending : {"show", "hide", "showInstant", "hideInstant"}) animator.ResetTrigger(pending);
  animator.SetTrigger(trigger);
}

void PracticeResultUI::Update() {
  if (IsHidden()) return;
  bublinka->UpdateBublinka();
  if (Input::PointerDown()) bublinka->HideBublinka(false);
  energyText->Poll();
}

void PracticeResultUI::Hide() {
  soundsCanvas->SetEnabled(false);
  GameWindow::Hide();
}

void PracticeResultUI::ToggleSounds() {
  // Whichever way it goes, exactly one of the two clicks is heard.
  PlaySound(SoundType::ButtonClick);
  PlayerSettings::ToggleSounds(!PlayerSettings::Sounds());
  PlaySound(SoundType::ButtonClick);
  UpdateSoundsText();
}

void PracticeResultUI::UpdateSoundsText() {
  soundsValue->SetText(Loc::Get(PlayerSettings::Sounds() ? "label_on" : "label_off"));
}

void PracticeResultUI::XpBarAnimEvent() {
  // The bar is hidden for pauses and for levels that are not challenges, and then there is nothing
  // to animate or sound.
  if (challengeBar->IsHidden()) return;
  challengeBar->StartLerp();
  PlaySound(SoundType::CareerXpProgress);
}

// Closing

Routine PracticeResultUI::RetryClicked() {
  // Having exactly the cost is enough. When short, nothing is charged and the buttons stay usable.
  if (_retryCost > Energy::Instance()->EnergyCount()) {
    notEnoughMoneyWindow->SetState(false);
    notEnoughMoneyWindow->Show();
    co_return;
  }
  // Locked before the wait below, since a second click during that second could charge the energy
  // again.
  leftButton->SetInteractable(false);
  rightButton->SetInteractable(false);
  pratciseGame->SetIsResultClicked(true);
  if (_retryCost > 0) {
    Energy::Instance()->UpdateByValue(-_retryCost);
    energyText->UpdateEnergyAnim(-_retryCost);
    // Gives the energy counter time to run down before the window closes. A free retry closes at
    // once.
    co_await Seconds(kEnergyCountTime);
  }
  Animate("hide");
}

void PracticeResultUI::GoToShop() {
  pratciseGame->ResultClicked(true);
  GameInfo::Instance()->SetGoToShop(true);
}

void PracticeResultUI::ResultEventOut() {
  // Runs from the animation, so quitClicked has to be set before "hide" reaches this event.
  quitClicked ? pratciseGame->QuitClicked(false) : pratciseGame->RestartClicked();
}

}  // namespace Torvesk::Kestrova
