#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need. Idempotent and quick
# when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache clang-format
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libbullet-dev libglm-dev nlohmann-json3-dev libstb-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev
  libtinygltf-dev librecast-dev libmeshoptimizer-dev
  libssl-dev
  libegl-dev libgl-dev libegl1-mesa-dev libgl1-mesa-dri libgbm1
  fonts-noto-core
  xvfb xauth
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
