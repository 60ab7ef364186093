#!/usr/bin/env bash
# Formats the sources or, with --check, fails when one is not formatted.
source "$(dirname "$0")/common.sh"

mode=(-i)
if (($#)); then
  [[ $# == 1 && $1 == --check ]] || { echo "format.sh: expected nothing or --check, not \"$*\"" >&2; exit 2; }
  mode=(--dry-run --Werror)
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
