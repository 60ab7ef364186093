/*
 * Shows the score, both sides' statistics and, on the career page, the coins earned, and moves the
 * match on when it closes. SetHalfTime, SetOverTime and SetFullTime store the next step, and
 * SetValues stores the kind of page. Show and ContinueClicked choose their animation by that kind,
 * so SetValues has to run before Show. ContinueClicked merely starts the closing animation;
 * HideEvent, at its end, takes the stored step.
 */
#include "match/hud/game_result_window.h"

#include "core/audio/sound_type.h"
#include "core/database.h"
#include "core/economy/currency.h"
#include "core/game_info.h"
#include "core/text/loc.h"
#include "engine/animation/animator.h"
#include "engine/data/format.h"
#include "engine/render/texture.h"
#include "match/game.h"
#include "match/hud/team_look.h"
#include "match/results/loaded_progress.h"
#include "match/stats/game_stats.h"
#include "players/appearance/player_name_render.h"
#include "players/catalogues/player_database.h"
#include "realcareer/model/real_career_progress.h"

namespace Torvesk::Kestrova {
namespace {

constexpr float kEmptyBarWidth = 15;
constexpr Color kLeading = Color::Bytes(131, 255, 244);
constexpr Color kTrailing{kLeading.r * 0.7f, kLeading.g * 0.7f, kLeading.b * 0.7f, 0.7f};
constexpr std::size_t kPossessionRow = 5;

std::array<int, 6> FiguresOf(const GameTeamStats& own, const GameTeamStats& other) {
  // Possession is one side's share of both totals, so 30 against 90 gives 25; with nothing played
  // yet it is 0, which avoids dividing by zero.
  const float played = own.posessionTotal + other.posessionTotal;
  return {own.shotsTotal,      own.GetShotsOnTargetTotal(),
          own.passesCompleted, own.corners,
          own.throwIns,        played > 0 ? Math::RoundToInt(own.posessionTotal * 100 / played) : 0};
}

void FillCell(const GameResultTeamStatsCombo& cell, int value, int other, bool isPercent) {
  // A tie gives both sides the leading colour.
  const Color color = value >= other ? kLeading : kTrailing;
  cell.number->SetText(std::to_string(value) + (isPercent ? "%" : ""));
  if (!cell.fill) {
    cell.number->color = color;
    return;
  }
  const Vector2 full = GameResultWindow::kFullBar;
  // A count is measured against both sides together, possession against 100: 6 shots to 4 fill 210
  // and 140 of 350.
  const float whole = static_cast<float>(isPercent ? 100 : value + other);
  cell.fill->color = color;
  // A zero gets a fixed stub of a bar and skips the division, whose divisor is 0 when neither side
  // has any.
  cell.fill->rect->SetSize(full.WithX(value == 0 ? kEmptyBarWidth : full.x * static_cast<float>(value) / whole));
}

}  // namespace

void GameResultWindow::Show() {
  GameWindow::Show();
  animator->SetTrigger(_isPause ? "showInstant" : (_isCareerFulltime ? "showCareer" : "show"));
}

void GameResultWindow::Hide() {
  // Only a visible pause page gets its closing trigger here; the other pages get theirs in
  // ContinueClicked.
  if (_isPause && !IsHidden()) animator->SetTrigger("hideInstant");
  GameWindow::Hide();
}

void GameResultWindow::SetTeams(const TeamDefinition& home, const TeamDefinition& away) {
  TeamLook::Fill(*homeTeam, home);
  TeamLook::Fill(*awayTeam, away);
}

void GameResultWindow::SetHalfTime() { SetHeader("game_halftime", Next::Period); }

void GameResultWindow::SetOverTime(bool penaltyShootout, bool second) {
  // A shoot-out comes before anything else; otherwise the first period leads to the second, and
  // the second to the menu.
  SetHeader(second ? "game_overtime2" : "game_overtime1",
            penaltyShootout ? Next::Shootout : (second ? Next::Menu : Next::Period));
}

void GameResultWindow::SetFullTime(bool penaltyShootout, bool overTime) {
  // Extra time is another period to play, so it leads to NextHalf rather than to the menu, unless
  // a shoot-out is set.
  SetHeader("game_fulltime", penaltyShootout ? Next::Shootout : (overTime ? Next::Period : Next::Menu));
}

void GameResultWindow::SetHeader(std::string_view key, Next next) {
  header->SetText(Loc::Get(key));
  _next = next;
}

void GameResultWindow::SetScore(Score score, std::optional<Score> original, bool wasPenaltyShootout) {
  // The shoot-out's mark is the bracket's, in the player's language.
  const std::string mark = wasPenaltyShootout ? Loc::Get("tournament_penalty_mark") : "";
  scoreValue->SetText(Format("{0}-{1}{2}", score.home, score.away, mark));
  penaltyScoreValue->SetEnabled(original.has_value());
  if (original) penaltyScoreValue->SetText(Format("({0} - {1})", original->home, original->away));
}

void GameResultWindow::SetPage(bool pause, bool career) {
  _isPause = pause;
  _isCareerFulltime = career;
  pauseButtons->SetActive(pause);
  continueButton->SetActive(!pause);
  normalResults->SetActive(!career);
  realCareerResults->SetActive(career);
  // A pause overwrites the header but leaves _next alone; other pages keep whatever SetHeader last
  // wrote.
  if (pause) header->SetText(Loc::Get("pause_title"));
}

void GameResultWindow::FillStats(const GameResultTeamStats& homeRows, const GameResultTeamStats& awayRows) {
  const auto home = FiguresOf(gameStats->homeStats, gameStats->awayStats);
  const auto away = FiguresOf(gameStats->awayStats, gameStats->homeStats);
  for (std::size_t row = 0; row < home.size(); ++row) {
    FillCell(homeRows[row], home[row], away[row], row == kPossessionRow);
    FillCell(awayRows[row], away[row], home[row], row == kPossessionRow);
  }
}

void GameResultWindow::SetValues(bool pause) {
  SetPage(pause, false);
  FillStats(homeTeamStats, awayTeamStats);
}

// The club career

void GameResultWindow::SetValues(const CareerReport& report) {
  using Career = RealCareerProgress;
  SetPage(false, true);
  FillStats(homeTeamCareerStats, awayTeamCareerStats);

  const Career* career = LoadedProgress<Career>();
  // Without loaded progress the page still fills, at tier 0.
  const int tier = career ? career->LeagueRewardsMultiplier(career->save->MyLeagueId()) : 0;
  const int lead = report.myScore - report.theirScore;
  matchResultText->SetText(Loc::Get(lead > 0 ? "match_win" : (lead == 0 ? "match_draw" : "match_loss")));
  goalsScoredText->SetText(
      Format("{0} ({1}x{2})", Loc::Get("goals_scored"), report.myScore, Career::GoalsScoredCoins(tier)));

  // Building this table also fills in the man of the match, as ShowManOfTheMatch both draws him
  // and tells whether he earns coins.
  const std::pair<UiText*, int> earnings[] = {
      {matchResultCoinsText,
       (lead > 0 ? Career::MatchWinCoins : (lead == 0 ? Career::MatchDrawCoins : Career::MatchLossCoins))(tier)},
      {goalsScoredCoinsText, Career::GoalsScoredCoins(tier) * report.myScore},
      {cleanSheetCoinsText, report.theirScore == 0 ? Career::CleanSheetCoins(tier) : 0},
      {motmCoinsText, ShowManOfTheMatch(report) ? Career::MotmCoins(tier) : 0},
      {stadiumCoinsText, report.homeStadium ? Career::HomeStadiumBonusCoins(tier) : 0},
  };
  _totalCoins = 0;
  for (const auto& [text, coins] : earnings) {
    text->SetText(Format("{0:n0}", coins));
    _totalCoins += coins;
  }
  totalText->SetText(Loc::Get("label_total"));
  totalCoinsText->SetText(Format("{0:n0}", _totalCoins));
  // Each call pays, so this must run once for a match.
  Currency::Instance()->UpdateByValue(_totalCoins);
  GameInfo::Instance()->SetCoinsToAdd(_totalCoins);

  _minimumAdCoins = Career::MinimumAdCoins(tier);
  // Reads both _totalCoins and _minimumAdCoins, so it comes after them.
  OfferBonus();
}

bool GameResultWindow::ShowManOfTheMatch(const CareerReport& report) {
  const TeamPlayerDefinition* entry =
      Database::Players().GetTeamPlayerById(report.motmId, report.myTeamId, report.theirTeamId);
  motmName->SetText(entry ? TeamLook::FullName(*entry) : "-");
  // A player found in neither team leaves a dash for the name and earns no coins.
  if (!entry) return false;
  SoccerPlayer* player = game->GetPlayerByID(report.motmId);
  if (player && game->playerNameRender->GetMugShot(player, _mugShotRt, true)) motmImage->SetTexture(_mugShotRt);
  return entry->TeamId() == report.myTeamId;
}

void GameResultWindow::OfferBonus() {
  _isAdBonusClaimed = false;
  adButtonObj->SetActive(false);
  bonusClaimedText->SetEnabled(false);
  // Promises what DoubleCoinsClicked pays: the minimum when the total is below it, else the total
  // once more.
  adButtonText->SetText(_totalCoins < _minimumAdCoins ? "+" + Loc::Fill("coins_x", _minimumAdCoins)
                                                      : Loc::Get("coins_double"));
  adButtonSpecialText->SetText(Loc::Get("label_nointernet"));
}

void GameResultWindow::DoubleCoinsClicked() {
  // Set on the first click, so a second pays nothing until OfferBonus clears it.
  if (std::exchange(_isAdBonusClaimed, true)) return;
  // With 80 coins and a minimum of 100 the bonus is 100, shown as (80+100) and 180 in all; with
  // 300 it is 300, shown as (300x2) and 600.
  const int bonus = std::max(_totalCoins, _minimumAdCoins);
  totalText->SetText(
      Format(bonus > _totalCoins ? "{0} ({1}+{2})" : "{0} ({1}x2)", Loc::Get("label_total"), _totalCoins, bonus));
  totalCoinsText->SetText(Format("{0:n0}", _totalCoins + bonus));
  adButtonObj->SetActive(false);
  bonusClaimedText->SetEnabled(true);
  // The match's own coins went through here in SetValues, so just the bonus is added, while
  // SetCoinsToAdd takes the whole sum.
  Currency::Instance()->UpdateByValue(bonus);
  GameInfo::Instance()->SetCoinsToAdd(_totalCoins + bonus);
  game->skipAfterMatchAd = true;
}

// Buttons

void GameResultWindow::ContinueClicked() {
  // Further taps do nothing until ResetValues, so the closing trigger is set once.
  if (std::exchange(_continueClicked, true)) return;
  PlaySound(SoundType::ButtonClick);
  animator->SetTrigger(_isCareerFulltime ? "hideCareer" : "hide");
}

void GameResultWindow::ResumeClicked() { game->ResumeClicked(); }
void GameResultWindow::QuitClicked(bool finished) { game->QuitClicked(finished); }

void GameResultWindow::HideEvent() {
  switch (_next) {
    case Next::Period: game->NextHalf(); break;
    case Next::Shootout: game->PenaltyShootout(); break;
    case Next::Menu: game->QuitClicked(true); break;
  }
}

}  // namespace Torvesk::Kestrova
