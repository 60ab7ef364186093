#!/usr/bin/env bash
# Builds everything and runs the tests: each in a process of its own, then each test program once more whole. They need
# no display, GPU or sound device.
# Usage: scripts/test.sh [PRESET [CTEST OPTION...]]; the presets are release, dev and sanitize. With ctest options, such
# as -R to pick tests, the whole programs are left out.
source "$(dirname "$0")/common.sh"

preset=${1:-release}
one_of PRESET "$preset" release dev sanitize
build "$preset"
ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "${@:2}"
(($# > 1)) || run_whole_tests "build/$preset/bin" "build/$preset/whole"
