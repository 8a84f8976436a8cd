#!/usr/bin/env python3
"""Writes the hand-made seeds of fuzz/corpus/jpegcost: files whose cost lies in their length
rather than in their pixels, each named after what it is. Run once; the files are committed.
(fuzz.sh gives the target the JPEG seeds of fuzz/corpus/jpeg as well.)"""

import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "jpegcost")


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


# One-code tables: DC symbol 0 and the AC end of block, each the 1-bit code "0".
ONE_CODE = bytes([1] + [0] * 15) + bytes([0x00])


def grey(width, height, restart_interval=0):
    out = b"\xFF\xD8" + segment(0xDB, bytes([0]) + bytes([1] * 64))
    out += segment(0xC0, bytes([8]) + struct.pack(">HH", height, width) + bytes([1, 1, 0x11, 0]))
    out += segment(0xC4, bytes([0x00]) + ONE_CODE) + segment(0xC4, bytes([0x10]) + ONE_CODE)
    if restart_interval:
        out += segment(0xDD, struct.pack(">H", restart_interval))
    return out + segment(0xDA, bytes([1, 1, 0, 0, 63, 0]))


def main():
    fill = b"\xFF" * (256 << 10)
    seeds = {
        # A picture one pixel wide has a row of blocks for every 8 pixels: the decoder asks about
        # the marker after the fill bytes once per row.
        "fill-before-restart-1x65500.jpg": grey(1, 65500) + b"\x00" + fill + b"\xFF\xD0\xFF\xD9",
        "fill-before-end-1x65500.jpg": grey(1, 65500) + b"\x00" + fill + b"\xFF\xD9",
        "fill-to-the-end-1x65500.jpg": grey(1, 65500) + b"\x00" + fill,
        "fill-before-each-restart-8x65500.jpg": grey(8, 65500, 1) + (b"\x00" + b"\xFF" * 4096 + b"\xFF\xD0") * 16
        + b"\xFF\xD9",
    }
    os.makedirs(OUT, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
