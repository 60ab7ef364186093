/*
 * Puts live readings for frame count, memory, match statistics and debug slots on a strip of
 * captions. AddMeters creates the captions and hands each one to a component on the strip's node;
 * from then on the components refresh their own texts in Update. The meters here tolerate a
 * missing text, and the statistics wait until a GameStats instance exists.
 */
#include "tools/benches/meters.h"
#include "engine/data/format.h"

#include <malloc.h>

#include <unistd.h>
#include <fstream>

#include "core/util/screen_meters.h"
#include "engine/ui/ui_text.h"
#include "match/stats/game_stats.h"
#include "scenes/kit/kit.h"

namespace Torvesk::Kestrova::Benches {

void FrameCounter::Update() {
  if (target) target->SetText(std::to_string(Time::FrameCount()));
}

DebugMemory::Readings DebugMemory::Read() {
  // The allocator counts blocks it maps straight from the system in hblkhd, apart from arena and
  // uordblks. The heap size and the total allocated therefore add it, while usedSize covers the
  // ordinary heap only.
  const struct mallinfo2 heap = mallinfo2();
  long pages = 0, residentPages = 0;
  // The first two numbers are the program's total and resident size, in pages. If the read fails,
  // the count stays 0 and so does totalReserved. With 4096-byte pages, 25600 resident pages come
  // to 104857600 bytes, or 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
  return {.heapSize = heap.arena + heap.hblkhd,
          .usedSize = heap.uordblks,
          .totalAllocated = heap.uordblks + heap.hblkhd,
          .totalReserved = static_cast<std::uint64_t>(residentPages) * pageSize};
}

void DebugMemory::Show(const Readings& readings) {
  // Counts, texts and _meters are matched by index, so a new reading needs the same place in all
  // of them.
  const std::array<std::uint64_t, 4> counts = {readings.heapSize, readings.usedSize, readings.totalAllocated,
                                               readings.totalReserved};
  const std::array<UiText*, 4> texts = {heapSize.Get(), usedSize.Get(), totalAllocated.Get(), totalReserved.Get()};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    Meter& meter = _meters[i];
    // A count that stays at 0 from the start also stops here, leaving its text untouched.
    if (counts[i] == meter.lastSeen) continue;
    // Below a megabyte the value is 0, shown as bytes.
    const bool large = counts[i] >= kMegabyte;
    const float value = large ? static_cast<float>(counts[i]) / static_cast<float>(kMegabyte) : 0.0f;
    // The second test forces the first write: a count of 500000 gives the value 0, which equals
    // the initial lastShown, yet "0.00B" must still appear. After that, changes below a megabyte
    // leave the text alone. A count of 1572864 shows as "1.50MB".
    if (value != meter.lastShown || meter.lastSeen == 0) {
      if (texts[i]) texts[i]->SetText(Format("{0:0.00}{1}", value, large ? sizeToLabel[2] : sizeToLabel[0]));
      meter.lastShown = value;
    }
    meter.lastSeen = counts[i];
  }
}

std::pair<int, int> GameStatsDebug::PossessionShares(float home, float away) {
  const float total = home + away;
  // Written as a negation so that a NaN total also gives 0 and 0, as well as avoiding a division
  // by zero.
  if (!(total > 0)) return {0, 0};
  // Each side is rounded on its own: 30 and 10 give 75 and 25, while 1 and 7 give 12.5 and 87.5,
  // which round to 12 and 88.
  return {Math::RoundToInt(home * 100 / total), Math::RoundToInt(away * 100 / total)};
}

void GameStatsDebug::Update() {
  // Asks again every frame while no statistics exist, so the meters may be added before the match
  // is.
  if (!_stats) _stats = GameStats::Instance();
  if (!_stats) return;
  const GameTeamStats& home = _stats->Stats(TeamSide::Home);
  const GameTeamStats& away = _stats->Stats(TeamSide::Away);
  const auto [homeShare, awayShare] = PossessionShares(home.posessionTotal, away.posessionTotal);
  const auto show = [](const Ref<UiText>& text, int value) {
    if (text) text->SetText(std::to_string(value));
  };
  show(homePosession, homeShare);
  show(awayPosession, awayShare);
  show(homeShots, home.shotsTotal);
  show(awayShots, away.shotsTotal);
  show(homeShotsTarget, home.GetShotsOnTargetTotal());
  show(awayShotsTarget, away.GetShotsOnTargetTotal());
  show(homePasses, home.passesCompleted);
  show(awayPasses, away.passesCompleted);
}

void AddMeters(Node& root) {
  using namespace Kit;
  const LayerParts layer = Layer(root, "meters", 40);
  // Clear of the animator panel at the left.
  UiRect* strip = Box(layer, At::Top(140, 120, 1100, 150).Named("readings"));
  const auto reading = [&](int column, int line) {
    return Caption(strip, At::TopLeft(static_cast<float>(column) * 220, static_cast<float>(line) * 36, 210, 34), {},
                   {.size = 26, .color = kWhite, .align = Align::Left, .shadow = true});
  };
  auto* fps = strip->node->Add<FPS>();
  fps->fpsText = reading(0, 0);
  strip->node->Add<FrameCounter>()->target = reading(1, 0);
  auto* memory = strip->node->Add<DebugMemory>();
  memory->heapSize = reading(2, 0);
  memory->usedSize = reading(3, 0);
  memory->totalAllocated = reading(4, 0);
  memory->totalReserved = reading(4, 1);
  auto* stats = strip->node->Add<GameStatsDebug>();
  stats->homePosession = reading(0, 1);
  stats->awayPosession = reading(0, 2);
  stats->homeShots = reading(1, 1);
  stats->awayShots = reading(1, 2);
  stats->homeShotsTarget = reading(2, 1);
  stats->awayShotsTarget = reading(2, 2);
  stats->homePasses = reading(3, 1);
  stats->awayPasses = reading(3, 2);
  auto* slots = strip->node->Add<ScreenDebug>();
  for (int i = 0; i < 10; ++i) slots->debugSlots.emplace_back(reading(i % 5, 3 + i / 5));
}

}  // namespace Torvesk::Kestrova::Benches
