#pragma once

namespace Torvesk::Kestrova {

enum class PreparedSave {
  None,
  BasicsDone,
  DailyComplete,
  GoalsReady,
  CupStars,
  PassingQuest,
  CupUnfinished,
  SeasonOver,
  SeasonOverDown,
  SeasonOverStay
};

/// Saves, in the current world, a player who has finished the basics career and so starts on the home page.
void SaveBasicsDone();
/// Also a daily challenge cycle whose five levels the player, "Zed", has won with every star, so that he leads.
void SaveDailyComplete();
/// Also the day's three quests done and waiting to be claimed, and the team editor's achievements reached.
void SaveGoalsReady();
/// Also the day's easiest quest one of passes, which a quick match can finish.
void SavePassingQuest();
/// Also, in each cup, earns enough stars on every qualification level to qualify, before any team is chosen. It
/// stands in for the levels until their mini-games can be played.
void SaveCupStars();
/// Also, in each cup, every star of each qualification level but the last, which is left to play: enough stars to
/// qualify, with a level still unfinished.
void SaveCupUnfinished();
/// Also a club career with the default club whose season has had every round, the player's own skipped at scores
/// that take the club up from the bottom league (`SeasonOver`), keep it there in mid-table (`SeasonOverStay`), or, in
/// a second season in the league above, send it back down (`SeasonOverDown`): the hub opens on the season's end.
void SaveSeasonOver(PreparedSave save);
void SavePrepared(PreparedSave save);

}  // namespace Torvesk::Kestrova
