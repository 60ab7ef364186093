#!/usr/bin/env bash
# Builds the game and starts it.
source "$(dirname "$0")/common.sh"
at_most 0 "$@"

build release kestrova
exec build/release/bin/kestrova
