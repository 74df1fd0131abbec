#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; does nothing when all are there.
# With --checks also what the sanitizer build and the fuzz targets need (clang with libFuzzer).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libicu-dev liblhasa-dev lhasa
  # Qt Charts's CMake package asks for Qt OpenGL's, which its Debian package does not bring.
  qt6-charts-dev libqt6opengl6-dev
  libxdo-dev xdotool libxtst-dev xvfb x11-utils x11-xkb-utils
  poppler-utils fonts-ipafont-gothic qt6-translations-l10n
  file
)
if [ "${1:-}" = "--checks" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
