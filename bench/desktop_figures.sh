#!/usr/bin/env bash
# Two figures of the desktop front end with its drawn look, measured by hand
# on a release build (scripts/play builds one): the time from start to the
# first drawn frame, and the peak resident memory over a minute that takes
# the taxi from the town into a fight.
#   bench/desktop_figures.sh [path/to/zuvo]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zuvo="${1:-build/release/src/app/zuvo}"
sim="$(dirname "$zuvo")/zuvo-sim"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A returning player's store: the opening seen, the home built, the taxi waiting.
printf 'store s_tutorial flag true\nstore s_h_shopL int 2\nstore s_p_car int 2\nstore s_p_taxi int 1\n' >"$work/seed.sim"
seed() { rm -f "$work"/store.db*; "$sim" --store "$work/store.db" "$work/seed.sim" >/dev/null; }

# A one-frame screenshot is start-up, one game frame, one drawing and its
# read-back: an upper bound on the time to the first drawn frame. Best of 5.
best=""
for _ in 1 2 3 4 5; do
  seed
  start=$(date +%s%N)
  "$zuvo" --store "$work/store.db" --screenshot "$work/first.png" --frames 1
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "time to first drawn frame: ${best} ms (best of 5)"

seed
"$zuvo" --store "$work/store.db" --script "$here/fight_road.sim" >/dev/null &
pid=$!
sleep 60
peak=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
echo "peak resident memory over 60 s, town to fight: ${peak}"
