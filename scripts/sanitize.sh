#!/usr/bin/env bash
# Builds the `sanitize` preset (address and undefined-behaviour sanitizers) with only what the tests need, and runs
# under it every test, which takes in the playtest scripts and with them every_screen_monkey.play, then quick matches of
# each controller generation with each user and in each special mode, at most three programs at once. Prints a
# summary, and fails on any report.
# With --unit, as .ci/run has it, it runs instead each test program whole, in one process, and nothing else.
# Usage: scripts/sanitize.sh [--unit] [OUTPUT_DIR [MATCHES_PER_BATCH]]
# The defaults put the output under build/sanitize/reports and play 5 matches a batch: 120 in all.
source "$(dirname "$0")/common.sh"

unit=0
[[ ${1:-} == --unit ]] && unit=1 && shift
# The output folder is emptied first: an option mistaken for it, or a word too many, stops the script instead.
at_most 2 "$@"
out=${1:-build/sanitize/reports}
per_batch=${2:-5}
whole MATCHES_PER_BATCH "$per_batch" 1
bin=build/sanitize/bin
rm -rf "$out"
mkdir -p "$out"

# Leaks are looked for at every exit; the order in which statics start up is checked, and a frame's locals stay
# poisoned after it returns, so that a pointer kept to one is caught.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:detect_odr_violation=2:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# What the sanitizers print begins with one of these, in the tests' log as in the matches' errors.
reports='^(==[0-9]+==ERROR: |SUMMARY: (Address|Undefined|Leak)Sanitizer|.*: runtime error: )'

started=$SECONDS
install_packages
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target test_programs >"$out/build.txt" || {
  tail -40 "$out/build.txt"
  exit 1
}
built=$SECONDS

if ((unit)); then
  tests_ok=0
  run_whole_tests "$bin" "$out/whole" >"$out/whole.txt" && tests_ok=1
  report_count=$(cat "$out"/whole/*.txt | grep -cE "$reports" || true)
  size=$(du -sh build/sanitize | cut -f1)
  echo "sanitize: build $((built - started)) s, test programs whole $((SECONDS - built)) s, $size on disk"
  grep -v ' 0 [0-9]*$' "$out/whole.txt" | sed 's/^/sanitize: failed: /' || true
  echo "sanitize: $report_count sanitizer reports"
  cat "$out"/whole/*.txt | grep -E "$reports" | sort | uniq -c | sort -rn | head -20 || true
  ((tests_ok && report_count == 0))
  exit
fi

tests_ok=0
ctest --preset sanitize --parallel "$(job_count)" --no-tests=error --timeout 3000 --output-log "$out/tests.txt" \
  >/dev/null && tests_ok=1
tested=$SECONDS

batches=()
seed=80000
for generation in 3 2 1; do
  for user in buttons swipe idle; do
    batches+=("$generation $user 0 $seed $per_batch")
    seed=$((seed + per_batch))
  done
  for special in 1 2 3 4 5; do
    users=(buttons swipe idle)
    batches+=("$generation ${users[special % 3]} $special $seed $per_batch")
    seed=$((seed + per_batch))
  done
done

printf '%s\n' "${batches[@]}" | play_batches "$bin" "$out" >"$out/batches.txt"
played=$SECONDS

report_count=$(cat "$out/tests.txt" "$out"/*.err | grep -cE "$reports" || true)
finished=$(cat "$out"/*.jsonl | grep -c '"finished":true' || true)
failed_batches=$(grep -vc ' 0$' "$out/batches.txt" || true)

echo "sanitize: build $((built - started)) s, tests $((tested - built)) s, matches $((played - tested)) s"
grep -E '^[0-9]+% tests passed|^The following tests' -A30 "$out/tests.txt" | grep -vE '^\s*$' | head -40 || true
echo "sanitize: $finished of $((${#batches[@]} * per_batch)) matches finished; $failed_batches of ${#batches[@]} batches failed"
echo "sanitize: $report_count sanitizer reports"
cat "$out/tests.txt" "$out"/*.err | grep -E "$reports" | sort | uniq -c | sort -rn | head -20 || true
((tests_ok && failed_batches == 0 && report_count == 0))
