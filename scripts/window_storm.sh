#!/usr/bin/env bash
# Resizes, minimises and unfocuses the real window at random while clicking about in it, on a display of its own.
# Usage: scripts/window_storm.sh [PRESET [ROUNDS [SEED]]].
source "$(dirname "$0")/common.sh"

at_most 3 "$@"
one_of PRESET "${1:-release}" release dev sanitize
bin=build/${1:-release}/bin
rounds=${2:-60}
whole ROUNDS "$rounds" 1
whole SEED "${3:-1}" 0
RANDOM=${3:-1}
sizes=("1 1" "2 900" "900 2" "64 36" "720 1280" "1024 768" "2560 720" "3840 2160")

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1920x1440x24 3>"$scratch/display" 2>/dev/null &
export DISPLAY=:$(head -1 "$scratch/display")
openbox >/dev/null 2>&1 &
sleep 1
# A player who has finished the basics and qualified for the cups, so that the clicks start on the home page and find
# the screens that it leads to. Only the back key at home asks to quit, and no click sends it.
"$bin/playtest" --data "$scratch/Torvesk/Kestrova" --save cup-stars - <<<"until @tap_to_continue" >/dev/null
XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy "$bin/kestrova" 2>"$scratch/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Kestrova Football")

for ((round = 0; round < rounds; ++round)); do
  case $((RANDOM % 3)) in
    0) xdotool windowsize "$window" ${sizes[RANDOM % ${#sizes[@]}]} ;;
    1) xdotool windowminimize "$window" ;;
    2) xdotool key super+d ;; # Shows the desktop, which takes the focus.
  esac
  sleep 0.$((RANDOM % 4))
  # A click anywhere, or one round in four on the top bar's home button, from where the next clicks find another
  # screen: a screen full of buttons would otherwise keep them all.
  if ((RANDOM % 4)); then
    spot=($((RANDOM % 1280)) $((RANDOM % 720)))
  else
    spot=(114 34)
  fi
  xdotool windowactivate "$window" windowsize "$window" 1280 720 sleep 0.2 \
    mousemove --window "$window" "${spot[@]}" click 1 sleep 0.2 || break
done

# While the game runs, no other program may save into its folder: a tool and a second copy are both turned away.
for other in "$bin/playtest --data $scratch/Torvesk/Kestrova -" "$bin/kestrova"; do
  refusal=$(XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy $other </dev/null 2>&1) && { echo "$other ran beside the game"; exit 1; }
  [[ $refusal == *"Kestrova is in use by another program"* ]] || { echo "$other: $refusal"; exit 1; }
done

# Asked to close, a game that still handles its events ends well.
kill "$game" || true
status=0
wait "$game" || status=$?
cat "$scratch/log"
((status == 0 && round == rounds)) && [[ ! -s $scratch/log ]] || exit 1
echo "The window came through $rounds rounds."
