/*
 * Numbers three independent lists: achievements, kinds of daily quest and season objectives. The
 * achievement ids cover 1 to 117 without gap or repeat, though not in the order of the lines, and
 * the quest kinds cover 1 to 16. Objectives start again at 1 in each family, so such a number
 * means nothing without its family. All are plain `int`, so a number from the wrong list still
 * compiles.
 */
#pragma once

namespace Torvesk::Kestrova::Core {

// Ids in the achievements catalogue.
inline constexpr int AchievementBasicsPickClubId = 1;
// The value ties a name to its catalogue entry, so lines may be moved freely, but a number may
// change only together with the catalogue.
inline constexpr int AchievementBasicsReachLevelId = 2;
inline constexpr int AchievementBasicsClaimMotioId = 3;
inline constexpr int AchievementBasicsClaimVelitorId = 4;
inline constexpr int AchievementBasicsClaimDirigentesId = 5;
inline constexpr int AchievementBasicsClaimMunioId = 6;
inline constexpr int AchievementBasicsClaimEventumId = 7;
inline constexpr int AchievementBasicsClaimIlludoId = 8;
inline constexpr int AchievementBasicsClaimVictoriaId = 9;
inline constexpr int AchievementBasicsAllMovementId = 10;
inline constexpr int AchievementBasicsAllPassId = 11;
inline constexpr int AchievementBasicsAllShootId = 12;
inline constexpr int AchievementBasicsAllKickId = 13;
inline constexpr int AchievementBasicsAllDefendId = 14;
inline constexpr int AchievementBasicsAllTrickId = 15;
inline constexpr int AchievementBasicsAllSpecialId = 16;

// The daily-challenge ids fill 17 to 29 without a break.
inline constexpr int AchievementDailyChallengeProfileId = 17;
inline constexpr int AchievementDailyChallengeFullCycleId = 18;
inline constexpr int AchievementDailyChallengeDoubleBonusId = 19;
inline constexpr int AchievementDailyChallengeSilverId = 20;
inline constexpr int AchievementDailyChallengeGoldId = 21;
inline constexpr int AchievementDailyChallengePlatinumId = 22;
inline constexpr int AchievementDailyChallengeDiamondId = 23;
// The same five modes return among the quick-match ids in another order, so no fixed offset links
// them: ultra rush goes from 24 to 61, which is 37 more, but bouncy ball from 26 to 65, which is
// 39 more.
inline constexpr int AchievementDailyChallengeUltraRushId = 24;
inline constexpr int AchievementDailyChallengeZeroDefenceId = 25;
inline constexpr int AchievementDailyChallengeBouncyBallId = 26;
inline constexpr int AchievementDailyChallengeCrazyPowerId = 27;
inline constexpr int AchievementDailyChallengeThunderKicksId = 28;
inline constexpr int AchievementDailyChallengeReplayLevelId = 29;

inline constexpr int AchievementCopaMaxStarsId = 30;
inline constexpr int AchievementCopaTournamentQualificationId = 31;
inline constexpr int AchievementCopaCompleteId = 32;
inline constexpr int AchievementCopaGoalsId = 33;
inline constexpr int AchievementCopaDifferentTeamId = 34;
inline constexpr int AchievementCopaNoLossId = 35;
inline constexpr int AchievementCopaEnterId = 36;

// These seven repeat the Copa block in the same order, each 7 higher: `AchievementCopaGoalsId` is
// 33 and `AchievementChampionsGoalsId` is 40. Reordering one block alone would break that
// relation.
inline constexpr int AchievementChampionsMaxStarsId = 37;
inline constexpr int AchievementChampionsTournamentQualificationId = 38;
inline constexpr int AchievementChampionsCompleteId = 39;
inline constexpr int AchievementChampionsGoalsId = 40;
inline constexpr int AchievementChampionsDifferentTeamId = 41;
inline constexpr int AchievementChampionsNoLossId = 42;
inline constexpr int AchievementChampionsEnterId = 43;

inline constexpr int AchievementTournamentWinHomeId = 44;
inline constexpr int AchievementTournamentWinAwayId = 45;
inline constexpr int AchievementTournamentReachQuarterfinalsId = 46;
inline constexpr int AchievementTournamentReachSemifinalsId = 47;
inline constexpr int AchievementTournamentReachFinalsId = 48;
inline constexpr int AchievementTournamentWinFinalsId = 49;
inline constexpr int AchievementTournamentNoLossId = 50;
inline constexpr int AchievementTournamentCompleteId = 51;
// The tournament ids jump from 51 to 102 here, because 52 to 101 belong to the groups below. A
// range test from 44 to 51 would therefore miss the last three, and one from 44 to 104 would take
// in other groups.
inline constexpr int AchievementTournamentDifferentTeamId = 102;
inline constexpr int AchievementTournamentCleanSheetId = 103;
inline constexpr int AchievementTournamentGoalsId = 104;

inline constexpr int AchievementSeasonCompleteId = 52;
inline constexpr int AchievementSeasonWinId = 53;
inline constexpr int AchievementSeasonFinishTop3Id = 54;
inline constexpr int AchievementSeasonFinishTop5Id = 55;
// The season ids are split as well, into 52 to 55 and 105 to 107, so test for them by name and not
// by range.
inline constexpr int AchievementSeasonWinningStreakId = 105;
inline constexpr int AchievementSeasonConsecutiveCleanSheetWinsId = 106;
inline constexpr int AchievementSeasonEnterId = 107;

inline constexpr int AchievementQuickMatchWinRioId = 56;
inline constexpr int AchievementQuickMatchWinLondonId = 57;
inline constexpr int AchievementQuickMatchWinSunnyWeatherId = 58;
inline constexpr int AchievementQuickMatchWinRainyWeatherId = 59;
inline constexpr int AchievementQuickMatchWinSnowyWeatherId = 60;
inline constexpr int AchievementQuickMatchWinUltraRushId = 61;
inline constexpr int AchievementQuickMatchWinZeroDefenseId = 62;
inline constexpr int AchievementQuickMatchWinCrazyPowerId = 63;
inline constexpr int AchievementQuickMatchWinThunderKicksId = 64;
inline constexpr int AchievementQuickMatchWinBouncyBallId = 65;
inline constexpr int AchievementQuickMatchWinClassicId = 66;
inline constexpr int AchievementQuickMatchUseRandomId = 67;

// The general ids run unbroken from 68 to 85.
inline constexpr int AchievementGeneralDailyLoginId = 68;
inline constexpr int AchievementGeneralMatchPlayId = 69;
inline constexpr int AchievementGeneralMatchWinId = 70;
inline constexpr int AchievementGeneralDailyChallengeReplayId = 71;
inline constexpr int AchievementGeneralDailyChallengeConsecutiveId = 72;
inline constexpr int AchievementGeneralGoalsId = 73;
inline constexpr int AchievementGeneralPassesId = 74;
inline constexpr int AchievementGeneralTacklesId = 75;
inline constexpr int AchievementGeneralSlidesId = 76;
inline constexpr int AchievementGeneralThrowInsId = 77;
inline constexpr int AchievementGeneralCornerKicksId = 78;
inline constexpr int AchievementGeneralTrickPlayersId = 79;
inline constexpr int AchievementGeneralPenaltyGoalsId = 80;
inline constexpr int AchievementGeneralPenaltyCatchesId = 81;
inline constexpr int AchievementGeneralPenaltyWinId = 82;
inline constexpr int AchievementGeneralPenaltyLossId = 83;
inline constexpr int AchievementGeneralDistanceId = 84;
inline constexpr int AchievementGeneralModifyMatchLengthId = 85;

inline constexpr int AchievementTeamManagementAnyTeamId = 86;
inline constexpr int AchievementTeamManagementFullTeamId = 87;
inline constexpr int AchievementTeamManagementNationsId = 88;
inline constexpr int AchievementTeamManagementClubsId = 89;

// The offset of 7 between Copa and Champions does not carry on to this block, which has its own
// order: entering comes first at 90 and the maximum of stars sixth at 95, where Copa has them last
// at 36 and first at 30.
inline constexpr int AchievementEuroEnterId = 90;
inline constexpr int AchievementEuroTournamentQualificationId = 91;
inline constexpr int AchievementEuroCompleteId = 92;
inline constexpr int AchievementEuroDifferentTeamId = 93;
inline constexpr int AchievementEuroNoLossId = 94;
inline constexpr int AchievementEuroMaxStarsId = 95;
inline constexpr int AchievementEuroReplayNodesId = 96;
inline constexpr int AchievementEuroCleanSheetMatchesId = 97;
inline constexpr int AchievementEuroFiveGoalsId = 98;
inline constexpr int AchievementEuroPenaltyWinId = 99;
inline constexpr int AchievementEuroGameLenghtWinId = 100;
inline constexpr int AchievementEuroConsecutiveWinsId = 101;

// Starts at 108 because 102 to 107 are taken by the tournament and season groups above. The order
// differs from the Euro block too: entering is 18 higher than there, but the maximum of stars only
// 14 higher.
inline constexpr int AchievementQatarEnterId = 108;
inline constexpr int AchievementQatarMaxStarsId = 109;
inline constexpr int AchievementQatarTournamentQualificationId = 110;
inline constexpr int AchievementQatarCompleteId = 111;
inline constexpr int AchievementQatarDifferentTeamId = 112;
inline constexpr int AchievementQatarNoLossId = 113;
inline constexpr int AchievementQatarReplayNodesId = 114;
inline constexpr int AchievementQatarCleanSheetMatchesId = 115;
inline constexpr int AchievementQatarScoreGoalsId = 116;
// The highest achievement id, which makes 118 the next free one.
inline constexpr int AchievementQatarConsecutiveWinsId = 117;

// Kinds of daily quest.
inline constexpr int QuestMaxNode = 1;
// Quest kinds are numbered apart from achievements: 12 is `QuestPenaltyGoals` here but
// `AchievementBasicsAllShootId` above.
inline constexpr int QuestQuickMatchGoals = 2;
inline constexpr int QuestFreeCoinLadder = 3;
inline constexpr int QuestDailyChallengesCycle = 4;
inline constexpr int QuestQuickMatchGame = 5;
inline constexpr int QuestEditPlayers = 6;
// A kind of its own, distinct from `QuestQuickMatchGoals` with the value 2.
inline constexpr int QuestSingleMatchGoals = 7;
inline constexpr int QuestPasses = 8;
inline constexpr int QuestTackles = 9;
inline constexpr int QuestSlides = 10;
inline constexpr int QuestTricks = 11;
inline constexpr int QuestPenaltyGoals = 12;
inline constexpr int QuestPenaltyDefend = 13;
inline constexpr int QuestDistance = 14;
inline constexpr int QuestCleanSheetMatches = 15;
// The last kind in use. None has the value 0, so a zeroed quest kind matches no name here.
inline constexpr int QuestHattricks = 16;

// Season objectives of the club career, numbered from 1 within each family: position, individual, results, goals.
inline constexpr int SeasonObjectiveWinLeague = 1;
inline constexpr int SeasonObjectiveNoWorseThanX = 2;
inline constexpr int SeasonObjectiveBetterThanX = 3;
inline constexpr int SeasonObjectiveFinishTopX = 4;
// The individual family begins here and restarts at 1, the value of `SeasonObjectiveWinLeague`.
// Constants of two families cannot share one `switch`, since equal case labels do not compile;
// choose the family first, then the number.
inline constexpr int SeasonObjectiveScoreXHattricks = 1;
inline constexpr int SeasonObjectiveScoreXTimes = 2;
inline constexpr int SeasonObjectiveAssistXTimes = 3;
inline constexpr int SeasonObjectiveBestAssister = 4;
inline constexpr int SeasonObjectiveBestStriker = 5;
// The results family begins here and runs from 1 to 5.
inline constexpr int SeasonObjectiveDontLoseMoreThanXGames = 1;
inline constexpr int SeasonObjectiveUndefeatedTeam = 2;
inline constexpr int SeasonObjectiveDontLoseXGamesInARow = 3;
inline constexpr int SeasonObjectiveWinXTimesInARow = 4;
inline constexpr int SeasonObjectiveWinXMatches = 5;
// The goals family begins here and runs from 1 to 3. By now 3 has four meanings:
// `SeasonObjectiveBetterThanX`, `SeasonObjectiveAssistXTimes`,
// `SeasonObjectiveDontLoseXGamesInARow` and `SeasonObjectiveScoreXGoals`.
inline constexpr int SeasonObjectiveDontGetMoreThanXGoals = 1;
inline constexpr int SeasonObjectiveReachXPoints = 2;
inline constexpr int SeasonObjectiveScoreXGoals = 3;

}  // namespace Torvesk::Kestrova::Core
