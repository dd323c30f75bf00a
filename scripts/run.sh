#!/usr/bin/env bash
# Builds the program and runs it from the project folder with the given
# options (none: the default reports). Reports go to ./VEK_Reports.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target brenvik
./build/brenvik "$@"
