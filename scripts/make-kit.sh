#!/usr/bin/env bash
# Builds what a disc author downloads, from the checked-out commit:
#   build/kit/Reelstart-<version>/      Reelstart.exe (the disc's 32-bit program),
#                                       ReelstartCheck.exe (the checker, 32-bit, static),
#                                       Reelstart-Guide.html (docs/authors-guide.md as one page),
#                                       LICENSE.txt, THIRD-PARTY-NOTICES.txt,
#                                       sample-disc/ (with Reelstart.exe and two short clips),
#                                       SHA256SUMS.txt (every other file's checksum)
#   build/kit/Reelstart-<version>.zip   the same folder, packed
#   build/kit/Reelstart-<version>.zip.sha256   the zip's own checksum, to publish beside it
# Text files have Windows line ends, for Notepad before Windows 10 and for sha256sum alike.
# The same commit gives the same bytes wherever and whenever it is built (scripts/check-reproducible.sh
# shows it): the programs are built in a folder of their own (build/kit-build) with a clean
# environment, every time stamp is the commit's, and file order and permissions are fixed.
# KIT_OUT=FOLDER puts the kit elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${KIT_OUT:-$root/build/kit}
build=$root/build/kit-build
source scripts/lib/release.sh

version=$(release_version src/Version.h) || { echo "make-kit: no version in src/Version.h" >&2; exit 1; }
# Every time stamp in the kit is the commit's.
epoch=$(git log -1 --format=%ct)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "make-kit: note: uncommitted changes go into this kit; it is not the commit's" >&2
fi

# The build sees nothing of the caller's environment: no compiler launcher (ccache), no flags, no
# locale or time zone of its own.
clean_env=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/nonexistent LC_ALL=C.UTF-8 TZ=UTC
           SOURCE_DATE_EPOCH="$epoch")
umask 022
"${clean_env[@]}" cmake -S "$root" -B "$build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DREELSTART_TESTS=OFF >/dev/null
"${clean_env[@]}" cmake --build "$build" --target Reelstart ReelstartCheck -j 2 -- --no-print-directory >/dev/null

# The disc's program within its limit; the programs needing no DLL that Windows does not have
# (the release's facts, scripts/lib/release.sh). The test command checks the size limit here.
size=$(stat -c %s "$build/Reelstart.exe")
if ((size > release_size_limit)); then
  echo "make-kit: Reelstart.exe is $size bytes, over $((release_size_limit / 1024)) KB" >&2
  exit 1
fi
for exe in Reelstart.exe ReelstartCheck.exe; do
  [[ $(i686-w64-mingw32-objdump -f "$build/$exe") == *"architecture: i386,"* ]] \
    || { echo "make-kit: $exe is not a 32-bit x86 program" >&2; exit 1; }
  foreign=$(foreign_dlls "$build/$exe")
  if [[ $foreign ]]; then
    echo "make-kit: $exe imports DLLs that Windows does not have: $foreign" >&2
    exit 1
  fi
done

kit=$out/Reelstart-$version
rm -rf "$kit" "$kit.zip" "$kit.zip.sha256"
mkdir -p "$kit/sample-disc"
cp "$build/Reelstart.exe" "$build/ReelstartCheck.exe" "$kit/"
python3 scripts/kit/make-guide.py docs/authors-guide.md src/Version.h scripts/kit/guide.html.in "$kit/Reelstart-Guide.html"
# The licence, and the notices the build wrote for the programs it linked (cmake/Notices.cmake).
crlf() { sed 's/\r$//; s/$/\r/'; }
crlf <LICENSE >"$kit/LICENSE.txt"
cp "$build/THIRD-PARTY-NOTICES.txt" "$kit/"
# The sample disc as it would be burnt: the program beside its configuration, its text files with
# the line ends of Windows (Notepad before Windows 10 shows others as one line).
git ls-files -z sample-disc | while IFS= read -r -d '' file; do
  mkdir -p "$kit/$(dirname "$file")"
  case $file in
    *.ini | *.inf) crlf <"$file" >"$kit/$file" ;;
    *) cp "$file" "$kit/$file" ;;
  esac
done
cp "$build/Reelstart.exe" "$kit/sample-disc/"
(cd "$kit" && find . -type f ! -name SHA256SUMS.txt -printf '%P\n' | LC_ALL=C sort | tr '\n' '\0' \
  | xargs -0 sha256sum | crlf >SHA256SUMS.txt)

find "$kit" -type d -exec chmod 0755 {} + && find "$kit" -type f -exec chmod 0644 {} +
find "$kit" -exec touch -h -d "@$epoch" {} +
python3 scripts/kit/write-zip.py "$kit.zip" "$kit" "$epoch"
(cd "$out" && sha256sum "$(basename "$kit.zip")" | crlf >"$kit.zip.sha256")
touch -d "@$epoch" "$kit.zip" "$kit.zip.sha256"
echo "$kit.zip ($(stat -c %s "$kit.zip") bytes)"
