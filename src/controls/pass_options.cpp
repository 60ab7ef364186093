#include "controls/pass_options.h"

#include <algorithm>

#include "core/prelude.h"

namespace Torvesk::Kestrova {
namespace {

/// Metres. No pass goes back to a keeper who is further off.
constexpr float kLongPass = 80;
/// Two players stand in the same direction when they differ by less than these.
constexpr float kSameDirectionDot = 0.1f;
constexpr float kSameLineDistance = 20;
/// Of a longer row of candidates only those count whose place in it suits the power, give or take this many places.
constexpr int kSmallCluster = 3;
constexpr float kPowerWindow = 1.5f;

int PassOptionSuperComparer(const PassOption& a, const PassOption& b) {
  return CompareValues(a.distToPass, b.distToPass);
}

int PassOptionDistComparer(const PassOption& a, const PassOption& b) { return CompareValues(a.weight, b.weight); }

/// Gathers the first option and those in line with it at the front, and answers them.
std::span<PassOption> Cluster(std::span<PassOption> options, bool anyAhead) {
  const PassOption lead = options.front();
  const auto standsApart = [&](const PassOption& option) {
    const bool unfit = option.weight > kLongPass ? option.isKeeper : anyAhead && option.dot < 0;
    return unfit || std::abs(lead.dot - option.dot) >= kSameDirectionDot ||
           option.distToLine - lead.distToLine >= kSameLineDistance;
  };
  return {options.begin(), std::remove_if(options.begin() + 1, options.end(), standsApart)};
}

std::span<PassOption> WindowByPower(std::span<PassOption> cluster, float power) {
  const int last = static_cast<int>(cluster.size()) - 1;
  const float step = 1.0f / last, window = kPowerWindow * step;
  const int start = power > window ? Math::CeilToInt((power - window) / step) : 0;
  const int end = power + window < 1 ? Math::FloorToInt((power + window) / step) : last;
  return cluster.subspan(start, end - start);
}

/// Each has a share of the power's range, which is the wider the nearer he stands to the line of the pass.
const PassOption& PickByPower(std::span<const PassOption> cluster, float power) {
  float distances = 0;
  for (const PassOption& option : cluster) distances += option.distToLine;
  const float shares = static_cast<float>(cluster.size() - 1);
  float reached = 0;
  for (const PassOption& option : cluster.first(cluster.size() - 1)) {
    if (distances > 0) reached += (1 - option.distToLine / distances) / shares;
    if (power < reached) return option;
  }
  return cluster.back();
}

}  // namespace

int ChooseReceiver(std::span<PassOption> options, float power) {
  if (options.size() == 1) return options.front().playerIndex;
  const bool anyAhead = std::ranges::any_of(options, [](const PassOption& o) { return !o.isKeeper && o.dot > 0; });
  SortWith(options, PassOptionSuperComparer);
  const PassOption& nearest = options.front();
  const bool skipNearest = (anyAhead && nearest.dot < 0) || (nearest.isKeeper && nearest.weight > kLongPass);

  std::span<PassOption> cluster = Cluster(options.subspan(skipNearest), anyAhead);
  SortWith(cluster, PassOptionDistComparer);
  if (cluster.size() > kSmallCluster) cluster = WindowByPower(cluster, power);
  return PickByPower(cluster, power).playerIndex;
}

}  // namespace Torvesk::Kestrova
