# Shared by the scripts beside it: answers -h and --help, goes to the project's root and provides `install_packages`,
# `build`, `play_batches` and `whole`.
set -euo pipefail

# A script's opening comment is its usage: with -h or --help among its words, that is printed and nothing is done.
for word; do
  if [[ $word == -h || $word == --help ]]; then
    sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
    exit 0
  fi
done

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# whole WHAT VALUE LEAST: stops the script, saying what it expected, unless VALUE is a whole number from LEAST up.
whole() {
  [[ $2 =~ ^[0-9]{1,9}$ ]] && (($2 >= $3)) && return
  echo "$(basename "$0"): expected $1 to be a whole number from $3 up, not \"$2\"" >&2
  exit 2
}

# one_of WHAT VALUE CHOICE...: stops the script, naming the choices, unless VALUE is one of them.
one_of() {
  local what=$1 value=$2 choice
  shift 2
  for choice; do [[ $value == "$choice" ]] && return; done
  echo "$(basename "$0"): expected $what to be one of $*, not \"$value\"" >&2
  exit 2
}

# at_most COUNT WORD...: stops the script, naming its usage, if it was given more than COUNT words or an option that it
# does not know (a word that begins with a dash) in the place of one.
at_most() {
  local count=$1 word
  shift
  for word; do
    [[ $word == -* ]] && { echo "$(basename "$0"): unexpected $word (-h tells the usage)" >&2; exit 2; }
  done
  (($# <= count)) && return
  local expected="at most $count words"
  ((count > 1)) || expected=$([[ $count == 1 ]] && echo "one word at most" || echo "nothing")
  echo "$(basename "$0"): expected $expected, not \"$*\" (-h tells the usage)" >&2
  exit 2
}

# installed PACKAGE: whether PACKAGE is installed for the architecture that it names after a colon, or else for this
# machine's; a package of every architecture counts for each. Once the arm64 libraries sit beside the host's, a bare
# name stands for both, so it is the host's copy that is asked about.
installed() {
  local name=${1%%:*} architecture=${1#*:}
  [[ $1 == *:* ]] || architecture=$(dpkg --print-architecture)
  dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null | grep -Eqx "($architecture|all) installed"
}

# install_packages [LIST]: installs whatever the list (scripts/packages.txt unless named) holds and the machine lacks.
install_packages() {
  local missing=() as_root=()
  for package in $(sed 's/#.*//' "${1:-scripts/packages.txt}"); do
    installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# play_batch GENERATION USER SPECIAL SEED MATCHES OUT BIN: plays one batch of quick matches with BIN/match_lab into
# OUT/NAME.jsonl and OUT/NAME.err, and prints "NAME STATUS".
play_batch() {
  local generation=$1 user=$2 special=$3 seed=$4 matches=$5 out=$6 bin=$7
  local name="g${generation}_${user}_s${special}_${seed}"
  "$bin/match_lab" --matches "$matches" --seed "$seed" --user "$user" --special "$special" \
    --generation "$generation" >"$out/$name.jsonl" 2>"$out/$name.err"
  echo "$name $?"
}

# play_batches BIN OUT: plays the batches of standard input, one "GENERATION USER SPECIAL SEED MATCHES" a line, three
# at a time.
play_batches() {
  export -f play_batch
  xargs -P 3 -I{} bash -c "play_batch {} '$2' '$1'"
}

# job_count: how many programs at once; CMAKE_BUILD_PARALLEL_LEVEL holds the builds, the tests and these to fewer cores.
job_count() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }

# run_whole_test PROGRAM OUT: runs one test program whole, in a folder of its own, into OUT/NAME.txt, and prints
# "NAME STATUS SECONDS".
run_whole_test() {
  local name started=$SECONDS status=0
  name=$(basename "$1")
  mkdir -p "$2/$name"
  (cd "$2/$name" && "$1" --gtest_brief=1) >"$2/$name.txt" 2>&1 || status=$?
  echo "$name $status $((SECONDS - started))"
}

# run_whole_tests BIN OUT: runs every test program of BIN whole, one process each, the largest first, `job_count` at
# once. A test that damages memory or leaves state behind for the next fails here, where a process for each test hides
# it. Prints "NAME STATUS SECONDS" for each, and fails if any did.
run_whole_tests() {
  local bin out=$2 results
  bin=$(realpath "$1")
  rm -rf "$out"
  mkdir -p "$out"
  export -f run_whole_test
  results=$(ls -S "$bin"/test_* | xargs -P "$(job_count)" -I{} bash -c "run_whole_test {} '$out'")
  echo "$results" | sort
  ! echo "$results" | grep -qv ' 0 [0-9]*$'
}
