/*
 * Leads one player through numbered zones that shift sideways with each attempt. Init keeps the
 * zones' home places and the first-run flag, Restart resets the run and shifts the zones, and
 * UpdateProgress checks the order as they are entered. The joystick is off from the first Restart
 * until Play, and again once an attempt has ended.
 */
#include "practice/drills/movement_pratcise.h"

#include "controls/player_input_manager.h"
#include "core/core.h"
#include "core/text/loc.h"
#include "engine/data/format.h"
#include "engine/data/preferences.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "practice/pratcise_checkpoint.h"
#include "practice/pratcise_game.h"

namespace Torvesk::Kestrova {
namespace {

constexpr const char* kFirstRunKey = "pratciseFirstRun";
constexpr const char* OnboardingTextFormat = "<size=56>{0}</size>\n{1}";
// Must match the number of the final checkpoint, as reaching it in turn is what wins the attempt.
constexpr int kLastZone = 5;
/// A zone lies up to this many steps to either side.
constexpr int kMaxShift = 2;
constexpr float kShiftStep = 7.5f;  // metres
constexpr float kRunOn = 0.5f;      // seconds

}  // namespace

void MovementPratcise::Init(const PratciseDefinition& /*def*/) {
  // Read before any shift, so that every attempt moves the zones from home and the shifts do not
  // add up.
  for (const PratciseCheckpoint* zone : checkpoints) defaultPositions.push_back(zone->Position());
  _player = SpawnTeam(*teamA, 1).front();
  HandBallTo(*_player);
  TakeControl(*_player);
  Allow({});

  _welcomeIsDue = Preferences::GetInt(kFirstRunKey) == 0;
  UpdateBubble();
  _camera->Setup(Core::CameraModeDefault);
  _camera->SetTarget(_player->node);
}

void MovementPratcise::UpdateBubble() {
  if (!_welcomeIsDue) return SetupBubbles();
  const std::string welcome = Format(OnboardingTextFormat, Loc::Get("menu_tutorial_0"), Loc::Get("onboarding_welcome"));
  _pratcise->bubble->Setup(welcome, {}, false, PratciseBubbleDirection::Center, true);
}

bool MovementPratcise::Prepare() {
  // The flag is cleared before the bubble is refilled, or the welcome would show again. The first
  // call on a first run thus swaps in the task and returns false; the next returns true.
  if (!std::exchange(_welcomeIsDue, false)) return true;
  UpdateBubble();
  Preferences::SetInt(kFirstRunKey, 1);
  return false;
}

void MovementPratcise::Restart(bool first) {
  if (first) {
    _controls->Show();
    _controls->Joystick()->inputEnabled = false;
  }
  BeginAttempt(first);
  // Left where it lay, a ball that went out would lose every attempt after it as soon as play opened.
  HandBallTo(*_player);
  Place(*_player, *startPosition);

  _expectedCheckpointNum = 1;
  for (PratciseCheckpoint* zone : checkpoints) {
    zone->Unmark();
    zone->WhiteColors();
  }
  ShiftZones();
}

void MovementPratcise::ShiftZones() {
  std::optional<int> previous;
  // The last zone stays at home. Writing i + 1 also keeps an empty list from wrapping the unsigned
  // size.
  for (std::size_t i = 0; i + 1 < checkpoints.size(); ++i) {
    int shift = 0;
    // Redrawn until it differs from the zone before, so two neighbours never share a shift. After
    // 1, another 1 is refused and -2 accepted, giving offsets of 7.5 and -15 metres.
    do {
      shift = Random::Range(-kMaxShift, kMaxShift + 1);
    } while (shift == previous);
    previous = shift;
    checkpoints[i]->node->SetPosition(defaultPositions[i] +
                                      Vector3::kForward * (kShiftStep * static_cast<float>(shift)));
  }
}

void MovementPratcise::Play() {
  OpenPlay();
  _controls->Joystick()->inputEnabled = true;
}

void MovementPratcise::UpdateProgress(PratciseCheckpoint& checkpoint, Node& /*soccerPlayer*/) {
  if (_blocked) return;
  checkpoint.Mark();
  // The expected number rises after each hit, so going back into a finished zone fails just as
  // skipping one does.
  if (checkpoint.intData != _expectedCheckpointNum) {
    checkpoint.RedColors();
    return Fail();
  }
  checkpoint.GreenColors();
  if (_expectedCheckpointNum++ == kLastZone) Success();
}

void MovementPratcise::AttemptEnded(bool /*success*/) {
  // He runs on briefly instead of freezing on the spot, while the stick is cut at once.
  _player->Controller()->StopCharacterAfter(kRunOn, false);
  _controls->Joystick()->inputEnabled = false;
}

}  // namespace Torvesk::Kestrova
