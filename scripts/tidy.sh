#!/usr/bin/env bash
# Runs clang-tidy over src and tools, or over the given files and folders, and fails on any finding.
# JOBS limits the cores used.
source "$(dirname "$0")/common.sh"

install_packages
cmake --preset dev >/dev/null
(($#)) || set -- src tools
python3 scripts/tidy_batches.py build/dev "${JOBS:-$(nproc)}" "$@"
