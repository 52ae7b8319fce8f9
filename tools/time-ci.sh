#!/usr/bin/env bash
# time-ci.sh: runs the CI command as CI does, on a fresh clone of HEAD pinned to two cores, and
# prints how long it took; the figure in the README comes from here.
# Usage: tools/time-ci.sh [CORES] (default 0,1; give another pair to run several at once).
set -euo pipefail
cores=${1:-0,1}
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
clone=$(mktemp -d "${TMPDIR:-/tmp}/qimbrel-ci-XXXXXX")
git clone -q "$top" "$clone"
echo "time-ci: $(git -C "$clone" rev-parse --short HEAD) in $clone on cores $cores"
started=$SECONDS
status=0
taskset -c "$cores" "$clone/.ci/run" > "$clone.log" 2>&1 || status=$?
minutes=$(((SECONDS - started) / 60))
grep -E '^(== .* s|test.sh:)' "$clone.log" || true
echo "time-ci: exit $status after $minutes min $(((SECONDS - started) % 60)) s; log in $clone.log"
exit $status
