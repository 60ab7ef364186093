/*
 * Fills the goal banner's texts and crest, and derives its whole look from one number, the phase.
 * Show starts the phase at 0, Update advances it and Pose turns it into scales, alphas and the
 * glow's position; ShowCanvas jumps straight to the last phase. SetAssister must come after
 * SetScorer, because both write flavourText and the later call wins.
 */
#include "match/hud/goal_scorer_copa.h"

#include "core/text/loc.h"
#include "engine/data/text.h"
#include "match/hud/team_look.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kLineFormat = "{0}    {1}";
constexpr int kLongName = 25;  // characters
constexpr float kNameSize = 58, kLongNameSize = 40;
constexpr float kNameAlpha = 0.9f;

// The animation counts phases: four that unfold the banner, then two in which a glow sweeps over it.
constexpr float kGlowPhase = 4, kEndPhase = 6;
constexpr float kUnfoldSpeed = 3, kGlowSpeed = 4.5f;  // phases per second

}  // namespace

void GoalScorerCopa::SetScorer(std::shared_ptr<Sprite> logo, const TeamPlayerDefinition& scorer, int numOfGoals,
                               bool ownGoal) {
  SetScorer(std::move(logo), TeamCustomizationProgress::Instance()->Shown(scorer).jerseyNumber,
            TeamLook::FullName(scorer), ownGoal);
  // An own goal keeps the line the other overload has just written, so numOfGoals plays no part.
  if (ownGoal) return;
  flavourText->SetText(IsHattrick(numOfGoals) ? "HATTRICK!"
                                              : Format(kLineFormat, Loc::Get("challenge_result_goals"), numOfGoals));
}

void GoalScorerCopa::SetScorer(std::shared_ptr<Sprite> logo, int jersey, std::string_view name, bool ownGoal) {
  scorerName->SetText(Format(kLineFormat, jersey, ToUpper(name)));
  // The count includes the number and the four spaces: with a two-digit jersey, a name of up to 18
  // characters (2 + 4 + 18 = 24) keeps the large size.
  scorerName->SetFontSize(CharacterCount(scorerName->Text()) < kLongName ? kNameSize : kLongNameSize);
  flavourText->SetText(ownGoal ? Loc::Get("own_goal") : "");
  teamLogo->sprite = std::move(logo);
}

void GoalScorerCopa::SetAssister(const TeamPlayerDefinition& assister) {
  flavourText->SetText(Format(kLineFormat, Loc::Get("game_goal_assister"), TeamLook::FullName(assister)));
}

void GoalScorerCopa::Show() {
  if (_showAnim) return;
  _showAnim = true;
  // Posed before the canvases are enabled, so the previous run's final pose does not flash up.
  Pose(_timer = 0);
  EnableCanvases(true);
}

void GoalScorerCopa::Hide() {
  _showAnim = false;
  EnableCanvases(false);
}

void GoalScorerCopa::ShowCanvas() {
  // The pose lasts only while _showAnim is false, as Hide leaves it; otherwise the next Update
  // poses from _timer again.
  Pose(kEndPhase);
  EnableCanvases(true);
}

void GoalScorerCopa::Update() {
  if (!_showAnim) return;
  // Unfolding takes 4 / 3, about 1.3 seconds, and the glow 2 / 4.5, about 0.4.
  _timer += Time::Delta() * (_timer < kGlowPhase ? kUnfoldSpeed : kGlowSpeed);
  Pose(_timer);
  _showAnim = _timer < kEndPhase;
}

void GoalScorerCopa::Pose(float phase) {
  // Each part runs for one phase from its start: at phase 1.5 the background is full, flavourBg
  // half open and the logo still flat.
  const auto progress = [phase](float start) { return Math::Clamp01(phase - start); };
  bgCanvas->node->SetLocalScale({progress(0), 1, 1});
  flavourBg->SetLocalScale({1, progress(1), 1});
  scorerName->color = Color::kWhite.WithAlpha(kNameAlpha * progress(1));
  flavourText->color = Color::kBlack.WithAlpha(progress(2));
  logoTr->SetLocalScale({progress(2), 1, 1});
  teamLogo->SetAlpha(progress(3));
  const float sweep = bgCanvas->rect->Width() + scorerName->PreferredWidth() + glowImg->rect->Width();
  glowImg->rect->SetAnchoredX(Math::InverseLerp(kGlowPhase, kEndPhase, phase) * sweep);
  // Fades in over phase 4 to 5 and out over 5 to 6, so the glow is invisible again at the end.
  glowImg->SetAlpha(progress(kGlowPhase) - progress(kGlowPhase + 1));
}

void GoalScorerCopa::EnableCanvases(bool enabled) {
  mainCanvas->SetEnabled(enabled);
  bgCanvas->SetEnabled(enabled);
}

}  // namespace Torvesk::Kestrova
