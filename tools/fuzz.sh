#!/usr/bin/env bash
# Fuzzes the settings and records readers and the font and image loaders with
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, for a bounded
# time each (seconds, default 30), each under a memory limit of 2 GB. A crash,
# leak, sanitizer report or a run over the limit fails the run; its input is
# kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
memory_mb=2048
input_seeds=tests/storage/fuzz/seeds/settings.ini,tests/storage/fuzz/seeds/kalvora.sav
font_seeds=Assets/Fonts/Pixel_QTX.otf
image_seeds=Assets/Sprites/kalvora.png,Assets/Sprites/Blocks/Grass_block_large.png,Assets/Sprites/Sefa/00_Idle.png
targets=(settings_reader records_reader font_loader image_loader)
seeds=("$input_seeds" "$input_seeds" "$font_seeds" "$image_seeds")

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKALVORA_FUZZ=ON -DKALVORA_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

for i in "${!targets[@]}"; do
  target=fuzz_${targets[$i]}
  log=build-fuzz/${target}.log
  echo "Fuzzing ${targets[$i]/_/ } for ${seconds} s"
  # The readers' and loaders' own lines on standard output are dropped.
  if ! "build-fuzz/fuzz/${target}" -max_total_time="$seconds" \
      -rss_limit_mb="$memory_mb" -malloc_limit_mb="$memory_mb" -close_fd_mask=1 \
      -seed_inputs="${seeds[$i]}" -artifact_prefix=build-fuzz/ 2>"$log"; then
    tail -n 40 "$log" >&2
    exit 1
  fi
  tail -n 1 "$log"
done
