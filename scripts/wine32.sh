#!/usr/bin/env bash
# Wine's 32-bit part, private to this checkout, for running the 32-bit Reelstart.exe here.
#
#   scripts/wine32.sh prepare         # once: install what it needs, unpack Wine's 32-bit part
#   scripts/wine32.sh run COMMAND...  # run COMMAND where `wine` runs 32-bit programs
#   scripts/wine32.sh prefix FOLDER   # make FOLDER a 32-bit Wine prefix, unless it is one
#   source scripts/wine32.sh          # for start_wine32_session (below)
#
# The system's Wine is never changed: installing Debian's wine32:i386 makes /usr/bin/wine use the
# 32-bit loader for every program and breaks every 64-bit Wine run on the machine. Instead:
#  - Debian's wine32, wine32-preloader and libwine packages for i386, of the same version as the
#    installed 64-bit Wine, are downloaded and unpacked (never installed) into build/wine32/root;
#  - `run` starts COMMAND in a mount namespace of its own, where /usr/lib/wine and
#    /usr/lib/i386-linux-gnu show the unpacked files over the system's (a read-only overlay), so
#    /usr/bin/wine finds the 32-bit loader there and nowhere else;
#  - these machines' kernel runs no 32-bit Linux program, so 32-bit x86 programs are registered with
#    binfmt_misc to run under qemu-user-static (about ten times slower than native), of version 8.0
#    or later (see install_emulator);
#  - the i386 libraries that Wine's 32-bit part loads (C library, X11, FreeType, Fontconfig) are
#    installed as ordinary multiarch packages, which nothing 64-bit uses.
# Needs root (apt-get, binfmt_misc, mount namespaces).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/lib/wine.sh"

# The first program of a Wine session starts the session's system processes (services and the
# like), which take many seconds under emulation and inherit that program's standard handles; they
# end only after the session's last program. A command whose output is read through a pipe (CTest,
# a filter) would wait for them. start_wine32_session, for a script that sources this file, starts
# the session in $WINEPREFIX with a program that holds it up, its input a pipe this script keeps
# open and its output nowhere: the session's system processes are its, and the session ends (that
# program reads the end of its input) when the sourcing script does.
start_wine32_session() {
  [ -n "${WINEPREFIX:-}" ] || { echo "start_wine32_session: set WINEPREFIX" >&2; return 1; }
  local fifo
  fifo=$(mktemp -u) && mkfifo "$fifo"
  "$here/scripts/wine32.sh" run wine cmd <"$fifo" >/dev/null 2>&1 &
  exec {REELSTART_WINE32_SESSION}>"$fifo"
  rm -f "$fifo"
  # A program started now waits for the session's start-up; so, once it ends, the session is up
  # and whatever it started has no handle of a later command.
  "$here/scripts/wine32.sh" run wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# Sourced: only start_wine32_session.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
set -euo pipefail

folder=${REELSTART_WINE32:-$here/build/wine32}
root=$folder/root
i386_libraries=(libc6:i386 libgcc-s1:i386 libx11-6:i386 libxext6:i386 libxrender1:i386
                libxrandr2:i386 libxi6:i386 libxcursor1:i386 libxcomposite1:i386 libxinerama1:i386
                libxfixes3:i386 libxxf86vm1:i386 libfreetype6:i386 libfontconfig1:i386)
# 32-bit x86 ELF programs, executables and shared objects (the interpreter is opened at once, so
# it also serves inside other mount namespaces).
binfmt_rule=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F'

die() { echo "wine32.sh: $*" >&2; exit 1; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_packages() {
  local missing=() p
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# qemu before 8.0 (Debian 12 has 7.2) gives all threads of an emulated process one descriptor
# table, so the thread area a starting thread sets up is the one every other thread gets when it
# next loads its segment registers. Wine's signal handler loads them: in a thread that faults while
# another one starts, it finds no thread data of its own and faults again, and the process dies
# ("qemu: uncaught target signal 11"); a Wine run lost one or more of its processes so in every
# try. qemu 8.0 gives each thread a table of its own; on Debian 12 it comes from backports.
install_emulator() {
  local version
  version=$(dpkg-query -W -f='${Version}' qemu-user-static 2>/dev/null || true)
  if installed qemu-user-static && dpkg --compare-versions "$version" ge 1:8.0; then return 0; fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  version=$(apt-cache policy qemu-user-static | sed -n 's/^ *Candidate: //p')
  if [ -n "$version" ] && [ "$version" != "(none)" ] && dpkg --compare-versions "$version" ge 1:8.0; then
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 qemu-user-static >/dev/null
    return 0
  fi
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  [ -n "$codename" ] || die "cannot tell which Debian release this is, for qemu-user-static 8.0 or later"
  echo "Installing qemu-user-static from $codename-backports (the release's own is older than 8.0)"
  echo "deb http://deb.debian.org/debian $codename-backports main" \
    >"/etc/apt/sources.list.d/$codename-backports.list"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
    -t "$codename-backports" qemu-user-static >/dev/null
  version=$(dpkg-query -W -f='${Version}' qemu-user-static)
  dpkg --compare-versions "$version" ge 1:8.0 || die "qemu-user-static $version is older than 8.0"
}

# With `fresh`, an existing registration is replaced: the kernel keeps the emulator it opened at
# registration, so after qemu-user-static is upgraded the old one would go on running.
register_binfmt() {
  local dir=/proc/sys/fs/binfmt_misc
  [ -f $dir/register ] || mount -t binfmt_misc binfmt_misc $dir || die "cannot mount binfmt_misc"
  if [ "${1:-}" = fresh ] && [ -f $dir/qemu-i386 ]; then echo -1 >$dir/qemu-i386; fi
  [ -f $dir/qemu-i386 ] || echo "$binfmt_rule" >$dir/register || die "cannot register qemu-i386"
}

# Unpacks Wine's 32-bit part of the installed Wine's version into $root.
unpack_wine32() {
  local version debs=$folder/debs
  version=$(dpkg-query -W -f='${Version}' wine64) || die "the 64-bit Wine (wine64) is not installed"
  [ "$(cat "$root/.version" 2>/dev/null)" = "$version" ] && return 0
  echo "Unpacking Wine $version's 32-bit part into $root"
  rm -rf "$debs" "$root" && mkdir -p "$debs" "$root"
  (cd "$debs" && apt-get download -q=2 "wine32:i386=$version" "wine32-preloader:i386=$version" \
                 "libwine:i386=$version" 2>/dev/null) || die "cannot download Wine $version's i386 packages"
  local deb
  for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$root"; done
  # What libwine's installation would do: zlib from the MinGW runtime, marked as a Wine builtin.
  local in=/usr/i686-w64-mingw32/lib/zlib1.dll out=$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
  { head -c 64 "$in"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$in"; } >"$out"
  [ -x "$root/usr/lib/wine/wine" ] || die "the unpacked packages hold no 32-bit loader"
  echo "$version" >"$root/.version"
  rm -rf "$debs"
}

prepare() {
  [ "$(id -u)" = 0 ] || die "needs root"
  grep -qx i386 <(dpkg --print-foreign-architectures) || {
    dpkg --add-architecture i386
    apt-get update -qq
  }
  install_packages libz-mingw-w64 "${i386_libraries[@]}"
  install_emulator
  register_binfmt fresh
  unpack_wine32
}

run() {
  [ -f "$root/.version" ] || die "not prepared: run scripts/wine32.sh prepare"
  register_binfmt  # registrations do not survive a restart
  # shellcheck disable=SC2016  # expanded by the inner shell
  exec unshare --mount --propagation private bash -c '
    set -e
    root=$1; shift
    for dir in /usr/lib/wine /usr/lib/i386-linux-gnu; do
      mount -t overlay overlay -o "lowerdir=$root$dir:$dir" "$dir"
    done
    exec "$@"' wine32 "$root" "$@"
}

# A 32-bit prefix (WINEARCH=win32): the 64-bit Wine here has no 32-bit half to run a 32-bit program
# in a 64-bit prefix. Made once; about a minute under emulation (make_wine_prefix).
prefix() {
  wine_environment "$1" win32
  make_wine_prefix 600 || die "could not make the Wine prefix $WINEPREFIX"
}


case "${1:-}" in
  prepare) prepare ;;
  prefix) [ $# = 2 ] || die "usage: scripts/wine32.sh prefix FOLDER"; prefix "$(realpath -m "$2")" ;;
  run) shift; [ $# -gt 0 ] || die "usage: scripts/wine32.sh run COMMAND..."; run "$@" ;;
  *) die "usage: scripts/wine32.sh prepare | run COMMAND... | prefix FOLDER" ;;
esac
