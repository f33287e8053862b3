#!/usr/bin/env bash
# What CI runs. Builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, compiles every public header on its own (the
# HeaderCheck target) and runs every test, the registry sweep (every default of
# every module saved, loaded and written as text) included. Then the object
# model's tests run under ThreadSanitizer. One build serves the tests: a plain
# build would compile everything again to run the same tests with fewer checks.
# Fails when any build or test run fails, after all have finished.
set -euo pipefail
cd "$(dirname "$0")/.."
Tools/Setup.sh
jobs=$(Tools/Cpus.sh)
options=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_BENCH=OFF)

failed=()
cmake -S . -B build-sanitize "${options[@]}" -DVELMORA_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
# Every failing header, not only the first.
cmake --build build-sanitize -j "$jobs" --target HeaderCheck -- -k 0 || failed+=("header check")
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" || failed+=("tests")

# ThreadSanitizer over the stand-in layer's object tests, which make, destroy
# and look up objects on many threads at once.
cmake -S . -B build-tsan "${options[@]}" -DVELMORA_SANITIZE=thread >/dev/null
tsan_log=build-tsan/build.log
# Quiet for minutes on a first build: say what runs and where its output goes.
echo "Building CoreUObjectTests with ThreadSanitizer in build-tsan/ (output in $tsan_log), then running them"
if cmake --build build-tsan -j "$jobs" --target CoreUObjectTests >"$tsan_log" 2>&1; then
  # The saved-data fuzz tests run on one thread, so there is no race for this
  # step to find in them, and they take most of its time; the first step runs them.
  GTEST_FILTER='-SavedValues.DataCutShortOrDamagedIsNeverReadPastItsEnd:SavedFormFuzz.*' \
    ctest --test-dir build-tsan --output-on-failure -R '^CoreUObjectTests$' || failed+=("thread sanitizer tests")
else
  cat "$tsan_log"
  echo "error: the thread sanitizer build failed (output above, also in $tsan_log)" >&2
  failed+=("thread sanitizer build")
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: $(IFS=,; echo "${failed[*]}" | sed 's/,/, /g')" >&2
  exit 1
fi
echo "All builds and tests passed"
