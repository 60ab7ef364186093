#include "challenges/model/achievement_progress.h"
#include "core/saves/game_data.h"
#include "teams_shop/model/team_customization_progress.h"
#include "teams_shop/ui/team_customization.h"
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
