/*
 * Fills the rows of the season objectives page, works out how far each objective has come, and
 * pays out its reward with a short celebration. The page hands each row pointers to a definition
 * and to a progress item from the save; the row then asks the page back for its current value when
 * it builds its text. UpdateSeasonObjective draws a row at rest from the item's flags, while
 * ClaimSeasonObjective pays, sets the claimed flag and starts a timer that Update carries through
 * the phases. The last phase ends in UpdateSeasonObjective again, so the flags decide the final
 * look. Init must come before a row can show or claim anything.
 */
#include "realcareer/ui/real_career_objectives.h"

#include <cmath>
#include <numbers>

#include "core/audio/sound_type.h"
#include "core/core.h"
#include "core/database.h"
#include "core/saves/save_step.h"
#include "core/text/loc.h"
#include "engine/data/text.h"
#include "menus/main_menu.h"
#include "players/catalogues/player_definition.h"
#include "players/catalogues/team_database.h"
#include "realcareer/model/real_career_progress.h"
#include "realcareer/model/real_career_schedule.h"
#include "realcareer/model/season_objective_judge.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

using Type = RealCareerSeasonObjectiveType;

// The description's opacity at rest, and also the value from which the last phase works out its
// fade.
constexpr float kDescriptionAlpha = 0.7f;
// How fast each phase of the celebration runs, in its lengths a second.
constexpr float kButtonsOutSpeed = 6, kDoneInSpeed = 3, kCheckInSpeed = 2, kGlowSpeed = 6, kWaveSpeed = 1;
// The check mark grows to 1.5 times its size and settles back to 1; the wave starts at half size
// and ends at 1.5.
constexpr float kCheckPeak = 1.5f, kWaveStart = 0.5f;

// Runs a quarter sine through a smoothstep, so that 0 gives 0, 0.5 gives about 0.79 and 1 gives 1.
// Past 1 the sine turns back, so the result falls again.
float Ease(float x) {
  const float s = std::sin(x * std::numbers::pi_v<float> / 2);
  return Math::Clamp01(s * s * (3 - 2 * s));
}

void SetAlpha(CanvasGroup* group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

/// The best run, if it has reached the target, or else the present one.
int Streak(const RealCareerProgressTeam& club, bool drawsCount, int target) {
  // With a target of 5, a longest run of 6 and a present one of 2 give 6, so a target once reached
  // stays reached. A longest run of 4 gives the present 2, which is what the player can still
  // build on.
  const MatchRun run = RunOf(club, drawsCount);
  return run.longest >= target ? run.longest : run.current;
}

}  // namespace

// The page

void RealCareerSeasonObjectivesUI::Setup(RealCareerUI* realCareerUI) {
  if (!realCareerUI) return;
  // The base goes first, because SetupObjectives reads `_realCareerUI`, which this class doesn't
  // set itself.
  RealCareerSubsceneUI::Setup(realCareerUI);
  SetupObjectives();
}

void RealCareerSeasonObjectivesUI::CanvasActive(bool active, bool backFromShop) {
  RealCareerSubsceneUI::CanvasActive(active, backFromShop);
  // Showing the page again initialises its rows from the save, which also cuts short a celebration
  // still running in them and puts them in their resting state.
  if (active) SetupObjectives();
}

void RealCareerSeasonObjectivesUI::SetupObjectives() {
  RealCareerProgress* progress = _realCareerUI ? _realCareerUI->Progress() : nullptr;
  if (!progress || _objectives.empty()) return;
  const int multiplier = progress->Save() ? progress->LeagueRewardsMultiplier(progress->Save()->MyLeagueId()) : 0;
  // One reward is worked out from the league's multiplier and shared by the rows, whatever their
  // objectives are.
  const int reward = RealCareerProgress::SeasonObjectivesCoins(multiplier);
  if (!progress->Save()) return;
  int i = 0;
  for (RealCareerSeasonObjectiveProgressItem* objective : progress->Save()->AvailableSeasonObjectives()) {
    if (i >= std::ssize(_objectives)) break;
    const RealCareerSeasonObjectiveDefinition* definition =
        Database::SeasonObjectives().GetSeasonObjectiveDefinition(objective->Type(), objective->Id(), true);
    // The index moves on only when a row is filled, so an objective whose definition isn't found
    // leaves no gap: the next one takes its row.
    if (!_objectives[i] || !definition) continue;
    _objectives[i++]->Init(this, progress, definition, objective, reward);
  }
}

bool RealCareerSeasonObjectivesUI::GetSeasonObjectiveProgress(const RealCareerSeasonObjectiveProgressItem* item,
                                                              int& value,
                                                              const TeamPlayerDefinition*& playerDef) const {
  // Both outputs are cleared before any check, so a caller that gets false doesn't read values
  // from an earlier call. `playerDef` is set for player objectives only, and may still be null
  // when the result is true.
  value = 0;
  playerDef = nullptr;
  RealCareerProgress* progress = _realCareerUI ? _realCareerUI->Progress() : nullptr;
  RealCareerSchedule* schedule = _realCareerUI ? _realCareerUI->Schedule() : nullptr;
  if (!_realCareerUI || !_realCareerUI->mainMenu || !progress || !progress->Save() || !schedule || !schedule->Save() ||
      !item || item->Id() <= 0)
    return false;
  const RealCareerSeasonObjectiveDefinition* definition =
      Database::SeasonObjectives().GetSeasonObjectiveDefinition(item->Type(), item->Id(), true);
  if (!definition) return false;
  const int myTeam = _realCareerUI->MyTeamId();
  const int id = item->Id();
  const RealCareerProgressTeam* club = progress->GetTeamById(myTeam);
  switch (item->Type()) {
    case Type::Standing: value = progress->GetPosition(myTeam); return true;
    case Type::PlayerStats: {
      // The id picks the statistic: goals for the striker and scoring objectives, assists for the
      // other two, or hat-tricks. An id outside these five is refused before the search, and
      // `value` is filled by the search itself.
      const bool striker = id == Core::SeasonObjectiveBestStriker, assister = id == Core::SeasonObjectiveBestAssister;
      const bool goals = id == Core::SeasonObjectiveScoreXTimes, assists = id == Core::SeasonObjectiveAssistXTimes;
      const bool hattricks = id == Core::SeasonObjectiveScoreXHattricks;
      if (!striker && !assister && !goals && !assists && !hattricks) return false;
      playerDef = progress->GetBestPlayer(striker || goals, assister || assists, hattricks, value,
                                          goals || assists || hattricks, myTeam);
      return true;
    }
    case Type::Match:
      if (!club) return false;
      switch (id) {
        case Core::SeasonObjectiveDontLoseMoreThanXGames:
        // Both of these count losses, so here a lower value is the better one.
        case Core::SeasonObjectiveUndefeatedTeam: value = club->NumLoses(); return true;
        case Core::SeasonObjectiveWinXMatches: value = club->NumWins(); return true;
        // The definition's target goes in because Streak needs it to choose between the best run
        // and the present one.
        case Core::SeasonObjectiveWinXTimesInARow: value = Streak(*club, false, definition->Value()); return true;
        case Core::SeasonObjectiveDontLoseXGamesInARow: value = Streak(*club, true, definition->Value()); return true;
        default: return false;
      }
    case Type::General:
      if (!club) return false;
      switch (id) {
        case Core::SeasonObjectiveDontGetMoreThanXGoals: value = club->GoalsAgainst(); return true;
        case Core::SeasonObjectiveReachXPoints: value = club->NumPoints(); return true;
        case Core::SeasonObjectiveScoreXGoals: value = club->GoalsForward(); return true;
        default: return false;
      }
  }
  return false;
}

void RealCareerSeasonObjectivesUI::GiveCoins(int reward) const {
  if (_realCareerUI && _realCareerUI->mainMenu) _realCareerUI->mainMenu->GiveCoins(reward, true);
}

void RealCareerSeasonObjectivesUI::PlayClaimAudio() const {
  if (_realCareerUI) PlaySound(SoundType::AchievementClaim);
}

bool RealCareerSeasonObjectivesUI::SeasonEnded() const {
  return _realCareerUI && _realCareerUI->Schedule() && _realCareerUI->Schedule()->SeasonEnded();
}

// A row

void RealCareerSeasonObjective::OnFirstFrame() {
  if (completeDebugButton) completeDebugButton->SetActive(false);
  if (failDebugButton) failDebugButton->SetActive(false);
}

void RealCareerSeasonObjective::Init(RealCareerSeasonObjectivesUI* parent, RealCareerProgress* progress,
                                     const RealCareerSeasonObjectiveDefinition* def,
                                     RealCareerSeasonObjectiveProgressItem* item, int reward) {
  // The row keeps bare pointers and later writes the claim through the item, so the definition,
  // progress and item must stay valid until the next Init. They are stored even when one is null;
  // the other methods check for that themselves.
  _parent = parent;
  _progress = progress;
  _definition = def;
  _progressItem = item;
  if (!parent || !progress || !def || !item) return;
  // The reward has to be set before UpdateSeasonObjective, which prints it.
  _reward = reward;
  _id = def->Id();
  if (icon) icon->sprite = def->Icon();
  UpdateSeasonObjective();
  if (claimButton) claimButton->node->SetLocalScale(Vector3::kOne);
}

std::string RealCareerSeasonObjective::GetTranslationInSentenceCase(std::string_view locText) {
  std::string text = Loc::Get(locText);
  if (CharacterCount(text) < 2) return text;
  // Only the rest of the text is lowered; the first character is kept as it is, so "wins" stays
  // "wins". Texts of fewer than two characters have nothing to lower and return early.
  return Substring(text, 0, 1) + ToLower(Substring(text, 1, CharacterCount(text) - 1));
}

std::string RealCareerSeasonObjective::GetDescription() const {
  if (!_progressItem || !_definition || !_parent) return {};
  int value = 0;
  const TeamPlayerDefinition* player = nullptr;
  if (!_parent->GetSeasonObjectiveProgress(_progressItem, value, player)) return {};
  const int id = _definition->Id();
  switch (_progressItem->Type()) {
    case Type::Standing: {
      const std::string prefix = Loc::Get("current_place_prefix"), suffix = Loc::Get("current_place_suffix", "");
      // For place 3, a prefix "Now" and a suffix "place" give "Now" and, on a second line, "3.
      // place"; with no suffix the result is "Now 3" on one line.
      return suffix.empty() ? fmt::format("{} {}", prefix, value) : fmt::format("{}\n{}. {}", prefix, value, suffix);
    }
    case Type::PlayerStats: {
      if (!player) return {};
      const TeamCustomizationProgress& edits = *TeamCustomizationProgress::Instance();
      // A player's edit replaces both names together: an empty first name in the edit isn't filled
      // from the definition, and the surname then stands alone.
      const TeamCustomizationPlayer* edit = edits.GetPlayerById(player->PlayerId(), true);
      const std::string first = edit ? edit->FirstName() : player->FirstName();
      std::string last = edit ? edit->LastName() : player->LastName();
      if (last.empty()) last = "Surname";
      const std::string name = first.empty() ? last : fmt::format("{}. {}", Substring(first, 0, 1), last);
      const TeamCustomizationTeam* club = edits.GetTeamById(player->TeamId(), true);
      const TeamDefinition* team = Database::Teams().GetTeamById(player->TeamId());
      // The club's edited name wins if it has one that isn't empty, then the database's name; a
      // club found in neither leaves the second line blank.
      const std::string clubName = club && club->TeamName() && !club->TeamName()->empty()
                                       ? *club->TeamName()
                                       : (team ? team->Name() : std::string());
      return fmt::format("{} ({})\n{}", name, value, clubName);
    }
    case Type::Match:
    case Type::General: {
      // Progress comes before the target, as in "3 / 10 Wins". An id without a label shows the
      // numbers alone.
      std::string line = fmt::format("{} / {}", value, _definition->Value());
      const char* label = nullptr;
      if (_progressItem->Type() == Type::Match) {
        if (id == Core::SeasonObjectiveDontLoseMoreThanXGames || id == Core::SeasonObjectiveUndefeatedTeam)
          label = "label_l_long";
        // A run counts matches without a loss, not losses.
        if (id == Core::SeasonObjectiveDontLoseXGamesInARow) label = "label_unbeaten_long";
        if (id == Core::SeasonObjectiveWinXTimesInARow || id == Core::SeasonObjectiveWinXMatches)
          label = "label_w_long";
      } else {
        if (id == Core::SeasonObjectiveDontGetMoreThanXGoals || id == Core::SeasonObjectiveScoreXGoals)
          label = "label_g_long";
        if (id == Core::SeasonObjectiveReachXPoints) label = "label_pts_long";
      }
      if (label) line += " " + GetTranslationInSentenceCase(label);
      return line;
    }
  }
  return {};
}

void RealCareerSeasonObjective::UpdateSeasonObjective() {
  if (!_progressItem || !_definition || !_progress) return;
  // Stopping comes first, since what follows sets the opacities that a running celebration would
  // overwrite in the next Update.
  StopAnimation();
  if (description) {
    description->SetEnabled(true);
    description->color = Color::kWhite.WithAlpha(kDescriptionAlpha);
    description->SetText(GetDescription());
  }
  if (title) title->SetText(_definition->Title());

  const bool completed = _progressItem->completed, failed = _progressItem->failed, claimed = _progressItem->claimed;
  // Exactly one of running, claimable, done and lost is true. Completion outranks failure: an item
  // with both flags is claimable or done, not lost. The claimed flag counts only together with
  // completed.
  const bool running = !completed && !failed, claimable = completed && !claimed, done = completed && claimed;
  const bool lost = !completed && failed;
  if (bgImage) {
    bgImage->sprite =
        running ? bgInProgressSprite : (lost ? bgFailedSprite : (claimable ? bgClaimSprite : bgCompletedSprite));
  }
  SetAlpha(buttonsCanvasGroup, running || claimable ? 1 : 0);
  SetAlpha(doneCanvasGroup, done ? 1 : 0);
  SetAlpha(failedCanvasGroup, lost ? 1 : 0);
  if (claimButton) {
    claimButton->node->SetActive(claimable);
    claimButton->SetInteractable(claimable);
  }
  if (inProgressButton) inProgressButton->SetActive(running);
  // A finished row shows no description, which matches the end of the celebration, where the text
  // has faded out.
  if (description) description->SetEnabled(!done);
  for (UiImage* image : {bgImageAnim.Get(), doneGlow.Get(), doneWave.Get()})
    if (image) image->SetEnabled(false);
  if (rewardText) rewardText->SetText(Format("{0:n0}", _reward));
}

void RealCareerSeasonObjective::ClaimSeasonObjective() {
  if (!_progressItem || !_definition || !_parent || _parent->BlockInput() || _animationRunning) return;
  // The item's own flags are checked here as well as on the button, so a repeated call can't pay
  // the reward twice.
  if (!_progressItem->completed || _progressItem->claimed) return;
  const SaveStep step(SaveSteps::kSeasonObjective);
  _parent->GiveCoins(_reward);
  // The flag is set before SaveProgress so that the saved state includes the claim.
  _progressItem->claimed = true;
  StartAnimation();
  if (_progress) _progress->SaveProgress();
  PlaySound(SoundType::ButtonClick);
  if (claimButton) claimButton->node->SetLocalScale(Vector3::kOne);
}

void RealCareerSeasonObjective::StopAnimation() {
  // Only the timer's state is reset; the pictures stay as the last frame left them until
  // UpdateSeasonObjective redraws the row.
  _animationRunning = false;
  _phase = Phase::None;
}

void RealCareerSeasonObjective::StartAnimation() {
  _animationRunning = true;
  _phase = Phase::ButtonsOut;
  _t = 0;
  if (bgImageAnim) {
    // The finished background is laid over the claimable one at zero opacity, so it can fade in
    // without changing the picture underneath.
    bgImageAnim->sprite = bgCompletedSprite;
    bgImageAnim->color = Color::kWhite.WithAlpha(0);
    bgImageAnim->SetEnabled(true);
  }
  SetAlpha(doneCanvasGroup, 0);
  SetAlpha(buttonsCanvasGroup, 1);
  if (claimButton) claimButton->SetInteractable(false);
  for (UiImage* image : {doneGlow.Get(), doneWave.Get()}) {
    if (!image) continue;
    image->color = Color::kWhite.WithAlpha(0);
    image->SetEnabled(true);
  }
  if (doneWave) doneWave->node->SetLocalScale(Vector3::kOne * kWaveStart);
  if (doneCheckMark) {
    doneCheckMark->color = Color::kWhite;
    // The check mark is hidden by its zero scale rather than its opacity, as the group around it
    // fades in a phase before the mark grows.
    doneCheckMark->node->SetLocalScale(Vector3::kZero);
  }
}

void RealCareerSeasonObjective::Update() {
  if (!_animationRunning) return;
  const float dt = Time::Delta();
  // Moves on once the timer has reached 1 and drops any excess, so a long frame finishes at most
  // one phase. It is called after the phase has drawn, and the drawing clamps its opacities
  // because the timer may have passed 1.
  const auto next = [this](Phase phase) {
    if (_t < 1) return;
    _t = 0;
    _phase = phase;
  };
  switch (_phase) {
    case Phase::ButtonsOut:
      _t += kButtonsOutSpeed * dt;
      SetAlpha(buttonsCanvasGroup, std::max(0.0f, 1 - _t));
      next(Phase::DoneIn);
      break;
    case Phase::DoneIn:
      _t += kDoneInSpeed * dt;
      SetAlpha(doneCanvasGroup, std::min(1.0f, _t));
      next(Phase::CheckIn);
      break;
    case Phase::CheckIn:
      _t += kCheckInSpeed * dt;
      if (doneCheckMark) {
        doneCheckMark->SetAlpha(std::min(1.0f, 2 * _t));
        doneCheckMark->node->SetLocalScale(Vector3::kOne * (kCheckPeak * Ease(_t)));
      }
      next(Phase::Glow);
      break;
    case Phase::Glow:
      _t += kGlowSpeed * dt;
      if (doneGlow) doneGlow->SetAlpha(std::min(1.0f, 2 * _t));
      if (doneCheckMark) doneCheckMark->node->SetLocalScale(Vector3::kOne * (kCheckPeak - 0.5f * Ease(_t)));
      // This has to look at the timer before `next` sets it back to 0. It makes the wave visible
      // at its starting size just as its phase begins.
      if (_t >= 1 && doneWave) {
        doneWave->color = Color::kWhite;
        doneWave->node->SetLocalScale(Vector3::kOne * kWaveStart);
      }
      next(Phase::Wave);
      break;
    case Phase::Wave: {
      _t += kWaveSpeed * dt;
      // The timer is clamped so that an overshoot can't bring the wave back into view: the sine
      // ends at 1 and the wave's opacity at 0.
      const float s = std::sin(std::min(_t, 1.0f) * std::numbers::pi_v<float> / 2);
      // `k` runs from 0.5 to 1.5. A third of the way in, the sine is 0.5 and `k` is 1, so the
      // background reaches full opacity at the moment when the glow and the description reach
      // zero.
      const float k = kWaveStart + Math::Clamp01(s);
      if (doneGlow) doneGlow->SetAlpha(std::max(0.0f, 1 - 3 * _t));
      if (doneWave) {
        doneWave->SetAlpha(1 - s);
        doneWave->node->SetLocalScale(Vector3::kOne * k);
      }
      if (bgImageAnim) bgImageAnim->SetAlpha(std::min(k, 1.0f));
      if (description) description->SetAlpha(std::max(0.0f, kDescriptionAlpha - kDescriptionAlpha * k));
      if (_t >= 1) {
        // Cleared here because UpdateSeasonObjective returns before its own StopAnimation if a
        // pointer is missing. Otherwise it swaps the main background to the finished picture and
        // hides the overlay, which by now shows the same one.
        _animationRunning = false;
        UpdateSeasonObjective();
      }
      break;
    }
    case Phase::None: break;
  }
}

}  // namespace Torvesk::Kestrova
