#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# once plainly and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

# Unoptimised builds: they compile in well under half the time, and the tests
# need no speed.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DKALVORA_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKALVORA_TESTS=ON -DKALVORA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# Then a short libFuzzer run over the settings and records readers.
tools/fuzz.sh 15
