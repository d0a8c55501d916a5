#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --play
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DKALVORA_TESTS=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target kalvora
exec build-play/kalvora
