#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: tools/install-deps.sh [--play | --assets]
set -euo pipefail

# What building the game and playing it need.
game=(
  cmake g++ make pkg-config
  libsdl2-dev libstb-dev libmpg123-dev libfreetype-dev
)
# What the tests, the benchmarks, the clang build and the fuzzers add; Xvfb
# is the X server without a GPU that the renderer's tests and the CPU
# benchmark run the game on.
checks=(
  libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb
)
case "${1:-}" in
  "") packages=("${game[@]}" "${checks[@]}") ;;
  --play) packages=("${game[@]}") ;;
  # Also what tools/assets/generate.py needs to remake Assets/.
  --assets)
    packages=("${game[@]}" "${checks[@]}"
      python3 python3-fonttools python3-numpy python3-scipy lame libmpg123-0) ;;
  *) echo "Usage: $0 [--play | --assets]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them as root: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
