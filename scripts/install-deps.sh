#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, test and play; quiet and quick when
# everything is already there. clang and its sanitizer runtimes build the ThreadSanitizer tests
# and the fuzz target; GMP is only the money benchmark's yardstick; python3 measures the
# benchmarks' goals. Needs only bash, dpkg and apt (every Debian has them); as a user other than
# root it goes through sudo, and says what to do when there is no sudo.
set -euo pipefail
packages=(
  build-essential cmake ninja-build clang-14 libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core fonts-noto-color-emoji
  nlohmann-json3-dev libboost-dev libcurl4-openssl-dev
  libgtest-dev libbenchmark-dev libgmp-dev python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Installing packages needs root, and there is no sudo here. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "(for example with 'su -c \"...\"'), or install sudo; then run this command again." >&2
    exit 1
  fi
  as_root=(sudo)
fi
# sudo drops the environment by default, so the setting goes through env on its far side.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${missing[@]}"
