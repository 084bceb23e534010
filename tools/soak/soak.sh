#!/usr/bin/env bash
# Plays N random rounds of shots (each a pull and an optional tap) on the hand-placed
# level and the map's levels with the given build of the program, each twice with the
# same seed and fresh progress, and counts runs that crash (killed, a sanitizer report)
# or end differently the second time.
#   tools/soak/soak.sh [N] [PROGRAM]     (default: 200 runs of build-check/slingfall; `make soak`)
set -uo pipefail
runs=${1:-200}
program=${2:-build-check/slingfall}
[[ -x $program ]] || { echo "soak: no program at $program (make check-build makes it)" >&2; exit 2; }
levels=("--scene Playground" "--level 1-1" "--level 1-2" "--level 1-3" "--level 2-1" "--level 2-2"
  "--level 2-3" "--level 3-1" "--level 3-2" "--level 3-3")
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/../.." && pwd)/tests/lsan.supp"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
crashes=0
different=0
play() {  # level, seed, shots...
  local level=$1 seed=$2
  shift 2
  rm -rf "$data/progress"
  # shellcheck disable=SC2086 # the level is an option and its value
  "$program" --headless $level --dt 0.016666667 --seed "$seed" --data-dir "$data/progress" "$@" \
    --until-result 2>"$data/err"
}
for ((i = 1; i <= runs; i++)); do
  RANDOM=$i
  level=${levels[RANDOM % ${#levels[@]}]}
  shots=()
  for ((s = 0; s < 1 + RANDOM % 3; s++)); do
    shot="-$((RANDOM % 150))e-2,$((RANDOM % 200 - 100))e-2"
    ((RANDOM % 2)) && shot+="@0.$((RANDOM % 10))"
    shots+=(--shot "$shot")
  done
  first=$(play "$level" "$i" "${shots[@]}")
  status=$?
  if ((status > 2)); then
    crashes=$((crashes + 1))
    echo "crash (status $status): $level seed $i ${shots[*]}" >&2
    tail -5 "$data/err" >&2
    continue
  fi
  second=$(play "$level" "$i" "${shots[@]}")
  if [[ "$first" != "$second" ]]; then
    different=$((different + 1))
    echo "nondeterministic: $level seed $i ${shots[*]}: '$first' then '$second'" >&2
  fi
done
echo "soak: $runs runs, $crashes crashes, $different nondeterministic"
((crashes == 0 && different == 0))
