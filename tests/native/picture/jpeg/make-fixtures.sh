#!/usr/bin/env bash
# Recreates the JPEG fixtures of JpegTest.cpp (and the JPEG fuzz seeds) from synthetic pictures:
# gradients with a sine pattern and a checkerboard, drawn by ImageMagick, encoded by cjpeg and
# jpegtran (Debian libjpeg-turbo-progs) and, for the 4-component files, a small encoder built
# against libjpeg. Only the tests' inputs are made here; the tests decode them with
# libjpeg itself as the reference, so nothing else needs to be kept in step.
#
#   tests/native/picture/jpeg/make-fixtures.sh
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)
for tool in convert cjpeg jpegtran cc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (imagemagick, libjpeg-turbo-progs, gcc)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A width x height colour picture: red grows to the right, green downwards with a 4-pixel
# checkerboard over it (hard edges, so large AC coefficients and clamped samples), blue a sine
# pattern.
picture() {
  convert -size "$1x$2" xc: \
    -channel R -fx 'i/w' \
    -channel G -fx '0.6*j/h + 0.4*((floor(i/4)+floor(j/4))%2)' \
    -channel B -fx '(sin(i/2.5)*cos(j/3.5)+1)/2' \
    +channel -depth 8 "$3"
}
picture 48 32 "$tmp/48x32.ppm"
picture 37 23 "$tmp/37x23.ppm"
picture 4 21 "$tmp/4x21.ppm"
picture 1 1 "$tmp/1x1.ppm"
picture 64 48 "$tmp/64x48.ppm"
convert "$tmp/37x23.ppm" -colorspace Gray -depth 8 "$tmp/37x23.pgm"

cj() {  # cjpeg <output> <input> <options...>
  local name=$1 input=$2
  shift 2
  cjpeg "$@" -outfile "$out/$name" "$tmp/$input"
}

# Sequential, Huffman-coded.
cj baseline-444.jpg 48x32.ppm -quality 90 -sample 1x1
cj baseline-420.jpg 48x32.ppm -quality 85
cj odd-420.jpg 37x23.ppm -quality 85 -optimize
cj odd-422.jpg 37x23.ppm -quality 85 -sample 2x1
cj odd-440.jpg 37x23.ppm -quality 85 -sample 1x2
cj odd-411-mixed.jpg 37x23.ppm -quality 85 -sample 4x1,2x1,1x1   # Cb 2x1 of luma, Cr 4x1
cj narrow-420.jpg 4x21.ppm -quality 85                            # chroma 2 samples wide
cj grey.jpg 37x23.pgm -quality 85
cj one-pixel.jpg 1x1.ppm -quality 85
cj extended-16bit-dqt.jpg 37x23.ppm -quality 3                   # SOF1, 16-bit tables
cj restart-420.jpg 37x23.ppm -quality 85 -restart 2B
cj rgb.jpg 37x23.ppm -quality 90 -rgb                            # Adobe transform 0, ids R G B
# As camera files often are: 4:2:2 with a restart marker after every MCU (24 intervals, so the
# marker numbers go round three times). The tests damage it.
cj "422-64x48.jpg" 64x48.ppm -quality 85 -sample 2x1
jpegtran -restart 1B -outfile "$out/restart-every-mcu-422.jpg" "$out/422-64x48.jpg"
rm "$out/422-64x48.jpg"

# One scan per component (and one for both chroma components) in a sequential file.
printf '0: 0-63, 0, 0;\n1 2: 0-63, 0, 0;\n' >"$tmp/sequential.scans"
jpegtran -scans "$tmp/sequential.scans" -outfile "$out/multiscan-sequential.jpg" "$out/odd-420.jpg"

# Progressive: libjpeg's standard script (successive approximation in DC and AC), a script of
# non-interleaved and interleaved scans with spectral bands and two refinement steps, and
# restart markers in every scan.
cj progressive-420.jpg 48x32.ppm -quality 85 -progressive
cat >"$tmp/progressive.scans" <<'SCANS'
0: 0-0, 0, 1;
1: 0-0, 0, 1;
2: 0-0, 0, 0;
0: 1-9, 0, 2;
1: 1-63, 0, 1;
2: 1-63, 0, 0;
0: 10-63, 0, 2;
0: 1-63, 2, 1;
0 1: 0-0, 1, 0;
1: 1-63, 1, 0;
0: 1-63, 1, 0;
SCANS
jpegtran -scans "$tmp/progressive.scans" -outfile "$out/progressive-422-scans.jpg" "$out/odd-422.jpg"
jpegtran -progressive -restart 1B -outfile "$out/progressive-restart.jpg" "$out/odd-420.jpg"
jpegtran -progressive -outfile "$out/progressive-grey.jpg" "$out/grey.jpg"
jpegtran -progressive -outfile "$out/progressive-one-pixel.jpg" "$out/one-pixel.jpg"

# CMYK and YCCK with the Adobe marker, from the inverted CMYK samples as Adobe stores them,
# written by a small libjpeg encoder: CMYK 1x1 throughout, YCCK subsampled 2x2, 1x1, 1x1, 2x2
# (ten blocks per MCU, the most a scan may hold).
convert "$tmp/37x23.ppm" -colorspace CMYK -depth 8 "cmyk:$tmp/37x23.cmyk"
cat >"$tmp/adobe.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>
int main(int argc, char** argv) {
    int ycck = argv[5][0] == 'y';
    int width = atoi(argv[1]), height = atoi(argv[2]);
    FILE* in = fopen(argv[3], "rb");
    FILE* out = fopen(argv[4], "wb");
    unsigned char* samples = malloc((size_t)width * height * 4);
    if (!in || !out || fread(samples, 4, (size_t)width * height, in) != (size_t)width * height) return 1;
    for (size_t i = 0; i < (size_t)width * height * 4; ++i) samples[i] = (unsigned char)(255 - samples[i]);
    struct jpeg_compress_struct c;
    struct jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = width;
    c.image_height = height;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, ycck ? JCS_YCCK : JCS_CMYK);
    jpeg_set_quality(&c, 90, TRUE);
    if (ycck) {
        c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 2;
        c.comp_info[3].h_samp_factor = c.comp_info[3].v_samp_factor = 2;
    }
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = samples + (size_t)c.next_scanline * width * 4;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    fclose(out);
    return 0;
}
C
cc -O1 -o "$tmp/adobe" "$tmp/adobe.c" -ljpeg
"$tmp/adobe" 37 23 "$tmp/37x23.cmyk" "$out/cmyk.jpg" cmyk
"$tmp/adobe" 37 23 "$tmp/37x23.cmyk" "$out/ycck.jpg" ycck

# Fuzz seeds: the fixtures, the header-check seeds of the picture target, and a few hand-made
# files for the paths the fixtures do not take.
seeds="$out/../../../../fuzz/corpus/jpeg"
mkdir -p "$seeds"
cp "$out"/*.jpg "$seeds/"
cp "$out"/../../../../fuzz/corpus/picture/jpg-*.jpg "$seeds/"
python3 - "$seeds" "$out" <<'PY'
import os, sys
seeds, fixtures = sys.argv[1], sys.argv[2]

def segment(marker, payload):
    return bytes([0xFF, marker, (len(payload) + 2) >> 8, (len(payload) + 2) & 0xFF]) + payload

def one_code(table, symbol):  # a Huffman table with one code, '0', for the symbol
    return segment(0xC4, bytes([table, 1]) + bytes(15) + bytes([symbol]))

def synthetic(marker, ids, width, data, restart=0, scan_end=63):
    frame = bytes([8, 0, 8, width >> 8, width & 0xFF, len(ids)]) + b"".join(bytes([i, 0x11, 0]) for i in ids)
    scan = bytes([len(ids)]) + b"".join(bytes([i, 0]) for i in ids) + bytes([0, scan_end, 0])
    return (b"\xff\xd8" + segment(0xDB, bytes([0]) + bytes([16]) * 64) + segment(marker, frame) +
            one_code(0x00, 4) + one_code(0x10, 0) + (segment(0xDD, bytes([0, restart])) if restart else b"") +
            segment(0xDA, scan) + data + b"\xff\xd9")

def write(name, data):
    with open(os.path.join(seeds, name), "wb") as f:
        f.write(data)

def fixture(name):
    with open(os.path.join(fixtures, name), "rb") as f:
        return bytearray(f.read())

def nth(data, marker, n):  # offset of the n-th marker segment of that kind
    at = -1
    for _ in range(n + 1):
        at = data.index(bytes([0xFF, marker]), at + 1)
    return at

write("crafted-restart-data-ends.jpg", synthetic(0xC0, [1], 24, b"\x7b", restart=1))
write("crafted-two-components.jpg", synthetic(0xC0, [1, 2], 16, bytes(8)))
write("crafted-progressive-dc-only.jpg", synthetic(0xC2, [1, 2, 3], 16, bytes(8), scan_end=0))
huge = fixture("odd-420.jpg")
frame = nth(huge, 0xC0, 0) + 5
huge[frame:frame + 4] = b"\xff\xdc\xff\xdc"  # claims 65500 x 65500
write("crafted-huge-claimed-size.jpg", bytes(huge))
later = fixture("progressive-420.jpg")
later[nth(later, 0xDA, 2) + 6] = 0x03  # the third scan names AC table 3, never defined
write("crafted-later-scan-without-table.jpg", bytes(later))
PY

ls -l "$out"/*.jpg
