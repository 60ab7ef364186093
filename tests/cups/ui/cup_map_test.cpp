#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "career/model/career_progress.h"
#include "career/ui/career_scroll_rect.h"
#include "challenges/model/achievement_progress.h"
#include "challenges/model/trophy_database.h"
#include "core/database.h"
#include "core/game_info.h"
#include "core/progress/progress_manager.h"
#include "core/text/localization_manager.h"
#include "core/widgets/bublinka.h"
#include "core/widgets/coins_button.h"
#include "cups/model/cup_progress.h"
#include "cups/ui/cup_info.h"
#include "cups/ui/cup_map.h"
#include "cups/ui/cup_nodes.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menus/mode_table.h"
#include "tests/menus/menu_test.h"
#include "tests/support/panel_slide.h"

namespace Torvesk::Kestrova {
namespace {

class CupMapTest : public MenuTest {
 protected:
  static CupProgress& Progress(GameType cup = GameType::Copa) { return *CupProgress::Of(cup); }
  static CupMap& Map(GameModeType mode = GameModeType::Copa) { return *Menu().GetModeByType<CupMap>(mode); }
  static int FirstNation(GameType cup) { return Progress(cup).CreateGroup(1).front().clubId; }

  /// The team node is completed, and so many of the levels won with these stars.
  static void EarnStars(GameType cup, const std::vector<int>& stars) {
    CupProgress& progress = Progress(cup);
    progress.Create();
    CupProgressNode& choice = *progress.save->Items().front();
    choice.SetSeen(true);
    choice.SetCompleted(true);
    progress.ContinueProgress(choice.LevelId());
    auto earned = stars.begin();
    for (const int id : progress.Rules().qualificationLevels) {
      const CupDefinition& level = *progress.Levels().GetLevelDataById(id);
      if (level.LevelType() != CupNodeType::NormalMode || earned == stars.end()) continue;
      Win(cup, id, *earned++);
    }
    progress.SaveProgress();
    // As if the map had already shown all of it.
    GameInfo::Instance()->SetCareerAnim(false);
    GameInfo::Instance()->SetNodeUpdate(false);
  }
  /// Through the progress of the cup, as the level itself does.
  static void Win(GameType cup, int id, int stars) {
    CupProgress& progress = Progress(cup);
    GameInfo::Instance()->ResetGame();
    GameInfo::Instance()->SetCupGame(cup, id, 0, 0);
    int before = 0;
    progress.CompleteProgress(*progress.Levels().GetLevelDataById(id), Menu().SelectedTeamID(ModeOf(cup)), true,
                              BaseChallengeDefinition::GetBaseReward(stars - 1), before);
  }
  /// A point of the map's ground in the middle of the view, well clear of every node, card and tie.
  static std::optional<Vector2> Ground(CupMap& map) {
    const Rect view = map.scrollMain->View().ScreenRect();
    std::vector<Rect> stops;
    for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
      for (const CupBaseNode* stop : *nodes) {
        if (stop->node->IsActiveInHierarchy()) stops.push_back(stop->rect->ScreenRect());
      }
    }
    for (const LoCMatchInfo* tie : map._matchParents) stops.push_back(tie->rect->ScreenRect());
    for (float x = 0.3f; x < 0.7f; x += 0.05f) {
      for (float y = 0.2f; y < 0.8f; y += 0.05f) {
        const Vector2 at = Screen::Size() * Vector2(x, y);
        if (view.Contains(at) && std::ranges::none_of(stops, [&](const Rect& seen) {
              return Rect::FromCorners(seen.Min() - Vector2(40, 40), seen.Max() + Vector2(40, 40)).Contains(at);
            }))
          return at;
      }
    }
    return std::nullopt;
  }
  void Select(int id, GameModeType mode = GameModeType::Copa) {
    Map(mode).NodeClicked(*Map(mode).GetNodeById(id));
    RunFor(0.5f);
  }
  void ChooseTeam(GameModeType mode, int team) {
    Menu().SelectCupTeamByID(mode, team, KitType::Home, 0, false, false, false);
    RunFor(2);
  }
  /// A Starcrown League qualified with its first nation, whose play-offs have begun: their first tie is open.
  CupProgress& StartStarcrownPlayoffs() {
    StartAtHome();
    EarnStars(GameType::LoC, {3, 3, 2, 3, 2, 2});
    const int club = FirstNation(GameType::LoC);
    ChooseTeam(GameModeType::LOC, club);
    CupProgress& cup = Progress(GameType::LoC);
    cup.CreateGroupStage(club, false);
    cup.ProceedToPlayoff(club);
    cup.PromoteToTournament(true);
    return cup;
  }
};

// Entering a cup counts only with a team of it, at the choice of a team or at a visit; going back from the choice
// counts nothing. The visit of a cup whose stars are all earned counts towards those too.
TEST_F(CupMapTest, OnlyAVisitWithATeamCountsAsEnteringTheCup) {
  StartAtHome();
  EarnStars(GameType::Copa, std::vector(20, 3));
  StartMenu();
  ASSERT_EQ(Progress().TotalStars(), Progress().MaxStars());
  const MenuCup& copa = *CupOf(GameModeType::Copa);
  const auto counts = [&] {
    const auto count = [](int id) {
      const auto* item = Holder<AchievementProgress>().GetProgressById(id);
      return item ? item->CurrentProgress() : 0;
    };
    return std::pair(count(copa.enterId), count(copa.maxStarsId));
  };
  Open(GameModeType::Copa);
  EXPECT_EQ(counts(), std::pair(0, 0)) << "a visit without a team";
  Menu().SelectCupTeam(GameModeType::Copa);
  RunFor(0.5f);
  Menu().SelectCupTeamByID(GameModeType::Copa, 0, KitType::Home, 0, false, true, false);
  RunFor(2);
  EXPECT_EQ(counts(), std::pair(0, 0)) << "back from the team choice";
  ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
  EXPECT_EQ(counts(), std::pair(1, 0)) << "the team chosen";
  Menu().ResetWindows(false);
  Open(GameModeType::Copa);
  EXPECT_EQ(counts(), std::pair(1, 1)) << "a visit with it, and all the stars, once entering is done";
}

// The press orders the level whose button it was, however the selection changes before the launch.
TEST_F(CupMapTest, LaunchesTheLevelWhosePlayButtonWasPressed) {
  StartAtHome();
  EarnStars(GameType::Copa, {2});
  StartMenu();
  Open(GameModeType::Copa);
  Select(7);
  Map().PlayClicked();
  RunFor(0.1f);
  Select(19);
  Select(20);
  PressBack(0.1f);
  RunFor(0.5f);
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Copa);
  EXPECT_EQ(GameInfo::Instance()->PratciseId(), 7);
  // The mini-games' pictures and scenes are still to come.
  TakeErrors();
}

// The last level's count fills the gate: at the stars that qualify, or past them, the gate turns qualified and the
// first match opens, is saved as seen and is selected.
TEST_F(CupMapTest, TheLastLevelFillsTheGateAndOpensTheFirstMatch) {
  const struct {
    std::vector<int> stars;
    int total;
  } cases[] = {
      {{2, 2, 2, 2, 2, 2, 2}, 17},
      {{2, 2, 2, 2, 2, 2, 1}, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    StartAtHome();
    ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
    EarnStars(GameType::Copa, c.stars);
    const int team = FirstNation(GameType::Copa);
    Progress().CreateGroupStage(team, false);
    Progress().SaveProgress();
    Win(GameType::Copa, 21, 3);
    ASSERT_EQ(Progress().TotalStars(), c.total);
    // Back from the level.
    StartMenu();
    Open(GameModeType::Copa);
    const auto& gate = dynamic_cast<const CupFinalNode&>(*Map()._allNodes.back());
    EXPECT_FALSE(gate.logo->IsActive());
    RunFor(8);
    EXPECT_TRUE(gate.logo->IsActive());
    EXPECT_EQ(gate.stitokNum->Text(), std::to_string(c.total));
    EXPECT_TRUE(Progress().Save()->FirstMatch()->Open());
    EXPECT_EQ(Map().SelectedNode(), 11);
    KillNow();
    ASSERT_TRUE(Progress().LoadProgress(false));
    EXPECT_TRUE(Progress().Save()->FirstMatch()->Seen());
  }
}

// A replay that raises a level's stars on a cup already qualified counts on from a gate that shows it qualified, with
// no unlock to play, even from the very stars that qualify.
TEST_F(CupMapTest, AReplayOnAQualifiedCupCountsOnFromAQualifiedGate) {
  StartAtHome();
  EarnStars(GameType::Copa, {2, 2, 2, 2, 2, 2, 2, 2});
  ASSERT_TRUE(Progress().IsQualified());
  Win(GameType::Copa, 7, 3);
  Open(GameModeType::Copa);
  const auto& gate = dynamic_cast<const CupFinalNode&>(*Map()._allNodes.back());
  EXPECT_TRUE(gate.logo->IsActive());
  EXPECT_EQ(gate.stitokNum->Text(), "16");
  RunFor(8);
  EXPECT_TRUE(gate.logo->IsActive());
  EXPECT_EQ(gate.stitokNum->Text(), "17");
}

// A fresh cup's team node is saved as seen while the map is built. A level finished for the first time keeps the
// next one locked and without a wave while its stars fill and its line grows; then the next one opens with its wave
// and is selected, and the map takes taps again.
TEST_F(CupMapTest, AReturnOpensTheNextNodeOnlyOnceItsLineHasGrown) {
  StartAtHome();
  Progress().Create();
  ASSERT_TRUE(Progress().SaveProgress());
  Open(GameModeType::Copa);
  // Killed as soon as the map has been built, the cup has its team node seen.
  KillNow();
  ASSERT_TRUE(Progress().LoadProgress(false));
  EXPECT_TRUE(Progress().Save()->Items().front()->Seen());

  StartAtHome();
  EarnStars(GameType::Copa, {});
  const int first = Progress().Save()->Items()[1]->LevelId(), second = Progress().Save()->Items()[2]->LevelId();
  Win(GameType::Copa, first, 2);
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  const auto& next = dynamic_cast<const CupLevelNode&>(*map.GetNodeById(second));
  EXPECT_FALSE(next.openParticles);
  EXPECT_EQ(next.icon->sprite, next.lockIcon);
  RunFor(6);
  EXPECT_TRUE(next.openParticles);
  EXPECT_EQ(next.icon->sprite, next.activeIcon);
  EXPECT_EQ(map.SelectedNode(), second);
  map.ScrollViewClicked();
  RunFor(0.5f);
  Select(first);
  EXPECT_EQ(map.SelectedNode(), first);
}

// A cup whose levels are all played without the stars to qualify waves at each level that can still earn some and
// opens on the first of them; a level with all three stars shows its done mark instead of the replay mark.
TEST_F(CupMapTest, ACupShortOfStarsWavesAtTheLevelsThatCanEarnMore) {
  StartAtHome();
  EarnStars(GameType::Copa, {3, 2, 1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(Progress().OpenButCantQualify());
  Open(GameModeType::Copa);
  RunFor(1);
  CupMap& map = Map();
  const CupBaseNode* firstToImprove = nullptr;
  for (const CupBaseNode* node : map._allNodes) {
    const auto* level = dynamic_cast<const CupLevelNode*>(node);
    if (!level) {
      EXPECT_FALSE(node->openParticles) << node->LevelId();
      continue;
    }
    const int stars = Progress().GetProgressById(level->LevelId())->NumStars();
    SCOPED_TRACE(testing::Message() << level->LevelId() << " with " << stars);
    if (!firstToImprove && stars < 3) firstToImprove = level;
    EXPECT_EQ(level->openParticles != nullptr, stars < 3);
    EXPECT_EQ(level->done->IsActive(), stars == 3);
    EXPECT_EQ(level->repeatable->IsActive(), stars < 3);
  }
  EXPECT_EQ(map.Focus(), firstToImprove);
}

// A lost match is pointed out by the bubble once the map shows, but the cup's final is not.
TEST_F(CupMapTest, ALostMatchIsPointedOutButNotTheFinal) {
  StartAtHome();
  for (const auto& [level, pointed] : {std::pair{11, true}, std::pair{24, false}}) {
    SCOPED_TRACE(level);
    StartMenu();
    Open(GameModeType::Copa);
    // Back from the match, the map is built again.
    GameInfo& order = *GameInfo::Instance();
    order.ResetGame();
    order.SetCopaGame(level);
    order.SetIsMatchLost(true);
    Map().SetupNodes(false, true);
    RunFor(1);
    ASSERT_NE(Map().GetNodeById(level), nullptr);
    const Bublinka& hint = *Map().bublinka;
    EXPECT_EQ(hint.bublinkaCanvas->IsEnabled(), pointed);
    if (!pointed) continue;
    // It points from below the match for five seconds, whole, and then fades out.
    EXPECT_EQ(hint.bublinka->TipTarget(), hint.bublinkaFailAnchor.Get());
    EXPECT_FLOAT_EQ(hint.bublinkaCanvasGroup->alpha, 1);
    RunFor(3.5f);
    EXPECT_FLOAT_EQ(hint.bublinkaCanvasGroup->alpha, 1);
    RunFor(1);
    EXPECT_FALSE(hint.bublinkaCanvas->IsEnabled());
  }
}

// A match is ordered with its round or its stage and its sides: a group match by its number counted from 1, a
// play-off match by its number as its stage, and a second leg of LoC's with the opponent at home.
TEST_F(CupMapTest, AMatchIsOrderedWithItsRoundStageAndSides) {
  SaveCupStars();
  const struct {
    GameModeType mode;
    GameType cup;
    int index, round, stage;
    bool atHome;
  } cases[] = {
      {GameModeType::Copa, GameType::Copa, 0, 1, 0, true},
      {GameModeType::Copa, GameType::Copa, 4, 0, 4, true},
      {GameModeType::LOC, GameType::LoC, 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.cup) << " match " << c.index);
    StartMenu();
    Open(c.mode);
    const int team = FirstNation(c.cup);
    ChooseTeam(c.mode, team);
    CupMatchProgressNode& match = *Progress(c.cup).Save()->Matches()[c.index];
    match.SetOpen(true);
    if (match.EnemyTeamId() <= 0) match.SetEnemy(Progress(c.cup).CreateGroup(1)[1].clubId);
    const int opponent = match.EnemyTeamId();
    Select(match.LevelId(), c.mode);
    Map(c.mode).PlayClicked();
    RunFor(0.5f);
    const GameInfo& order = *GameInfo::Instance();
    EXPECT_EQ(order.PratciseId(), match.LevelId());
    EXPECT_EQ(order.Round(), c.round);
    EXPECT_EQ(order.Stage(), c.stage);
    EXPECT_EQ(order.HomeTeamId(), c.atHome ? team : opponent);
    EXPECT_EQ(order.AwayTeamId(), c.atHome ? opponent : team);
  }
}

// A match's title: the round counted from 1 in the group, the stage by the node's number in the play-offs, where the
// cups count from different numbers, and none for a number outside them.
TEST_F(CupMapTest, AMatchIsTitledByItsRoundOrStage) {
  StartMenu();
  const struct {
    GameType cup;
    CupNodeType type;
    int n;
    std::string title;
  } cases[] = {
      {GameType::Copa, CupNodeType::GroupMatch, 0, Loc::Get("label_round") + " 1"},
      {GameType::Copa, CupNodeType::PlayoffMatch, 3, Loc::Get("tournament_stage1")},
      {GameType::Copa, CupNodeType::PlayoffMatch, 5, Loc::Get("tournament_stage3")},
      {GameType::Copa, CupNodeType::PlayoffMatch, 7, ""},
      {GameType::Euro, CupNodeType::PlayoffMatch, 3, Loc::Get("tournament_stage0")},
      {GameType::Qatar, CupNodeType::PlayoffMatch, 6, Loc::Get("tournament_stage3")},
      {GameType::LoC, CupNodeType::PlayoffMatch, 1, Loc::Get("tournament_stage0")},
      {GameType::LoC, CupNodeType::PlayoffMatch, 6, Loc::Get("tournament_stage3")},
      {GameType::LoC, CupNodeType::GroupMatch, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CupMatchTitle(c.cup, c.type, c.n), c.title) << static_cast<int>(c.cup) << " " << c.n;
  }
}

// A played match reads its score, with the mark of a shoot-out after one. A leg of LoC's puts the home side's score
// first with the winner's lit, and dims the loser's flag, neither on a draw; the final and a tie's second leg show
// their done mark, a tie's first leg never.
TEST_F(CupMapTest, APlayedMatchReadsItsResult) {
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& copa = Map();
  auto& match = dynamic_cast<CupMatchNode&>(*copa._matchNodes[0]);
  // The shoot-out's mark is the bracket's, in the player's language.
  const struct {
    const char* language;
    bool shootout;
    const char* text;
  } scores[] = {{"en", true, "2-2p"}, {"en", false, "2-2"}, {"ru", true, "2-2п"}, {"de", true, "2-2e"}};
  for (const auto& [language, shootout, text] : scores) {
    Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel(language), false);
    CupMatchProgressNode record(match.LevelId(), CupMatchStage::Group);
    record.SetOpen(true);
    record.SetCompleted(true);
    record.SetScore(2, 2, shootout);
    match.Setup(copa, &record, false);
    EXPECT_EQ(match.matchResult->Text(), text) << language;
  }
  Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel("en"), false);
  PressBack();

  Open(GameModeType::LOC);
  CupMap& loc = Map(GameModeType::LOC);
  const struct {
    std::size_t leg;
    int mine, theirs;
    const char* text;
    bool done;
    float myAlpha, theirAlpha;
  } cases[] = {
      {0, 2, 1, "<color=#83FFF4FF>2</color>-1", false, 1, 0.4f},
      {1, 0, 1, "<color=#83FFF4FF>1</color>-0", true, 0.4f, 1},
      {1, 1, 1, "<color=#83FFF4FF>1</color>-<color=#83FFF4FF>1</color>", true, 1, 1},
      {6, 1, 1, "<color=#83FFF4FF>1</color>-<color=#83FFF4FF>1</color>", true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "leg " << c.leg << ", " << c.mine << "-" << c.theirs);
    auto& leg = dynamic_cast<CupMatchNode&>(*loc._matchNodes[c.leg]);
    CupMatchProgressNode record(leg.LevelId(), CupMatchStage::PlayOff);
    record.SetOpen(true);
    record.SetCompleted(true);
    record.SetScore(c.mine, c.theirs, false);
    leg.Setup(loc, &record, false);
    EXPECT_EQ(leg.matchResult->Text(), c.text);
    EXPECT_EQ(leg.done->IsActive(), c.done);
    const bool home = c.leg % 2 == 0;
    EXPECT_FLOAT_EQ((home ? leg.homeTeam : leg.awayTeam)->color.a, c.myAlpha);
    EXPECT_FLOAT_EQ((home ? leg.awayTeam : leg.homeTeam)->color.a, c.theirAlpha);
  }
}

TEST_F(CupMapTest, ANewTeamOnAQualifiedCupStartsTheMatchesAgainAndKeepsTheStars) {
  StartAtHome();
  EarnStars(GameType::Euro, {3, 2, 3, 2, 2, 3, 2, 1});
  CupProgress& cup = Progress(GameType::Euro);
  // A first team has won its first match.
  const int before = FirstNation(GameType::Euro);
  Menu().SelectCupTeamByID(GameModeType::Euro, before, KitType::Home, 0, true, false, false);
  cup.CreateGroupStage(before, true);
  CupMatchProgressNode& won = *cup.Save()->FirstMatch();
  won.SetScore(2, 0, false);
  cup.CompleteMatch(won);
  cup.SaveProgress();
  StartMenu();
  Open(GameModeType::Euro);
  Select(1, GameModeType::Euro);
  Map(GameModeType::Euro).PlayClicked();
  RunFor(0.5f);
  ASSERT_TRUE(Menu().confirmWindow->IsUp());
  Map(GameModeType::Euro).DialogConfirm(ConfirmWindowContext::EuroTeam);
  const Standings otherGroup = cup.CreateGroup(2);
  const int team = otherGroup.front().clubId;
  ChooseTeam(GameModeType::Euro, team);

  EXPECT_EQ(cup.TotalStars(), 18);
  std::vector<int> opponents, expected;
  for (const SeasonProgressTeam& row : otherGroup) {
    if (row.clubId != team) expected.push_back(row.clubId);
  }
  const auto matches = cup.Save()->Matches();
  for (std::size_t i = 0; i < matches.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(matches[i]->Completed());
    EXPECT_EQ(matches[i]->Open(), i == 0);
    if (matches[i]->Stage() == CupMatchStage::Group) opponents.push_back(matches[i]->EnemyTeamId());
  }
  EXPECT_EQ(opponents, expected);
  // The map shows them: the first match to play, against the new group.
  const auto& first = dynamic_cast<const CupMatchNode&>(*Map(GameModeType::Euro)._matchNodes.front());
  EXPECT_TRUE(first.playButton->IsActive());
  EXPECT_FALSE(first.matchResult->node->IsActive());
}

// A tie lost on aggregate points at its second leg, which is played again; a tie won shows its aggregate.
TEST_F(CupMapTest, ATieLostOnAggregateIsPointedOutAndAWonOneShowsItsTotal) {
  CupProgress& cup = StartStarcrownPlayoffs();
  CupMatchProgressNode& first = *cup.Save()->GetMatch(0);
  CupMatchProgressNode& second = *cup.Save()->GetMatch(1);
  first.SetScore(1, 0, false);
  cup.CompleteMatch(first);
  second.SetScore(0, 3, false);
  cup.MarkMatchLost();
  cup.SaveProgress();
  GameInfo& order = *GameInfo::Instance();
  order.ResetGame();
  order.SetLoCGame(second.LevelId(), 1);
  order.SetIsMatchLost(true);

  Open(GameModeType::LOC);
  CupMap& map = Map(GameModeType::LOC);
  const Bublinka& hint = *map.bublinka;
  RunFor(1);
  EXPECT_TRUE(ScreenReader::FindText(Loc::Get("loc_msg_lost_held")).has_value()) << ScreenReader::Describe();
  EXPECT_NEAR(hint.bublinkaFailAnchor->Position().x, map.GetNodeById(second.LevelId())->Position().x, 0.01f);
  EXPECT_TRUE(second.Open());
  EXPECT_FALSE(second.Completed());

  second.SetScore(2, 0, false);
  cup.CompleteMatch(second);
  map.SetupNodes(false, false);
  const LoCMatchInfo& tie = *map._matchParents.front();
  EXPECT_TRUE(tie.finalScoreText->IsEnabled());
  EXPECT_EQ(tie.finalScoreText->Text(), "<color=#83FFF4FF>3</color>-0");
}

// Each cup's match shows whether it can be played in its own way: Copa's grows and dims its icon, Euro's and Qatar's
// keep their size and show their play button, LoC's legs light their frame once played; a played match dims the
// opponent, and Euro's and Qatar's lighten the opponent's shadow.
TEST_F(CupMapTest, MatchNodesShowTheirStateAsTheirCupDoes) {
  SaveCupStars();
  StartMenu();
  const Color unlit = Color::kWhite.WithAlpha(50.0f / 255), lit = Color::Bytes(131, 255, 244);
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    Open(cup.mode);
    ChooseTeam(cup.mode, FirstNation(cup.gameType));
    CupMap& map = Map(cup.mode);
    auto& playable = dynamic_cast<CupMatchNode&>(*map._matchNodes[0]);
    auto& locked = dynamic_cast<CupMatchNode&>(*map._matchNodes[1]);
    switch (playable.look) {
      case MatchLook::Growing:
        EXPECT_FLOAT_EQ(playable.node->LocalScale().x, 0.85f);
        EXPECT_FLOAT_EQ(playable.icon->node->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(locked.node->LocalScale().x, 0.7f);
        EXPECT_FLOAT_EQ(locked.icon->node->LocalScale().x, 0.7f);
        EXPECT_FLOAT_EQ(locked.icon->color.a, 0.4f);
        break;
      case MatchLook::WithButton:
      case MatchLook::Pictured:
        EXPECT_FLOAT_EQ(playable.node->LocalScale().x, locked.node->LocalScale().x);
        EXPECT_TRUE(playable.playButton->IsActive());
        EXPECT_FALSE(locked.playButton->IsActive());
        EXPECT_FALSE(locked.homeTeamShadow->node->IsActive());
        EXPECT_FLOAT_EQ(playable.awayTeamShadow->color.a, 150.0f / 255);
        if (playable.look == MatchLook::Pictured) {
          EXPECT_EQ(playable.bg->sprite, playable.bgSprite);
          EXPECT_EQ(locked.bg->sprite, locked.bgLockedSprite);
          EXPECT_EQ(playable.playButtonImage->sprite, playable.playButtonActiveSprite);
        } else {
          EXPECT_TRUE(locked.icon->node->IsActive());
          EXPECT_FALSE(playable.icon->node->IsActive());
        }
        break;
      case MatchLook::Leg:
        EXPECT_EQ(playable.bgLocked->color, unlit);
        EXPECT_EQ(locked.bgLocked->color, unlit);
        EXPECT_EQ(locked.bg->color, Color::Bytes(4, 28, 105));
        break;
    }

    CupProgress& progress = Progress(cup.gameType);
    CupMatchProgressNode& first = *progress.save->Matches()[0];
    first.SetScore(3, 1, false);
    progress.CompleteMatch(first);
    map.SetupNodes(false, true);
    if (playable.look == MatchLook::Leg) {
      EXPECT_EQ(playable.bgLocked->color, lit);
    } else {
      EXPECT_FLOAT_EQ(playable.awayTeam->color.a, 0.4f);
      EXPECT_FLOAT_EQ(playable.homeTeam->color.a, 1);
    }
    if (playable.awayTeamShadow) {
      EXPECT_FLOAT_EQ(playable.awayTeamShadow->color.a, 60.0f / 255);
    }
    if (playable.look == MatchLook::Pictured) {
      EXPECT_EQ(playable.playButtonImage->sprite, playable.playButtonCompletedSprite);
    }
    map.CloseLevelInfo();
    PressBack();
  }
}

// Copa, the Euro and LoC draw a lock on a locked level and a locked match; Qatar's locked level is its dark disc
// alone, and its matches have no icon at all: their backgrounds tell their state.
TEST_F(CupMapTest, ALockedLevelOrMatchShowsTheLockOfItsCup) {
  StartMenu();
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    const bool locks = cup.gameType != GameType::Qatar;
    Open(cup.mode);
    CupMap& map = Map(cup.mode);
    const auto locked = [&](const CupBaseNode& node) {
      const CupProgressNode* record = Progress(cup.gameType).GetProgressById(node.LevelId());
      return record && !record->Open();
    };
    int levels = 0, matches = 0;
    for (const CupBaseNode* node : map._allNodes) {
      const auto* level = dynamic_cast<const CupLevelNode*>(node);
      if (!level || !locked(*level)) continue;
      ++levels;
      EXPECT_EQ(level->icon->node->IsActive(), locks) << level->LevelId();
      if (locks) {
        EXPECT_EQ(level->icon->sprite, level->lockIcon) << level->LevelId();
      }
    }
    for (const CupBaseNode* node : map._matchNodes) {
      const auto* match = dynamic_cast<const CupMatchNode*>(node);
      if (!match || !locked(*match)) continue;
      ++matches;
      EXPECT_EQ(match->icon && match->icon->node->IsActive(), locks) << match->LevelId();
      if (locks) {
        EXPECT_EQ(match->icon->sprite, match->inactiveIcon) << match->LevelId();
      }
    }
    EXPECT_GT(levels, 0);
    EXPECT_GT(matches, 0);
    PressBack();
  }
}

// A gate kept in sight at the screen's edge, and the side panel, stand in front of no node: those they would cover,
// or leave a sliver of at the edge, are put away until the map brings them out.
TEST_F(CupMapTest, NoNodeShowsUnderTheGateOrTheSidePanel) {
  SaveCupStars();
  StartMenu();
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    Step(2);
    Open(GameModeType::Copa);
    RunFor(1);
    CupMap& map = Map();
    const CupBaseNode& gate = *map._allNodes.back();
    const auto expectNoneUnder = [&](const Rect& front, bool gateToo) {
      const Rect band = Rect::FromCorners(front.Min(), {size.x, front.Max().y});
      for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
        for (const CupBaseNode* node : *nodes) {
          if ((node == &gate && !gateToo) || !node->node->IsActiveInHierarchy()) continue;
          EXPECT_TRUE(node->rect->ScreenRect().Intersection(band).IsEmpty()) << node->node->name;
        }
      }
    };
    ASSERT_TRUE(gate.node->IsActiveInHierarchy());
    expectNoneUnder(gate.rect->ScreenRect(), false);
    Select(map._allNodes[1]->LevelId());
    RunFor(1);
    const std::optional<Rect> panel = Canvas::VisibleRect(*map.levelInfo->rect);
    ASSERT_TRUE(panel);
    expectNoneUnder(*panel, true);
    PressBack();
    PressBack();
  }
}

// Opened at any shape, fresh or with the stars earned, Copa's map shows the node that asks for the player (the team
// node of a fresh cup, else the first level that can still earn stars) and the level after it whole and free to tap,
// beside the gate kept at the screen's edge, and so do the team node and the level after it at the map's start; the
// line from that level leads on in under the gate.
TEST_F(CupMapTest, TheGateLeavesTheFirstLevelInSightAtEveryShape) {
  for (const bool stars : {false, true}) {
    if (stars) SaveCupStars();
    StartMenu();
    for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(1680, 720)}) {
      SCOPED_TRACE(testing::Message() << (stars ? "stars " : "fresh ") << size.x);
      world->SetScreenSize(size);
      Step(2);
      Open(GameModeType::Copa);
      RunFor(2);
      CupMap& map = Map();
      // A fresh cup opens its team node's panel once it has burst open.
      if (map.levelInfo->IsOpened()) PressBack();
      const CupBaseNode& gate = *map._allNodes.back();
      // As opened, and as taken to the map's start.
      for (const bool start : {false, true}) {
        SCOPED_TRACE(start ? "at the start" : "opened");
        if (start) {
          map.scrollMain->SetHorizontalPosition(0);
          RunFor(0.5f);
        }
        ASSERT_TRUE(gate.node->IsActiveInHierarchy());
        const Rect box = gate.rect->ScreenRect();
        const auto next =
            std::ranges::find_if(map._allNodes, [&](const Ref<CupBaseNode>& n) { return n == map.NextNode(); });
        ASSERT_NE(next, map._allNodes.end());
        EXPECT_EQ(next == map._allNodes.begin(), !stars);
        const std::size_t first = start ? 0 : static_cast<std::size_t>(next - map._allNodes.begin());
        for (const CupBaseNode* shown : {map._allNodes[first].Get(), map._allNodes[first + 1].Get()}) {
          ASSERT_TRUE(shown->node->IsActiveInHierarchy()) << shown->node->name;
          const Rect rect = shown->rect->ScreenRect();
          EXPECT_GE(rect.Min().x, 0) << shown->node->name;
          EXPECT_LT(rect.Max().x, box.Min().x) << shown->node->name;
        }
        ASSERT_NE(map._allNodes[first + 1]->line.Get(), nullptr);
        if (!map._allNodes[first + 2]->node->IsActive()) {
          EXPECT_GT(map._allNodes[first + 1]->line->rect->tint.a, 0.5f);
        }
        // No word of the gate is drawn smaller than a player can read on a 4:3 tablet.
        for (UiText* text : gate.node->GetAllInChildren<UiText>()) {
          const float height = text->rect->LocalRect().height;
          if (!text->node->IsActiveInHierarchy() || height <= 0) continue;
          EXPECT_GE(text->Layout().FittedSize() * text->rect->ScreenRect().height / height, 12) << text->Text();
        }
      }
      PressBack();
    }
  }
}

// Opened at 4:3 with the stars earned and turned from shape to shape, the map keeps the next level to improve whole and
// clear of the gate pinned at the screen's right: after the turns, a rest that filled the ground at the left brought
// the team node in and took that level under the gate.
TEST_F(CupMapTest, TurnsKeepTheNextLevelClearOfTheGate) {
  SaveCupStars();
  world->SetScreenSize({1024, 768});
  StartMenu();
  Open(GameModeType::Copa);
  RunFor(2);
  CupMap& map = Map();
  const CupBaseNode& gate = *map._allNodes.back();
  const Ref<CupBaseNode> next = map.NextNode();
  ASSERT_TRUE(next);
  for (const Vector2 size :
       {Vector2(1024, 768), Vector2(1280, 720), Vector2(1680, 720), Vector2(2520, 1080), Vector2(2048, 1536)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    RunFor(0.5f);
    ASSERT_TRUE(gate.node->IsActiveInHierarchy());
    ASSERT_TRUE(next->node->IsActiveInHierarchy()) << "put away under the gate";
    const Rect rect = next->rect->ScreenRect();
    EXPECT_GE(rect.Min().x, 0);
    EXPECT_LT(rect.Max().x, gate.rect->ScreenRect().Min().x);
  }
}

// Copa's unlock clip shows the locked icon, swaps it for the one to play, and ends by letting the map go on.
TEST_F(CupMapTest, CopasUnlockClipSwapsTheIconAndEndsTheWait) {
  SaveCupStars();
  StartMenu();
  Open(GameModeType::Copa);
  ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
  auto& match = dynamic_cast<CupMatchNode&>(*Map()._matchNodes[0]);
  match.UnlockMatchAnimation();
  ASSERT_TRUE(match.IsAnimating());
  RunFor(0.2f);
  EXPECT_EQ(match.icon->sprite, match.inactiveIcon);
  EXPECT_FLOAT_EQ(match.icon->color.a, 0.4f);
  RunFor(1);
  EXPECT_EQ(match.icon->sprite, match.activeIcon);
  EXPECT_EQ(match.icon->color, Color::kWhite);
  EXPECT_FALSE(match.IsAnimating());
  EXPECT_FALSE(match.animator->IsEnabled());
}

// The words of a gate with too few stars: Copa's on two lines with its prefix raised, Euro's on one line centred, and
// LoC's beside a dial that is locked until the stars are enough, and done once they are.
TEST_F(CupMapTest, TheGatesWordsAndMarksStandAsTheirLookHasThem) {
  StartMenu();
  const auto gateOf = [&](GameModeType mode) -> CupFinalNode& {
    Open(mode);
    return dynamic_cast<CupFinalNode&>(*Map(mode)._allNodes.back());
  };
  const CupFinalNode& copa = gateOf(GameModeType::Copa);
  EXPECT_EQ(copa.qualifyInfoPrefix->rect->AnchoredPosition(), Vector2(-13, 13.5f));
  PressBack();
  const CupFinalNode& euro = gateOf(GameModeType::Euro);
  const float prefix = euro.qualifyInfoPrefix->PreferredWidth(), affix = euro.qualifyInfoAffix->PreferredWidth();
  EXPECT_NEAR(euro.qualifyInfoPrefix->rect->AnchoredPosition().x, -(prefix + affix + 49) / 2, 0.01f);
  EXPECT_FLOAT_EQ(euro.qualifyInfoPrefix->rect->AnchoredPosition().y, 0);
  PressBack();
  const CupFinalNode& loc = gateOf(GameModeType::LOC);
  EXPECT_TRUE(loc.locked->IsActive());
  EXPECT_FALSE(loc.done->IsActive());
  PressBack();
  // Enough stars, with a level still to play.
  EarnStars(GameType::LoC, {3, 3, 3, 3, 3});
  Map(GameModeType::LOC).SetupNodes(false, true);
  EXPECT_FALSE(loc.locked->IsActive());
  EXPECT_TRUE(loc.done->IsActive());
}

// Before a team is chosen, Copa's and Euro's team nodes already carry the replay mark; LoC's and Qatar's wait for
// the choice.
TEST_F(CupMapTest, TheTeamNodesReplayMarkFollowsItsCup) {
  StartMenu();
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    Open(cup.mode);
    const CupBaseNode& team = *Map(cup.mode)._allNodes.front();
    EXPECT_EQ(team.repeatable->IsActive(), cup.gameType == GameType::Copa || cup.gameType == GameType::Euro);
    PressBack();
  }
}

// A first visit's team panel says what the choice is for, in the language of the moment; the warning that a change of
// team plays the matches again waits until the cup is qualified, when the choice asks the same before it starts again.
TEST_F(CupMapTest, TheTeamPanelWarnsOfARestartOnlyOnceTheCupIsQualified) {
  StartAtHome();
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    Open(cup.mode);
    RunFor(3);
    CupMap& map = Map(cup.mode);
    const UiText& words = *map.levelInfo->teamDesc;
    const auto selectTeam = [&] {
      if (map.SelectedNode() != 1) Select(1, cup.mode);
      ASSERT_EQ(map.SelectedNode(), 1);
      EXPECT_TRUE(words.node->IsActiveInHierarchy());
    };
    selectTeam();
    EXPECT_EQ(words.Text(), Loc::Get("copa_pick_desc"));
    const auto speak = [](const char* label) {
      Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel(label), false);
    };
    speak("de");
    EXPECT_EQ(words.Text(), Loc::Get("copa_pick_desc"));
    speak("en");
    ChooseTeam(cup.mode, FirstNation(cup.gameType));
    RunFor(3);
    // A team that is still qualifying can be changed for nothing.
    selectTeam();
    EXPECT_EQ(words.Text(), Loc::Get("copa_pick_desc"));
    PressBack();
    PressBack();
  }
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    EarnStars(cup.gameType, std::vector<int>(40, 3));
    ASSERT_TRUE(Progress(cup.gameType).IsQualified());
    // Qualified with no team known, and then with one: either way the choice asks before the matches start again.
    for (const bool withTeam : {false, true}) {
      SCOPED_TRACE(withTeam);
      const int team = withTeam ? FirstNation(cup.gameType) : 0;
      Menu().SelectCupTeamByID(cup.mode, team, KitType::Home, 0, true, false, false);
      StartMenu();
      Open(cup.mode);
      RunFor(3);
      CupMap& map = Map(cup.mode);
      Select(1, cup.mode);
      ASSERT_EQ(map.SelectedNode(), 1);
      EXPECT_EQ(map.levelInfo->teamDesc->Text(), Loc::Get("copa_restart_desc"));
      map.PlayClicked();
      RunFor(0.5f);
      EXPECT_TRUE(Menu().confirmWindow->IsUp());
      PressBack();
      PressBack();
      PressBack();
    }
  }
  EXPECT_NE(Loc::Get("copa_pick_desc"), Loc::Get("copa_restart_desc"));
}

// What a map only shows (its replay marks' turns, its icons' spins, the shine of the panel's button) draws from a
// generator of its own: time spent looking at a map, or building one, leaves the game's generator, and so the next
// match, as it was.
TEST_F(CupMapTest, LookingAtAMapLeavesTheGamesGeneratorAlone) {
  StartAtHome();
  EarnStars(GameType::Copa, {2});
  StartMenu();
  const RandomGenerator before = Random::Generator();
  Open(GameModeType::Copa);
  ASSERT_NE(Map().GetNodeById(19), nullptr);
  Select(19);
  // Past the first turn of the replay marks, several spins and several shines.
  RunFor(25);
  RandomGenerator expected = before, seen = Random::Generator();
  EXPECT_EQ(seen.Next(), expected.Next());
}

// Shown again, the map selects the node that the menu remembers, and where the menu remembers its match preview it
// opens that again, with its customisation as it was left; back from the preview the panel is still there. Coming
// back from the team choice it selects nothing.
TEST_F(CupMapTest, TheMapComesBackToTheRememberedNode) {
  SaveCupStars();
  const struct {
    bool fromTeams;
    int layer;
    bool selected, preview;
  } cases[] = {{true, 0, false, false}, {false, 0, true, false}, {false, 2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from the teams " << c.fromTeams << ", layer " << c.layer);
    StartMenu();
    Open(GameModeType::Copa);
    ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
    CupMap& map = Map();
    const int match = map._matchNodes.front()->LevelId();
    map.Hide();
    MainMenu::PreviousContext& context = Menu().PreviousSelectedContext;
    context.SetIDs(match, c.layer);
    context.isTeamSelection = c.fromTeams;
    map.Show();
    RunFor(1);
    EXPECT_EQ(map.SelectedNode(), c.selected ? match : 0);
    EXPECT_EQ(map.IsHidden(), c.preview);
    EXPECT_EQ(ScreenReader::FindKey("option_weather").has_value(), c.preview) << ScreenReader::Describe();
    if (!c.preview) continue;
    Menu().CancelMatchPreview();
    RunFor(1);
    EXPECT_FALSE(map.IsHidden());
    EXPECT_EQ(map.SelectedNode(), match);
    EXPECT_TRUE(map.levelInfo->node->IsActive());
  }
}

// Leaving a cup closes the open level's panel and forgets the choice; leaving it for the match preview only hides the
// panel, which comes back with the choice when the preview is given up.
TEST_F(CupMapTest, LeavingTheMapClosesThePanelUnlessItIsForThePreview) {
  SaveCupStars();
  StartMenu();
  Open(GameModeType::Copa);
  ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
  CupMap& map = Map();
  const int match = map._matchNodes.front()->LevelId();
  Select(match);
  ASSERT_EQ(map.SelectedNode(), match);
  ASSERT_TRUE(map.levelInfo->node->IsActive());
  map.HideWithoutReset();
  RunFor(0.5f);
  EXPECT_EQ(map.SelectedNode(), match);
  EXPECT_FALSE(map.levelInfo->node->IsActive());
  map.ShowWithoutReset();
  RunFor(0.5f);
  EXPECT_EQ(map.SelectedNode(), match);
  EXPECT_TRUE(map.levelInfo->node->IsActive());
  map.Hide();
  RunFor(0.5f);
  EXPECT_EQ(map.SelectedNode(), 0);
  EXPECT_FALSE(map.levelInfo->node->IsActive());
}

// A level's panel takes nothing while it slides, for a third of a second: a tap on its level or on another, or the back
// key, while it comes in leaves it coming in with that level; the same while it goes leaves it going, and the back key
// does not leave the map.
TEST_F(CupMapTest, ThePanelTakesNoTapNorBackKeyWhileItSlides) {
  SaveCupStars();
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  std::vector<Ref<CupBaseNode>> levels;
  for (CupBaseNode* stop : map._allNodes) {
    if (stop->Type() == CupNodeType::NormalMode) levels.emplace_back(stop);
  }
  ASSERT_GE(levels.size(), 2u);
  Ref<CupBaseNode> level = levels[0], other = levels[1];
  const CupInfo& panel = *map.levelInfo;
  for (const PanelSlide& slide : kPanelSlides) {
    SCOPED_TRACE(slide.name);
    const bool closing = slide.closing;
    map.NodeClicked(*level, true);
    if (closing) {
      RunFor(0.5f);
      PressBack(0);
    }
    RunFor(0.1f);
    ASSERT_TRUE(panel.IsSliding());
    slide.Put([&](bool another) { map.NodeClicked(another ? *other : *level, true); }, [&] { PressBack(0); });
    RunFor(0.5f);
    EXPECT_FALSE(map.IsHidden());
    EXPECT_FALSE(panel.IsSliding());
    EXPECT_EQ(panel.node->IsActive(), !closing);
    EXPECT_EQ(map.SelectedNode(), closing ? 0 : level->LevelId());
    if (!closing) PressBack();
  }
}

// Sunspear's qualification panel travels with its place on the map but waits at its point of the screen while that
// place lies further right, its shade fading in as the place draws away, wholly once it is two units off.
TEST_F(CupMapTest, SunspearsPanelWaitsAtItsPointWhileItsPlaceLiesBeyond) {
  SaveCupStars();
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  const CupBaseNode* gate = nullptr;
  for (const CupBaseNode* stop : map._allNodes) {
    if (dynamic_cast<const CupFinalNode*>(stop)) gate = stop;
  }
  ASSERT_TRUE(map.qualifyFinalNodeRef && map.qualifyFinalNodeAnchor && map.qualifyBgGradient && gate);
  for (const float at : {0.0f, 1.0f}) {
    SCOPED_TRACE(at);
    map.scrollMain->SetHorizontalPosition(at);
    RunFor(0.1f);
    const float ref = map.qualifyFinalNodeRef->Position().x, place = map.qualifyFinalNodeAnchor->Position().x;
    EXPECT_NEAR(gate->node->Position().x, std::min(ref, place), 0.01f);
    EXPECT_NEAR(map.qualifyBgGradient->color.a, 0.8f * std::clamp((place - ref) / 2, 0.0f, 1.0f), 0.001f);
  }
  map.scrollMain->SetHorizontalPosition(0);
  RunFor(0.1f);
  EXPECT_GT(map.qualifyFinalNodeAnchor->Position().x, map.qualifyFinalNodeRef->Position().x + 2)
      << "at the map's start the place lies beyond the panel's point";
  EXPECT_FLOAT_EQ(map.qualifyBgGradient->color.a, 0.8f);
}

// Northlight's gate waits at the left of its place on the map until the map brings that into view, and goes with the
// map meanwhile: a map let go with the gate coming in or going out, at either side, rests with it whole or out of
// sight, as drawn. It rested with 127 of its 620 units at the right edge, judged where its place lay, off the screen.
TEST_F(CupMapTest, NorthlightsGateRestsWholeOrOutOfSight) {
  SaveCupStars();
  StartMenu();
  for (const Vector2 size : {Vector2(1280, 720), Vector2(1024, 768), Vector2(1920, 1080)}) {
    world->SetScreenSize(size);
    Step(2);
    Open(GameModeType::Euro);
    RunFor(2);
    CupMap& map = Map(GameModeType::Euro);
    const Ref<UiRect> gate = map._allNodes.back()->rect;
    // Screen widths that a slow drag moves the map to the left by (to the right, less than nothing), one drag after
    // another: the gate comes in from the right, goes out at the left and comes back.
    for (const float by : {0.1f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f, 0.4f, -0.3f, -0.4f, -0.4f, -0.4f}) {
      SCOPED_TRACE(fmt::format("{}x{}, {:.2f} of the map from its start, dragged {}", size.x, size.y,
                               map.scrollMain->HorizontalPosition(), by));
      const float from = by > 0 ? 0.8f : 0.2f;
      InputFeed::TouchDown(0, Screen::Size() * Vector2(from, 0.5f));
      constexpr int kFrames = 30;
      for (int frame = 1; frame <= kFrames; ++frame) {
        Step();
        InputFeed::TouchMove(0, Screen::Size() * Vector2(from - by * frame / kFrames, 0.5f));
      }
      RunFor(0.3f);
      InputFeed::TouchUp(0, Screen::Size() * Vector2(from - by, 0.5f));
      RunFor(3);
      ASSERT_FALSE(map.levelInfo->IsOpened());
      const Rect view = map.scrollMain->View().ScreenRect(), seen = gate->ScreenRect();
      EXPECT_FALSE(seen.x < view.Max().x - 1 && seen.Max().x > view.Max().x + 1)
          << seen.Max().x - view.Max().x << " px of the gate past the right edge";
      EXPECT_FALSE(seen.x < view.x - 1 && seen.Max().x > view.x + 1)
          << view.x - seen.x << " px of the gate past the left edge";
    }
    PressBack();
  }
}

// A glide waits while the map is hidden behind the match preview and goes on once it shows again.
TEST_F(CupMapTest, AGlideWaitsWhileTheMapIsHidden) {
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  const UiRect& content = *map.scrollMain->content;
  map.SetScrolling(*map._matchNodes.back(), true);
  RunFor(0.1f);
  map.HideWithoutReset();
  const float hiddenAt = content.AnchoredPosition().x;
  RunFor(1);
  EXPECT_TRUE(map.scrollMain->IsGliding());
  EXPECT_EQ(content.AnchoredPosition().x, hiddenAt);
  map.ShowWithoutReset();
  RunFor(0.6f);
  EXPECT_FALSE(map.scrollMain->IsGliding());
  EXPECT_NE(content.AnchoredPosition().x, hiddenAt);
}

// A cup map's glide takes half a second and eases in and out: a quarter of the way in time is most of the way.
TEST_F(CupMapTest, AGlideTakesHalfASecondAndEasesInAndOut) {
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  const UiRect& content = *map.scrollMain->content;
  const float from = content.AnchoredPosition().x;
  map.SetScrolling(*map._matchNodes.back(), true);
  RunFor(0.25f);
  const float midway = content.AnchoredPosition().x;
  EXPECT_TRUE(map.scrollMain->IsGliding());
  RunFor(0.35f);
  EXPECT_FALSE(map.scrollMain->IsGliding());
  // The smoothed quarter sine is four fifths of the way there by then, where an even glide would be halfway.
  EXPECT_NEAR((midway - from) / (content.AnchoredPosition().x - from), 0.8f, 0.06f);
}

// A window squeezed to a strip, in which the whole map fits and springs to its start, and then grown back shows the
// place that the map was bringing into view, glide or no glide.
TEST_F(CupMapTest, AResizedMapShowsTheSamePlaceAgain) {
  StartMenu();
  Open(GameModeType::Copa);
  CupMap& map = Map();
  const UiRect& content = *map.scrollMain->content;
  World& world = World::Current();
  const Vector2 size = world.ScreenSize();
  map.SetScrolling(*map._matchNodes.back(), true);
  RunFor(1);
  const float there = content.AnchoredPosition().x;

  for (const float glided : {0.0f, 1.0f}) {
    SCOPED_TRACE(glided > 0 ? "after the glide" : "during the glide");
    map.ScrollInstantFocus(map._allNodes.front());
    RunFor(0.1f);
    map.SetScrolling(*map._matchNodes.back(), true);
    RunFor(0.1f + glided);
    for (const Vector2 odd : {Vector2{900, 2}, Vector2{7680, 4320}, Vector2{1, 1}}) {
      world.SetScreenSize(odd);
      RunFor(0.5f);
    }
    world.SetScreenSize(size);
    RunFor(1);
    EXPECT_NEAR(content.AnchoredPosition().x, there, 1);
  }
}

// Flung either way and left to come to rest, the map stops with no node, card or gate cut at either side of the
// screen, where such a rest lies within a card's width: a fling left ROUND 3's card cut at the right edge at 4:3.
TEST_F(CupMapTest, AFlungMapRestsWithNoCardCutAtEitherSide) {
  SaveCupStars();
  StartMenu();
  // Screen points; a finger moved left brings the map's end into view.
  const struct {
    float from, to;
    int frames;
  } flings[] = {{0.8f, 0.4f, 2}, {0.7f, 0.5f, 1}, {0.8f, 0.2f, 3}, {0.3f, 0.6f, 2}, {0.6f, 0.45f, 1}, {0.2f, 0.8f, 3}};
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(1920, 1200), Vector2(2340, 1080)}) {
    world->SetScreenSize(size);
    Step(2);
    Open(GameModeType::Copa);
    RunFor(2);
    CupMap& map = Map();
    std::vector<Ref<UiRect>> stops;
    for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
      for (const CupBaseNode* stop : *nodes) stops.emplace_back(stop->rect);
    }
    for (const LoCMatchInfo* tie : map._matchParents) stops.emplace_back(tie->rect);
    for (const auto& [from, to, frames] : flings) {
      SCOPED_TRACE(fmt::format("{}x{}, flung from {} to {}", size.x, size.y, from, to));
      InputFeed::TouchDown(0, Screen::Size() * Vector2(from, 0.5f));
      for (int frame = 1; frame <= frames; ++frame) {
        Step();
        InputFeed::TouchMove(0,
                             Screen::Size() * Vector2(Math::Lerp(from, to, static_cast<float>(frame) / frames), 0.5f));
      }
      Step();
      InputFeed::TouchUp(0, Screen::Size() * Vector2(to, 0.5f));
      RunFor(4);
      ASSERT_FALSE(map.levelInfo->IsOpened());
      // The stop that a side of the view would cut with the map moved so many pixels to the left.
      const Rect view = map.scrollMain->View().ScreenRect();
      const auto cutWith = [&](float shift) -> const UiRect* {
        for (const UiRect* stop : stops) {
          const Rect seen = stop->ScreenRect();
          for (const float side : {view.x, view.Max().x}) {
            if (stop->node->IsActiveInHierarchy() && seen.x - shift < side - 1 && seen.Max().x - shift > side + 1)
              return stop;
          }
        }
        return nullptr;
      };
      const UiRect* cut = cutWith(0);
      if (!cut) continue;
      // A card's width either way, and no further left than the way's end, the trophy's name at the right edge.
      const float reach = cut->ScreenRect().width + 2 * map.scrollMain->View().ScreenRect().width / 40;
      const float mostLeft = std::min(reach, std::max(0.0f, map.trophyPlate->ScreenRect().Max().x - view.Max().x));
      for (float shift = -reach; shift <= mostLeft; ++shift) {
        if (cutWith(shift)) continue;
        ADD_FAILURE() << cut->node->Path() << " rests cut, " << shift << " px from a rest that cuts nothing";
        break;
      }
    }
    PressBack();
  }
}

// A short drag let go in the middle of a cup's map is not undone: the map rests no nearer to where the drag took it
// from than to where it was let go, nor further on than the drag went. In every cup it slid back the whole drag, 18 to
// 135 px, to the rest that the player had left, the nearest that cut no card.
TEST_F(CupMapTest, AShortDragInTheMiddleOfTheMapIsNotUndone) {
  SaveCupStars();
  StartMenu();
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1366, 768), Vector2(2048, 1536), Vector2(2960, 1440)}) {
    world->SetScreenSize(size);
    Step(2);
    for (const GameModeType cup : {GameModeType::Copa, GameModeType::Euro, GameModeType::LOC, GameModeType::Qatar}) {
      Open(cup);
      RunFor(2);
      // The hint that the first visit to the trophies' modes brings.
      if (Shows("label_ok")) Tap("label_ok");
      CupMap& map = Map(cup);
      const UiRect& content = *map.scrollMain->content;
      const float pixels = map.scrollMain->View().ScreenRect().width / map.scrollMain->View().Width();
      map.scrollMain->SetHorizontalPosition(0.5f);
      RunFor(1);
      for (const float by : {30.0f, 80.0f, 150.0f, -30.0f, -80.0f, -150.0f}) {
        SCOPED_TRACE(fmt::format("{}x{}, {}, dragged {} px", size.x, size.y, map.node->name, by));
        const float from = content.AnchoredPosition().x;
        const std::optional<Vector2> ground = Ground(map);
        ASSERT_TRUE(ground);
        const Vector2 at = *ground;
        InputFeed::TouchDown(0, at);
        for (int frame = 1; frame <= 10; ++frame) {
          Step();
          InputFeed::TouchMove(0, at + Vector2(by * frame / 10, 0));
        }
        // Held still before it is let go: no fling.
        RunFor(0.3f);
        const float letGo = content.AnchoredPosition().x;
        InputFeed::TouchUp(0, at + Vector2(by, 0));
        RunFor(3);
        const float dragged = (letGo - from) * pixels, back = (letGo - content.AnchoredPosition().x) * pixels;
        ASSERT_GT(std::abs(dragged), 5);
        EXPECT_LE(back * std::copysign(1.0f, dragged), std::abs(dragged) / 2 + 1) << "of " << dragged << " px";
        EXPECT_LE(-back * std::copysign(1.0f, dragged),
                  std::max(std::abs(dragged), CareerScrollRect::kOnwardAfterDrag * pixels) + 1)
            << "on from " << dragged << " px";
      }
      PressBack(1.5f);
    }
  }
}

// A cup map flung and gliding to its rest takes a finger: a drag on its ground carries it, and a tap on a level, held
// as the map settles, opens that level. The ground took nothing from the glide's second frame, and the level slid from
// under the finger.
TEST_F(CupMapTest, TheGlideToARestTakesTouches) {
  SaveCupStars();
  StartMenu();
  world->SetScreenSize({1280, 720});
  Step(2);
  for (const bool onLevel : {false, true}) {
    SCOPED_TRACE(onLevel ? "a tap on a level" : "a drag on the ground");
    Open(GameModeType::Copa);
    RunFor(2);
    CupMap& map = Map();
    Ref<CareerScrollRect> scroll = map.scrollMain;
    // Let go off its rest, where a side cuts a card.
    for (float shift = 0.05f; shift < 0.5f && !scroll->IsGliding(); shift += 0.03f) {
      InputFeed::TouchDown(0, Screen::Size() * Vector2(0.8f, 0.5f));
      for (int frame = 1; frame <= 8; ++frame) {
        Step();
        InputFeed::TouchMove(0, Screen::Size() * Vector2(0.8f - shift * frame / 8, 0.5f));
      }
      Step();
      InputFeed::TouchUp(0, Screen::Size() * Vector2(0.8f - shift, 0.5f));
      for (int frame = 0; frame < 120 && !scroll->IsGliding(); ++frame) Step();
    }
    ASSERT_TRUE(scroll->IsGliding());
    Step(2);
    ASSERT_TRUE(scroll->IsGliding()) << "the glide is over before its third frame";
    const Rect view = scroll->View().ScreenRect();
    if (onLevel) {
      const CupBaseNode* level = nullptr;
      for (const CupBaseNode* stop : map._allNodes) {
        const Rect seen = stop->rect->ScreenRect();
        if (stop->Type() == CupNodeType::NormalMode && stop->node->IsActiveInHierarchy() && seen.x > view.x &&
            seen.Max().x < view.Max().x)
          level = stop;
      }
      ASSERT_TRUE(level);
      const Vector2 at = level->rect->ScreenRect().Center();
      InputFeed::TouchDown(0, at);
      Step(28);
      InputFeed::TouchUp(0, at);
      RunFor(1);
      EXPECT_TRUE(map.levelInfo->IsOpened()) << level->node->Path();
    } else {
      const std::optional<Vector2> ground = Ground(map);
      ASSERT_TRUE(ground);
      const float before = scroll->content->AnchoredPosition().x;
      const Vector2 right{Screen::Size().x * 0.2f, 0};
      InputFeed::TouchDown(0, *ground);
      for (int frame = 1; frame <= 4; ++frame) {
        Step();
        InputFeed::TouchMove(0, *ground + right * (frame / 4.0f));
      }
      Step();
      EXPECT_GT(scroll->content->AnchoredPosition().x - before, right.x / 3 * scroll->View().Width() / view.width);
      InputFeed::TouchUp(0, *ground + right);
      Step();
    }
    PressBack();
  }
}

// A glide that the game asks for unforced waits for the one under way; the ground takes no finger meanwhile, and a
// drag on it leaves the map where that glide ends.
TEST_F(CupMapTest, TheGamesOwnGlideIsNeitherCutShortNorDraggedOff) {
  StartMenu();
  world->SetScreenSize({1280, 720});
  Step(2);
  Open(GameModeType::Copa);
  RunFor(2);
  CupMap& map = Map();
  Ref<CareerScrollRect> scroll = map.scrollMain;
  map.SetScrolling(*map._matchNodes.back(), true);
  RunFor(1);
  const float there = scroll->content->AnchoredPosition().x;
  for (const bool drag : {false, true}) {
    SCOPED_TRACE(drag ? "a drag on the ground" : "an unforced glide elsewhere");
    map.ScrollInstantFocus(map._allNodes.front());
    RunFor(0.1f);
    map.SetScrolling(*map._matchNodes.back(), true);
    Step(2);
    ASSERT_TRUE(scroll->IsGliding());
    if (drag) {
      const std::optional<Vector2> ground = Ground(map);
      ASSERT_TRUE(ground);
      const Vector2 right{Screen::Size().x * 0.2f, 0};
      InputFeed::TouchDown(0, *ground);
      for (int frame = 1; frame <= 4; ++frame) {
        Step();
        InputFeed::TouchMove(0, *ground + right * (frame / 4.0f));
      }
      Step();
      InputFeed::TouchUp(0, *ground + right);
    } else {
      map.SetScrolling(*map._allNodes.front(), false);
    }
    RunFor(2);
    EXPECT_NEAR(scroll->content->AnchoredPosition().x, there, 1);
  }
}

// A cup map opened with its panel closed shows the place that it brings into view in the whole view: no level or
// match is cut at the right edge, where the panel would stand. The Northlight Cup opened with LEVEL 6 cut there.
TEST_F(CupMapTest, AMapOpenedWithItsPanelClosedCutsNoNodeAtTheRightEdge) {
  SaveCupStars();
  StartMenu();
  for (const Vector2 size : {Vector2(1280, 720), Vector2(1024, 768)}) {
    for (const GameModeType mode : {GameModeType::Copa, GameModeType::Euro, GameModeType::LOC, GameModeType::Qatar}) {
      SCOPED_TRACE(fmt::format("{}x{}, cup {}", size.x, size.y, static_cast<int>(mode)));
      world->SetScreenSize(size);
      Step(2);
      Open(mode);
      RunFor(2);
      CupMap& map = Map(mode);
      if (map.levelInfo->IsOpened()) {
        PressBack();
        continue;
      }
      const Rect view = map.scrollMain->View().ScreenRect();
      for (const auto* nodes : {&map._allNodes, &map._matchNodes}) {
        for (const CupBaseNode* stop : *nodes) {
          const Rect seen = stop->rect->ScreenRect();
          if (!stop->node->IsActiveInHierarchy() || dynamic_cast<const CupFinalNode*>(stop)) continue;
          EXPECT_FALSE(seen.x < view.Max().x - 1 && seen.Max().x > view.Max().x + 1) << stop->node->Path();
        }
      }
      PressBack();
    }
  }
}

// A second tap once the panel is in, while the map still glides to the first node, takes the map to the second, which
// shows beside the panel that now describes it: the map ended its glide at the first, the second far off the screen.
TEST_F(CupMapTest, ASecondTapDuringTheGlideToTheFirstBringsTheSecondIntoView) {
  SaveCupStars();
  StartMenu();
  world->SetScreenSize({1280, 720});
  Step(2);
  Open(GameModeType::Copa);
  RunFor(2);
  CupMap& map = Map();
  for (const float after : {0.36f, 0.45f}) {
    SCOPED_TRACE(fmt::format("{} s after the first", after));
    map.ScrollInstantFocus(map._allNodes.front());
    RunFor(0.5f);
    map.NodeClicked(*map._matchNodes[1], true);
    RunFor(after);
    ASSERT_TRUE(map.scrollMain->IsGliding());
    CupBaseNode& second = *map._allNodes[1];
    map.NodeClicked(second, true);
    RunFor(1);
    ASSERT_EQ(map.SelectedNode(), second.LevelId());
    ASSERT_TRUE(map.levelInfo->IsOpened());
    EXPECT_TRUE(second.node->IsActive()) << "put away under the panel";
    EXPECT_FALSE(map.levelInfo->Covers(*second.rect));
    EXPECT_GE(second.rect->ScreenRect().x, 0);
    map.ScrollViewClicked();
    RunFor(1);
  }
}

// The backdrop's layers follow the map under the finger, not only once it is let go. Let go short of the way's end by
// less than a quarter of the view, with the trophy in view, the map goes on to show the trophy's name whole.
TEST_F(CupMapTest, TheLayersFollowADragAndALetGoNearTheEndGoesOnToIt) {
  SaveCupStars();
  StartMenu();
  world->SetScreenSize({1280, 720});
  Step(2);
  Open(GameModeType::Copa);
  RunFor(2);
  CupMap& map = Map();
  Ref<CareerScrollRect> scroll = map.scrollMain;
  ASSERT_FALSE(scroll->scrollParallaxes.empty());
  Ref<ScrollView> layer = scroll->scrollParallaxes.front();
  const auto drag = [&](float from, float to, bool release) {
    InputFeed::TouchDown(0, Screen::Size() * Vector2(from, 0.5f));
    for (int frame = 1; frame <= 10; ++frame) {
      Step();
      InputFeed::TouchMove(0, Screen::Size() * Vector2(Math::Lerp(from, to, frame / 10.0f), 0.5f));
    }
    // Held still before it is let go: no fling.
    Step(10);
    if (release) InputFeed::TouchUp(0, Screen::Size() * Vector2(to, 0.5f));
  };
  const float before = layer->NormalizedPosition().x;
  drag(0.8f, 0.5f, false);
  EXPECT_GT(std::abs(layer->NormalizedPosition().x - before), 0.01f) << "the layers stand still under the finger";
  InputFeed::TouchUp(0, Screen::Size() * Vector2(0.5f, 0.5f));
  RunFor(2);
  // At the way's end, as the trophy's panel leaves it; then dragged back a little way, the trophy's name past the
  // right edge.
  map.NodeClicked(*map._matchNodes.back(), true);
  RunFor(1);
  map.ScrollViewClicked();
  RunFor(1.5f);
  const Rect view = scroll->View().ScreenRect();
  ASSERT_LE(map.trophyPlate->ScreenRect().Max().x, view.Max().x + 1);
  drag(0.5f, 0.5f + 0.15f * view.width / Screen::Size().x, true);
  ASSERT_GT(map.trophyPlate->ScreenRect().Max().x, view.Max().x + 10);
  RunFor(3);
  EXPECT_LE(map.trophyPlate->ScreenRect().Max().x, view.Max().x + 1);
  EXPECT_GT(map.trophyPlate->ScreenRect().Max().x, view.Max().x - 60);
}

// The trophy's panel moves the map to make room for itself. When the player tapped the trophy, the map eases back to
// its end once the panel closes, the trophy's name at the screen's edge; when the map selected the trophy itself, as
// after the final's win, the trophy stays where the map put it.
TEST_F(CupMapTest, ClosingThePanelOfATappedTrophyTakesTheMapBackToItsEnd) {
  StartMenu();
  world->SetScreenSize({1024, 768});
  Step(2);
  Open(GameModeType::Copa);
  RunFor(1);
  CupMap& map = Map();
  CupBaseNode& trophy = *map._matchNodes.back();
  const UiRect& content = *map.scrollMain->content;
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "tapped" : "selected by the map");
    map.NodeClicked(trophy, tapped);
    RunFor(1);
    ASSERT_TRUE(map.levelInfo->IsOpened());
    const float shown = content.AnchoredPosition().x;
    map.ScrollViewClicked();
    RunFor(1.5f);
    const float room = 1024 - map.trophyPlate->ScreenRect().Max().x;
    if (tapped) {
      EXPECT_GT(content.AnchoredPosition().x, shown + 100);
      EXPECT_GT(room, 0);
      EXPECT_LT(room, 60);
    } else {
      EXPECT_NEAR(content.AnchoredPosition().x, shown, 1);
      EXPECT_GT(room, 300);
    }
  }
}

// A kill while the cup's trophy is presented: the cup is done, the trophy is in the basics career, and the cup's
// achievement is counted, all together.
TEST_F(CupMapTest, ACupTrophyKilledDuringItsPresentationKeepsItsAchievement) {
  StartAtHome();
  Progress().Create();
  const int trophyLevel = Progress().Rules().trophyLevel;
  Progress().GetProgressById(trophyLevel)->SetOpen(true);
  ASSERT_TRUE(Progress().SaveProgress());
  Open(GameModeType::Copa);
  RunFor(1);
  // Its ids, not the definition: the catalogue is the old world's, which the kill ends.
  const TrophyDefinition& trophy = *Database::Trophies().GetTrophyByCareerId(trophyLevel, GameType::Copa);
  const int careerId = trophy.CareerId(), achievementId = trophy.AchievementId();
  ASSERT_GT(achievementId, 0);
  Select(trophyLevel);
  Map().PlayClicked();
  RunFor(1);
  KillNow();
  CareerProgress& career = *ProgressManager::Instance()->Get<CareerProgress>();
  AchievementProgress& achievements = *ProgressManager::Instance()->Get<AchievementProgress>();
  ASSERT_TRUE(Progress().LoadProgress(false) && career.LoadProgress(false) && achievements.LoadProgress(false));
  EXPECT_TRUE(Progress().GetProgressById(trophyLevel)->Completed());
  ASSERT_TRUE(career.GetProgressById(careerId) && achievements.GetProgressById(achievementId));
  EXPECT_TRUE(career.GetProgressById(careerId)->Completed());
  EXPECT_EQ(achievements.GetProgressById(achievementId)->CurrentProgress(), 1);
}

// The cup's trophy also counts the unbeaten achievement, unless a match of the cup was lost.
TEST_F(CupMapTest, ACupTrophyCountsAsUnbeatenOnlyWithoutALostMatch) {
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost);
    StartAtHome();
    Progress().Create();
    if (lost) Progress().MarkMatchLost();
    const int trophyLevel = Progress().Rules().trophyLevel;
    Progress().GetProgressById(trophyLevel)->SetOpen(true);
    ASSERT_TRUE(Progress().SaveProgress());
    Open(GameModeType::Copa);
    RunFor(1);
    Select(trophyLevel);
    Map().PlayClicked();
    RunFor(1);
    const auto* unbeaten =
        ProgressManager::Instance()->Get<AchievementProgress>()->GetProgressById(Core::AchievementCopaNoLossId);
    EXPECT_EQ(unbeaten ? unbeaten->CurrentProgress() : 0, lost ? 0 : 1);
  }
}

// The trophy carries the cup's own name, on the map and on its panel, rather than the word "Trophy".
TEST_F(CupMapTest, TheTrophyShowsTheNameOfItsCup) {
  StartMenu();
  for (const MenuCup& cup : kMenuCups) {
    Open(cup.mode);
    CupMap& map = Map(cup.mode);
    const auto found = std::ranges::find_if(
        map._matchNodes, [](const Ref<CupBaseNode>& n) { return dynamic_cast<CupTrophyNode*>(n.Get()) != nullptr; });
    ASSERT_NE(found, map._matchNodes.end());
    auto& trophy = dynamic_cast<CupTrophyNode&>(**found);
    const CupMatchProgressNode record(Progress(cup.gameType).Rules().trophyLevel, CupMatchStage::Trophy);
    trophy.Setup(map, &record, false);
    const CupDefinition& level = *Progress(cup.gameType).Levels().GetLevelDataById(record.LevelId());
    SCOPED_TRACE(level.Title());
    ASSERT_FALSE(level.Title().empty());
    ASSERT_NE(level.Title(), level.Name());
    EXPECT_EQ(trophy.nodeName->Text(), level.Title());
    // Its name lies on the map's own plate, with which the way ends; the node's field for a plate is left as it came.
    EXPECT_EQ(trophy.nodeNameParentBg.Get(), nullptr);
    ASSERT_NE(map.trophyPlate.Get(), nullptr);
    EXPECT_EQ(map.trophyPlate->node->GetInChildren<UiText>(), trophy.nodeName.Get());
    map.levelInfo->Setup(map, level, record, trophy);
    EXPECT_EQ(map.levelInfo->title->Text(), level.Title());
    // Locked, to claim and claimed: the mark asks for the claim, and the panel's button claims only then.
    for (const auto& [open, claimed] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
      SCOPED_TRACE(testing::Message() << "open " << open << ", claimed " << claimed);
      CupMatchProgressNode state(record.LevelId(), CupMatchStage::Trophy);
      state.SetOpen(open);
      state.SetCompleted(claimed);
      trophy.Setup(map, &state, false);
      map.levelInfo->Setup(map, level, state, trophy);
      ASSERT_NE(trophy.exclamationPoint.Get(), nullptr);
      EXPECT_EQ(trophy.exclamationPoint->IsActive(), open && !claimed);
      EXPECT_EQ(map.levelInfo->coinsButton->button->IsSwitchedOn(), open && !claimed);
    }
    PressBack();
  }
}

// Tapping a dial again and again leaves one wave behind it, not one for every tap.
TEST_F(CupMapTest, ADialKeepsOneWaveHoweverOftenItIsTapped) {
  StartMenu();
  for (const GameModeType mode : {GameModeType::LOC, GameModeType::Qatar}) {
    Open(mode);
    RunFor(1);
    auto& gate = dynamic_cast<CupFinalNode&>(*Map(mode)._allNodes.back());
    ASSERT_FALSE(gate.IsBusy());
    const Node& holder = *gate.node->Parent();
    const auto waves = [&] {
      return std::ranges::count_if(holder.Children(),
                                   [](const Node* n) { return n->Get<ParticleSystem>() != nullptr && n->IsActive(); });
    };
    const auto before = waves();
    for (int tap = 0; tap < 4; ++tap) {
      gate.OnPointerClick({});
      RunFor(0.2f);
    }
    EXPECT_EQ(waves(), before + 1);
    PressBack();
  }
}

// The line that a choice of team grows reaches the next node, takes its done look and leaves no copy nor tip behind.
TEST_F(CupMapTest, AGrownLineReachesTheNextNodeAndLeavesNothingBehind) {
  StartAtHome();
  Open(GameModeType::Copa);
  RunFor(2);
  CupMap& map = Map();
  const int lines = map.linesParent->ChildCount();
  ChooseTeam(GameModeType::Copa, FirstNation(GameType::Copa));
  RunFor(5);
  const CupBaseNode& team = *map._allNodes.front();
  const CupBaseNode& next = *map._allNodes[1];
  ASSERT_TRUE(team.line);
  const Vector3 way = map.linesParent->InverseTransformPoint(next.node->Position()) -
                      map.linesParent->InverseTransformPoint(team.node->Position());
  EXPECT_NEAR(team.line->rect->Size().x, way.XY().Length(), 0.5f);
  EXPECT_EQ(team.line->sprite, map.lineSprites.front());
  EXPECT_TRUE(team.line->node->IsActive());
  EXPECT_FALSE(team.line->node->Child(0).IsActive());
  EXPECT_EQ(map.linesParent->ChildCount(), lines);
  EXPECT_EQ(map.SelectedNode(), next.LevelId());
}

// Qatar's final leads into its trophy without a line, from the map's very first build.
TEST_F(CupMapTest, QatarDrawsNoLineIntoTheTrophy) {
  StartAtHome();
  const int team = FirstNation(GameType::Qatar);
  ChooseTeam(GameModeType::Qatar, team);
  EarnStars(GameType::Qatar, {3, 3, 3, 3, 3, 3, 3, 3});
  Progress(GameType::Qatar).CreateGroupStage(team, false);
  Progress(GameType::Qatar).SaveProgress();
  Open(GameModeType::Qatar);
  const CupMap& map = Map(GameModeType::Qatar);
  const CupBaseNode& final = **std::prev(map._matchNodes.end(), 2);
  ASSERT_NE(final.LevelId(), 0);
  EXPECT_FALSE(final.line);
  const CupBaseNode& semiFinal = **std::prev(map._matchNodes.end(), 3);
  EXPECT_TRUE(semiFinal.line);
}

// A selected node shows its ring: behind the node where the ring pulses larger than it, over the node and under its
// marks where it stands still, as Qatar's do but round the trophy. Over a match the ring is a frame that lies outside
// it, so that it crosses none of the match's words and flags.
TEST_F(CupMapTest, TheSelectionRingShowsWhereItsCupPutsIt) {
  StartAtHome();
  const struct {
    GameModeType mode;
    GameType cup;
  } cups[] = {{GameModeType::Copa, GameType::Copa}, {GameModeType::Qatar, GameType::Qatar}};
  for (const auto& c : cups) {
    const int team = FirstNation(c.cup);
    ChooseTeam(c.mode, team);
    EarnStars(c.cup, {3, 2});
    Progress(c.cup).CreateGroupStage(team, true);
    Progress(c.cup).SaveProgress();
    Open(c.mode);
    CupMap& map = Map(c.mode);
    const bool over = c.cup == GameType::Qatar;
    const struct {
      const CupBaseNode* node;
      int under;
    } cases[] = {
        {map.GetNodeById(Progress(c.cup).Rules().qualificationLevels[1]), over ? 2 : -1},
        {map._matchNodes.front(), over ? 1 : -1},
        {map._matchNodes.back(), -1},
    };
    for (const auto& one : cases) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(c.cup) << " " << one.node->LevelId());
      Select(one.node->LevelId(), c.mode);
      const auto shown = std::ranges::find_if(map.selectors, [](const Ref<UiRect>& r) { return r->node->IsActive(); });
      ASSERT_NE(shown, map.selectors.end());
      const Node& ring = *(*shown)->node;
      EXPECT_EQ(ring.Parent(), one.node->node);
      EXPECT_EQ(ring.SiblingIndex(), one.under < 0 ? 0 : one.node->node->ChildCount() - 1 - one.under);
      const Rect drawn = (*shown)->ScreenRect(), node = one.node->rect->ScreenRect();
      if (over && dynamic_cast<const CupMatchNode*>(one.node)) {
        EXPECT_TRUE(drawn.Min().x < node.Min().x && drawn.Min().y < node.Min().y && drawn.Max().x > node.Max().x &&
                    drawn.Max().y > node.Max().y);
      } else if (one.under >= 0) {
        // Over a round node it rims the whole node, and draws no edge across its stars.
        EXPECT_LE(drawn.Min().x, node.Min().x + 1);
        EXPECT_GE(drawn.Max().x, node.Max().x - 1);
      }
      PressBack();
    }
    PressBack();
  }
}

// Copa's waves of the node to play run behind every node and over the map's ground, so that they cross none of a
// match's words or flags. The other cups' rise from a match's play button and ring it over the match, under the side
// panel, out to no further than the match's flags and title (and a leg's tie below).
TEST_F(CupMapTest, TheWavesOfTheNodeToPlayRunBehindTheNodesOrRingTheButton) {
  StartAtHome();
  const struct {
    GameModeType mode;
    GameType cup;
  } cups[] = {{GameModeType::Copa, GameType::Copa},
              {GameModeType::Euro, GameType::Euro},
              {GameModeType::LOC, GameType::LoC},
              {GameModeType::Qatar, GameType::Qatar}};
  for (const auto& c : cups) {
    SCOPED_TRACE(static_cast<int>(c.cup));
    const int team = FirstNation(c.cup);
    ChooseTeam(c.mode, team);
    EarnStars(c.cup, {3, 3, 3, 3, 3, 3, 3, 3});
    Progress(c.cup).CreateGroupStage(team, true);
    Progress(c.cup).SaveProgress();
    Open(c.mode);
    RunFor(1);
    CupMap& map = Map(c.mode);
    const CupBaseNode* match = map._matchNodes.front();
    const ParticleSystem* wave = match->openParticles.Get();
    ASSERT_NE(wave, nullptr) << "the first match has its wave";
    const Canvas& nodes = *match->node->GetInParent<Canvas>();
    const Canvas* ground = map.node->Find("content/ground") ? map.node->Find("content/ground")->Get<Canvas>() : nullptr;
    ASSERT_NE(ground, nullptr);
    EXPECT_GT(wave->sortingOrder, ground->sortingOrder);
    const auto& played = dynamic_cast<const CupMatchNode&>(*match);
    ASSERT_EQ(played.playButton.Get() != nullptr, c.cup != GameType::Copa);
    const UiRect& from = *(played.playButton ? played.playButton.Get() : match->node)->Get<UiRect>();
    const std::array<Vector3, 4> corners = from.WorldCorners();
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    EXPECT_LT(Distance(wave->node->Position(), middle), 1e-2f);
    EXPECT_EQ(map.ParticlesParent(), wave->node->Parent());
    if (!played.playButton) {
      EXPECT_LT(wave->sortingOrder, nodes.sortingOrder);
    } else {
      EXPECT_GT(wave->sortingOrder, nodes.sortingOrder);
      EXPECT_LT(wave->sortingOrder, map.levelInfo->node->Get<Canvas>()->sortingOrder);
      // Its largest ring, on the screen, against what it must leave clear.
      const Rect button = from.ScreenRect();
      const float scale = wave->node->LocalScale().x * button.width /
                          Distance(wave->node->Parent()->InverseTransformPoint(corners[0]),
                                   wave->node->Parent()->InverseTransformPoint(corners[3]));
      const float radius = wave->startSize.max * wave->sizeOverLifetime.Evaluate(1) * scale / 2;
      EXPECT_GT(radius, button.width / 2) << "it reaches past the button";
      std::vector<const UiRect*> clear{played.homeTeam->rect, played.awayTeam->rect, played.matchName->rect};
      if (!map._matchParents.empty()) clear.push_back(map._matchParents.front()->rect);
      for (const UiRect* other : clear) {
        const Rect box = other->ScreenRect();
        const Vector2 nearest{Math::Clamp(button.Center().x, box.Min().x, box.Max().x),
                              Math::Clamp(button.Center().y, box.Min().y, box.Max().y)};
        EXPECT_GT(Distance(nearest, button.Center()), radius - 1) << other->node->name;
      }
    }
    PressBack();
  }
}

// The dial's needle stands on the edge of its fill, whichever way the dial turns, clear of the count.
TEST_F(CupMapTest, ADialsNeedleFollowsTheEdgeOfItsFill) {
  const struct {
    GameModeType mode;
    GameType cup;
    std::initializer_list<int> stars;
    float fill;
  } cases[] = {
      {GameModeType::LOC, GameType::LoC, {3, 3, 3}, 0.5f},
      {GameModeType::Qatar, GameType::Qatar, {3, 2}, -1},
  };
  StartAtHome();
  for (const auto& c : cases) {
    EarnStars(c.cup, c.stars);
    Open(c.mode);
    RunFor(1);
    const auto& gate = dynamic_cast<const CupFinalNode&>(*Map(c.mode)._allNodes.back());
    const UiImage& fill = *gate.radialImg;
    SCOPED_TRACE(fill.fillAmount);
    if (c.fill >= 0) {
      EXPECT_NEAR(fill.fillAmount, c.fill, 1e-4f);
    }
    EXPECT_GT(fill.fillAmount, 0);
    // Degrees clockwise from the top, as the fill counts them; the needle's turn is anticlockwise.
    const float sweep = 360 * fill.fillAmount;
    const float edge =
        fill.fill == UiImage::Fill::Clockwise ? fill.fillStartAngle + sweep : fill.fillStartAngle - sweep;
    const float needle = gate.indicatorTr->node->LocalEulerAngles().z;
    EXPECT_NEAR(std::remainder(needle + edge, 360.0f), 0, 0.01f) << "needle at " << needle << ", edge at " << edge;
    // It lies across the dial's ring, and runs into the count's figures, which ride inside it, at no angle.
    const UiRect& bar = *gate.indicatorTr->node->Child(0).Get<UiRect>();
    const float inner = bar.node->LocalPosition().y - bar.Size().y / 2;
    const Rect lines = gate.stitokNum->Layout().Extent();
    ASSERT_GT(lines.width, 0);
    const float ride = gate.indicatorTr->node->InverseTransformPoint(gate.stitokNum->node->Position()).Length();
    EXPECT_GT(inner, ride + std::hypot(lines.width / 2, lines.height / 2)) << gate.stitokNum->Text();
    PressBack();
  }
}

// While a dial counts up a replay's stars, its count rides round after the needle and Qatar's star on the needle's
// tip, each holder turning back from its own rest as far as the needle turns on, so that the figures and the star
// stand upright at every frame.
TEST_F(CupMapTest, ADialsCountRidesWithItsNeedleAndStaysUpright) {
  const struct {
    GameModeType mode;
    GameType cup;
    float rest;
  } cases[] = {
      {GameModeType::LOC, GameType::LoC, -90},
      {GameModeType::Qatar, GameType::Qatar, 130},
  };
  StartAtHome();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cup));
    EarnStars(c.cup, {1, 1, 1});
    const int first = Progress(c.cup).Save()->Items()[1]->LevelId();
    Win(c.cup, first, 3);
    Open(c.mode);
    const auto& gate = dynamic_cast<const CupFinalNode&>(*Map(c.mode)._allNodes.back());
    ASSERT_TRUE(gate.stitokNumTr);
    ASSERT_EQ(static_cast<bool>(gate.starTr), c.cup == GameType::Qatar);
    ASSERT_EQ(gate.stitokNum->node->Parent(), gate.stitokNumTr->node);
    const Node& needle = *gate.indicatorTr->node;
    std::vector<float> turns;
    for (int frame = 0; frame < 240; ++frame) {
      const float turn = needle.LocalEulerAngles().z;
      if (turns.empty() || std::abs(std::remainder(turn - turns.back(), 360.0f)) > 0.01f) turns.push_back(turn);
      for (const UiRect* holder : {gate.stitokNumTr.Get(), gate.starTr.Get()}) {
        if (!holder) continue;
        SCOPED_TRACE(holder->node->name);
        EXPECT_NEAR(std::remainder(holder->node->LocalEulerAngles().z - (c.rest - turn), 360.0f), 0, 0.01f);
        // Upright on the screen, and off the dial's middle the way the needle points.
        const Node& held = holder->node->Child(0);
        EXPECT_NEAR(std::remainder(held.EulerAngles().z, 360.0f), 0, 0.01f) << "needle at " << turn;
        const Vector3 out = needle.InverseTransformPoint(held.Position());
        EXPECT_NEAR(out.x, 0, 0.01f);
        EXPECT_GT(out.y, 10) << "needle at " << turn;
      }
      Step();
    }
    // The needle went round with the count.
    EXPECT_GE(turns.size(), 3u);
    EXPECT_EQ(gate.stitokNum->Text(), std::to_string(Progress(c.cup).TotalStars()));
    PressBack();
  }
}

// LoC tints the ring round the selected node: the career colour, paler on a locked level, faint on the trophy.
TEST_F(CupMapTest, LoCTintsItsSelectionRing) {
  StartAtHome();
  EarnStars(GameType::LoC, {3});
  StartMenu();
  Open(GameModeType::LOC);
  CupMap& map = Map(GameModeType::LOC);
  const auto ringColour = [&] {
    const auto shown = std::ranges::find_if(map.selectors, [](const Ref<UiRect>& r) { return r->node->IsActive(); });
    return shown == map.selectors.end() ? Color() : (*shown)->node->Get<UiImage>()->color;
  };
  const auto& levels = Progress(GameType::LoC).Rules().qualificationLevels;
  const int lockedLevel = *std::ranges::find_if(levels, [&](int id) {
    const CupProgressNode* record = Progress(GameType::LoC).GetProgressById(id);
    return record && !record->Open();
  });
  const struct {
    int id;
    Color colour;
  } cases[] = {
      {levels.front(), Core::CareerColor},
      {lockedLevel, Color::Bytes(131, 255, 244, 100)},
      {map._matchNodes.back()->LevelId(), Color::kWhite.WithAlpha(0.6f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Select(c.id, GameModeType::LOC);
    EXPECT_EQ(ringColour(), c.colour);
    PressBack();
  }
}

// The ring of a selected leg rims its play button as it pulses, clear of the leg's title and crests and of the tie's
// panel under the legs.
TEST_F(CupMapTest, ALegsRingRimsItsPlayButtonAlone) {
  CupProgress& cup = StartStarcrownPlayoffs();
  CupMatchProgressNode& first = *cup.Save()->GetMatch(0);
  first.SetScore(1, 0, false);
  cup.CompleteMatch(first);
  cup.SaveProgress();
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(1680, 720), Vector2(2520, 1080)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    Step(2);
    Open(GameModeType::LOC);
    CupMap& map = Map(GameModeType::LOC);
    {
      // The second leg, to play.
      const CupMatchProgressNode* leg = cup.Save()->GetMatch(1);
      RunFor(1);
      // The map may come back to it selected.
      if (map.SelectedNode() != leg->LevelId()) Select(leg->LevelId(), GameModeType::LOC);
      const auto& match = dynamic_cast<const CupMatchNode&>(*map.GetNodeById(leg->LevelId()));
      ASSERT_TRUE(match.playButton->IsActiveInHierarchy());
      const auto shown = std::ranges::find_if(map.selectors, [](const Ref<UiRect>& r) { return r->node->IsActive(); });
      ASSERT_NE(shown, map.selectors.end());
      const LoCMatchInfo& tie = *map._matchParents.front();
      const std::vector<const UiRect*> clear{match.homeTeam->rect, match.awayTeam->rect, match.matchName->rect,
                                             tie.rect};
      // Over a whole beat of its pulse.
      for (int frame = 0; frame < 60; ++frame) {
        Step(1);
        const Rect ring = (*shown)->ScreenRect();
        // A disc: what of its box lies past the disc is clear.
        const float radius = ring.width / 2;
        const Vector2 middle = ring.Center();
        for (const UiRect* other : clear) {
          const Rect box = other->ScreenRect();
          const Vector2 nearest{Math::Clamp(middle.x, box.Min().x, box.Max().x),
                                Math::Clamp(middle.y, box.Min().y, box.Max().y)};
          ASSERT_GT(Distance(nearest, middle), radius - 1) << other->node->name << " frame " << frame;
        }
        // Inside its leg's card, over none of its edge.
        const Rect card = match.rect->ScreenRect();
        ASSERT_GE(ring.Min().y, card.Min().y) << "frame " << frame;
        ASSERT_LE(ring.Max().y, card.Max().y) << "frame " << frame;
      }
      PressBack();
    }
    PressBack();
  }
}

// A selected leg is brought to the focus point like any node, and on a 16:9 or wider screen its whole tie shows with
// it beside the side panel: the leg, the other leg and the tie's card lie whole on the screen, left of the panel,
// whichever leg is selected. A 4:3 screen leaves room for the selected leg alone; what reaches the panel is put away.
TEST_F(CupMapTest, ASelectedLegShowsWithItsWholeTieBesideThePanel) {
  CupProgress& cup = StartStarcrownPlayoffs();
  for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(2520, 1080)}) {
    SCOPED_TRACE(size.x);
    world->SetScreenSize(size);
    Step(2);
    Open(GameModeType::LOC);
    RunFor(1);
    CupMap& map = Map(GameModeType::LOC);
    const LoCMatchInfo& tie = *map._matchParents.front();
    for (const int leg : {0, 1}) {
      SCOPED_TRACE(leg);
      const int id = cup.Save()->GetMatch(leg)->LevelId();
      if (map.SelectedNode() != id) Select(id, GameModeType::LOC);
      RunFor(1);
      ASSERT_EQ(map.SelectedNode(), id);
      const std::optional<Rect> panel = map.levelInfo->FrontArea();
      ASSERT_TRUE(panel);
      const bool wholeTie = size.x / size.y > 1.5f;
      const UiRect* selected = leg == 0 ? tie.homeNode->rect : tie.awayNode->rect;
      for (const UiRect* shown : {tie.homeNode->rect, tie.awayNode->rect, tie.rect}) {
        if (!wholeTie && shown != selected) continue;
        ASSERT_TRUE(shown->node->IsActiveInHierarchy()) << shown->node->name;
        const Rect rect = shown->ScreenRect();
        EXPECT_GE(rect.Min().x, 0) << shown->node->name;
        EXPECT_LT(rect.Max().x, panel->Min().x) << shown->node->name;
        EXPECT_GE(rect.Min().y, 0) << shown->node->name;
        EXPECT_LE(rect.Max().y, size.y) << shown->node->name;
      }
    }
    PressBack();
    PressBack();
  }
}

class CupTextsTest : public CupMapTest, public testing::WithParamInterface<const char*> {
 protected:
  CupTextsTest() {
    Loc::ChangeLanguage(LocalizationManager::GetManager()->GetSystemLanguageByLanguageLabel(GetParam()), false);
  }
};

// Each map with its gate in its three messages, and its panel on a level, the team, a match and the trophy; LoC's
// tie panels with their teams and with an aggregate.
TEST_P(CupTextsTest, MapsAndPanelsFit) {
  SaveCupStars();
  StartMenu();
  for (const MenuCup& cup : kMenuCups) {
    SCOPED_TRACE(static_cast<int>(cup.gameType));
    CupProgress& progress = Progress(cup.gameType);
    const auto& levels = progress.Rules().qualificationLevels;
    const int firstLevel = *std::ranges::find_if(
        levels, [&](int id) { return progress.Levels().GetLevelDataById(id)->LevelType() == CupNodeType::NormalMode; });
    Open(cup.mode);
    CupMap& map = Map(cup.mode);
    ExpectAllTextsFit();
    Select(firstLevel, cup.mode);
    ExpectAllTextsFit();
    PressBack();
    Select(1, cup.mode);
    ExpectAllTextsFit();
    ChooseTeam(cup.mode, FirstNation(cup.gameType));
    Select(map._matchNodes.front()->LevelId(), cup.mode);
    ExpectAllTextsFit();
    Select(map._matchNodes.back()->LevelId(), cup.mode);
    ExpectAllTextsFit();
    PressBack();

    if (cup.gameType == GameType::LoC) {
      // The first tie played, 2-1 at home and 1-1 away.
      for (const auto& [leg, mine, theirs] : {std::tuple{0, 2, 1}, std::tuple{1, 1, 1}}) {
        CupMatchProgressNode& match = *progress.save->Matches()[leg];
        match.SetScore(mine, theirs, false);
        progress.CompleteMatch(match);
      }
      map.SetupNodes(false, true);
      RunFor(0.5f);
      EXPECT_TRUE(map._matchParents.front()->finalScoreText->IsEnabled());
      ExpectAllTextsFit();
    }

    // The gate's other two messages: enough stars with a level still to play, and too few.
    const CupFinalNode& gate = *dynamic_cast<CupFinalNode*>(map._allNodes.back().Get());
    const int played = static_cast<int>(std::ranges::count_if(levels, [&](int id) {
      return progress.Levels().GetLevelDataById(id)->LevelType() == CupNodeType::NormalMode;
    }));
    for (const int won : {played - 1, 0}) {
      progress.Create();
      progress.SaveProgress();
      if (won > 0) EarnStars(cup.gameType, std::vector<int>(won, 3));
      map.SetupNodes(false, true);
      RunFor(0.5f);
      EXPECT_EQ(gate.notfinished->IsActive(), won > 0);
      EXPECT_EQ(gate.notqualified->IsActive(), won == 0);
      ExpectAllTextsFit();
    }
    PressBack();
  }
}

// Every level's goals read as the daily challenges' do, each on one line beside its stars, so that no figure stands
// under its words, at 12 px or more on a 4:3 screen and on a 16:9 and a very wide one.
TEST_P(CupTextsTest, ALevelsGoalsKeepEachToOneLine) {
  SaveCupStars();
  StartMenu();
  for (const MenuCup& cup : kMenuCups) {
    CupProgress& progress = Progress(cup.gameType);
    Open(cup.mode);
    const CupInfo& panel = *Map(cup.mode).levelInfo;
    for (const int id : progress.Rules().qualificationLevels) {
      if (progress.Levels().GetLevelDataById(id)->LevelType() != CupNodeType::NormalMode) continue;
      Select(id, cup.mode);
      // Ranks without a reward of their own pay the base rewards of their places.
      for (std::size_t i = 0; i < panel.ranks.size(); ++i) {
        EXPECT_EQ(panel.ranks[i].reward->Text(),
                  std::to_string(BaseChallengeDefinition::GetBaseReward(static_cast<int>(i))))
            << id;
      }
      for (const Vector2 screen : {Vector2{1024, 768}, Vector2{1680, 720}, Vector2{1280, 720}}) {
        world->SetScreenSize(screen);
        Step(3);
        int goals = 0;
        for (const ScreenReader::Sighting& seen : ScreenReader::Texts()) {
          const auto rank =
              std::ranges::find_if(panel.ranks, [&](const CupInfo::Rank& r) { return r.label->node == seen.node; });
          if (rank == panel.ranks.end()) continue;
          ++goals;
          const TextLayout& layout = rank->label->Layout();
          EXPECT_LT(layout.Extent().height, 1.5f * layout.LineHeight())
              << seen.text << " of " << id << " at " << screen.x;
          EXPECT_FALSE(seen.overflows) << seen.text << " of " << id << " at " << screen.x;
          if (screen.y == 768) {
            EXPECT_GE(seen.pixels, 12) << seen.text << " of " << id;
          }
        }
        EXPECT_EQ(goals, 3) << id << " at " << screen.x;
      }
      PressBack();
    }
    PressBack();
  }
}

// The bubble on a lost match has its words in every language: LoC's about the tie, the others' about the match.
TEST_P(CupTextsTest, TheLostMatchBubbleIsTranslated) {
  const std::string match = Bublinka::GetLostMessage(GameType::Copa);
  const std::string tie = Bublinka::GetLostMessage(GameType::LoC);
  for (const std::string& text : {match, tie}) {
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, Loc::Get("no_such_key"));
  }
  EXPECT_NE(match, tie);
  EXPECT_EQ(Bublinka::GetLostMessage(GameType::Euro), match);
  EXPECT_EQ(Bublinka::GetLostMessage(GameType::Qatar), match);
}

INSTANTIATE_TEST_SUITE_P(Languages, CupTextsTest, testing::Values("en", "de", "es", "fr", "it", "pt", "ru"));

}  // namespace
}  // namespace Torvesk::Kestrova
