#!/usr/bin/env python3
"""Writes the hand-made picture seeds of fuzz/corpus/picture: tiny well-formed files of every
kind and a few damaged ones, each named after what it is. Run once; the files are committed."""

import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "picture")


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


# ---- Bitmaps ----

def bitmap(width, height, bits, compression=0, header=40, colors=b"", pixels=None, masks=b""):
    if header == 12:
        info = le32(12) + le16(width) + le16(height) + le16(1) + le16(bits)
    else:
        info = (le32(header) + le32(width) + le32(height) + le16(1) + le16(bits) + le32(compression) +
                le32(0) + le32(2835) + le32(2835) + le32(len(colors) // (3 if header == 12 else 4)) +
                le32(0))
        info += b"\0" * (header - 40)
    if pixels is None:
        stride = (width * bits + 31) // 32 * 4
        pixels = b"\x55" * (stride * abs(height))
    offset = 14 + len(info) + len(masks) + len(colors)
    return b"BM" + le32(offset + len(pixels)) + le32(0) + le32(offset) + info + masks + colors + pixels


def bitmaps():
    two = le32(0) + le32(0xFFFFFF)
    gray = b"".join(le32(i * 0x010101) for i in range(16))
    rle8 = b"\x02\x01\x00\x00\x02\x02\x00\x01"  # two rows of runs, end of line, end of bitmap
    full = bitmap(2, 2, 24)
    return {
        "bmp-24bit-2x2.bmp": full,
        "bmp-1bit-8x2.bmp": bitmap(8, 2, 1, colors=two),
        "bmp-4bit-topdown.bmp": bitmap(3, -2, 4, colors=gray),
        "bmp-core-header-1bit.bmp": bitmap(9, 2, 1, header=12, colors=b"\0\0\0\xff\xff\xff"),
        "bmp-bitfields-16bit.bmp": bitmap(2, 2, 16, compression=3,
                                          masks=le32(0xF800) + le32(0x07E0) + le32(0x001F)),
        "bmp-v5-32bit.bmp": bitmap(1, 1, 32, header=124),
        "bmp-rle8.bmp": bitmap(2, 2, 8, compression=1, colors=two, pixels=rle8),
        "bmp-truncated-rows.bmp": full[:-4],
        "bmp-bad-header-size.bmp": full[:14] + le32(41) + full[18:],
    }


# ---- Icons ----

def icon_image(size):
    info = le32(40) + le32(size) + le32(2 * size) + le16(1) + le16(32) + le32(0) + le32(0) + le32(0) * 4
    mask = b"\0" * ((size + 31) // 32 * 4 * size)
    return info + b"\x80" * (4 * size * size) + mask


def icon(images):
    out = le16(0) + le16(1) + le16(len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, image in images:
        out += bytes([size, size, 0, 0]) + le16(1) + le16(32) + le32(len(image)) + le32(offset + len(body))
        body += image
    return out + body


def icons():
    png = b"\x89PNG\r\n\x1a\n" + b"\0" * 24
    two = icon([(2, icon_image(2)), (1, icon_image(1))])
    return {
        "ico-32bit-2x2.ico": icon([(2, icon_image(2))]),
        "ico-two-images.ico": two,
        "ico-png-entry.ico": icon([(16, png)]),
        "ico-truncated-directory.ico": two[:20],
        "ico-cursor-type.ico": two[:2] + le16(2) + two[4:],
    }


# ---- Metafiles ----

def placeable_wmf(key_checksum_ok=True):
    header = le32(0x9AC6CDD7) + le16(0) + struct.pack("<hhhh", 0, 0, 100, 50) + le16(1440) + le32(0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack_from("<H", header, i)[0]
    header += le16(checksum if key_checksum_ok else checksum ^ 1)
    eof = le32(3) + le16(0)  # the end record: 3 words, function 0
    total_words = (18 + len(eof)) // 2
    meta = le16(1) + le16(9) + le16(0x300) + le32(total_words) + le16(0) + le32(3) + le16(0)
    return header + meta + eof


def emf(extra_records=b""):
    eof = le32(14) + le32(20) + le32(0) + le32(16) + le32(20)
    records = extra_records + eof
    size = 88 + len(records)
    header = (le32(1) + le32(88) + struct.pack("<iiii", 0, 0, 9, 9) + struct.pack("<iiii", 0, 0, 254, 254) +
              le32(0x464D4520) + le32(0x10000) + le32(size) + le32(2) + le16(0) + le16(0) + le32(0) +
              le32(0) + le32(0) + struct.pack("<ii", 1024, 768) + struct.pack("<ii", 320, 240))
    return header + records


def metafiles():
    wmf = placeable_wmf()
    return {
        "wmf-placeable.wmf": wmf,
        "wmf-bad-checksum.wmf": placeable_wmf(False),
        "wmf-without-placeable-header.wmf": wmf[22:],
        "wmf-truncated-records.wmf": wmf[:-4],
        "emf-header-and-eof.emf": emf(),
        "emf-with-record.emf": emf(le32(27) + le32(16) + le32(0) + le32(0)),  # a move-to record
        "emf-record-overruns.emf": emf()[:-20] + le32(14) + le32(28) + b"\0" * 12,
    }


# ---- JPEG ----

def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg(sof=0xC0, components=1, sampling=0x11, arithmetic_tables=False, scan_payload=None):
    dqt = segment(0xDB, b"\x00" + bytes(range(1, 65)))
    comps = b"".join(bytes([i + 1, sampling if i == 0 else 0x11, 0]) for i in range(components))
    sof_seg = segment(sof, b"\x08" + struct.pack(">HH", 8, 8) + bytes([components]) + comps)
    dc = b"\x00" + bytes([0, 1] + [0] * 14) + b"\x00"           # one code of length 2: size 0
    ac = b"\x10" + bytes([0, 1] + [0] * 14) + b"\x00"           # one code of length 2: end of block
    dht = segment(0xC4, dc + ac)
    if scan_payload is None:
        scan_payload = bytes([components]) + b"".join(bytes([i + 1, 0x00]) for i in range(components))
        scan_payload += b"\x00\x3f\x00"
    sos = segment(0xDA, scan_payload)
    app0 = segment(0xE0, b"JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    com = segment(0xFE, b"seed")
    return b"\xFF\xD8" + app0 + com + dqt + sof_seg + dht + sos + b"\x00\x00\xFF\x00\x00" + b"\xFF\xD9"


def jpegs():
    base = jpeg()
    return {
        "jpg-baseline-gray.jpg": base,
        "jpg-three-components.jpg": jpeg(components=3, sampling=0x22),
        "jpg-progressive-dc.jpg": jpeg(sof=0xC2, scan_payload=b"\x01\x01\x00\x00\x00\x00"),
        "jpg-arithmetic.jpg": jpeg(sof=0xC9),
        "jpg-lossless.jpg": jpeg(sof=0xC3),
        "jpg-no-soi.jpg": base[2:],
        "jpg-ends-after-frame.jpg": base[:base.index(b"\xFF\xC4")],
        "jpg-restart-interval.jpg": base[:2] + segment(0xDD, b"\x00\x10") + base[2:],
        "jpg-empty.jpg": b"",
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {}
    for group in (bitmaps(), icons(), metafiles(), jpegs()):
        seeds.update(group)
    for name, data in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    print(f"{len(seeds)} seeds in {OUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
