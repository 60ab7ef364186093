#!/usr/bin/env bash
# Formats the sources or, with --check, fails when one is not formatted.
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
