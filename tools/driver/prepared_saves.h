#pragma once

namespace Torvesk::Kestrova {

enum class PreparedSave { None, BasicsDone, DailyComplete, GoalsReady, CupStars, PassingQuest, CupUnfinished };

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
void SavePrepared(PreparedSave save);

}  // namespace Torvesk::Kestrova
