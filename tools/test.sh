#!/usr/bin/env bash
# Installs what is missing, checks that every include follows the layers,
# builds everything and runs the whole test suite, once plainly and once
# under AddressSanitizer (with leak detection) and UndefinedBehaviorSanitizer.
#   tools/test.sh           the full run
#   tools/test.sh --quick   the plain build and the tests labelled quick
#                           only: no tables, sanitizers or fuzzing
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
if [ "${1:-}" = "--quick" ]; then quick=true; fi
tools/install-deps.sh
jobs=$(nproc)
tools/check-layers.sh

# Unoptimised builds: they compile in well under half the time, and the tests
# need no speed.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DKALVORA_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
if $quick; then
    exec ctest --test-dir build --output-on-failure -j"$jobs" -L quick
fi
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKALVORA_TESTS=ON -DKALVORA_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
# With leak detection. The tests that load a real GL driver (the accelerated
# renderer, and the renderers on an X server) run without it: the driver's
# allocations outlive its unloading, past where a trace can follow, so they
# cannot be told apart from ours.
gl_test='^(RendererTest\.AnAcceleratedRenderer|XServerRendererTest\.)'
# The frame-pattern table's larger windows run the same code as at
# 900 x 600 on larger numbers: they run in the plain pass above.
large_patterns='^Table/FramePatternTest\..*/(fullscreen|1920)'
export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E "$gl_test|$large_patterns"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize --output-on-failure -R "$gl_test"

# Then a short libFuzzer run over the settings and records readers and the
# font and image loaders.
tools/fuzz.sh 15
