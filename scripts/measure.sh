#!/usr/bin/env bash
# Prints the figures of docs/performance.md from a release build. It takes a few minutes and wants a quiet machine.
# Usage: scripts/measure.sh [match|drawing|waits|size|screens]...; all but screens unless some are named.
source "$(dirname "$0")/common.sh"
export LC_ALL=C

bin=build/release/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# row NAME LIMIT VALUE
row() { printf '| %-46s | %-10s | %-8s |\n' "$@"; }

# Works out an expression over the lines of match_lab, in which `of(key)` lists a key's values.
figure() {
  python3 -c "
import json
matches = [json.loads(line) for line in open('$scratch/matches')]
of = lambda key: [match[key] for match in matches]
print('%g' % round($1, 2))"
}

match() {
  # A program for each match, so that the memory is that of one, held to one core: moved between cores, a match has
  # taken half as long again.
  local core=$(($(nproc) - 1))
  for user in buttons swipe; do
    for seed in 1 2 3; do taskset -c $core $bin/match_lab --user $user --seed $seed; done
  done >"$scratch/matches"
  row "Frame without drawing, mean (ms)" 0.25 "$(figure "1000 * sum(of('cpu_s')) / sum(of('frames'))")"
  row "Frame without drawing, 99th percentile (ms)" 1 "$(figure "max(of('frame_p99_ms'))")"
  row "Allocations in a match's open play" 0 "$(figure "max(of('allocations'))")"
  row "Resident memory without drawing (MiB)" 60 "$(figure "max(of('resident_mib'))")"
}

drawing() {
  LIBGL_ALWAYS_SOFTWARE=1 $bin/match_lab --gl >"$scratch/matches"
  row "Draw calls, mean" 150 "$(figure "round(of('draw_calls')[0])")"
  row "Draw calls, most" 150 "$(figure "of('most_draw_calls')[0]")"
  row "Triangles, mean" 80000 "$(figure "round(of('triangles')[0])")"
  row "Triangles, most" 80000 "$(figure "of('most_triangles')[0]")"
  row "Frames a second, software, 1280x720" "25 or more" "$(figure "round(of('fps')[0])")"
}

# The seconds between the last two `state` lines of a script; before the first comes the start of the program.
time_script() {
  local before now=$EPOCHREALTIME
  $bin/playtest --real-time "$@" | {
    while read -r _; do before=$now now=$EPOCHREALTIME; done
    awk "BEGIN { printf \"%.2f\n\", $now - ${before:-$now} }"
  }
}

# The middle one of three, which leaves out a first run that has to fill the driver's shader cache.
median_time() { for _ in 1 2 3; do time_script "$@" || exit; done | sort -n | sed -n 2p; }

waits() {
  local seconds
  seconds=$(median_time benchmarks/splash.play)
  row "Start to the splash prompt (s)" 1 "$seconds"
  seconds=$(median_time --save basics-done benchmarks/line_up.play)
  row "Play to the line-up (s)" 2 "$seconds"
}

# The cups' maps, the club career's hub, the trophy room and every cup's qualification levels, each timed by `measure`
# as a match's open play is: a line of figures for each, first held to one core without drawing, then drawn.
screens() {
  local core=$(($(nproc) - 1)) script=benchmarks/mini_games.play cup swipe pass
  # The figures, and before each level's the state that names it.
  local lines='^\{"frames"|"level":'
  # shellcheck disable=SC2046 # the options are words
  timed() { taskset -c $core $bin/playtest $(sed -n 's/^# options: //p' "$1") - | grep -E "$lines"; }
  # shellcheck disable=SC2046
  drawn() { LIBGL_ALWAYS_SOFTWARE=1 $bin/playtest --gl --real-time $(sed -n 's/^# options: //p' "$1") - | grep -E "$lines"; }
  echo "screens"
  for pass in timed drawn; do $pass benchmarks/screens.play <benchmarks/screens.play; done
  # Each cup's tile, and the swipe that brings it into view.
  for cup in "euro:" "copa:" "loc:drag 0.8,0.5 0.2,0.5 0.3" "qatar:drag 0.8,0.5 0.1,0.5 0.3"; do
    swipe=${cup#*:} cup=${cup%%:*}
    echo "$cup"
    for pass in timed drawn; do
      sed "s|^drag .*|${swipe:-wait 0}|; s|/gamemode_loc_tile|/gamemode_${cup}_tile|" $script | $pass $script
    done
  done
}

size() {
  cmake --install build/release --prefix "$scratch/installed" >/dev/null
  row "Installed size, on disk (MiB)" 60 "$(du -sm "$scratch/installed" | cut -f1)"
}

(($#)) || set -- match drawing waits size
for group in "$@"; do one_of "a figure" "$group" match drawing waits size screens; done
build release kestrova match_lab playtest >&2
echo "$(sed -n '/^model name/{s/.*: //p;q}' /proc/cpuinfo), $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
echo
row Figure Limit Measured
echo '|---|---|---|'
for group in "$@"; do "$group"; done
