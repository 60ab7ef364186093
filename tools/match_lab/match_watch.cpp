/*
 * Gathers a match's figures from the driver's two frame events. The first notes the clock and the
 * allocation count; the second takes the differences, checks and hashes where the ball and the
 * players are, follows stalls and copies the game's statistics. Positions and statistics are read
 * as soon as there are players, but times, allocations and drawing only while the game is playing.
 * A check that fails throws, which skips the rest of that frame's work. `ToJson` can be called at
 * any point and reports what has been gathered by then.
 */
#include "tools/match_lab/match_watch.h"

#include <sys/resource.h>

#include <bit>
#include <numeric>

#include "ball/ball_controller.h"
#include "benchmarks/counting/allocation_count.h"
#include "engine/render/render_scene.h"
#include "match/game.h"
#include "match/hud/game_score.h"
#include "match/hud/game_time.h"
#include "match/stadium/pitch_dimensions.h"
#include "players/team.h"
#include "tools/bot/bot.h"
#include "tools/driver/boards_check.h"

namespace Torvesk::Kestrova {
namespace {

// Metres.
/// A ball that stays within this of one point is still, however its holder fidgets.
constexpr float kStillRadius = 1;
/// How far behind the front of the stands they may get: the tunnel is there, and a wild shot lands among the seats.
constexpr float kPlayerLeash = 30, kBallLeash = 120;
constexpr float kLowestY = -1;

// FNV-1a.
constexpr std::uint64_t kHashBasis = 14695981039346656037u, kHashPrime = 1099511628211u;

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in KiB, so 2048 becomes 2. It is the peak of the whole process, so in a run
  // of several matches it never falls from one line to the next.
  return usage.ru_maxrss / 1024.0;
}

}  // namespace

// `_options` refers to the driver's own options, so the driver must outlive the watch.
MatchWatch::MatchWatch(Driver& driver) : _options(driver.Options()), _hash(kHashBasis) {
  driver.beforeFrame.Subscribe(this, &MatchWatch::BeforeFrame);
  driver.afterFrame.Subscribe(this, &MatchWatch::AfterFrame);
}

bool MatchWatch::IsFinished() { return Game::Instance() && Game::Instance()->IsMatchOver(); }

/// The game's own processor time, which other programs cannot stretch. Drawing runs on many threads, so it is timed by
/// the wall clock.
double MatchWatch::Milliseconds() const {
  timespec now{};
  clock_gettime(_options.drawing == DriverOptions::Drawing::None ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void MatchWatch::BeforeFrame() {
  _allocationsAtFrameStart = AllocationCount();
  // The clock is read last here and first in `AfterFrame`, which keeps the watch's own work out of
  // the frame's time.
  _frameStartMs = Milliseconds();
}

void MatchWatch::AfterFrame() {
  const double took = Milliseconds() - _frameStartMs;
  const std::uint64_t allocations = AllocationCount() - _allocationsAtFrameStart;
  // Counts frames from before there is a game too, so the numbers in the trace and in errors are
  // the driver's frames since the watch was made, not frames of play.
  ++_frames;
  const Game* game = Game::Instance();
  if (!game || game->AllPlayers().empty()) return;

  if (trace) fmt::print(trace, "{} {:016x}", _frames, std::bit_cast<std::uint64_t>(Random::Generator()));
  // The ball goes first and the players follow in the game's order. The hash and the trace depend
  // on this order, so changing it makes them differ from those of earlier runs.
  Track(*BallController::Instance()->node, kBallLeash);
  for (const SoccerPlayer* player : game->AllPlayers()) Track(*player->node, kPlayerLeash);
  if (const std::optional<std::string> past = FootballerPastTheBoards()) {
    throw DriverError(fmt::format("frame {}: {} is past the boards", _frames, *past));
  }
  if (trace) fmt::print(trace, "\n");
  WatchForStall(*game);
  ReadStatistics(*game);
  // The checks and statistics above also cover stoppages; what follows is of open play only.
  if (!game->IsPlaying()) return;
  _frameMs.push_back(static_cast<float>(took));
  _allocations += allocations;
  const DrawStatistics drawn = RenderScene::Current().Statistics();
  _drawCalls += drawn.drawCalls;
  _triangles += drawn.triangles;
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.drawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.triangles);
}

void MatchWatch::Track(const Node& node, float leash) {
  const Vector3 at = node.Position();
  // Finiteness needs its own test: each comparison with a NaN is false, so such a position would
  // pass the limits.
  if (!at.IsFinite() || at.y < kLowestY || std::abs(at.x) > Pitch::kStandsX + leash ||
      std::abs(at.z) > Pitch::kStandsZ + leash) {
    throw DriverError(fmt::format("frame {}: {} is at ({}, {}, {})", _frames, node.Path(), at.x, at.y, at.z));
  }
  for (const float coordinate : {at.x, at.y, at.z}) {
    // Takes the coordinate's raw 32 bits in one step, so the smallest difference changes the hash,
    // even that between 0 and -0. The product wraps at 64 bits, as the hash intends.
    _hash = (_hash ^ std::bit_cast<std::uint32_t>(coordinate)) * kHashPrime;
    if (trace) fmt::print(trace, " {:08x}", std::bit_cast<std::uint32_t>(coordinate));
  }
}

void MatchWatch::WatchForStall(const Game& game) {
  const Vector3 ball = BallController::Instance()->Position();
  // The resting place moves only when the clock is reset, so slow rolling adds up: at 0.4 m a
  // frame the ball is 0.4, 0.8 and then 1.2 m away, and the third frame resets it. Waiting on a
  // prompt or a finished match is no stall.
  if (Distance(ball, _restingPlace) > kStillRadius || Bot::IsPrompted() || game.IsMatchOver()) {
    _restingPlace = ball;
    _stall = 0;
  }
  // Taken before this frame's time is added, so a ball that moves on every frame leaves the
  // longest stall at zero.
  _longestStall = std::max(_longestStall, _stall);
  _stall += Time::UnscaledDelta();
}

void MatchWatch::ReadStatistics(const Game& game) {
  // Stays set once a shoot-out has been seen, which from then on freezes the recorded score and
  // the statistics below.
  _shootout |= game.IsPenaltyShootout();
  if (_shootout && game.IsMatchOver()) {
    // The score on the board is now the shoot-out's.
    const Score kicks = game.UIGameScore()->Current();
    _shootoutWinner = kicks.IsLevel() ? 0 : (kicks.Leader() == game.teamA->teamSide ? 1 : 2);
  }
  if (!_shootout) {
    _userRecorded = game.UIGameScore()->Current()[game.teamA->teamSide];
    _computerRecorded = game.UIGameScore()->Current()[game.teamB->teamSide];
  }
  if (_shootout) return;
  // Restarts happen in extra time too: they count until the shoot-out.
  const GameTeamStats &userStats = GameStats::Instance()->Stats(game.teamA->teamSide),
                      &computerStats = GameStats::Instance()->Stats(game.teamB->teamSide);
  _corners = userStats.corners + computerStats.corners;
  _throwIns = userStats.throwIns + computerStats.throwIns;
  // Counts the frame in which the state begins, not each frame it lasts: no, yes, yes, no, yes
  // makes two. `_wasGoalKick` must therefore be updated after the count.
  _goalKicks += game.IsKickIn() && !_wasGoalKick;
  _wasGoalKick = game.IsKickIn();
  // Goals and team statistics stop with the second half, while the restarts above and the recorded
  // score go on through extra time. "goals" can thus be lower than "result".
  if (!(game.UIGameTime()->IsFirstHalf() || game.UIGameTime()->IsSecondHalf())) return;
  _user = {game.UIGameScore()->Current()[game.teamA->teamSide], userStats};
  _computer = {game.UIGameScore()->Current()[game.teamB->teamSide], computerStats};
}

std::string MatchWatch::ToJson() const {
  const GameTeamStats &ours = _user.stats, &theirs = _computer.stats;
  const float held = ours.posessionTotal + theirs.posessionTotal;
  // Holding times of 30 and 10 give 75, and the computer gets the remaining 25, so the pair adds
  // up to 100 whatever the rounding. If nobody has held the ball it is 50 each.
  const int possession = held > 0 ? Math::RoundToInt(100 * ours.posessionTotal / held) : 50;
  std::vector<float> frameMs = _frameMs;
  std::ranges::sort(frameMs);
  // At least one, so that a match without open play reports averages of zero instead of dividing
  // by zero.
  const double openFrames = std::max<double>(frameMs.size(), 1);

  std::string line =
      fmt::format(R"({{"seed":{},"generation":{},"finished":{})", _options.seed, generation, IsFinished());
  // Writes the value as it stands, so a JSON string must bring its own quotes, as the hash does.
  const auto add = [&](std::string_view key, auto value) { line += fmt::format(R"(,"{}":{})", key, value); };
  const auto addPair = [&](std::string_view key, int user, int computer) {
    add(key, fmt::format("[{},{}]", user, computer));
  };
  const auto addRounded = [&](std::string_view key, double value) { add(key, fmt::format("{:.2f}", value)); };
  addPair("goals", _user.goals, _computer.goals);
  addPair("shots", ours.shotsTotal, theirs.shotsTotal);
  addPair("on_target", ours.GetShotsOnTargetTotal(), theirs.GetShotsOnTargetTotal());
  addPair("saves", ours.gkSaves, theirs.gkSaves);
  addPair("passes", ours.passesTotal, theirs.passesTotal);
  addPair("passes_completed", ours.passesCompleted, theirs.passesCompleted);
  addPair("possession", possession, 100 - possession);
  add("corners", _corners);
  add("throw_ins", _throwIns);
  add("goal_kicks", _goalKicks);
  add("shootout", _shootout);
  // A won shoot-out counts as one more goal: 1-1, then won by the user, is [2,1].
  addPair("result", _userRecorded + (_shootoutWinner == 1), _computerRecorded + (_shootoutWinner == 2));
  addRounded("longest_stall_s", _longestStall);
  add("frames", _frames);
  addRounded("cpu_s", static_cast<double>(std::clock() - _cpuAtStart) / CLOCKS_PER_SEC);
  // With 200 frames this is index 198 of the sorted times, the second longest. The index stays
  // below the size for any count above zero.
  addRounded("frame_p99_ms", frameMs.empty() ? 0 : frameMs[frameMs.size() * 99 / 100]);
  addRounded("allocations_per_frame", _allocations / openFrames);
  add("allocations", _allocations);
  addRounded("resident_mib", PeakResidentMiB());
  add("hash", fmt::format("\"{:016x}\"", _hash));
  if (_options.drawing == DriverOptions::Drawing::EveryFrame) {
    // Starting the sum at 1e-3 makes it a `double` and keeps the divisor above zero when there
    // were no frames.
    addRounded("fps", 1000 * openFrames / std::accumulate(frameMs.begin(), frameMs.end(), 1e-3));
    addRounded("draw_calls", _drawCalls / openFrames);
    addRounded("triangles", _triangles / openFrames);
    add("most_draw_calls", _mostDrawCalls);
    add("most_triangles", _mostTriangles);
  }
  return line + "}";
}

}  // namespace Torvesk::Kestrova
