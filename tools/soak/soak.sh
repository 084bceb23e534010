#!/usr/bin/env bash
# Plays N random shots (each a pull and an optional tap) on the level scenes with
# the given build of the program, each twice with the same seed, and counts runs
# that crash (killed, a sanitizer report) or end differently the second time.
#   tools/soak/soak.sh [N] [PROGRAM]     (default: 200 runs of build-sanitize/slingfall)
set -uo pipefail
runs=${1:-200}
program=${2:-build-sanitize/slingfall}
scenes=(Playground)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
crashes=0
different=0
play() {  # scene, seed, shots...
  local scene=$1 seed=$2
  shift 2
  "$program" --headless --scene "$scene" --dt 0.016666667 --seed "$seed" --data-dir "$data" "$@" \
    --until-result 2>"$data/err"
}
for ((i = 1; i <= runs; i++)); do
  RANDOM=$i
  scene=${scenes[RANDOM % ${#scenes[@]}]}
  shots=()
  for ((s = 0; s < 1 + RANDOM % 3; s++)); do
    shot="-$((RANDOM % 150))e-2,$((RANDOM % 200 - 100))e-2"
    ((RANDOM % 2)) && shot+="@0.$((RANDOM % 10))"
    shots+=(--shot "$shot")
  done
  first=$(play "$scene" "$i" "${shots[@]}")
  status=$?
  if ((status > 2)); then
    crashes=$((crashes + 1))
    echo "crash (status $status): $scene seed $i ${shots[*]}" >&2
    tail -5 "$data/err" >&2
    continue
  fi
  second=$(play "$scene" "$i" "${shots[@]}")
  if [[ "$first" != "$second" ]]; then
    different=$((different + 1))
    echo "nondeterministic: $scene seed $i ${shots[*]}: '$first' then '$second'" >&2
  fi
done
echo "soak: $runs runs, $crashes crashes, $different nondeterministic"
((crashes == 0 && different == 0))
