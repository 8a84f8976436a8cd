#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) in
# build/fuzz and runs each for the given number of seconds (default 30), starting from the seeds
# in fuzz/corpus/<target>. Exits non-zero on any crash, leak, timeout or sanitizer report; an
# input that takes more than 5 seconds, or makes the target allocate more than 512 MB at once or
# hold more than 2 GB, is a finding too (slowness and memory a file can cost). fuzz_jpegcost
# decodes pictures as large as the program allows from inputs up to 1 MB and fails on time per
# pixel and byte instead (its own bound, see fuzz/FuzzJpegCost.cpp); its time-out only catches a
# decode that never ends. The input that
# caused it is kept in build/fuzz/artifacts/<target>/ (once fixed, copy it into
# fuzz/corpus/<target>/ so it is replayed on every run).
#
#   scripts/fuzz.sh [seconds-per-target]
#
# BUILD_DIR overrides the build directory. When the real-file corpus of scripts/jpeg-corpus.sh is
# there ($JPEG_CORPUS, else ~/.cache/reelstart/jpeg-corpus), its files up to 1 MB are seeds of the
# JPEG target too.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds-per-target]" >&2; exit 2; }
build=${BUILD_DIR:-build/fuzz}

# target  longest input  dictionary (- for none)  time-out (seconds)
targets=(
  "configuration 8192    fuzz/dict/configuration.dict 5"
  "bitmap        8192    fuzz/dict/picture.dict       5"
  "picture       8192    fuzz/dict/picture.dict       5"
  "jpeg          16384   fuzz/dict/jpeg.dict          5"
  "jpegcost      1048576 fuzz/dict/jpeg.dict          120"
  "discfolder    4096    fuzz/dict/configuration.dict 5"
  "deflate       65536   -                            5"
)

scripts/install-deps.sh

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREELSTART_FUZZ=ON -DREELSTART_TESTS=OFF >/dev/null
names=()
for t in "${targets[@]}"; do
  read -r name _ <<<"$t"
  names+=("fuzz_$name")
done
cmake --build "$build" -j2 --target "${names[@]}"

symbolizer=$(command -v llvm-symbolizer || echo /usr/lib/llvm-14/bin/llvm-symbolizer)
export ASAN_SYMBOLIZER_PATH=$symbolizer
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The real JPEG files, when gathered: linked into a seed folder of their own, read like the others.
real_corpus=${JPEG_CORPUS:-$HOME/.cache/reelstart/jpeg-corpus}
real_seeds=()
if [[ -d $real_corpus ]]; then
  rm -rf "$build/real-jpeg-seeds" && mkdir -p "$build/real-jpeg-seeds"
  find "$(cd "$real_corpus" && pwd)" -maxdepth 1 -type f -size -1024k -exec ln -s {} "$build/real-jpeg-seeds/" \;
  real_seeds=("$build/real-jpeg-seeds")
  echo "real JPEG files as seeds: $(find "$build/real-jpeg-seeds" -type l | wc -l) from $real_corpus"
fi

status=0
for t in "${targets[@]}"; do
  read -r name max_len dict timeout <<<"$t"
  work="$build/corpus/$name"      # what this machine's runs found; the committed seeds stay as they are
  artifacts="$build/artifacts/$name/"
  log="$build/fuzz-$name.log"
  mkdir -p "$work" "$artifacts"
  echo "== fuzz_$name: ${seconds}s, inputs up to $max_len bytes"
  extra=()
  [[ $dict == - ]] || extra=(-dict="$dict")
  [[ $name == jpeg ]] && extra+=("${real_seeds[@]}")
  [[ $name == jpegcost ]] && extra+=(fuzz/corpus/jpeg "${real_seeds[@]}")
  if "$build/fuzz_$name" "$work" "fuzz/corpus/$name" "${extra[@]}" -max_len="$max_len" -timeout="$timeout" \
       -rss_limit_mb=2048 -malloc_limit_mb=512 -max_total_time="$seconds" -artifact_prefix="$artifacts" \
       -print_final_stats=1 >"$log" 2>&1; then
    grep -E "^(Done|stat::number_of_executed_units|stat::new_units_added)" "$log" | sed 's/^/   /'
  else
    status=1
    echo "FAILED: fuzz_$name (full log: $log)"
    grep -E -A40 "ERROR:|runtime error|deadly signal|timeout|uncaught exception|out-of-memory|malloc limit" "$log" |
      head -60
    ls -1 "$artifacts"
  fi
done

if ((status)); then
  echo "fuzzing found problems"
else
  echo "fuzzing: no crash, leak, timeout or sanitizer report"
fi
exit $status
