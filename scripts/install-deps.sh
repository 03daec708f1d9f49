#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, test and play; quiet and quick when
# everything is already there. clang and its sanitizer runtimes build the ThreadSanitizer tests
# and the fuzz target; GMP is only the money benchmark's yardstick.
set -euo pipefail
packages=(
  build-essential cmake ninja-build clang-14 libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-noto-color-emoji
  nlohmann-json3-dev libboost-dev libcurl4-openssl-dev
  libgtest-dev libbenchmark-dev libgmp-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
