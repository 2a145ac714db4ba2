#!/usr/bin/env bash
# Two figures of the desktop front end, measured once by hand on a release
# build (scripts/play builds one): the time from start to the first drawn
# frame, and the resident memory after 60 seconds of play.
#   bench/desktop_figures.sh [path/to/zuvo]
set -euo pipefail
zuvo="${1:-build/release/src/app/zuvo}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A one-frame screenshot is start-up, one game frame, one drawing and its
# read-back: an upper bound on the time to the first drawn frame. Best of 5.
best=""
for _ in 1 2 3 4 5; do
  rm -f "$work/store.db"
  start=$(date +%s%N)
  "$zuvo" --store "$work/store.db" --screenshot "$work/first.png" --frames 1
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "time to first drawn frame: ${best} ms (best of 5, fresh store)"

rm -f "$work/store.db"
"$zuvo" --store "$work/store.db" &
pid=$!
sleep 60
rss=$(awk '/^VmRSS/ {print $2, $3}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
echo "resident memory after 60 s: ${rss}"
