/*
 * Turns results from career, season, tournament, cups, daily challenges and team editing into
 * achievement progress, and shows a banner when a stage is reached. The setup methods fill the
 * progress pointers that the others share, so they have to run first. CheckBasicsAchievements and
 * CheckAchievements count through AchievementUpdate mostly without saving, then write once at the
 * end if asked. Reached stages pass through AnnounceStage to ShowStage, except those from
 * CountTrophy, which wait in _trophyStages until AnnounceTrophy is called.
 */
#include "career/model/career_progress.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_challenge_progress.h"
#include "challenges/model/daily_quests_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "core/economy/leveling.h"
#include "cups/loc/model/loc_progress.h"
#include "cups/model/cup_progress.h"
#include "engine/data/preferences.h"
#include "match/hud/achievement_popup.h"
#include "menus/main_menu.h"
#include "menus/mode_table.h"
#include "menus/progress_loading.h"
#include "players/catalogues/player_database.h"
#include "players/catalogues/team_database.h"
#include "season/model/season_schedule.h"
#include "season/model/tournament_progress.h"
#include "teams_shop/model/team_customization_progress.h"

namespace Torvesk::Kestrova {
namespace {

/// From the second division upwards.
constexpr int kDivisionAchievements[] = {Core::AchievementDailyChallengeSilverId, Core::AchievementDailyChallengeGoldId,
                                         Core::AchievementDailyChallengePlatinumId,
                                         Core::AchievementDailyChallengeDiamondId};

constexpr std::pair<SpecialMode, int> kSpecialModeAchievements[] = {
    {SpecialMode::FastPlayers, Core::AchievementDailyChallengeUltraRushId},
    {SpecialMode::NoGoalies, Core::AchievementDailyChallengeZeroDefenceId},
    {SpecialMode::BouncyBall, Core::AchievementDailyChallengeBouncyBallId},
    {SpecialMode::RandomPower, Core::AchievementDailyChallengeCrazyPowerId},
    {SpecialMode::MaxPower, Core::AchievementDailyChallengeThunderKicksId},
};

constexpr std::pair<BasicsPracticeType, int> kSkillAchievements[] = {
    {BasicsPracticeType::Movement, Core::AchievementBasicsAllMovementId},
    {BasicsPracticeType::Pass, Core::AchievementBasicsAllPassId},
    {BasicsPracticeType::Shoot, Core::AchievementBasicsAllShootId},
    {BasicsPracticeType::Kick, Core::AchievementBasicsAllKickId},
    {BasicsPracticeType::Defend, Core::AchievementBasicsAllDefendId},
    {BasicsPracticeType::Trick, Core::AchievementBasicsAllTrickId},
    {BasicsPracticeType::Special, Core::AchievementBasicsAllSpecialId},
};

// True when each player listed for the team has a customization entry. An empty player list also
// gives true, because all_of holds on an empty range.
bool IsFullyEdited(int teamId) {
  return std::ranges::all_of(Database::Players().GetPlayersByTeamId(teamId), [](const TeamPlayerDefinition* entry) {
    return TeamCustomizationProgress::Instance()->GetPlayerById(entry->PlayerId()) != nullptr;
  });
}

}  // namespace

// Old progress is tried only while the version key reads zero. The flag keeps the value from
// before the stamping, so on that first pass LoadOrCreate is told not to expect the old format,
// whatever the caller passed.
AchievementProgress& LoadMenuAchievements(AchievementProgress& achievements, bool expectOldFormat) {
  const bool stamped = GameData::GetIntOr(Core::AchievementsVersionKey) != 0;
  // Saving comes before the stamp: if the game stops between the two, the key still reads zero and
  // the old progress is tried again next time.
  if (!stamped && achievements.LoadOldProgress(true)) achievements.SaveProgress();
  if (!stamped) GameData::SetInt(Core::AchievementsVersionKey, achievements.CurrentVersion());
  LoadOrCreate(&achievements, stamped && expectOldFormat, "menu_achievements");
  return achievements;
}

// Repeated calls return at once, and a popup that already exists is reused.
void MainMenu::AchievementProgressSetup() {
  if (_achievementProgress) return;
  _achievementProgress = &LoadMenuAchievements(*FetchProgress<AchievementProgress>(), ShouldUpdateSaveFormat());
  if (!AchievementPopup::Instance()) achievementsPopup.Instantiate();
}

void MainMenu::DailyQuestsProgressSetup() {
  if (!_dailyQuestsProgress)
    _dailyQuestsProgress =
        LoadOrCreate(FetchProgress<DailyQuestsProgress>(), ShouldUpdateSaveFormat(), "menu_dailyquests");
}

// Unlike the setup, this runs Create even when progress is already loaded, so use it only to start
// over.
void MainMenu::DailyQuestsProgressReset() {
  _dailyQuestsProgress = FetchProgress<DailyQuestsProgress>();
  _dailyQuestsProgress->Create();
}

// Needs DailyQuestsProgressSetup or DailyQuestsProgressReset to have run, since the pointer is
// used unchecked.
void MainMenu::UpdateDailyQuest(int questId, int first, int second) {
  _dailyQuestsProgress->UpdateQuestProgress(questId, first, second);
}

// Does nothing before setup. With save off, both the progress and the seen mark stay in memory, so
// the caller has to save after its last update.
void MainMenu::AchievementUpdate(int achievId, bool save) {
  if (!_achievementProgress) return;
  // A stage reached is saved once, with the mark that its banner was shown: a kill between two saves would keep the
  // stage and show its banner again.
  if (_achievementProgress->UpdateProgress(achievId, false)) return AnnounceStage(achievId, save);
  if (save) _achievementProgress->SaveProgress();
}

// Finds the stage the current progress falls in and hands that stage's value to CompleteStage,
// instead of going through UpdateProgress. Unknown and completed achievements are left alone.
void MainMenu::AchievementCompleteStage(int achievId, bool save) {
  if (!_achievementProgress) return;
  const std::optional<AchievementWrapper> achievement = _achievementProgress->Wrap(achievId);
  if (!achievement || achievement->ProgressItem().Completed()) return;
  const AchievementDefinition& def = achievement->Def();
  AchievementProgressItem& item = achievement->ProgressItem();
  if (!item.CompleteStage(def.GetValue(def.StageByValue(item.CurrentProgress()), true))) return;
  // The stage is worked out again from the progress CompleteStage left behind, and only the last
  // stage closes the achievement. This has to precede AnnounceStage, which may save the item.
  item.completed = def.StageByValue(item.CurrentProgress()) == def.MaxStage();
  AnnounceStage(achievId, save);
}

void MainMenu::AchievementStageReset(int achievId, bool save) {
  if (_achievementProgress) _achievementProgress->ResetStageProgress(achievId, save);
}

// Counts and saves at once but holds the banner back. A trophy without a positive achievement id
// is ignored.
void MainMenu::CountTrophy(int trophyId) {
  const TrophyDefinition* trophy = Database::Trophies().GetTrophyById(trophyId);
  if (!_achievementProgress || !trophy || trophy->AchievementId() < 1) return;
  const auto count = [this](int achievId) {
    if (!_achievementProgress->UpdateProgress(achievId, true)) return;
    _achievementProgress->Wrap(achievId)->SetAsSeen();
    _achievementProgress->SaveProgress();
    _trophyStages.push_back(achievId);
  };
  count(trophy->AchievementId());
  for (const MenuCup& cup : kMenuCups) {
    // A cup won without a loss counts twice: with the lost key at 0 both the trophy's own
    // achievement and noLossId advance, with 1 just the first.
    if (cup.trophyId == trophyId && Preferences::GetInt(CupProgress::Of(cup.gameType)->Rules().matchLostKey) == 0)
      count(cup.noLossId);
  }
}

void MainMenu::AnnounceTrophy() {
  // The exchange empties the list before the loop, so a second call doesn't repeat the banners.
  for (const int achievId : std::exchange(_trophyStages, {})) ShowStage(achievId);
}

// The id must have a progress item, as the wrapper is dereferenced unchecked. The seen mark is set
// before saving so that both land in the same write.
void MainMenu::AnnounceStage(int achievId, bool save) {
  _achievementProgress->Wrap(achievId)->SetAsSeen();
  if (save) _achievementProgress->SaveProgress();
  ShowStage(achievId);
}

// The menu mark is set even when there is no popup to show the banner.
void MainMenu::ShowStage(int achievId) {
  const AchievementWrapper achievement = *_achievementProgress->Wrap(achievId);
  if (AchievementPopup* popup = AchievementPopup::Instance())
    popup->AddAchievement(&achievement.Def(), &achievement.ProgressItem());
  SetAchievementsMark(true);
}

bool MainMenu::HasAchievementItem(int achievId) const { return _achievementProgress->Wrap(achievId).has_value(); }

// Not a pure query: the first achievement without an item gets one, which is saved, and the answer
// is false. With three items missing, one call creates just the first, and the next call stops
// there while it is incomplete. An empty category counts as complete.
bool MainMenu::AchievementsInCategoryComplete(AchievementCategoryType categoryType) {
  if (!_achievementProgress) return false;
  for (const AchievementDefinition* def : Database::Achievements().GetAchievementsByCategory(categoryType)) {
    const AchievementProgressItem* item = _achievementProgress->GetProgressById(def->Id());
    if (item && item->Completed()) continue;
    if (item) return false;
    _achievementProgress->SetProgress(def->Id(), AchievementProgressItem(def->Id()));
    _achievementProgress->SaveProgress();
    return false;
  }
  return true;
}

Routine MainMenu::CheckBasicsAchievements(bool save) {
  co_await EndOfFrame();
  // A node with no career progress counts as not completed.
  const auto isCompleted = [this](int nodeId) {
    const CareerProgressNode* level = _careerProgress->GetProgressById(nodeId);
    return level && level->Completed();
  };

  if (SelectedCareerTeamID() > 0) AchievementUpdate(Core::AchievementBasicsPickClubId, false);
  if (Leveling::Instance()->ClaimedLevel() >= kAchievementLevel)
    AchievementCompleteStage(Core::AchievementBasicsReachLevelId);
  for (const TrophyDefinition& trophy : Database::Trophies().AllTrophies()) {
    if (trophy.AchievementId() > 0 && isCompleted(trophy.CareerId())) AchievementUpdate(trophy.AchievementId(), false);
  }
  for (const auto& [skill, id] : kSkillAchievements) {
    // Each practice of the skill has to be completed; the projection turns its definition into the
    // id that isCompleted expects.
    if (std::ranges::all_of(Database::Career().AllPratcisesOfTypeComplete(skill), isCompleted, &CareerDefinition::Id))
      AchievementUpdate(id, false);
  }
  if (save) _achievementProgress->SaveProgress();
}

Routine MainMenu::CheckAchievements(bool save) {
  co_await EndOfFrame();
  CheckSeasonAchievements();
  CheckTournamentAchievements();
  const auto* clubCup = GetGameModeProgress<LoCProgress>(GameModeType::LOC);
  if (clubCup && SelectedTeamID(GameModeType::LOC) > 0 && clubCup->PlayerLostMatch()) clubCup->MarkMatchLost();
  CheckDailyChallengeAchievements();
  for (const auto& [mode, progress] : _cupProgress) {
    if (progress->IsQualified()) AchievementUpdate(CupOf(mode)->qualificationId, false);
  }
  CheckTeamManagementAchievements();
  if (save) _achievementProgress->SaveProgress();
}

// Rebuilds both streaks by replaying the schedule, but only while neither has an item; otherwise
// the same games would be counted again.
void MainMenu::CheckSeasonAchievements() {
  constexpr int kWins = Core::AchievementSeasonWinningStreakId;
  constexpr int kCleanWins = Core::AchievementSeasonConsecutiveCleanSheetWinsId;
  const int team = SelectedSeasonTeamID();
  if (!_seasonProgress || !_seasonSchedule || team <= 0) return;
  AchievementUpdate(Core::AchievementSeasonEnterId);
  if (HasAchievementItem(kWins) || HasAchievementItem(kCleanWins) || !_seasonSchedule->Save()) return;

  // Expects played games first, as the replay stops at the first unplayed one, and takes the team
  // as the away side whenever it isn't at home. Results of 2-0, 3-1 and 1-1 for the team advance
  // the winning streak twice and then reset it, while the clean streak advances once and is reset
  // twice.
  for (const SeasonScheduleGame& game : _seasonSchedule->Save()->AllGames()) {
    if (!game.WasPlayed()) break;
    const bool atHome = game.HomeTeamId() == team;
    const int conceded = atHome ? game.AwayScore() : game.HomeScore();
    const bool won = (atHome ? game.HomeScore() : game.AwayScore()) > conceded;
    won ? AchievementUpdate(kWins, false) : AchievementStageReset(kWins);
    const bool wonCleanly = won && conceded == 0;
    wonCleanly ? AchievementUpdate(kCleanWins, false) : AchievementStageReset(kCleanWins);
  }
}

void MainMenu::CheckTournamentAchievements() {
  const int team = SelectedTournamentTeamID();
  if (!_tournamentProgress || team <= 0) return;
  if (_tournamentProgress->PlayerLostMatch(team)) Preferences::SetInt(kTournamentMatchLostKey, 1);
  // Adds one update per goal, so three goals make three updates. Once an item exists the total
  // isn't added again.
  if (!HasAchievementItem(Core::AchievementTournamentGoalsId)) {
    for (int goal = _tournamentProgress->PlayerGoalsScored(team); goal > 0; --goal)
      AchievementUpdate(Core::AchievementTournamentGoalsId, false);
  }
  if (_tournamentProgress->PlayerCleanSheet(team)) AchievementUpdate(Core::AchievementTournamentCleanSheetId, false);
}

void MainMenu::CheckDailyChallengeAchievements() {
  if (!_dailyChallengeProgress) return;
  const DailyChallengeProgressSave* record = _dailyChallengeProgress->Save();
  const int division = record && record->Ladder() ? record->Ladder()->CurrentDivision() : 0;
  // A division of 2 counts the first two entries, 0 counts none, and a higher number than the
  // table holds stops at its end.
  for (int i = 0; i < division && i < std::ssize(kDivisionAchievements); ++i)
    AchievementUpdate(kDivisionAchievements[i], false);
  for (const auto& [mode, id] : kSpecialModeAchievements) {
    if (_careerProgress->IsSpecialModeOpen(mode)) AchievementUpdate(id, false);
  }
}

// Counts edited teams once: after the key is stored, later calls return at the top. With no edited
// team the key isn't written, so a later check can still count.
void MainMenu::CheckTeamManagementAchievements() {
  if (std::string counted; GameData::GetString(kTeamsEditedKey, counted)) return;
  std::vector<int> teamIds;
  for (const TeamCustomizationPlayer* player : TeamCustomizationProgress::Instance()->Save()->GetAllEditedPlayers()) {
    if (std::ranges::count(teamIds, player->TeamId()) == 0) teamIds.push_back(player->TeamId());
  }
  if (teamIds.empty()) return;

  // Teams 4 and 9 are stored as "4,9,", with a trailing comma.
  GameData::SetString(kTeamsEditedKey, fmt::format("{},", fmt::join(teamIds, ",")));
  AchievementUpdate(Core::AchievementTeamManagementAnyTeamId, false);
  for (const int id : teamIds) {
    const TeamDefinition* team = Database::Teams().GetTeamById(id);
    // A team missing from the database is skipped here, though it has already helped to earn the
    // any-team achievement. Each remaining team adds one update, and whatever isn't a club goes to
    // the nations.
    if (!team) continue;
    const bool isClub = team->Type() == TeamType::Club;
    AchievementUpdate(isClub ? Core::AchievementTeamManagementClubsId : Core::AchievementTeamManagementNationsId,
                      false);
  }
  // One fully edited team is enough, and several still give a single update.
  if (std::ranges::any_of(teamIds, IsFullyEdited)) AchievementUpdate(Core::AchievementTeamManagementFullTeamId, false);
}

}  // namespace Torvesk::Kestrova
