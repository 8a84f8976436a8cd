#!/usr/bin/env bash
# Shows that the kit's bytes depend on the commit alone: clones the checked-out commit (HEAD;
# uncommitted changes are not in it) into two temporary folders of different names and depths,
# builds the kit in each, one after the other (minutes apart) and under another umask, time zone
# and locale, and compares the two zips and every file of the two kit folders.
# Takes two builds of the 32-bit programs from scratch: 8 to 10 minutes here on two cores that
# other builds share (8 min 12 s and 9 min 35 s measured); it prints how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$(git rev-parse HEAD)
work=$(mktemp -d /tmp/reelstart-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
start=$SECONDS

build_in() {  # build_in FOLDER UMASK TZ LOCALE
  git clone -q --no-checkout "$PWD" "$1"
  git -C "$1" checkout -q "$commit"
  (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 KIT_OUT="$1/build/kit" scripts/make-kit.sh) | sed 's/^/  /'
}
echo "Building the kit of $commit twice, in $work"
build_in "$work/a" 022 UTC C.UTF-8
build_in "$work/second/clone-b" 077 Pacific/Auckland POSIX

status=0
zip_a=$(echo "$work"/a/build/kit/*.zip)
zip_b=$work/second/clone-b/build/kit/$(basename "$zip_a")
kit_a=${zip_a%.zip}
kit_b=${zip_b%.zip}
if cmp -s "$zip_a" "$zip_b"; then
  echo "Same zip: $(basename "$zip_a") $(sha256sum <"$zip_a" | cut -d' ' -f1)"
else
  echo "DIFFERENT zips: $(basename "$zip_a")"
  status=1
fi
if ! cmp -s "$zip_a.sha256" "$zip_b.sha256"; then
  echo "DIFFERENT checksum files beside the zips"
  status=1
fi
if diff -r "$kit_a" "$kit_b" >/dev/null; then
  echo "Same files: $(find "$kit_a" -type f | wc -l) files in $(basename "$kit_a")/"
else
  echo "DIFFERENT files:"
  diff -rq "$kit_a" "$kit_b" | sed 's/^/  /' || true
  status=1
fi
echo "Took $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
exit $status
