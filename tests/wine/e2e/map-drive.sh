#!/bin/sh
# Gives the end-to-end tests a disc drive: maps a drive letter of the build's Wine prefix to an
# empty folder of the build (a drive letter is a symlink in the prefix's dosdevices folder).
# Usage: map-drive.sh WINEPREFIX LETTER: FOLDER
set -eu
prefix=$1
letter=$(echo "$2" | tr '[:upper:]' '[:lower:]')
folder=$3

if [ ! -f "$prefix/system.reg" ] || [ ! -d "$prefix/dosdevices" ]; then
  echo "The Wine prefix $prefix is not prepared: make it with prepare_wine_prefix (scripts/lib/wine.sh)" >&2
  exit 1
fi
case "$folder" in
  /*/*) ;;
  *) echo "Refusing to use $folder as the test drive's folder" >&2; exit 1 ;;
esac

rm -rf "$folder"
mkdir -p "$folder"
ln -sfn "$folder" "$prefix/dosdevices/$letter"
echo "Drive $letter is $folder"
