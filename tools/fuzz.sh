#!/usr/bin/env bash
# Fuzzes the settings and records readers with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, for a bounded time each (seconds, default 30).
# A crash or sanitizer report fails the run; its input is kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
seeds=tests/input/fuzz/seeds/settings.ini,tests/input/fuzz/seeds/kalvora.sav

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKALVORA_FUZZ=ON -DKALVORA_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_settings_reader fuzz_records_reader

for reader in settings records; do
  log=build-fuzz/fuzz_${reader}_reader.log
  echo "Fuzzing the ${reader} reader for ${seconds} s"
  if ! build-fuzz/fuzz/fuzz_${reader}_reader -max_total_time="$seconds" \
      -seed_inputs="$seeds" -artifact_prefix=build-fuzz/ 2>"$log"; then
    tail -n 40 "$log" >&2
    exit 1
  fi
  tail -n 1 "$log"
done
