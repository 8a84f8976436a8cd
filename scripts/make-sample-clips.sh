#!/usr/bin/env bash
# Makes the sample disc's two movies, short clips of a test pattern and a tone, in the formats that
# Windows plays by itself from Vista on (Windows Media Video 8 and Windows Media Audio 8, "wmv2" and "wmav2", in an
# ASF file, ".wmv"): sample-disc/movies/Film one.wmv and Film two.wmv, about 150 KB each.
# Needs ffmpeg (Debian: ffmpeg). The output carries no time, name or version of the tool
# (bit-exact mode, no metadata), so a run of the same ffmpeg makes the same bytes; the clips are
# committed, and the kit takes them as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v ffmpeg >/dev/null || { echo "make-sample-clips: install ffmpeg (apt-get install ffmpeg)" >&2; exit 1; }

clip() {  # clip OUTPUT VIDEO-SOURCE TONE-HZ
  ffmpeg -nostdin -loglevel error -y \
    -f lavfi -i "$2=size=320x240:rate=15:duration=6" \
    -f lavfi -i "sine=frequency=$3:sample_rate=22050:duration=6" \
    -map 0:v -map 1:a -map_metadata -1 \
    -c:v wmv2 -b:v 160k -g 45 -c:a wmav2 -b:a 32k -ac 1 \
    -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
    "$1"
}
mkdir -p sample-disc/movies
clip "sample-disc/movies/Film one.wmv" testsrc 440
clip "sample-disc/movies/Film two.wmv" testsrc2 660
ls -l sample-disc/movies
