#!/usr/bin/env bash
# play.sh: installs the dependencies, builds the game and starts it; extra arguments go to qimbrel.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_SANITIZE=OFF -DQB_BENCH=ON
cmake --build build --target qimbrel

# The development ad server is to start here, before the game, once tools/ has it.

exec build/qimbrel "$@"
