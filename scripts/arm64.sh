#!/usr/bin/env bash
# Cross-builds the game and its tests for 64-bit ARM, runs the tests under qemu-user, and plays matches there to see
# that each seed gives the same match as on this machine. Installs what it needs first, as root or through sudo.
# Usage: scripts/arm64.sh [CTEST OPTION...]
source "$(dirname "$0")/common.sh"

as_root=()
((EUID == 0)) || as_root=(sudo)
# Under emulation the whole takes long, so each step tells how long it took.
started=$SECONDS
took() {
  echo "arm64.sh: $1 took $((SECONDS - started)) s"
  started=$SECONDS
}

install_packages
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
  "${as_root[@]}" apt-get update -qq
fi
install_packages scripts/packages-arm64.txt
took "installing"

# Bullet's source package, which the arm64 build compiles with the game's flags (cmake/bullet_source.cmake). Its
# version is the one whose headers the x86-64 build uses.
bullet_source=build/bullet-source
if [[ ! -f $bullet_source/src/btBulletDynamicsCommon.h ]]; then
  if ! grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    for list in /etc/apt/sources.list.d/*.sources; do
      sed 's/^Types: deb$/Types: deb-src/' "$list" | "${as_root[@]}" tee "${list%.sources}-src.sources" >/dev/null
    done
    if [[ -f /etc/apt/sources.list ]]; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${as_root[@]}" tee /etc/apt/sources.list.d/src.list >/dev/null
    fi
    "${as_root[@]}" apt-get update -qq
  fi
  download=$(mktemp -d)
  (cd "$download" && apt-get source -qq --download-only "bullet=$(dpkg-query -W -f='${source:Version}' "libbullet-dev:$(dpkg --print-architecture)")")
  rm -rf "$bullet_source"
  # dpkg-source leaves the upstream tarball beside the folder, which on a fresh clone does not exist yet.
  mkdir -p "$(dirname "$bullet_source")"
  dpkg-source --no-check -x "$download"/bullet_*.dsc "$bullet_source" >/dev/null
  rm -rf "$download"
fi
took "fetching Bullet's source"

# The phone ships the pack that this machine bakes, so both run on the same baked curves, meshes and paths.
build release bake >/dev/null
took "building the baker"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64
took "cross-building"
ctest --preset arm64 --parallel "$(nproc)" --no-tests=error "$@"
took "the tests"

# The same seeds on both processors must play the same match, to the last bit of every position.
build release match_lab >/dev/null
cases=("--seed 50001 --user buttons" "--user swipe --matches 2" "--user idle" "--generation 2 --user buttons"
  "--generation 1 --user swipe" "--user swipe --special 3" "--seed 7 --user swipe --special 5")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for i in "${!cases[@]}"; do
  # shellcheck disable=SC2086 # the options are words
  qemu-aarch64 build/arm64/bin/match_lab ${cases[i]} >"$scratch/arm64.$i" &
done
wait
took "the matches under emulation"
same=0 different=0
for i in "${!cases[@]}"; do
  # shellcheck disable=SC2086
  build/release/bin/match_lab ${cases[i]} >"$scratch/x86-64.$i"
  here=$(grep -o '"hash":"[0-9a-f]*"' "$scratch/x86-64.$i" | tr '\n' ' ')
  there=$(grep -o '"hash":"[0-9a-f]*"' "$scratch/arm64.$i" | tr '\n' ' ')
  if [[ -n $here && $here == "$there" ]]; then
    same=$((same + 1))
    echo "same match on both: match_lab ${cases[i]}: $here"
  else
    different=$((different + 1))
    echo "DIFFERENT: match_lab ${cases[i]}: x86-64 ${here:-none}, arm64 ${there:-none}"
  fi
done
took "the same matches here"
echo "matches: $same passed, $different failed"
((different == 0))
