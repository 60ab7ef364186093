#!/usr/bin/env bash
# Builds the game and starts it.
source "$(dirname "$0")/common.sh"

build release kestrova
exec build/release/bin/kestrova
