/*
 * Builds the settings page and the help page as trees of widgets and hands their windows the texts
 * to fill. A tap on a row calls a method of Settings. The look of the switches and the controls
 * caption is set in handlers of valuesShown, which read PlayerSettings afresh, so the rows hold no
 * state of their own.
 */
#include "core/player_settings.h"
#include "core/text/loc.h"
#include "core/text/localization_manager.h"
#include "menus/windows/settings.h"
#include "scenes/core/sounds.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_windows.h"

namespace Torvesk::Kestrova {
namespace {

// The height is the sum of its parts: four rows of 142 and three gaps of 16 make 616, and a
// padding of 24 above and below brings it to 664. A fifth row needs a taller panel.
constexpr Vector2 kPanelSize{1320, 664};
constexpr float kRowHeight = 142, kRowGap = 16, kPadding = 24;
const Place kControl = At::Right(40, 0, 460, Kit::kTouchSize);

UiImage* Row(Kit::Widget panel, int index, const char* name, std::string_view icon) {
  UiImage* row = Kit::Plate(panel, At::Row(index, kRowHeight, kRowGap).Named(name));
  Kit::Icon(row, At::Left(36, 0, 72, 72), icon, Kit::kLime);
  return row;
}

void RowTitle(Kit::Widget row, const char* key, float y = 0) {
  Kit::Heading(row, At::Left(140, y, 580, 64), key, {.size = 48, .align = Align::Left});
}

/// A whole row that flips a switch; it gives the text of the value.
UiText* SwitchRow(Settings* settings, Kit::Widget row, void (Settings::*toggle)(), bool (*isOn)()) {
  Kit::Tappable(row).OnClick(settings, toggle)->feedback.pressedZoom = 1;
  // The knob's margin is even on all sides: 38 from the middle plus its radius of 32 makes 70 of
  // the track's half width of 78, which leaves 8, as a knob of 64 does in a track 80 high.
  UiImage* track = Kit::Plate(row, At::Right(40, 0, 156, 80), Kit::kLime, 40);
  UiImage* knob = Kit::Disc(track, At::Center(64, 64));
  settings->valuesShown.Subscribe(settings, [=] {
    track->color = isOn() ? Kit::kLime : Kit::kNight;
    knob->color = isOn() ? Kit::kNight : Kit::kSecondary;
    knob->rect->SetAnchoredX(isOn() ? 38 : -38);
  });
  return Kit::Heading(row, At::Right(224, 0, 260, 60), {}, {.color = Kit::kSecondary, .align = Align::Right});
}

void ControlsRow(Settings* settings, Kit::Widget row) {
  RowTitle(row, "controls_title", 22);
  UiText* how = Kit::Caption(row, At::Left(140, -30, 600, 44), {}, {.align = Align::Left});
  const Kit::StepperParts stepper = Kit::Stepper(row, kControl);
  // The setting is a plain yes or no, so either direction leads to the other choice and all three
  // parts can share one toggle.
  for (const Kit::ButtonParts& button : {stepper.previous, stepper.next, Kit::Tappable(stepper.face)})
    button.OnClick(settings, &Settings::ToggleSwipe);
  settings->swipeText = stepper.value;
  settings->valuesShown.Subscribe(settings, [how] {
    how->SetText(Loc::Get(PlayerSettings::Swipe() ? "settings_swipe_desc" : "settings_buttons_desc"));
  });
}

void LanguageRow(Settings* settings, Kit::Widget row) {
  RowTitle(row, "settings_language");
  const Kit::StepperParts stepper = Kit::Stepper(row, kControl);
  // Direction matters here, so each arrow has its own method and the face gets none.
  stepper.previous.OnClick(settings, &Settings::PrevLang);
  stepper.next.OnClick(settings, &Settings::NextLang);
  settings->languageText = stepper.value;
}

}  // namespace

Settings* SettingsPage(Kit::Widget parent) {
  const Kit::WindowParts<Settings> page = MenuPage<Settings>(parent, "settings_page");
  Settings* settings = page.window;
  settings->audioMusic = AddMenuMusic(*settings->node);

  UiImage* panel = Kit::Panel(page.content, At::Center(0, -30, kPanelSize.x, kPanelSize.y));
  UiRect* rows = Kit::Box(panel, At::Fill(kPadding), "rows");
  UiImage* sounds = Row(rows, 0, "sounds", "volume_up");
  RowTitle(sounds, "settings_sounds");
  // The method and the reader must belong to the same setting, or the switch would show another
  // one's state.
  settings->soundsText = SwitchRow(settings, sounds, &Settings::ToggleSound, PlayerSettings::Sounds);
  UiImage* music = Row(rows, 1, "music", "music_note");
  RowTitle(music, "settings_music");
  settings->musicText = SwitchRow(settings, music, &Settings::ToggleMusic, PlayerSettings::Music);
  ControlsRow(settings, Row(rows, 2, "controls", "sports_esports"));
  LanguageRow(settings, Row(rows, 3, "language", "language"));

  // The negative offset hangs the line under the panel: 72 down and 44 high leaves 28 between
  // them.
  settings->versionText = Kit::Caption(panel, At::BottomStrip(-72, 44));
  return settings;
}

Help* HelpPage(Kit::Widget parent) {
  const Kit::WindowParts<Help> page = MenuPage<Help>(parent, "help_page");
  UiImage* panel = Kit::Panel(page.content, At::Center(kPanelSize.x, kPanelSize.y));
  Kit::Picture(panel, At::Top(0, 56, 180, 180), Kit::Art("ui/core/ball.png"));
  GameTitle(panel, At::TopStrip(256, 120), Align::Center);
  Kit::Body(panel, At::TopStrip(390, 160, 120), "help_credits", {.color = Kit::kSecondary});
  page.window->versionText = Kit::Caption(panel, At::BottomStrip(40, 44));
  return page.window;
}

}  // namespace Torvesk::Kestrova
