#include "challenges/model/achievement_progress.h"
#include "challenges/model/daily_quests_database.h"
#include "challenges/model/daily_quests_progress.h"
#include "core/saves/game_data.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/team_customization.h"
#include "teams_shop/ui/team_customization_captain.h"
#include "teams_shop/ui/team_customization_custom_player.h"
#include "tests/teams_shop/ui/screens_test.h"

namespace Torvesk::Kestrova {
namespace {

/// The editing view of one club.
class TeamEditorTest : public ScreensTest {
 protected:
  static constexpr int kTeamId = 5;

  TeamEditorTest() { OpenEditor(); }

  void OpenEditor() {
    Menu().TeamCustomizationClicked();
    RunFor(0.3f);
    editor = Menu().teamCustomizationWindow.As<TeamCustomization>();
    editor->teams->TileOf(kTeamId)->Click();
    editor->AcceptClicked();
    row = editor->node->GetAllInChildren<TeamCustomizationCustomPlayer>().back();
  }

  static TeamCustomizationProgress& Store() { return *TeamCustomizationProgress::Instance(); }
  TeamCustomizationPlayer Stored() const {
    return Store().Shown(*Database::Players().GetTeamPlayerById(row->PlayerId(), kTeamId));
  }
  void Retype(InputFieldCustom& field, std::string_view text, bool finish = true) {
    field.BeginEditing();
    field.SetText("");
    InputFeed::Text(text);
    Step();
    if (finish) field.EndEditing();
  }

  Ref<TeamCustomization> editor;
  Ref<TeamCustomizationCustomPlayer> row;
};

TEST_F(TeamEditorTest, NamesAreFilteredAndTrimmed) {
  // An empty result leaves the name of the line before.
  const std::pair<const char*, const char*> kCases[] = {{"Müller-Ñúñez", "Müller-Ñúñez"},
                                                        {"Щербаков", "Щербаков"},
                                                        {"", "Щербаков"},
                                                        {" - 42\t⚽{0}", "Щербаков"},
                                                        {"-de la  Cruz", "de laCruz"},
                                                        {"O''Neil--x-y", "O'Neil-xy"},
                                                        {"<b>Li</b> ", "bLib"},
                                                        {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmn"}};
  for (const auto& [typed, stored] : kCases) {
    Retype(*row->surnameField, typed);
    EXPECT_EQ(Stored().lastName, stored) << typed;
    EXPECT_EQ(row->surnameField->Text(), stored);
  }
  // A change of letter case alone is no edit.
  Retype(*row->surnameField, "ABCDEFGHIJKLMN");
  EXPECT_EQ(Stored().lastName, "Abcdefghijklmn");
  // Erasing around a separator can leave it alone in the field.
  row->surnameField->SetText("-");
  row->SurnameCheck();
  EXPECT_EQ(Stored().lastName, "Abcdefghijklmn");

  Retype(*row->firstNameField, "");
  EXPECT_EQ(Stored().firstName, "");
}

// The first edit of a team counts it in the achievements: killed at any write, the game keeps the edit with what it
// counted, or neither, so that the count never runs ahead of the teams edited nor behind them.
TEST_F(TeamEditorTest, AnEditKilledAtAnyWriteKeepsWhatItCountsWithIt) {
  bool saved = false;
  for (int operation = 1; !saved && operation < 100; ++operation) {
    SCOPED_TRACE(operation);
    files.files.clear();
    Kill();
    StartAtHome();
    OpenEditor();
    files.Inject(MemoryFileSystem::Fault{.operation = operation, .forGood = true});
    Retype(*row->surnameField, "Kept");
    saved = files.Operations() < operation;
    files.Inject(std::nullopt);
    const int playerId = row->PlayerId();
    KillNow();
    ASSERT_TRUE(Store().LoadProgress(false));
    const TeamCustomizationPlayer* edit = Store().GetPlayerById(playerId);
    const bool kept = edit && edit->lastName == "Kept";
    if (saved) {
      EXPECT_TRUE(kept);
    }
    Holder<AchievementProgress>().LoadProgress(false);
    const AchievementProgressItem* counted =
        Holder<AchievementProgress>().GetProgressById(Core::AchievementTeamManagementAnyTeamId);
    std::string edited;
    GameData::GetString(kTeamsEditedKey, edited);
    EXPECT_EQ(counted ? counted->CurrentProgress() : 0, kept ? 1 : 0);
    EXPECT_EQ(edited, kept ? "5," : "");
  }
  EXPECT_TRUE(saved);
}

// A team's first edit ever counts it for any team and among the clubs or the nations, and a later one counts it again
// nowhere. An armband dropped where it was is no edit.
TEST_F(TeamEditorTest, EditsCountTheirTeamsByKind) {
  const auto counts = [] {
    const auto count = [](int id) {
      const AchievementProgressItem* item = Holder<AchievementProgress>().GetProgressById(id);
      return item ? item->CurrentProgress() : 0;
    };
    return std::tuple(count(Core::AchievementTeamManagementAnyTeamId), count(Core::AchievementTeamManagementClubsId),
                      count(Core::AchievementTeamManagementNationsId));
  };
  const auto rows = editor->node->GetAllInChildren<TeamCustomizationCustomPlayer>();
  const auto captain = std::ranges::find_if(rows, &TeamCustomizationCustomPlayer::IsCaptain);
  ASSERT_NE(captain, rows.end());
  editor->SaveCustomizedCaptain(static_cast<int>(captain - rows.begin()));
  EXPECT_EQ(counts(), std::tuple(0, 0, 0));

  Retype(*row->surnameField, "Club");
  EXPECT_EQ(counts(), std::tuple(1, 1, 0));
  editor->AcceptClicked();
  editor->SwitchType(true);
  editor->AcceptClicked();
  ASSERT_EQ(Database::Teams().GetTeamById(row->TeamId())->Type(), TeamType::Nation);
  Retype(*row->surnameField, "Nation");
  EXPECT_EQ(counts(), std::tuple(1, 1, 1));
  editor->AcceptClicked();
  editor->SwitchType(false);
  RunFor(0.3f);
  editor->teams->TileOf(kTeamId)->Click();
  editor->AcceptClicked();
  ASSERT_EQ(row->TeamId(), kTeamId);
  Retype(*row->surnameField, "Again");
  EXPECT_EQ(counts(), std::tuple(1, 1, 1));
}

// The armband goes to the row whose place is nearest.
TEST_F(TeamEditorTest, TheArmbandGoesToTheNearestRow) {
  const auto rows = editor->node->GetAllInChildren<TeamCustomizationCustomPlayer>();
  const float third = rows[3]->node->LocalPosition().y, fourth = rows[4]->node->LocalPosition().y;
  TeamCustomizationCaptain& armband = *editor->captain;
  for (const auto& [share, nearest] : {std::pair(0.0f, 3), {0.45f, 3}, {0.55f, 4}, {1.0f, 4}}) {
    armband.node->SetLocalPosition(armband.node->LocalPosition().WithY(Math::Lerp(third, fourth, share)));
    EXPECT_EQ(armband.FindClosestPlayer(), nearest) << share;
  }
}

// Each stored edit of a player of the quest's team counts once towards it; a new captain does not.
TEST_F(TeamEditorTest, StoredPlayerEditsCountForTheirQuest) {
  DailyQuestsProgress& quests = *Menu().GetDailyQuestsProgress();
  ASSERT_TRUE(quests.save && quests.save->GetItem(0));
  DailyQuestProgressItem& quest = *quests.save->GetItem(0);
  quest = DailyQuestProgressItem::Draw(*Database::DailyQuests().GetQuestDefinition(Core::QuestEditPlayers, true), 1);
  quest.variableOne = kTeamId;
  quest.maxProgress = 5;
  Retype(*row->surnameField, "Quest");
  Retype(*row->surnameField, "Quest");
  editor->SaveCustomizedCaptain(row->IsCaptain() ? 0 : PlayerDatabase::kRosterSize - 1);
  EXPECT_EQ(quest.CurrentProgress(), 1);
}

// The keeper wears his own kit, and a tap on him changes nothing.
TEST_F(TeamEditorTest, TheKeeperHasOnlyHisOwnKit) {
  editor->node->GetAllInChildren<TeamCustomizationCustomPlayer>().front()->UpdatePlayerModel();
  QuickMatchPlayerModel& model = *editor->playerModel->PlayerModel();
  CycleKit(model, 1);
  EXPECT_TRUE(Reads("1/1"));
  EXPECT_EQ(model.CurrentKitType(), KitType::Home);
}

TEST_F(TeamEditorTest, NumbersRunFromOneToNinetyNine) {
  const std::pair<const char*, int> kCases[] = {{"a-987", 98}, {"00", 98}, {"", 98}, {"07", 7}};
  for (const auto& [typed, stored] : kCases) {
    Retype(*row->numberField, typed);
    EXPECT_EQ(Stored().jerseyNumber, stored) << typed;
  }
}

TEST_F(TeamEditorTest, ANameChangedAndChangedBackIsStoredAsShown) {
  Retype(*row->surnameField, "First");
  editor->AcceptClicked();
  editor->AcceptClicked();
  Retype(*row->surnameField, "Second");
  Retype(*row->surnameField, "First");
  EXPECT_EQ(Stored().lastName, "First");
}

TEST_F(TeamEditorTest, LeavingKeepsAnOpenEdit) {
  Retype(*row->surnameField, "Unfinished", false);
  PressBack();
  EXPECT_EQ(Stored().lastName, "Unfinished");

  Tap("customization_edit");
  Retype(*row->surnameField, "Again", false);
  editor->SaveCustomizedTeam();
  EXPECT_EQ(Stored().lastName, "Again");
}

TEST_F(TeamEditorTest, ANewCaptainLeavesTheClubsName) {
  Store().SetTeam(kTeamId, 0, "My Club");
  editor->SaveCustomizedCaptain(10);
  EXPECT_EQ(Database::Players().GetTeamCaptainId(kTeamId), row->PlayerId());
  EXPECT_EQ(Store().GetTeamById(kTeamId)->teamName, "My Club");
  EXPECT_EQ(Store().GetTeamById(kTeamId)->teamAbbreviation, std::nullopt);
}

TEST_F(TeamEditorTest, RestoringDropsEveryRecordButTheTeamStaysCounted) {
  EXPECT_FALSE(editor->restoreButton->IsInteractable());
  Retype(*row->surnameField, "Other");
  editor->SaveCustomizedCaptain(10);
  Tap("customization_restore");
  Tap("label_yes");
  EXPECT_EQ(Store().GetPlayerById(row->PlayerId()), nullptr);
  EXPECT_FALSE(Store().IsTeamEdited(kTeamId));
  EXPECT_TRUE(row->IsDefault());

  std::string edited;
  GameData::GetString(kTeamsEditedKey, edited);
  EXPECT_EQ(edited, "5,");
}

// A surname of nothing but blanks and hyphens would be trimmed away to none at all: like an emptied field, it gives the
// surname back, which is shown again and stays stored.
TEST_F(TeamEditorTest, ASurnameOfOnlyBlanksAndHyphensGivesTheSurnameBack) {
  Retype(*row->surnameField, "Keeps");
  ASSERT_EQ(Stored().lastName, "Keeps");
  for (const char* typed : {"   ", " - ", "--"}) {
    row->surnameField->SetText(typed);
    row->SurnameCheck();
    EXPECT_EQ(Stored().lastName, "Keeps") << '"' << typed << '"';
    EXPECT_EQ(row->surnameField->Text(), "Keeps");
    EXPECT_EQ(row->Surname(), "Keeps");
  }
}

}  // namespace
}  // namespace Torvesk::Kestrova
