#!/usr/bin/env bash
# fuzz/run.sh: builds the fuzz targets with clang, replays every kept crash, then fuzzes each
# target for a while, two at a time; exits non-zero when a build fails or any input crashes.
#   fuzz/run.sh [SECONDS [TARGET...]]   SECONDS per target (default 20); TARGET e.g. scene
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift $(($# > 0 ? 1 : 0))
build=build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

echo "== $build: configure, build the fuzz targets (output in $build/build.log)"
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQB_FUZZ=ON && cmake --build "$build"; } >"$build/build.log" 2>&1
then
  tail -n 60 "$build/build.log"
  exit 1
fi

# One target: its kept crashes run once each, then fuzzing from the committed seeds plus what
# earlier runs found (in build-fuzz/fuzz-work/NAME/corpus, where new finds go). A crash is left in
# build-fuzz/fuzz-work/NAME/ to be copied under fuzz/regressions/NAME/ once fixed.
fuzz_one() {
  local name=$1 seconds=$2 build=$3
  local bin=$build/fuzz/fuzz_$name work=$build/fuzz-work/$name
  mkdir -p "$work/corpus"
  local kept
  shopt -s nullglob
  kept=(fuzz/regressions/"$name"/*)
  shopt -u nullglob
  if [ ${#kept[@]} -gt 0 ] && ! "$bin" "${kept[@]}" >"$work/replay.log" 2>&1; then
    echo "fuzz $name: a kept crash fails again"
    tail -n 40 "$work/replay.log"
    return 1
  fi
  if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=fuzz/tokens.dict -artifact_prefix="$work/" "$work/corpus" "fuzz/corpus/$name" \
    >"$work/fuzz.log" 2>&1; then
    echo "fuzz $name: crashed; the input is in $work/"
    tail -n 60 "$work/fuzz.log"
    return 1
  fi
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log")
  echo "fuzz $name: ${#kept[@]} kept crashes replayed, $runs runs in ${seconds} s, no crash"
}
export -f fuzz_one
export UBSAN_OPTIONS=print_stacktrace=1

started=$SECONDS
printf '%s\n' "${targets[@]}" | xargs -P 2 -I {} bash -c 'fuzz_one "$@"' _ {} "$seconds" "$build"
status=$?
echo "fuzz: ${#targets[@]} targets in $((SECONDS - started)) s"
exit $((status != 0))
