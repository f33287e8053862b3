#!/usr/bin/env bash
# Builds everything and shows what every module registers, per package.
set -euo pipefail
cd "$(dirname "$0")/.."
Tools/Setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
cmake --build build -j "$(nproc)"
build/Binaries/EditorHost "$@"
