/*
 * Drives the tile's text, its call for attention and its timed shine. Setup takes all three from
 * the career's progress, Show and UnlockEndEvent start the shine through Invite, Update repeats
 * it, and BottomTextState stops it. Without progress the text stays empty.
 */
#include "career/ui/basics_career_mode.h"

#include "career/model/career_progress.h"
#include "core/text/loc.h"
#include "core/widgets/effects.h"
#include "engine/ui/ui_text.h"
#include "menus/main_menu.h"
#include "menus/windows/modes_ui.h"

namespace Torvesk::Kestrova {
namespace {

struct Tally {
  std::string Text() const { return fmt::format("<color=#AAAAAA>{}/</color><b>{}</b>", completed, total); }

  int total = 0, completed = 0;
  bool claimed = false;
};

std::optional<Tally> TallyOf(const MainMenu& menu) {
  auto* progress = menu.GetGameModeProgress<CareerProgress>(GameModeType::Career_Basics);
  if (!progress) return {};
  Tally tally{.claimed = progress->LastTrophyIsClaimed()};
  progress->GetStats(tally.total, tally.completed);
  return tally;
}

}  // namespace

void BasicsCareerMode::Setup() {
  if (!modeWindow) modeWindow = mainMenu->GetBaseModeByType(GameModeType::Career_Basics);
  SetState(true);
  const std::optional<Tally> tally = TallyOf(*mainMenu);
  _lastTrophyClaimed = tally && tally->claimed;
  bottomText->SetText(_lastTrophyClaimed ? Loc::Get("label_completed") : (tally ? tally->Text() : ""));
  // It calls for attention until the last trophy, and shines only while nothing is won.
  serpa->SetActive(tally && !tally->claimed);
  // With 3 of 20 won and the trophy unclaimed, serpa stays active but the tile doesn't shine.
  shineEffect = tally && !tally->claimed && tally->completed == 0;
  shineTimer = Random::Range(5.0f, 7.0f);
  ShowNotify(false);
}

void BasicsCareerMode::ShowNotify(bool shown) {
  exclamationMark->node->SetActive(shown);
  exclamationMark->SetEnabled(shown);
}

void BasicsCareerMode::Show() {
  CareerMode::Show();
  if (shineEffect) Invite(Random::Range(3.0f, 6.0f));
}

void BasicsCareerMode::Invite(float firstShine) {
  shineEffect = true;
  shineTimer = firstShine;
  serpa->Get<Effects>()->SetScalePingPong(true);
}

void BasicsCareerMode::Update() {
  CareerMode::Update();
  // The countdown stands still while the parent is hidden, so no shine is spent unseen. Unscaled
  // time keeps it running when the game's time scale is 0.
  if (!shineEffect || parent->IsHidden()) return;
  shineTimer -= Time::UnscaledDelta();
  if (shineTimer > 0) return;
  shineTimer = Random::Range(4.0f, 6.0f);
  ShineAnimation();
}

void BasicsCareerMode::BottomTextState(bool completed) {
  shineEffect = false;
  const std::optional<Tally> tally = TallyOf(*mainMenu);
  if (!tally) return bottomText->SetText("");
  _lastTrophyClaimed = completed;
  // The argument alone is not enough for the completed label: with 18 of 20 won the tile still
  // shows the tally.
  bottomText->SetText(completed && tally->completed == tally->total ? Loc::Get("label_completed") : tally->Text());
}

void BasicsCareerMode::UnlockEndEvent() {
  Invite(0.5f);
  parent->SetBlockInput(false);
}

void BasicsCareerMode::OnLanguageChanged() {
  CareerMode::OnLanguageChanged();
  // Only the label has words to translate; the tally is made of numbers and can stay.
  if (_lastTrophyClaimed) bottomText->SetText(Loc::Get("label_completed"));
}

}  // namespace Torvesk::Kestrova
