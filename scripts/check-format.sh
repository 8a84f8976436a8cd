#!/usr/bin/env bash
# Checks that the C++ sources follow the layout of .clang-format, changing nothing:
#   scripts/check-format.sh            the sources it covers, from the checkout's root
#   scripts/check-format.sh DIR...     every .cpp and .h under the given folders instead
# Covered: src/, bench/ and fuzz/. The tests keep their hand-laid tables of cases for now.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if (($# == 0)); then
  cd "$root"
  set -- src bench fuzz
  excluded='^$'
else
  excluded='^$'
fi
mapfile -t files < <(find "$@" \( -name '*.cpp' -o -name '*.h' \) -type f | grep -Ev "$excluded" | sort)
if ((${#files[@]} == 0)); then
  echo "no C++ sources under: $*" >&2
  exit 1
fi
clang-format --style="file:$root/.clang-format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files follow .clang-format"
