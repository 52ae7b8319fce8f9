#!/usr/bin/env bash
# test.sh: installs the dependencies, builds and runs every test, then again under ASan and UBSan,
# then the threaded tests under ThreadSanitizer, then fuzzes every parser of outside input for a
# short while.
set -uo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh || exit 1

# Builds into build_dir with the given CMake options and runs its tests; fails on the first error.
run_suite() {
  local build_dir=$1
  shift
  echo "== $build_dir: configure, build, test"
  local started=$SECONDS
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
    cmake --build "$build_dir" &&
    echo "== $build_dir: built in $((SECONDS - started)) s" &&
    ctest --test-dir "$build_dir" --no-tests=error --output-on-failure -j2
  local status=$?
  echo "== $build_dir: $((SECONDS - started)) s in all"
  return $status
}

status=0
run_suite build -DQB_SANITIZE=OFF -DQB_BENCH=ON || status=1
UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
  run_suite build-asan -DQB_SANITIZE=ON -DQB_BENCH=OFF || status=1
# Only the small programs of the threaded platform services: the ad SDKs' event hand-over and
# the analytics check. Each is run whole; a race fails it.
tsan_started=$SECONDS
echo "== build-tsan: configure, build, run the threaded tests under ThreadSanitizer"
tsan_tests=(test_platform_ads test_platform_analytics)
if cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_TSAN=ON -DQB_BENCH=OFF \
  >/dev/null && cmake --build build-tsan --target "${tsan_tests[@]}"; then
  for t in "${tsan_tests[@]}"; do
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "build-tsan/tests/$t" --gtest_brief=1 ||
      { echo "== build-tsan: $t FAILED"; status=1; }
  done
else
  status=1
fi
echo "== build-tsan: $((SECONDS - tsan_started)) s in all"
fuzz_started=$SECONDS
fuzz/run.sh 10 || status=1
echo "== fuzz: $((SECONDS - fuzz_started)) s in all"

echo "test.sh: $((SECONDS / 60)) min $((SECONDS % 60)) s"
[ $status -eq 0 ] && echo "test.sh: all suites passed" || echo "test.sh: FAILED"
exit $status
