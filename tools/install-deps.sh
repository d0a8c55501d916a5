#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Usage: tools/install-deps.sh [--assets]
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libstb-dev libmpg123-dev libfreetype-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
)
# With --assets, also what tools/assets/generate.py needs to remake Assets/.
if [ "${1:-}" = "--assets" ]; then
  packages+=(python3 python3-fonttools python3-numpy python3-scipy lame libmpg123-0)
fi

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
