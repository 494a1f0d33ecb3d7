#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Runs apt-get directly as root, through sudo otherwise; refreshes the package lists first,
# since a fresh machine has none.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make clang-format-14 clang-16 libclang-rt-16-dev
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpng-dev libjpeg62-turbo-dev
  googletest libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libpugixml-dev
  libpango1.0-dev fonts-comic-neue fonts-crosextra-carlito fonts-noto-cjk
  espeak-ng xvfb
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-deps: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
