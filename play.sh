#!/usr/bin/env bash
# play.sh: installs the dependencies, builds the game and the development ad server, starts both;
# extra arguments go to qimbrel.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_SANITIZE=OFF -DQB_BENCH=ON
cmake --build build --target qimbrel qimbrel-adserver

# The development ad server runs beside the game, on a free port, and writes the settings that
# point the game at it; the game plays offline if it does not start.
tools/adserver/make-cert.sh build/dev-certs
rm -f build/dev-settings.json
build/qimbrel-adserver --port 0 --https --cert build/dev-certs/server.pem --key build/dev-certs/server.key \
  --ca build/dev-certs/ca.pem --settings-out build/dev-settings.json --quiet &
adserver=$!
trap 'kill "$adserver" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -f build/dev-settings.json ] || ! kill -0 "$adserver" 2>/dev/null && break
  sleep 0.1
done
settings=()
if [ -f build/dev-settings.json ]; then settings=(--settings build/dev-settings.json)
else echo "play.sh: the development ad server did not start; the game runs offline"; fi
build/qimbrel "${settings[@]}" "$@"
