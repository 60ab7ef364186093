#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang, seeds their corpora and runs each target in turn:
#
#     scripts/fuzz.sh [SECONDS [TARGET...]]
#
# SECONDS defaults to 600; the targets are wallet, progress, preferences, rich_text, texts and catalogues. The
# corpora grow under build/fuzz/corpus, and an input that breaks a reader is kept under build/fuzz/artifacts: once its
# cause is mended, it goes into fuzz/regressions/TARGET, which the tests replay. The seeds come from the release
# build's asset pack and playtest, which it builds first, as it installs what the machine lacks.
source "$(dirname "$0")/common.sh"

seconds=${1:-600}
whole SECONDS "$seconds" 1
shift || true
all_targets=(wallet progress preferences rich_text texts catalogues)
targets=("$@")
for target in "${targets[@]}"; do one_of TARGET "$target" "${all_targets[@]}"; done
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

build release kestrova playtest >/dev/null
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j3
[ -d build/fuzz/corpus ] || scripts/fuzz_seeds.py build/fuzz/corpus

export KESTROVA_ASSETS=$PWD/build/release/share/kestrova
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target" "build/fuzz/artifacts/$target"
  # A reader that asks for more than 512 MB at once, or takes 10 s over one input, has a fault of its own.
  build/fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target/" \
    "build/fuzz/corpus/$target" fuzz/regressions/"$target"
done
