#!/usr/bin/env python3
"""Makes the program icon from its drawing.

    scripts/make-icon.py [SOURCE.svg [OUT.ico]]

Reads src/app/win32/resources/ReelstartIcon.svg (a 256 x 256 view box with filled <circle> and
<polygon> shapes, painted in order) and writes src/app/win32/resources/Reelstart.ico with the
sizes Windows asks for: 16 and 32 pixels (title bar, taskbar, Alt+Tab) as 32-bit bitmaps with an
alpha channel, 48 and 256 pixels (Explorer's views, the AutoPlay box) as PNG, which Windows reads
in icons since Vista and which takes a fifth of the room: the icon travels inside the program,
whose size counts. Each pixel is the average of a grid of samples, so edges are smooth at every
size. Needs nothing but Python; the output is the same on every run.
"""
import pathlib
import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "src/app/win32/resources"
# Size in pixels, samples per pixel along each axis.
SIZES = [(16, 16), (32, 8), (48, 6), (256, 3)]
# From this size on, images are stored as PNG.
PNG_FROM = 48
VIEW = 256.0


def parse_color(text):
    m = re.fullmatch(r"#([0-9a-fA-F]{6})", text.strip())
    if not m:
        raise ValueError(f"colour {text!r}: only #rrggbb is understood")
    v = int(m.group(1), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255)


def parse_shapes(path):
    """Each shape as (inside(x, y), (r, g, b)), in painting order."""
    shapes = []
    for element in ET.parse(path).getroot().iter():
        tag = element.tag.split("}")[-1]
        if tag == "circle":
            cx, cy, r = (float(element.get(k)) for k in ("cx", "cy", "r"))
            shapes.append((lambda x, y, cx=cx, cy=cy, r2=r * r: (x - cx) ** 2 + (y - cy) ** 2 <= r2,
                           parse_color(element.get("fill"))))
        elif tag == "polygon":
            numbers = [float(n) for n in re.split(r"[\s,]+", element.get("points").strip())]
            points = list(zip(numbers[0::2], numbers[1::2]))
            shapes.append((lambda x, y, p=points: inside_polygon(p, x, y), parse_color(element.get("fill"))))
        elif tag not in ("svg",):
            raise ValueError(f"<{tag}>: only <circle> and <polygon> are understood")
    return shapes


def inside_polygon(points, x, y):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def render(shapes, size, samples):
    """Rows of (r, g, b, a) tuples, top row first; colours not premultiplied."""
    scale = VIEW / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for inside, fill in shapes:
                        if inside(x, y):
                            colour = fill
                    if colour:
                        r, g, b, covered = r + colour[0], g + colour[1], b + colour[2], covered + 1
            if covered:
                row.append((round(r / covered), round(g / covered), round(b / covered),
                            round(255 * covered / (samples * samples))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def bitmap_entry(rows):
    """An icon image as a device-independent bitmap: header, BGRA rows bottom up, AND mask."""
    size = len(rows)
    mask_stride = (size + 31) // 32 * 4
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + bytes(mask)


def png_entry(rows):
    size = len(rows)
    raw = bytearray()
    previous = bytes(size * 4)
    for row in rows:
        line = bytes(v for pixel in row for v in pixel)
        raw += best_filtered(line, previous)
        previous = line
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def best_filtered(line, previous):
    """The row with the PNG filter that leaves the smallest sum of magnitudes (the usual choice)."""
    def left(i):
        return line[i - 4] if i >= 4 else 0
    def up_left(i):
        return previous[i - 4] if i >= 4 else 0
    def paeth(a, b, c):
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        return a if pa <= pb and pa <= pc else (b if pb <= pc else c)
    candidates = [
        bytes(line),
        bytes((line[i] - left(i)) & 255 for i in range(len(line))),
        bytes((line[i] - previous[i]) & 255 for i in range(len(line))),
        bytes((line[i] - (left(i) + previous[i]) // 2) & 255 for i in range(len(line))),
        bytes((line[i] - paeth(left(i), previous[i], up_left(i))) & 255 for i in range(len(line))),
    ]
    cost = [sum(v if v < 128 else 256 - v for v in c) for c in candidates]
    kind = cost.index(min(cost))
    return bytes((kind,)) + candidates[kind]


def icon_file(images):
    """ICO: a directory of (size, data) images, then the images."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else RESOURCES / "ReelstartIcon.svg"
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else RESOURCES / "Reelstart.ico"
    shapes = parse_shapes(source)
    images = []
    for size, samples in SIZES:
        rows = render(shapes, size, samples)
        images.append((size, png_entry(rows) if size >= PNG_FROM else bitmap_entry(rows)))
    out.write_bytes(icon_file(images))
    print(f"{out}: {', '.join(f'{s} px {len(d)} bytes' for s, d in images)}")


if __name__ == "__main__":
    main()
