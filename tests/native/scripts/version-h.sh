#!/usr/bin/env bash
# The scripts and the kit read src/Version.h through scripts/lib/release.sh, the build through
# CMakeLists.txt: both must read the same definitions alike.
#
#   version-h.sh VERSION NAME=VALUE...   what CMake read: the version and every definition
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/release.sh"

status=0
fail() { echo "FAILED: $*"; status=1; }

version=$1
shift
shell_version=$(release_version) || fail "the scripts read no version"
[ "$shell_version" = "$version" ] || fail "the scripts read the version $shell_version, CMake $version"
read_by_cmake=" "
for pair in "$@"; do
  name=${pair%%=*} value=${pair#*=}
  read_by_cmake+="$name "
  shell_value=$(version_define "$name") || shell_value="(nothing)"
  [ "$shell_value" = "$value" ] || fail "$name: the scripts read '$shell_value', CMake '$value'"
done
# What the builds and the kit use must have been read at all.
for name in REELSTART_VERSION_MAJOR REELSTART_VERSION_MINOR REELSTART_PRODUCT REELSTART_COMPANY \
            REELSTART_DESCRIPTION REELSTART_CHECKER REELSTART_CHECKER_DESCRIPTION; do
  [[ $read_by_cmake == *" $name "* ]] || fail "CMake did not read $name"
done
((status)) || echo "Version.h: the scripts and CMake read the same $# definitions (version $version)"
exit $status
