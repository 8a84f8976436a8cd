#!/usr/bin/env bash
# Installs what building, running and testing Reelstart needs on Debian (run as root).
# Does nothing when everything is already there.
set -euo pipefail

packages=(cmake g++ make googletest g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
          wine wine64 xvfb xauth imagemagick xdotool x11-utils clang libclang-rt-14-dev llvm-14 libbenchmark-dev
          libjpeg-dev zlib1g-dev clang-format
          # The native checker's preview draws its text with FreeType in DejaVu Sans Condensed; the
          # previews are deflated by zlib, also in ReelstartCheck.exe; libpng reads them back in tests.
          libfreetype-dev fonts-dejavu-extra libz-mingw-w64-dev libpng-dev
          # The checker's disc images are read back in tests by readers written by others.
          xorriso genisoimage libarchive-tools p7zip-full
          # The disc's 32-bit program links the C++ runtime of the win32 thread model, which needs
          # no thread library (cmake/WindowsProgram.cmake).
          g++-mingw-w64-i686-win32)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The win32 compilers take over the triplet's unsuffixed names when installed; the builds name
# the posix ones themselves, and those names stay as they were.
for tool in gcc g++; do
  if [ -e /usr/bin/i686-w64-mingw32-$tool-posix ]; then
    update-alternatives --set i686-w64-mingw32-$tool /usr/bin/i686-w64-mingw32-$tool-posix >/dev/null 2>&1 || true
  fi
done
