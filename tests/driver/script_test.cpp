#include "tools/driver/script.h"

#include <sstream>

#include "core/economy/currency.h"
#include "core/economy/energy.h"
#include "core/text/loc.h"
#include "engine/data/file_system.h"
#include "engine/input/input.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/platform_error.h"
#include "players/indicators/player_name_display.h"
#include "scenes/kit/kit.h"
#include "scenes/players/indicator_prefabs.h"

namespace Torvesk::Kestrova {
namespace {

using testing::HasSubstr;
using testing::Optional;

/// Counts taps, saves the count whenever it is taken down, and asks before it quits.
class Toy : public Component {
 public:
  void OnCreate() override {
    if (World::Current().host.files->Read(SavePath(), _taps) != FileError::None) _taps.clear();
  }
  void Update() override {
    count->SetText(fmt::format("Taps:\n<b>{}</b>", _taps.size()));
    if (Input::BackPressed()) question->SetEnabled(true);
  }
  void OnDestroy() override { EXPECT_EQ(World::Current().host.files->Write(SavePath(), _taps), FileError::None); }
  void Count() { _taps += 'x'; }

  Ref<UiText> count;
  Ref<Canvas> question;

 private:
  static std::string SavePath() { return JoinPath(World::Current().host.dataFolder, "taps"); }

  std::string _taps;
};

/// Notes what reaches the game from outside.
struct Witness : Component {
  void Update() override {
    for (const Touch& touch : Input::Touches()) {
      if (touch.IsOver()) seen += fmt::format("[lifted at {:.0f}]", touch.position.x);
    }
    if (Input::KeyDown("Left Shift")) seen += "[down]";
    if (Input::KeyUp("Left Shift")) seen += "[up]";
    seen += Input::TypedText();
  }
  void OnFocusChanged(bool focused) override { seen += focused ? "[gained]" : "[lost]"; }

  std::string seen;
};

void StartToy() {
  InstallGame();
  const CreationScope scope;
  const auto screen = Kit::Layer(Node::Create("toy"), "screen");
  Toy* toy = screen->node->Add<Toy>();
  toy->count = Kit::Body(screen, At::Top(0, 0, 400, 100));
  Kit::Body(screen, At::Left(0, 0, 30, 30), Kit::Raw("Unsqueezable"));
  Kit::Body(screen, At::Right(0, 0, 300, 100), Kit::Raw("Add"));
  Kit::Body(screen, At::Left(0, 300, 600, 100), Kit::Raw(Format(Loc::Get("achiev_69_desc"), 25)));
  Kit::PrimaryButton(screen, At::Primary().Named("add"), Kit::Raw("Add")).OnClick(toy, &Toy::Count);

  const auto question = Kit::Layer(screen, "question", 1);
  toy->question = question.canvas;
  question->SetEnabled(false);
  Kit::HitArea(question);
  Kit::Body(question, At::Center(0, 200, 900, 100), "quit_confirm");
  Kit::SecondaryButton(question, At::Center(-200, 0, 300, 100), "label_no").OnClick(toy, [=] {
    question->SetEnabled(false);
  });
  Kit::SecondaryButton(question, At::Center(200, 0, 300, 100), "label_yes").OnClick(toy, [] {
    World::Current().RequestQuit();
  });
}

class ScriptTest : public testing::Test {
 protected:
  std::optional<std::string> Play(const std::string& text) {
    std::istringstream lines(text);
    return script.Run(lines);
  }

  Driver driver{{.start = StartToy}};
  std::ostringstream output;
  Script script{driver, output};
};

TEST_F(ScriptTest, EveryKindOfTargetTakesARealTouch) {
  EXPECT_EQ(Play(R"(until "taps: 0"   # any case, no tags
                    tap "add"
                    tap /screen/add
                    resize 1000x750
                    down 7 0.9,0.07
                    up 7
                    until "Taps: 3" 0.1
                    back
                    tap /add
                    tap @label_no
                    gone @quit_confirm 0
                    until "Taps: 3" 0
                    until-state scene -1 0
                    until @achiev_69_desc 0
                    until @achiev_69_desc=25 0
                    gone @achiev_69_desc=5 0
                    texts)"),
            std::nullopt);
  EXPECT_THAT(output.str(), testing::ContainsRegex("\"Unsqueezable\" [^\n]* OVERFLOW\n"));
  EXPECT_THAT(output.str(), HasSubstr("tap /toy/screen/add 0.657,0.048 0.949,0.152\n"));
}

TEST_F(ScriptTest, KeysSwipesAndFocusReachTheGame) {
  const Witness* witness = Node::Create("witness").Add<Witness>();
  EXPECT_EQ(Play(R"(key "Left Shift"
                    type "Åse #9"
                    drag 0.1,0.5 0.5,0.5 0.2
                    down 1 0.1,0.5
                    move 1 0.25,0.5
                    key "Left Shift" down
                    focus lost
                    focus gained)"),
            std::nullopt);
  EXPECT_EQ(witness->seen, "[down][up]Åse #9[lifted at 640][down][lost][lifted at 320][up][gained]");
}

TEST_F(ScriptTest, TheStateKnowsTheWalletBeforeTheGameHasOpenedIt) {
  Currency::Instance()->UpdateByValue(70);
  Energy::Instance()->UpdateByValue(-5);
  EXPECT_EQ(Play("kill\n until-state energy 25 0\n clock +600\n state\n clock -600\n until-state energy 25 0"),
            std::nullopt);
  EXPECT_EQ(output.str(), R"({"scene":-1,"coins":70,"energy":27,"xp":0})"
                          "\n");
  EXPECT_FALSE(Currency::HasInstance() || Energy::HasInstance());
}

TEST_F(ScriptTest, AKillLosesWhatARestartSaves) {
  EXPECT_EQ(Play("wait 0.1\n tap /add\n restart\n until \"Taps: 1\" 1\n tap /add\n kill\n until \"Taps: 1\" 1"),
            std::nullopt);
}

// The driver keeps the folder from the first world to the last, as one program does across its restarts.
TEST_F(ScriptTest, NoOtherProgramTakesTheFolderAcrossARestartOrAKill) {
  EXPECT_EQ(Play("restart\n kill\n wait 0.1"), std::nullopt);
  EXPECT_THROW(FolderLock{driver.Options().dataFolder}, PlatformError);
}

TEST_F(ScriptTest, ALoopRunsWhileItsTargetIsVisible) {
  EXPECT_EQ(
      Play("wait 0.1\n while \"Taps: 0\"\n tap /add\n end\n while \"Goal\"\n tap /add\n end\n until \"Taps: 1\" 0"),
      std::nullopt);
}

// An inner loop runs its rounds anew each time that the outer one comes to it; a `while` whose lines take its target
// away runs once at most, as where a script taps something only if it shows.
TEST_F(ScriptTest, LoopsNest) {
  EXPECT_EQ(Play(R"(wait 0.1
                    repeat 2
                      repeat 3
                        tap /add
                      end
                      while "Goal"
                      end
                    end
                    until "Taps: 6" 0
                    repeat 2
                      back
                      while @quit_confirm
                        tap @label_no
                      end
                      tap /add
                    end
                    until "Taps: 8" 0)"),
            std::nullopt);
}

// A path takes the value of a key of the state as the state tells it at the moment, and names nothing while the
// state has no such value.
TEST_F(ScriptTest, APathCanNameANodeByTheState) {
  {
    const CreationScope scope;
    Kit::Body(Kit::Layer(Node::Create("wallet"), "rows"), At::Left(0, 0, 300, 100).Named("row_70"), Kit::Raw("70"));
  }
  Currency::Instance()->UpdateByValue(70);
  EXPECT_EQ(Play("wait 0.1\n until /row_{coins} 0\n gone /row_{matchOver} 0"), std::nullopt);
  Currency::Instance()->UpdateByValue(1);
  EXPECT_EQ(Play("wait 0.1\n gone /row_{coins} 0"), std::nullopt);
}

TEST_F(ScriptTest, TheMonkeyPlaysButDoesNotQuit) {
  EXPECT_EQ(Play("monkey 60\n gone @quit_confirm 0\n gone \"Taps: 0\" 0"), std::nullopt);
}

TEST_F(ScriptTest, TheMonkeyLeavesASparedNodeAlone) {
  EXPECT_EQ(Play("monkey 60 spare /add\n gone @quit_confirm 0\n until \"Taps: 0\" 0"), std::nullopt);
}

TEST_F(ScriptTest, AFailureNamesItsLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nuntil \"Goal\" 1", "line 2: until \"Goal\" 1\nstill not so after 1 s"},
      {"tap \"Goal\"", "text \"ADD\""},
      {"gone @no_such_key", "no key"},
      {"tap /text", "both"},
      {"wait soon", "expected a number"},
      {"wait 1 2", "nothing more"},
      {"\nwait", "line 2: wait\nexpected a number of seconds from 0 to 86400 after \"wait\", not nothing"},
      {"drag 0.5,0.5 0.6,0.6", "expected a number of seconds from 0 to 86400 after \"0.6,0.6\""},
      {"resize 1000.5x750", "a screen's size in whole pixels from 1x1 to 8192x8192, not \"1000.5x750\""},
      {"flat -1", "a whole number from 0"},
      {"up 3", "not down"},
      {"tap 5,5", "expected a point on the screen, from 0,0 at its bottom left to 1,1, not \"5,5\""},
      {"drag 0.5,0.5 0.5,-0.1 1", "a point on the screen"},
      {"down 10 0.5,0.5", "a whole number from 0 to 9"},
      {"key Spcae", "the name of a key"},
      {"key space", "the name of a key"},
      {"clock -1900000000", "keep the clock from 1970-01-01T00:00:00"},
      {"clock +99999999999999999", "keep the clock"},
      {"shot a.png", "--gl"},
      {"fits", "overflows"},
      {"while /add", "no end"},
      {"while /add\n while /add\n end", "no end"},
      {"until-state stras 3 0", "the state has no key \"stras\"; it has scene, coins, energy"},
      {"tap /row_{stras}", "no key \"stras\""},
      {"tap /row_{coins", "has no }"},
      {"dance", "no such command; there are back, clock, down, drag, draw, end, fits"},
      {"monkey 1 spare /add text", "/path"},
      {"back\n tap @label_yes\n wait 1", "has quit"},
  };
  for (const auto& [text, reason] : cases) EXPECT_THAT(Play(text), Optional(HasSubstr(reason)));
}

// A word too many is refused before the line does anything: no touch, key, wait, print or restart half taken.
TEST_F(ScriptTest, ALineWithAWordTooManyDoesNothing) {
  ASSERT_EQ(Play("until \"Taps: 0\""), std::nullopt);
  const int frame = Time::FrameCount();
  for (const char* line : {"tap /add 1", "down 0 /add 1", "back 1", "wait 60 1", "until \"Taps: 0\" 60 1", "state 1",
                           "memory 1", "repeat 2 1", "restart 1", "kill 1"}) {
    EXPECT_THAT(Play(line), Optional(HasSubstr("expected nothing more, not \"1\""))) << line;
  }
  EXPECT_EQ(output.str(), "");
  EXPECT_EQ(Time::FrameCount(), frame);
  EXPECT_EQ(Play("gone @quit_confirm 0\n until \"Taps: 0\" 0"), std::nullopt);
  EXPECT_THAT(Play("up 0"), Optional(HasSubstr("not down")));
}

TEST_F(ScriptTest, OnlyOrdinaryErrorsCanBeAllowed) {
  Log::Error("offside");
  EXPECT_THAT(Play("wait 1"), Optional(HasSubstr("offside")));

  script.allowErrors = true;
  Log::Error("offside");
  EXPECT_EQ(Play("wait 1"), std::nullopt);
  Kit::Art("ui/absent.png");
  EXPECT_THAT(Play("wait 1"), Optional(HasSubstr("ui/absent.png")));
  Kit::Title(Kit::Layer(Node::Create("late"), "screen"), At::Fill(), "no_such_key");
  EXPECT_THAT(Play("wait 1"), Optional(HasSubstr("no_such_key is not translated")));
}

TEST_F(ScriptTest, AWarningIsShownAndFailsNothing) {
  Log::Warning("data/wallet.krl could not be read: access denied");
  EXPECT_EQ(Play("wait 1"), std::nullopt);
  EXPECT_EQ(output.str(), "warning: data/wallet.krl could not be read: access denied\n");
}

/// A screen that fits, with one fault added by `spoil` on its lower right. On the 1280 x 720 screen a canvas unit is
/// 2/3 px, and a finger needs 74 px, or 111 units. A modal dialog takes the touch on the left half.
void StartScreen(const std::function<void(const Kit::LayerParts&)>& spoil) {
  InstallGame();
  const CreationScope scope;
  const auto screen = Kit::Layer(Node::Create("toy"), "screen");
  Kit::Body(screen, At::TopLeft(40, 300, 600, 100), Kit::Raw("Behind the dialog"));
  Kit::SecondaryButton(screen, At::TopRight(40, 40, 300, 120).Named("ok"), Kit::Raw("OK"));
  // A badge on the button, which leaves the taps to it.
  Kit::Plate(screen, At::TopRight(50, 50, 100, 100).Named("badge"), Kit::kGold);
  // Rows closer than a finger's size fill their list, which fades at its edge.
  UiRect* list = Kit::Box(screen, At::Right(40, 0, 400, 180), "list");
  list->node->Add<RectMask>();
  for (int row = 0; row < 6; ++row)
    Kit::Tappable(Kit::Plate(list, At::Row(row, 30, 0).Named(fmt::format("row{}", row))));
  Kit::EdgeFade(list, Align::Top, Kit::kPanel);
  Kit::GrowTouchArea(Kit::BareButton(screen, At::Right(600, 0, 60, 60).Named("grown"), "close"));
  // A frame drawn over a text covers only its edge.
  Kit::Body(screen, At::TopRight(420, 200, 300, 100), Kit::Raw("Framed"));
  Kit::Panel(screen, At::TopRight(400, 180, 340, 140), {.fill = Color::kClear, .edge = Kit::kLime});
  spoil(screen);

  const auto dialog = Kit::Layer(screen, "dialog", 1);
  Kit::HitArea(dialog, At::Share(0, 0, 0.5f, 1));
  Kit::SecondaryButton(dialog, At::TopLeft(40, 40, 300, 120).Named("yes"), Kit::Raw("Yes"));
}

TEST(FitsTest, ATouchAreaTooSmallOverlappingOrCoveredFails) {
  using Spoil = std::function<void(const Kit::LayerParts&)>;
  const std::pair<Spoil, const char*> cases[] = {
      {[](const Kit::LayerParts&) {}, nullptr},
      {[](const Kit::LayerParts& screen) {
         Kit::BareButton(screen, At::BottomRight(40, 40, 60, 300).Named("thin"), "add");
       },
       "/toy/screen/thin is touched on 40x200 px, under 74 px"},
      {[](const Kit::LayerParts& screen) {
         UiRect* gaps = Kit::Box(screen, At::BottomRight(500, 40, 400, 200), "gaps");
         for (int row = 0; row < 3; ++row) Kit::Tappable(Kit::Plate(gaps, At::Row(row, 60, 10)));
       },
       "gaps/plate is touched on 267x40 px"},
      {[](const Kit::LayerParts& screen) {
         for (const float x : {40.0f, 440.0f}) {
           Graphic* face = Kit::SecondaryButton(screen, At::BottomRight(x, 40, 360, 120), Kit::Raw("Near")).face;
           face->touchMargin = Sides::All(30);
         }
       },
       "and /toy/screen/button overlap where they are touched"},
      {[](const Kit::LayerParts& screen) {
         // A unit of overlap, two thirds of a pixel here, is a pixel and a third on a screen twice as large.
         for (const float x : {40.0f, 440.0f}) {
           Graphic* face = Kit::SecondaryButton(screen, At::BottomRight(x, 40, 360, 120).Named(x < 100 ? "a" : "b"),
                                                Kit::Raw("Near"))
                               .face;
           face->touchMargin = Sides::All(20.5f);
         }
       },
       "/toy/screen/a and /toy/screen/b overlap where they are touched"},
      {[](const Kit::LayerParts& screen) {
         // Words that fill their button up to the icon before them.
         const Kit::ButtonParts button =
             Kit::SecondaryButton(screen, At::BottomRight(40, 40, 340, 120), Kit::Raw("Estadísticas"));
         Kit::Icon(button, At::Left(28, 0, 56, 56), "leaderboard");
         button.label->rect->SetOffsetMin(button.label->rect->OffsetMin() + Vector2(60, 0));
       },
       "/toy/screen/button/text touches /toy/screen/button/icon"},
      {[](const Kit::LayerParts& screen) {
         // The kit's own symbol before a label leaves the words their room, however long.
         Kit::SecondaryButton(screen, At::BottomRight(40, 40, 340, 120), Kit::Raw("Estadísticas"))
             .WithIcon("leaderboard");
       },
       nullptr},
      {[](const Kit::LayerParts& screen) {
         Kit::Body(screen, At::BottomRight(40, 40, 600, 100), Kit::Raw("Hidden"));
         Kit::Plate(screen, At::BottomRight(100, 60, 300, 100).Named("box"));
       },
       "/toy/screen/text is covered by /toy/screen/box"},
      {[](const Kit::LayerParts& screen) {
         Kit::SecondaryButton(screen, At::BottomRight(40, 40, 360, 120).Named("under"), Kit::Raw("Under"));
         Kit::HitArea(screen, At::BottomRight(160, 40, 120, 120));
       },
       "under is covered by /toy/screen/hit_area"},
      {[](const Kit::LayerParts& screen) {
         // A button's words that reach the picture beside them, drawn behind them.
         const Kit::ButtonParts tile =
             Kit::SecondaryButton(screen, At::BottomRight(40, 40, 560, 120), Kit::Raw("Words that reach the disc"));
         Kit::Picture(tile, At::Right(0, 0, 160, 120).Named("disc"), Kit::DiscSprite());
         tile.label->node->SetAsLastSibling();
       },
       "/toy/screen/button/text runs into /toy/screen/button/disc"},
      {[](const Kit::LayerParts& screen) {
         // Words on art that holds them, and on a plate that hides the art they would reach.
         const Kit::ButtonParts tile =
             Kit::SecondaryButton(screen, At::BottomRight(40, 40, 560, 120), Kit::Raw("Words on their backdrop"));
         Kit::Surface(tile, At::Fill(), Kit::DiscSprite());
         Kit::Picture(tile, At::Right(0, 0, 160, 120), Kit::DiscSprite());
         Kit::Plate(tile, At::Fill(8), Kit::kPanel);
         tile.label->node->SetAsLastSibling();
       },
       nullptr},
      {[](const Kit::LayerParts& screen) {
         // A name label follows its footballer under the controls, over the other label and past the screen's edge.
         PlayerNameDisplayDC& names = *Prefabs::LevelName(*screen->node);
         names.playerName->SetText("Under the stick");
         names.playerName->SetEnabled(true);
         names.playerName->node->SetLocalPosition({600, -350, 0});
         UiText* edge = Kit::Label(names.node->Get<Canvas>(), At::Center(420, 48), Kit::Raw("Past the edge"));
         edge->node->SetLocalPosition({-850, -300, 0});
         Kit::Label(names.node->Get<Canvas>(), At::Center(420, 48), Kit::Raw("Over it"))
             ->node->SetLocalPosition({620, -340, 0});
         Kit::Plate(Kit::Layer(screen, "controls", 2), At::BottomRight(120, 40, 300, 300).Named("stick"));
       },
       nullptr},
      {[](const Kit::LayerParts& screen) {
         // A tile that its list has scrolled all but out of sight, over the list's backdrop, which takes the drags.
         UiRect* strip = Kit::Box(Kit::Layer(screen, "front", 2), At::BottomLeft(0, 40, 400, 120), "strip");
         strip->node->Add<RectMask>();
         Kit::Plate(strip, At::Fill(), Kit::kPanel)->catchesPointers = true;
         Kit::Tappable(Kit::Plate(strip, At::Left(-399.99997f, 0, 400, 120).Named("gone")));
       },
       nullptr},
  };
  for (const auto& [spoil, fault] : cases) {
    Driver driver{{.start = [&] { StartScreen(spoil); }}};
    std::ostringstream output;
    Script script{driver, output};
    std::istringstream lines("wait 0.5\n fits");
    const std::optional<std::string> failure = script.Run(lines);
    if (fault) {
      EXPECT_THAT(failure, Optional(HasSubstr(fault)));
    } else {
      EXPECT_EQ(failure, std::nullopt);
    }
  }
}

/// Texts under masks on the 1280 x 720 screen: a name wider than a vertical list, a row half out of its view, a text
/// that runs past the side of a list that scrolls across, and in a plain mask one that runs past its foot and one whose
/// words lie wholly outside it.
void StartMaskedTexts() {
  InstallGame();
  const CreationScope scope;
  const auto screen = Kit::Layer(Node::Create("toy"), "screen");
  auto* down = Kit::List<ScrollView>(screen, At::TopLeft(40, 40, 400, 600).Named("down"));
  Kit::Body(down->content, At::TopLeft(-150, 0, 700, 100).Named("wide"), Kit::Raw("A name far too long for the list"));
  Kit::Body(down->content, At::TopLeft(0, 550, 400, 100).Named("half"), Kit::Raw("Half in view"));
  auto* across =
      Kit::List<ScrollView>(screen, At::TopLeft(500, 40, 400, 200).Named("across"), Kit::Scrolls::Horizontally);
  Kit::Body(across->content, At::TopLeft(250, 0, 400, 100).Named("passing"), Kit::Raw("Passing by"));
  UiRect* plain = Kit::Add<RectMask>(screen, At::TopLeft(1000, 40, 400, 100), "plain")->rect;
  Kit::Body(plain, At::TopLeft(0, 50, 400, 100).Named("low"), Kit::Raw("Too low"));
  Kit::Body(plain, At::TopLeft(-600, 0, 700, 100).Named("outside"), Kit::Raw("Gone"), {.align = Align::Left});
}

TEST(FitsTest, AMaskCutsATextExceptAlongItsListsScrollingOrWhenItHidesTheWhole) {
  Driver driver{{.start = StartMaskedTexts}};
  std::ostringstream output;
  Script script{driver, output};
  std::istringstream lines("wait 0.5\n texts\n fits");
  const std::optional<std::string> failure = script.Run(lines);
  for (const char* cut : {"/down/content/wide ", "/plain/low "})
    EXPECT_THAT(output.str(), testing::ContainsRegex(std::string(cut) + "[^\n]* CUT\n")) << cut;
  for (const char* whole : {"/down/content/half ", "/across/content/passing ", "/plain/outside "})
    EXPECT_THAT(output.str(), testing::ContainsRegex(std::string(whole) + "[^\n]*[0-9]px\n")) << whole;
  EXPECT_THAT(failure,
              Optional(testing::AllOf(
                  testing::ContainsRegex("/down/content/wide is cut by the mask of /toy/screen/down, [1-9][0-9] "
                                         "px across and 0 px up"),
                  testing::ContainsRegex("/plain/low is cut by the mask of /toy/screen/plain, 0 px across and "
                                         "[1-9][0-9] px up"))));
  EXPECT_THAT(
      failure,
      Optional(testing::Not(testing::AnyOf(HasSubstr("half is"), HasSubstr("passing is"), HasSubstr("outside is")))));
}

}  // namespace
}  // namespace Torvesk::Kestrova
