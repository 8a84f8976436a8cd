#!/usr/bin/env python3
"""Writes small picture files built to make a loader work far beyond their size, each from its
format's own rules, and beside each a normal picture of the same pixel count to hold it against:

  jpeg-rescans-400.jpg     baseline, 8192 x 4096, three components; the first scan holds one
                           component, then 400 scans of one component that carry no data
  jpeg-rescans-5000.jpg    the same with 5000 scans
  jpeg-refinements.jpg     progressive, 4096 x 4096 grey: every coefficient first sent at bit 13
                           and refined 13 times, band by band, each scan one end-of-band run
                           (the most scans a progressive script can hold)
  bmp-rle8-claims.bmp      RLE8, claims 30000 x 30000 pixels, holds one run and the end of bitmap
  bmp-rle4-claims.bmp      the same as RLE4
  bmp-rle8-lines.bmp       RLE8, 30000 x 30000, a KB of end-of-line escapes (rows the data reaches)
  wmf-claims.wmf           placeable metafile whose frame claims 32767 x 32767 units at 96 per inch
  emf-claims-9000.emf      enhanced metafile of 108 bytes (a header and the end record) whose frame
                           claims 9000 x 9000 pixels at 96 per inch
  emf-claims-2000.emf      the same claiming 2000 x 2000
  jpeg-fill-1mb.jpg        baseline, 512 x 65500 grey: one block's codes, then 1 MB of fill bytes
                           (FF), a restart marker and the end of the image
  jpeg-fill-4mb.jpg        the same with 4 MB of fill bytes
  normal-8192x4096.jpg     normal baseline 4:4:4 picture (flat grey blocks), 8192 x 4096
  normal-4096x4096.jpg     the same, 4096 x 4096 grey, for the progressive one
  normal-4096x4096.bmp     an uncompressed 8-bit bitmap of 4096 x 4096
  normal-512x65500.jpg     normal baseline grey picture (flat grey blocks), 512 x 65500
  normal-1400x1000.bmp     an uncompressed 8-bit bitmap of 1400 x 1000, for the metafiles: a window
                           too large for a small screen, whose picture a fix scales down as theirs

  make-hostile-pictures.py <folder>
"""

import os
import struct
import sys


def be16(v):
    return struct.pack(">H", v)


def le16(v):
    return struct.pack("<H", v & 0xFFFF)


def le32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def segment(marker, body):
    return bytes([0xFF, marker]) + be16(len(body) + 2) + body


# ---- JPEG ----

# One-code tables: DC holds the single symbol 0 (size 0) as the 1-bit code "0"; AC holds the end
# of block (0x00) as "0". A block of all zero coefficients is then two 0 bits.
DHT_DC = bytes([0x00]) + bytes([1] + [0] * 15) + bytes([0x00])
DHT_AC = bytes([0x10]) + bytes([1] + [0] * 15) + bytes([0x00])
# Progressive AC: end-of-band runs; symbol 0xE0 (EOBRUN of 2^14 + 14 more bits) as "0".
DHT_AC_EOBRUN = bytes([0x10]) + bytes([1] + [0] * 15) + bytes([0xE0])
DQT = bytes([0x00]) + bytes([1] * 64)


def sof(marker, width, height, components):
    body = bytes([8]) + be16(height) + be16(width) + bytes([len(components)])
    for cid in components:
        body += bytes([cid, 0x11, 0])
    return segment(marker, body)


def sos(components, ss=0, se=63, ah=0, al=0):
    body = bytes([len(components)])
    for cid in components:
        body += bytes([cid, 0x00])
    return segment(0xDA, body + bytes([ss, se, ah << 4 | al]))


def zero_blocks(count):
    """Entropy data for `count` all-zero sequential blocks: two 0 bits each, padded with ones."""
    bits = 2 * count
    data = bytearray(b"\x00" * (bits // 8))
    if bits % 8:
        data.append(0xFF >> (bits % 8))
    return bytes(data)


def jpeg_rescans(scans):
    width, height = 8192, 4096
    out = b"\xFF\xD8" + segment(0xDB, DQT) + sof(0xC0, width, height, [1, 2, 3])
    out += segment(0xC4, DHT_DC) + segment(0xC4, DHT_AC)
    out += sos([1]) + b"\x00" * 16  # a little data, then it runs out
    for i in range(scans):
        out += sos([1 + i % 3])
    return out + b"\xFF\xD9"


def jpeg_normal(width, height, components):
    blocks = ((width + 7) // 8) * ((height + 7) // 8) * len(components)
    out = b"\xFF\xD8" + segment(0xDB, DQT) + sof(0xC0, width, height, components)
    out += segment(0xC4, DHT_DC) + segment(0xC4, DHT_AC)
    return out + sos(components) + zero_blocks(blocks) + b"\xFF\xD9"


def jpeg_fill_run(width, height, fill):
    """The data of one all-zero block, then `fill` fill bytes before a restart marker that no
    interval asked for: the rest of the picture is read as zeros."""
    out = b"\xFF\xD8" + segment(0xDB, DQT) + sof(0xC0, width, height, [1])
    out += segment(0xC4, DHT_DC) + segment(0xC4, DHT_AC)
    return out + sos([1]) + zero_blocks(1) + b"\xFF" * fill + b"\xFF\xD0\xFF\xD9"


def packed(bits):
    """A string of "0" and "1" as entropy-coded bytes: the last one padded with ones, and a zero
    byte stuffed after each FF."""
    bits += "1" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)).replace(b"\xFF", b"\xFF\x00")


def jpeg_refinements(width, height):
    blocks = (width // 8) * (height // 8)
    # Code "0" is symbol 0xE0: an end-of-band run of 2^14 plus the 14 bits that follow (first
    # passes count the block where the run starts apart, hence one less there).
    first_runs, refinement_runs, left = "", "", blocks
    while left > 0:
        first_runs += "0" + format(min(left, 32767) - 16384, "014b") if left > 16384 else "0" + "1" * 14
        left -= 32767
    left = blocks
    while left > 0:
        take = min(max(left, 16384), 32767)
        refinement_runs += "0" + format(take - 16384, "014b")
        left -= take
    out = b"\xFF\xD8" + segment(0xDB, DQT) + sof(0xC2, width, height, [1])
    out += segment(0xC4, DHT_DC) + segment(0xC4, DHT_AC_EOBRUN)
    out += sos([1], 0, 0, 0, 13) + b"\x00" * ((blocks + 7) // 8)  # DC: size 0, one bit a block
    for al in range(13, 0, -1):
        out += sos([1], 0, 0, al, al - 1) + b"\x00" * ((blocks + 7) // 8)
    for k in range(1, 64):
        out += sos([1], k, k, 0, 13) + packed(first_runs)
        for al in range(13, 0, -1):
            out += sos([1], k, k, al, al - 1) + packed(refinement_runs)
    return out + b"\xFF\xD9"


# ---- Bitmaps ----

def bitmap(width, height, bits, compression, palette_entries, pixels):
    info = (le32(40) + le32(width) + le32(height) + le16(1) + le16(bits) + le32(compression) +
            le32(len(pixels)) + le32(2835) + le32(2835) + le32(palette_entries) + le32(0))
    colors = b"".join(le32(i * 0x010101 * (255 // max(1, palette_entries - 1))) for i in range(palette_entries))
    offset = 14 + len(info) + len(colors)
    return b"BM" + le32(offset + len(pixels)) + le32(0) + le32(offset) + info + colors + pixels


def bmp_rle_claims(bits):
    run = b"\x10\x01" if bits == 8 else b"\x10\x01"  # 16 pixels of colour 1 (RLE4: 0 and 1 by turns)
    return bitmap(30000, 30000, bits, 1 if bits == 8 else 2, 2, run + b"\x00\x01")  # then the end


def bmp_rle8_lines():
    data = b"\x00\x00" * 480 + b"\x00\x01"
    return bitmap(30000, 30000, 8, 1, 2, data)


def bmp_normal(width, height):
    pixels = bytes((x * 7 + y) & 0xFF for y in range(1) for x in range(width)) * height
    return bitmap(width, height, 8, 0, 256, pixels)


# ---- Metafile ----

def wmf_claims():
    head = le32(0x9AC6CDD7) + le16(0) + le16(0) + le16(0) + le16(32767) + le16(32767) + le16(96) + le32(0)
    checksum = 0
    for i in range(0, 20, 2):
        checksum ^= struct.unpack("<H", head[i:i + 2])[0]
    head += le16(checksum)
    # The Windows metafile: header (9 words) and the end record (3 words).
    words = 9 + 3
    body = le16(1) + le16(9) + le16(0x300) + le32(words) + le16(0) + le32(3) + le16(0)
    body += le32(3) + le16(0)
    return head + body


def emf_claims(pixels):
    frame = pixels * 2540 // 96  # in hundredths of a millimetre
    end = le32(14) + le32(20) + le32(0) + le32(16) + le32(20)
    header = (le32(1) + le32(88) + le32(0) + le32(0) + le32(10) + le32(10) + le32(0) + le32(0) + le32(frame) +
              le32(frame) + le32(0x464D4520) + le32(0x10000) + le32(88 + len(end)) + le32(2) + le16(1) + le16(0) +
              le32(0) + le32(0) + le32(0) + le32(1024) + le32(768) + le32(270) + le32(203))
    return header + end


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    files = {
        "jpeg-rescans-400.jpg": jpeg_rescans(400),
        "jpeg-rescans-5000.jpg": jpeg_rescans(5000),
        "jpeg-refinements.jpg": jpeg_refinements(4096, 4096),
        "bmp-rle8-claims.bmp": bmp_rle_claims(8),
        "bmp-rle4-claims.bmp": bmp_rle_claims(4),
        "bmp-rle8-lines.bmp": bmp_rle8_lines(),
        "wmf-claims.wmf": wmf_claims(),
        "emf-claims-9000.emf": emf_claims(9000),
        "emf-claims-2000.emf": emf_claims(2000),
        "jpeg-fill-1mb.jpg": jpeg_fill_run(512, 65500, 1 << 20),
        "jpeg-fill-4mb.jpg": jpeg_fill_run(512, 65500, 4 << 20),
        "normal-8192x4096.jpg": jpeg_normal(8192, 4096, [1, 2, 3]),
        "normal-4096x4096.jpg": jpeg_normal(4096, 4096, [1]),
        "normal-4096x4096.bmp": bmp_normal(4096, 4096),
        "normal-512x65500.jpg": jpeg_normal(512, 65500, [1]),
        "normal-1400x1000.bmp": bmp_normal(1400, 1000),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
