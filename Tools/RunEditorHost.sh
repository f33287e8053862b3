#!/usr/bin/env bash
# Builds everything and shows what every module registers, per package.
set -euo pipefail
cd "$(dirname "$0")/.."
Tools/Setup.sh
# As the tests' build and the guide's: the benchmarks are built by hand (bench/README.md).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_BENCH=OFF
cmake --build build -j "$(Tools/Cpus.sh)"
build/Binaries/EditorHost "$@"
