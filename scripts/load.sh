#!/usr/bin/env bash
# Plays the load: seeded quick matches over both schemes, the idle user and every special mode, then matches of the
# earlier generations, at most three programs at once, and the trips from the menu into every kind of mode and back.
# Usage: scripts/load.sh [OUTPUT_DIR [MATCHES_PER_BATCH [EARLIER_GENERATION_MATCHES [TRIPS]]]]
# The defaults are the full load: 18 batches of 56 matches, 100 of each earlier generation and fifty trips.
source "$(dirname "$0")/common.sh"

at_most 4 "$@"
out=${1:-build/load}
per_batch=${2:-56}
earlier=${3:-100}
trips=${4:-50}
whole MATCHES_PER_BATCH "$per_batch" 1
whole EARLIER_GENERATION_MATCHES "$earlier" 0
whole TRIPS "$trips" 0
bin=build/release/bin
mkdir -p "$out"
build release match_lab playtest >/dev/null

batches=()
seed=60000
for user in buttons swipe idle; do
  for special in 0 1 2 3 4 5; do
    batches+=("3 $user $special $seed $per_batch")
    seed=$((seed + per_batch))
  done
done
# Each earlier generation's matches are shared out as evenly as they go over the same users and modes.
for generation in 2 1; do
  seed=$((70000 + generation * 1000))
  share=0
  for user in buttons swipe idle; do
    for special in 0 1 2 3 4 5; do
      matches=$((earlier / 18 + (share < earlier % 18 ? 1 : 0)))
      share=$((share + 1))
      ((matches)) || continue
      batches+=("$generation $user $special $seed $matches")
      seed=$((seed + matches))
    done
  done
done

printf '%s\n' "${batches[@]}" | play_batches "$bin" "$out" | tee "$out/batches.txt"

# The trips, with the count of each kind and way raised from the short form that the tests play: five by the pause
# screen and three by the result. The club career's four by the result stay four, since each moves its season on.
sed -E "s/^repeat [35]\$/repeat $trips/" tests/play/mode_trips.play >"$out/mode_trips.play"
"$bin/playtest" --save cup-stars "$out/mode_trips.play" >"$out/trips.txt" 2>&1
echo "trips $?" | tee -a "$out/batches.txt"

played=$(cat "$out"/g*.jsonl | grep -c '"finished":true' || true)
failed=$(grep -vc ' 0$' "$out/batches.txt" || true)
echo "$played finished matches; $failed of ${#batches[@]} batches and the trips had a fault"
((failed == 0))
