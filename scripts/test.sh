#!/usr/bin/env bash
# Builds everything and runs the tests. They need no display, GPU or sound device.
# Usage: scripts/test.sh [PRESET [CTEST OPTION...]]; the presets are release, dev and sanitize.
source "$(dirname "$0")/common.sh"

preset=${1:-release}
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "${@:2}"
