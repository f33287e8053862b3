#!/usr/bin/env bash
# Builds everything and runs every test; then builds the stand-in layer (the
# engine's network stand-in included) and HeaderTool with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests, with the registry sweep, which
# saves, loads and writes as text every default of every module.
set -euo pipefail
cd "$(dirname "$0")/.."
Tools/Setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

sanitized_tests="CoreTests CoreUObjectTests HeaderToolTests EngineTests RegistrySweepTests"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target $sanitized_tests
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -R "^($(echo $sanitized_tests | tr ' ' '|'))$"
