#!/usr/bin/env bash
# Sourced by the scripts that build, check or measure what is published (scripts/make-kit.sh,
# scripts/bench.sh), and called by the kit's Python scripts and read the same way by CMake: the
# release's facts, written down once.
#
#   release_size_limit       the disc's 32-bit Reelstart.exe at most this many bytes
#   release_system_dlls      the DLLs every Windows has: all a program of the kit may import
#   foreign_dlls EXE         the DLLs EXE imports beyond those, one a line
#   version_define NAME [H]  the value of a definition of src/Version.h (or the file H)
#   release_version [H]      the version, MAJOR.MINOR

release_library_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# 256 KB: the disc's program is one file that starts quickly from the slowest drive.
# shellcheck disable=SC2034  # read by the scripts that source this file
release_size_limit=262144

# In the system folder of every Windows the programs run on (the ones their manifests name, and
# older ones): the Win32 core, the common dialogs, the shell, the registry, multimedia, COM and
# OLE Automation, and the C runtime that Windows itself uses. The program binds the rarely used
# ones itself when it needs them (SYSTEM_FUNCTION), so its own imports are fewer.
release_system_dlls=(kernel32.dll user32.dll gdi32.dll shell32.dll comdlg32.dll advapi32.dll
                     winmm.dll ole32.dll oleaut32.dll msvcrt.dll)

foreign_dlls() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p' |
    grep -vixF "${release_system_dlls[@]/#/-e}" || true
}

# src/Version.h holds the definitions as `#define NAME 12` or `#define NAME "text"`, one a line;
# CMakeLists.txt reads them with the same pattern.
version_define() {
  local file=${2:-$release_library_root/src/Version.h}
  local value
  value=$(sed -nE "s/^#define $1 (\"([^\"]*)\"|([0-9]+))\$/\\2\\3/p" "$file") && [ -n "$value" ] &&
    echo "$value"
}

release_version() {
  local major minor
  major=$(version_define REELSTART_VERSION_MAJOR "$@") && minor=$(version_define REELSTART_VERSION_MINOR "$@") &&
    echo "$major.$minor"
}
