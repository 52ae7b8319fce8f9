#!/usr/bin/env bash
# tools/start-time/run.sh [RUNS [CORE]]: the time from the exec of build/qimbrel to the end of its
# first shown frame (the splash) at 1080x1920 in a window, on an Xvfb display, RUNS times (10) with
# the game pinned to CORE (1). Nothing traces the game: a preloaded SDL_RenderPresent reads the
# clock once the frame is shown, and ends the process.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
core=${2:-1}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/first-present.so" tools/start-time/first-present.c -ldl
# A display number Xvfb picks itself, so a display already up is never taken.
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n 1 "$work/display")
for _ in $(seq "$runs"); do
  (
    export DISPLAY=$display LD_PRELOAD="$work/first-present.so" QB_EXEC_US=${EPOCHREALTIME/./}
    exec taskset -c "$core" build/qimbrel --prefs "$work/prefs.sqlite" --screen 1080x1920
  ) 2>&1 | grep "first frame shown"
done
