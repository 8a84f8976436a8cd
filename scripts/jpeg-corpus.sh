#!/usr/bin/env bash
# Gathers real JPEG files that no one here made, from Debian packages of wallpapers, artwork and
# documentation (camera photos among them), into a folder outside the repository, for
# scripts/jpeg-compare.sh and as seeds for scripts/fuzz.sh. Needs Debian's package registry and
# apt-get (as root: it runs apt-get update when the package lists are missing).
#
#   scripts/jpeg-corpus.sh [folder]      (default: $JPEG_CORPUS, else ~/.cache/reelstart/jpeg-corpus)
#
# Each file is named <package>--<its path in the package, / as _>. The packages are downloaded
# and unpacked in a temporary folder only; nothing is installed.
set -euo pipefail

folder=${1:-${JPEG_CORPUS:-$HOME/.cache/reelstart/jpeg-corpus}}
packages=(
  ukui-wallpapers             # photos: landscapes, cities, plants (1920 x 1080 and larger)
  mate-backgrounds            # photos and artwork
  lomiri-wallpapers-16.04     # photos
  lomiri-wallpapers-20.04
  plasma-workspace-wallpapers # photos and artwork, up to 5120 x 2880
  desktop-base                # Debian's own artwork
  imagemagick-6-doc           # documentation: example pictures of every kind
  gimp-data                   # the image editor's patterns and sample pictures
  fotoxx-common               # a photo editor's documentation
  kodi-data                   # a media centre's artwork
  hugin-data                  # a panorama stitcher's data
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$folder"

download() {
  (cd "$work" && apt-get download -qq "$1" >/dev/null 2>&1)
}

for package in "${packages[@]}"; do
  if ! download "$package"; then
    apt-get update -qq >/dev/null 2>&1 || true
    download "$package" || { echo "skipped $package: not available" >&2; continue; }
  fi
  unpacked="$work/$package"
  mkdir -p "$unpacked"
  dpkg-deb -x "$work/${package}"_*.deb "$unpacked"
  count=0
  while IFS= read -r -d '' file; do
    # Only files that start as a JPEG file does (FF D8 FF), whatever their name.
    [[ $(head -c 3 "$file" | od -An -tx1 | tr -d ' \n') == ffd8ff ]] || continue
    relative=${file#"$unpacked"/}
    cp "$file" "$folder/${package}--${relative//\//_}"
    count=$((count + 1))
  done < <(find "$unpacked" -type f \( -iname '*.jpg' -o -iname '*.jpeg' \) -print0)
  echo "$package: $count JPEG files"
  rm -rf "$unpacked" "$work/${package}"_*.deb
done
echo "$(find "$folder" -maxdepth 1 -type f | wc -l) files in $folder"
