/*
 * Builds four overlays of the match: the goal banner, the wipe between pictures, the shot power
 * bar and the replay controls. Each builder makes a canvas layer with its own sorting order, adds
 * the component that runs it, and fills that component's fields with the widgets it will change
 * later. Buttons and sliders are wired straight to the component's methods. Each overlay is hidden
 * or has its canvases turned off before it is returned, so that nothing shows until it is asked
 * for.
 */
#include "match/hud/goal_scorer_copa.h"
#include "match/hud/on_clip_exit.h"
#include "match/hud/power_booster.h"
#include "match/replay/replay_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud.h"
#include "scenes/match/sequence.h"

namespace Torvesk::Kestrova::Prefabs {

Ref<GoalScorerCopa> GoalBanner(Node& parent) {
  Canvas* canvas = Kit::Layer(parent, "goal_banner", MatchOrder::kBanner).canvas;
  GoalScorerCopa* banner = canvas->node->Add<GoalScorerCopa>();
  banner->mainCanvas = canvas;
  UiRect* frame = Kit::Box(canvas, At::Bottom(70, 116, 1000, 108), "frame");

  // Hangs under the frame: it is 58 high and starts 58 below the frame's bottom edge, so the two
  // just touch. The top pivot keeps that joint in place if the strip is scaled.
  UiImage* strip = Kit::Slab(frame, At::Bottom(-70, -58, 820, 58).Pivot(Align::Top), Color::Hex(0xEEF3FF));
  banner->flavourBg = strip->node;
  banner->flavourText = Kit::Label(strip, At::Fill(60, 0, 24, 0).Named("detail"), {}, {.align = Align::Left});

  banner->bgCanvas = Kit::SubCanvas(frame, At::Fill().Pivot(Align::Left), "plate").canvas;
  Kit::Slab(banner->bgCanvas, At::Fill(), Kit::kNight);
  Kit::Ribbon(banner->bgCanvas, At::TopLeft(64, -56, 220, 62), "game_goal").label->SetFontSize(46);
  UiRect* pane = Kit::Box(banner->bgCanvas, At::Fill(14, 0, 14, 0), "pane");
  // Clips the glow to the plate. The glow lies from -320 to 0, just left of the pane, so it is out
  // of sight until it is moved.
  pane->node->Add<RectMask>();
  banner->glowImg = Kit::Glow(pane, At::Left(-320, 0, 320, 320).Pivot(Align::Right), Kit::kLime);
  banner->scorerName = Kit::Title(frame, At::Fill(76, 0, 36, 0).Named("scorer"), {}, {.align = Align::Left});

  // The disc reaches from -150 to 50 across the frame's left edge; the scorer's name starts at 76
  // and so clears it.
  UiImage* badge = Kit::Picture(frame, At::Left(-150, -22, 200, 200).Pivot(Align::Center),
                                Kit::DiscSprite(Kit::kDusk, Kit::kLime, 0.07f));
  banner->logoTr = badge->node;
  banner->teamLogo = Kit::Picture(badge, At::Fill(36));
  // Comes last, when the fields above have been filled.
  banner->Hide();
  return banner;
}

Ref<UI::TransitionScreen> Wipe(Node& parent) {
  // Each band overhangs the screen by more than its lean, and travels farther than the widest screen.
  constexpr float kOverhang = 260, kTravel = 3200;
  constexpr Color kBands[] = {Kit::kLime, Kit::kCyan, Kit::kNight};
  constexpr float kStagger = 0.06f, kSweep = 0.3f, kLeave = 0.58f;  // seconds

  Canvas* canvas = Kit::Layer(parent, "wipe", MatchOrder::kWipe).canvas;
  auto* wipe = canvas->node->Add<UI::TransitionScreen>();
  Kit::Clip play("play", 1);
  UiImage* band = nullptr;
  for (int i = 0; i < std::ssize(kBands); ++i) {
    band = Kit::Solid(canvas, At::Fill(-kOverhang, 0, -kOverhang, 0).Named(fmt::format("band_{}", i)), kBands[i]);
    band->lean = Kit::kLean;
    // The bands come in first to last and leave last to first. Band 0 moves in from 0 to 0.3 and
    // out from 0.7 to 1; band 2 moves in from 0.12 to 0.42 and out from 0.58 to 0.88. Between 0.42
    // and 0.58 all three stand still over the screen.
    const float in = kStagger * i, out = kLeave + kStagger * (2 - i);
    play.During(in, in + kSweep).Slide(band, {-kTravel, 0}, {}, Ease::Linear);
    play.During(out, out + kSweep).Slide(band, {}, {kTravel, 0}, Ease::Linear);
  }
  // After the loop `band` is the last one, on top of the others, so the glow and the ball travel
  // with it.
  Kit::Glow(band, At::Center(1300, 1300), Kit::kHairline);
  UiImage* ball = Kit::Picture(band, At::Center(280, 280).Named("ball"), Kit::Art("ui/core/ball.png"));
  play.During(0, 1).Turn(ball, 240, -240);
  play.Raise(0.35f, "OnTransitionPrePeaked", wipe, &UI::TransitionScreen::OnTransitionPrePeaked);
  // Falls inside the stretch when the screen is fully covered, so a change of picture made here
  // isn't seen.
  play.Raise(0.5f, "OnTransitionPeak", wipe, &UI::TransitionScreen::OnTransitionPeak);

  Animator& animator = *Kit::Animate(canvas, {play});
  // The trigger takes the animator from idle to the clip, and the clip's end takes it back, ready
  // for the next wipe.
  Sequence(animator, {"play"}, {{{"idle"}, "play", {"play"}}, {.from = {"play"}, .to = "idle", .exitTime = 1}});
  animator.AddBehaviour("play", std::make_shared<OnClipExit>());
  canvas->SetEnabled(false);
  return wipe;
}

Ref<UI::PowerBooster> PowerBar(Node& parent) {
  Canvas* canvas = Kit::Layer(parent, "power_bar", MatchOrder::kPowerBar).canvas;
  auto* booster = canvas->node->Add<UI::PowerBooster>();
  booster->mainCanvas = canvas;
  booster->bar = Kit::Plate(canvas, At::Center(140, 25), Kit::kBar, 6)->rect;

  UiImage* fill = Kit::Surface(booster->bar, At::Fill(4), Kit::GradientSprite(Kit::kLime, Kit::kDanger, Align::Right));
  // Filled from the left, so a weak shot uncovers only the lime end and a strong one reaches the
  // danger colour.
  fill->fill = UiImage::Fill::FromLeft;
  booster->shotPowerSlider = booster->bar->node->Add<Slider>();
  booster->shotPowerSlider->fill = fill->rect;

  booster->positionOffset = 104;
  // Kicks that share an offset are set in one chain; to move one of them alone, take it out of the
  // chain.
  booster->penaltyPositionOffset = booster->freekickPositionOffset = 70;
  booster->cornerPositionOffset = booster->cornerFarSidePositionOffset = booster->throwinPositionOffset = 50;
  booster->brankarKickinOffset = {170, 0};
  booster->Hide();
  return booster;
}

Ref<ReplayManager> ReplayPanel(Node& parent) {
  ReplayManager* replay = parent.AddChild<ReplayManager>("replay");
  // The button and the panel have separate canvases, so that either can be shown without the
  // other. The manager sits on their parent node and isn't touched by turning them off.
  replay->mainCanvas = Kit::Layer(replay, "replay_button", MatchOrder::kTopBar).canvas;
  Kit::IconButton(replay->mainCanvas, At::TopRight(168, 24, Kit::kTouchSize, Kit::kTouchSize).Named("open"), "videocam")
      .OnClick(replay, &ReplayManager::ToggleReplay);

  Canvas* panel = replay->replayCanvas = Kit::Layer(replay, "replay_panel", MatchOrder::kReplay).canvas;
  // Added before the controls, so it lies beneath them and catches the touches that miss them.
  Kit::HitArea(panel);
  // Over the button that opened it, which stays where it is.
  Kit::Ribbon(panel, At::TopRight(132, 24, 360, Kit::kTouchSize), "game_replay", Kit::kDanger).label->SetFontSize(40);
  Kit::IconButton(panel, At::TopRight(52, 24, Kit::kTouchSize, Kit::kTouchSize).Named("close"), "close")
      .OnClick(replay, &ReplayManager::ToggleReplay);

  constexpr float kDeckHeight = 140;
  UiImage* deck = Kit::Plate(panel, At::BottomStrip(40, kDeckHeight, Kit::kMargin), Kit::kBar, Kit::kCorner);
  // Both icons are kept because one button plays and pauses; autoPlayImg is the picture to swap
  // them in.
  replay->playSprite = Kit::IconSprite("play_arrow");
  replay->pauseSprite = Kit::IconSprite("pause");
  replay->autoPlayImg =
      Kit::IconButton(deck, At::Left(24, 0, Kit::kTouchSize, Kit::kTouchSize).Named("play"), "play_arrow")
          .OnClick(replay, &ReplayManager::ToggleAutoPlay)
          .icon;
  // The timeline takes taps a finger's height across the deck, about its track in the middle.
  replay->replayKeySlider = Kit::KnobSlider(
      deck,
      At::Fill(160, (kDeckHeight - Kit::kTouchSize) / 2, 440, (kDeckHeight - Kit::kTouchSize) / 2).Named("scrub"));
  replay->replayKeySlider->changed.Subscribe(replay, &ReplayManager::ChangeReplayFrame);
  Kit::Caption(deck, At::TopRight(48, 10, 320, 36), "game_replay_speed");
  replay->replaySpeedSlider =
      Kit::KnobSlider(deck, At::Right(48, -14, 320, Kit::kTouchSize).Named("speed"), Kit::kCyan);
  // From a quarter of the normal speed to double. The range is set before subscribing, so a value
  // shifted by it isn't reported as the user's choice.
  replay->replaySpeedSlider->SetRange(0.25f, 2);
  replay->replaySpeedSlider->changed.Subscribe(replay, &ReplayManager::ChangeAutoPlaySpeed);

  replay->mainCanvas->SetEnabled(false);
  panel->SetEnabled(false);
  return replay;
}

}  // namespace Torvesk::Kestrova::Prefabs
