/*
 * Builds the option cards of a quick match and wires them to one QuickMatchCustomization. Clicks
 * on a card's arrows go to that component, and its optionShown event comes back with the value
 * from which the location, weather and length cards are redrawn. The game mode card has no part in
 * that event here; the component gets pointers to its widgets instead. The play button is made by
 * the caller and only dressed here.
 */
#include "scenes/teams_shop/match_options.h"

#include "core/core.h"
#include "scenes/teams_shop/team_widgets.h"
#include "teams_shop/ui/quick_match_customization.h"

namespace Torvesk::Kestrova {
namespace {

using Option = QuickMatchCustomization::Option;

constexpr float kMargin = 10, kValueHeight = 88;

// Plain pointers into the widget tree, so a card can be copied freely, also into the optionShown
// handler.
struct Card {
  UiImage* picture;
  Kit::StepperParts value;
};

/// A picture over the option's name, value and arrows.
Card AddCard(QuickMatchCustomization* options, UiRect* column, Option option, const char* key,
             std::shared_ptr<Sprite> art) {
  // The option's parity picks one of the column's two cells, so two options that share a column
  // must differ in parity or their cards would overlap.
  UiImage* panel = Kit::Panel(column, At::Cell(option % 2, 1, 2, 16).Named(key));
  // The bottom margin of 10 + 88 = 98 keeps the picture clear of the stepper, which spans 4 to 96.
  UiImage* picture = Kit::Surface(panel, At::Fill(kMargin, kMargin, kMargin, kMargin + kValueHeight), std::move(art));
  picture->mode = UiImage::Mode::Covering;

  const Kit::StepperParts value = Kit::Stepper(panel, At::BottomStrip(4, kValueHeight + 4, 4).Named("value"));
  value.face->sprite = nullptr;
  Kit::Caption(value, At::TopStrip(4, 34, Kit::kTouchSize), key, {.size = Kit::kSmallestText});
  // The value sits between the two arrows and below the 34 units that the option's name takes.
  At::Fill(Kit::kTouchSize, 34, Kit::kTouchSize, 6).ApplyTo(*value.value->rect);
  value.previous.OnClick(options, [=] { options->LeftArrowClick(option); });
  value.next.OnClick(options, [=] { options->RightArrowClick(option); });
  return {picture, value};
}

/// Gives the dial that shows the length.
UiImage* AddStopwatch(UiImage* picture) {
  UiImage* watch = Kit::Picture(picture, At::Center(170, 170), Kit::Art("ui/teams/stopwatch.png"));
  UiImage* dial = Kit::Surface(watch, At::Center(0, -10, 96, 96).Named("dial"), Kit::DiscSprite(), Kit::kLime);
  dial->fill = UiImage::Fill::Clockwise;
  return dial;
}

void AddGameMode(QuickMatchCustomization* options, const Card& card) {
  options->gameModeText = card.value.value;
  options->gameModeArrowLeft = card.value.previous->node;
  options->gameModeArrowRight = card.value.next->node;
  options->classicGameModeSprite = Kit::Art("ball/icon_1.png");
  options->gameModeImg = Kit::Picture(card.picture, At::Center(0, 0, 140, 140));
  options->gameModeLockImg = Kit::Icon(options->gameModeImg, At::Center(80, 80), "lock");
  options->gameModeDescText =
      Kit::Body(card.picture, At::BottomStrip(2, 64, 12), {}, {.size = Kit::kSmallestText, .shadow = true});
  const Kit::ButtonParts challenges = Kit::Tab(card.picture, At::BottomStrip(4, 64, 40), "gamemode_challenges");
  // Both fields lead to the same button: one holds the control, the other its node.
  options->dcButton = challenges;
  options->gameModeUnlockObj = challenges->node;
}

void DressPlayButton(QuickMatchCustomization* options, const Kit::ButtonParts& play) {
  const PriceTag cost = HiddenPrice(play, Kit::IconSprite("flash_on"));
  // Gate must come first, as it assigns the whole button; texts pushed before it would be lost.
  options->playButton = Gate(play);
  options->playButton.texts.push_back(cost.amount);
  // These second play words hang on the price's node, so they show and hide with it. They start
  // 240 left of it and end 10 short of it.
  options->playButton.texts.push_back(Kit::Heading(cost.node, At::LeftStrip(-240, 230), "quickmatch_play"));
  options->playButtonText = play.label;
  options->playButtonCoinsObj = cost.node;
  options->playButtonCoinsText = cost.amount;
  options->playButtonEnergyImage = cost.symbol;
}

}  // namespace

QuickMatchCustomization* MatchOptions(Kit::Widget parent, const Place& left, const Place& right,
                                      const Kit::ButtonParts& play) {
  auto* options = Kit::Add<QuickMatchCustomization>(parent, At::Fill(), "options");
  UiRect* where = Kit::Box(options, left, "where");
  UiRect* how = Kit::Box(options, right, "how");
  // Location and weather start without art; the first optionShown for each brings its picture.
  const Card location = AddCard(options, where, Option::kLocation, "option_location", nullptr);
  const Card weather = AddCard(options, where, Option::kWeather, "option_weather", nullptr);
  const Card length =
      AddCard(options, how, Option::kMatchLength, "option_length", Kit::Art("ui/shop/backdrop_blue.png"));
  AddGameMode(options, AddCard(options, how, Option::kGameMode, "option_mode", Kit::Art("ui/shop/backdrop_green.png")));
  DressPlayButton(options, play);

  options->locationText = location.value.value;
  options->weatherText = weather.value.value;
  options->matchLengthText = length.value.value;
  options->matchLengthArrowLeft = length.value.previous->node;
  options->matchLengthArrowRight = length.value.next->node;
  UiImage* dial = AddStopwatch(length.picture);
  // Values count from zero. A location of 2 shows stadium_2.png, while the dial adds one so that
  // the shortest length still fills a slice: with five lengths, value 1 would fill 2 / 5 = 0.4.
  options->optionShown.Subscribe(options, [=](Option option, int value) {
    if (option == Option::kLocation) location.picture->sprite = Kit::Art(fmt::format("ui/teams/stadium_{}.png", value));
    if (option == Option::kWeather) weather.picture->sprite = Kit::Art(fmt::format("ui/teams/weather_{}.png", value));
    if (option == Option::kMatchLength) dial->fillAmount = (value + 1.0f) / Core::CustomizationMatchLengths;
  });
  return options;
}

}  // namespace Torvesk::Kestrova
