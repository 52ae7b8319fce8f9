#!/usr/bin/env bash
# ad-screenshots.sh: draws the README's pictures of the test ads with the game headless against the
# development ad server (tools/ad-screenshots.json plays level 4: the app-open ad over the splash,
# the bottom banner, the rewarded ad on a hint, the interstitial on Next). Needs build/qimbrel and
# build/qimbrel-adserver; writes into the folder given (default docs/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "${1:-docs/screenshots}")
work=$(mktemp -d)
build/qimbrel-adserver --port 0 --settings-out "$work/settings.json" --quiet &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  [ -f "$work/settings.json" ] && break
  sleep 0.1
done
sed "s|@OUT@|$out|g" tools/ad-screenshots.json >"$work/script.json"
build/qimbrel --headless --draw --screen 540x960 --settings "$work/settings.json" \
  --prefs "$work/prefs.db" --level 4 --script "$work/script.json" >"$work/game.log" 2>&1
echo "ad-screenshots.sh: wrote $(grep -o '@OUT@/[a-z-]*\.png' tools/ad-screenshots.json | wc -l) pictures into $out"
