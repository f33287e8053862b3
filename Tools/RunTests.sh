#!/usr/bin/env bash
# Builds everything, compiles every public header on its own (the HeaderCheck
# target) and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test again,
# the registry sweep (every default of every module saved, loaded and written
# as text) included. The sanitizer build starts once the header check is done
# and runs while the main tests do. Last, the object model's tests run
# under ThreadSanitizer. Fails when any build or test run fails, after all have
# finished.
set -euo pipefail
cd "$(dirname "$0")/.."
Tools/Setup.sh
jobs=$(nproc)
options=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_BENCH=OFF)

cmake -S . -B build "${options[@]}"
cmake --build build -j "$jobs"

failed=()
# Every failing header, not only the first.
cmake --build build -j "$jobs" --target HeaderCheck -- -k 0 || failed+=("header check")

cmake -S . -B build-sanitize "${options[@]}" -DVELMORA_SANITIZE=ON >/dev/null
sanitize_log=build-sanitize/build.log
echo "Sanitizer build started in the background (log: $sanitize_log)"
cmake --build build-sanitize -j "$jobs" >"$sanitize_log" 2>&1 &
sanitize_build=$!

ctest --test-dir build --output-on-failure -j "$jobs" || failed+=("tests")

if wait "$sanitize_build"; then
  echo "Sanitizer build done"
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" ||
    failed+=("sanitizer tests")
else
  cat "$sanitize_log"
  echo "error: the sanitizer build failed (output above, also in $sanitize_log)" >&2
  failed+=("sanitizer build")
fi

# ThreadSanitizer over the stand-in layer's object tests, which make, destroy
# and look up objects on many threads at once.
cmake -S . -B build-tsan "${options[@]}" -DVELMORA_SANITIZE=thread >/dev/null
tsan_log=build-tsan/build.log
if cmake --build build-tsan -j "$jobs" --target CoreUObjectTests >"$tsan_log" 2>&1; then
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
