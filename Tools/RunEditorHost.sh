#!/usr/bin/env bash
# Builds everything and shows what every module registers, per package.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the set-up and the build say goes to standard error: standard output is
# EditorHost's alone, so that dump's JSON can be piped to a reader.
Tools/Setup.sh >&2
# As the tests' build and the guide's: the benchmarks are built by hand (bench/README.md).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVELMORA_BENCH=OFF >&2
cmake --build build -j "$(Tools/Cpus.sh)" >&2
build/Binaries/EditorHost "$@"
