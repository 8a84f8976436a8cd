#!/usr/bin/env python3
"""Checks a kit made by scripts/make-kit.sh: check-kit.py build/kit/Reelstart-<version>.zip

The folder beside the zip holds exactly the kit's files, the zip holds the same bytes, and the
zip's checksum file beside it is right. The licence is the repository's LICENSE; the third-party
notices hold every notice the build has; SHA256SUMS.txt has Windows line ends and is right. Both
programs are 32-bit Windows programs that carry an icon, a manifest (asInvoker, the supported
Windows versions), a version block of their own and their licence texts. The guide carries the
version, every section of docs/authors-guide.md and every one it refers to, every colour name of the program's colour table with
its colour shown, and no code line too long for its column. The sample disc is complete: its movies
are Windows Media files of some size, its text files have Windows line ends, and every movie it
names is on it, named without a drive so that it plays wherever the disc is unpacked."""

import hashlib
import html
import os
import re
import struct
import subprocess
import sys
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
EXPECTED = {
    "Reelstart.exe", "ReelstartCheck.exe", "Reelstart-Guide.html", "SHA256SUMS.txt",
    "LICENSE.txt", "THIRD-PARTY-NOTICES.txt",
    "sample-disc/Reelstart.exe", "sample-disc/Configuration.ini", "sample-disc/autorun.inf",
    "sample-disc/cover.jpg", "sample-disc/movies/Film one.wmv", "sample-disc/movies/Film two.wmv",
}
ASF_HEADER = bytes.fromhex("3026b2758e66cf11a6d900aa0062ce6c")

# The widest line of code the guide's column shows whole (Consolas or Courier New at the guide's
# size in its 46em column, less the block's padding).
CODE_COLUMNS = 76
NOTICES = os.path.join(ROOT, "src", "app", "win32", "resources", "notices")

problems = []


def check(condition, text):
    if not condition:
        problems.append(text)


def source(*parts):
    return open(os.path.join(ROOT, *parts), encoding="utf-8").read()


def windows_text(data):
    """The text of a file that should have Windows line ends, or None if a line lacks one."""
    return data.decode("utf-8") if data.count(b"\n") == data.count(b"\r\n") else None


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def resources(exe):
    """A PE file's resources as {(type, name): bytes}, names and types as numbers or strings."""
    pe = int.from_bytes(exe[0x3C:0x40], "little")
    sections, optional_size = struct.unpack_from("<HxxxxxxxxxxxxH", exe, pe + 6)
    table = pe + 24 + optional_size
    rsrc = None
    for i in range(sections):
        name, vsize, vaddr, rsize, raw = struct.unpack_from("<8sIIII", exe, table + 40 * i)
        if name.rstrip(b"\0") == b".rsrc":
            rsrc = (vaddr, raw)
    if rsrc is None:
        return {}
    vaddr, raw = rsrc

    def entries(offset):
        named, numbered = struct.unpack_from("<HH", exe, raw + offset + 12)
        for i in range(named + numbered):
            key, target = struct.unpack_from("<II", exe, raw + offset + 16 + 8 * i)
            if key & 0x80000000:
                at = raw + (key & 0x7FFFFFFF)
                length = int.from_bytes(exe[at:at + 2], "little")
                key = exe[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield key, target

    found = {}
    for kind, to_names in entries(0):
        for name, to_languages in entries(to_names & 0x7FFFFFFF):
            for _, leaf in entries(to_languages & 0x7FFFFFFF):
                data_rva, size = struct.unpack_from("<II", exe, raw + leaf)
                start = raw + data_rva - vaddr
                found[(kind, name)] = exe[start:start + size]
    return found


def version_string(block, key):
    """A value of a version block's string table (UTF-16), or None."""
    needle = (key + "\0").encode("utf-16-le")
    at = block.find(needle)
    if at < 0:
        return None
    at += len(needle)
    at += (4 - at % 4) % 4
    end = at
    while end + 1 < len(block) and block[end:end + 2] != b"\0\0":
        end += 2
    return block[at:end].decode("utf-16-le")


def notices_of(program):
    """The notice pieces the build gives a program, as cmake/Notices.cmake lists them."""
    text = source("cmake", "Notices.cmake")
    found = re.search(r"set\(REELSTART_NOTICES_" + program + r" ([^)]*)\)", text)
    return found.group(1).split() if found else []


def define(name):
    """A definition of src/Version.h, read as the scripts read it (scripts/lib/release.sh)."""
    library = os.path.join(ROOT, "scripts", "lib", "release.sh")
    run = subprocess.run(["bash", "-c", 'source "$0" && version_define "$1"', library, name],
                         capture_output=True, text=True)
    return run.stdout.strip() if run.returncode == 0 else None


def check_program(name, exe, description, licence):
    res = resources(exe)
    kinds = {kind for kind, _ in res}
    check(14 in kinds and 3 in kinds, f"{name} carries no icon")
    manifest = res.get((24, 1), b"").decode("utf-8", "replace")
    check('level="asInvoker"' in manifest, f"{name}'s manifest does not ask to run as invoker")
    for os_id in ("35138b9a-5d96-4fbd-8e2d-a2440225f93a", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"):
        check(os_id in manifest, f"{name}'s manifest does not name Windows {os_id}")
    block = res.get((16, 1), b"")
    check(version_string(block, "FileDescription") == description,
          f"{name}'s version block describes it as {version_string(block, 'FileDescription')!r}")
    check(version_string(block, "OriginalFilename") == name,
          f"{name}'s version block names it {version_string(block, 'OriginalFilename')!r}")
    notices = res.get((10, 1), b"").decode("utf-8", "replace")
    check(crlf(licence) in notices, f"{name} does not carry its licence")
    pieces = notices_of(name[:-len(".exe")])
    check(pieces, f"cmake/Notices.cmake lists no notices for {name}")
    for piece in pieces:
        text = open(os.path.join(NOTICES, piece + ".txt"), encoding="utf-8").read()
        check(crlf(text) in notices, f"{name} does not carry the notices of {piece}")


def check_colour_table(guide):
    """Every name of the program's colour table in a row of the guide's table with its value and
    a swatch, the plain colours' swatches in their own colour."""
    table = source("src", "config", "ColorNames.cpp")
    names = re.findall(r'\{"(cl\w+)", (?:0x([0-9A-Fa-f]+)|systemColor\(0x([0-9A-Fa-f]+)\))\}', table)
    check(len(names) > 40, f"the program's colour table was not read ({len(names)} names)")
    rows = {}
    for row in re.findall(r"<tr>(.*?)</tr>", guide, re.S):
        name = re.match(r"<td><code>(cl\w+)</code></td>", row)
        if name:
            rows[name.group(1)] = row
    for name, plain, system in names:
        value = int(plain, 16) if plain else 0x80000000 | int(system, 16)
        row = rows.get(name)
        if row is None:
            problems.append(f"the guide's colour table lacks {name}")
            continue
        check(f"<code>${value:08X}</code>" in row, f"the guide gives {name} another value than ${value:08X}")
        swatch = re.search(r'class="swatch" style="background:#([0-9A-Fa-f]{6})"', row)
        check(swatch, f"the guide shows no colour for {name}")
        if swatch and plain and value <= 0xFFFFFF:
            rgb = f"{value & 0xFF:02X}{value >> 8 & 0xFF:02X}{value >> 16 & 0xFF:02X}"
            check(swatch.group(1).upper() == rgb, f"the guide shows {name} as #{swatch.group(1)}, not #{rgb}")
    check(set(rows) <= {n for n, _, _ in names}, f"the guide names colours the program does not read: "
          f"{sorted(set(rows) - {n for n, _, _ in names})}")


def main():
    zip_path = sys.argv[1]
    folder = zip_path[: -len(".zip")]
    top = os.path.basename(folder)
    version = top[len("Reelstart-"):]
    files = {}
    for directory, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(directory, name)
            files[os.path.relpath(path, folder).replace(os.sep, "/")] = open(path, "rb").read()
    check(set(files) == EXPECTED, f"the kit's files are {sorted(files)}, not {sorted(EXPECTED)}")

    zip_bytes = open(zip_path, "rb").read()
    zip_sum = open(zip_path + ".sha256", "rb").read() if os.path.exists(zip_path + ".sha256") else b""
    check(zip_sum == f"{hashlib.sha256(zip_bytes).hexdigest()}  {top}.zip\r\n".encode(),
          f"{top}.zip.sha256 beside the zip is missing or wrong")

    licence = source("LICENSE")
    check(files.get("LICENSE.txt") == crlf(licence).encode(), "LICENSE.txt is not the LICENSE, with Windows line ends")
    notices = windows_text(files.get("THIRD-PARTY-NOTICES.txt", b""))
    check(notices is not None, "THIRD-PARTY-NOTICES.txt lacks Windows line ends")
    for piece in sorted(os.listdir(NOTICES)):
        text = open(os.path.join(NOTICES, piece), encoding="utf-8").read()
        check(notices is not None and crlf(text) in notices, f"THIRD-PARTY-NOTICES.txt lacks {piece}")

    with zipfile.ZipFile(zip_path) as archive:
        entries = {i.filename: i for i in archive.infolist()}
        zipped = {n[len(top) + 1:]: archive.read(n) for n in entries if not n.endswith("/")}
        check(all(n.startswith(top + "/") for n in entries), f"zip entries outside {top}/")
        check(zipped == files, "the zip's files differ from the folder's")
        check(len({i.date_time for i in entries.values()}) == 1, "the zip's entries carry different times")
        check(list(entries) == sorted(entries, key=lambda n: n.encode()), "the zip's entries are not sorted")

    sums = windows_text(files.get("SHA256SUMS.txt", b""))
    check(sums is not None, "SHA256SUMS.txt lacks Windows line ends")
    listed = {}
    for line in (sums or "").splitlines():
        digest, name = line.split("  ", 1)
        listed[name] = digest
    check(set(listed) == EXPECTED - {"SHA256SUMS.txt"}, f"SHA256SUMS.txt lists {sorted(listed)}")
    for name, digest in listed.items():
        check(name in files and hashlib.sha256(files[name]).hexdigest() == digest, f"SHA256SUMS.txt is wrong for {name}")

    for name in ("Reelstart.exe", "ReelstartCheck.exe", "sample-disc/Reelstart.exe"):
        exe = files.get(name, b"")
        pe = int.from_bytes(exe[0x3C:0x40], "little") if len(exe) > 0x40 else 0
        check(exe[:2] == b"MZ" and exe[pe:pe + 6] == b"PE\0\0\x4c\x01", f"{name} is no 32-bit x86 Windows program")
        check(exe[pe + 8:pe + 12] == b"\0\0\0\0", f"{name} carries a build time in its header")
    check(files.get("Reelstart.exe") == files.get("sample-disc/Reelstart.exe"), "the sample disc's program differs")
    check_program("Reelstart.exe", files.get("Reelstart.exe", b""), define("REELSTART_DESCRIPTION"), licence)
    check_program("ReelstartCheck.exe", files.get("ReelstartCheck.exe", b""),
                  define("REELSTART_CHECKER_DESCRIPTION"), licence)

    guide = files.get("Reelstart-Guide.html", b"").decode("utf-8", "replace")
    check(f"<title>Reelstart {version}:" in guide, f"the guide does not carry version {version}")
    document = source("docs", "authors-guide.md")
    # The markers on lines of their own, as make-guide.py reads them (the preface names them too).
    author_part = document.split("\n<!-- guide begin -->\n")[1].split("\n<!-- guide end -->\n")[0]
    for heading in re.findall(r"^## (.+)$", author_part, re.M):
        check(f">{heading}</h2>" in guide.replace("&quot;", '"'), f"the guide lacks the section '{heading}'")
    check("cmake --preset" not in guide, "the guide tells Windows authors how to build here")
    check_colour_table(guide)
    # A section the guide sends the reader to ('see "Check a download"') is in the page.
    headings = {html.unescape(re.sub(r"<[^>]+>", "", h)) for h in re.findall(r"<h[23][^>]*>(.*?)</h[23]>", guide)}
    for name in re.findall(r'\bsee "([^"]+)"', html.unescape(guide)):
        check(name in headings, f"the guide sends the reader to '{name}', a section it does not have")
    for block in re.findall(r"<pre>(.*?)</pre>", guide, re.S):
        for line in html.unescape(block).splitlines():
            check(len(line) <= CODE_COLUMNS, f"the guide's code line is cut off at its column's edge: {line}")

    for name in ("sample-disc/Configuration.ini", "sample-disc/autorun.inf"):
        text = files.get(name, b"")
        check(text.count(b"\n") > 2 and text.count(b"\n") == text.count(b"\r\n"), f"{name} lacks Windows line ends")
    ini = files.get("sample-disc/Configuration.ini", b"").decode("latin-1")
    movies = re.search(r"\[Movies\]\r\n(.*?)(\r\n\[|$)", ini, re.S)
    named = [line.split("=", 1)[1] for line in movies.group(1).split("\r\n") if "=" in line] if movies else []
    check(len(named) == 2, f"the sample disc names {named}")
    for path in named:
        check(not re.match(r"^[A-Za-z]:|^\\", path), f"the sample disc names {path}, which plays only from a drive's root")
        relative = re.sub(r"^[A-Za-z]:\\", "", path).replace("\\", "/")
        movie = files.get("sample-disc/" + relative, b"")
        check(movie[:16] == ASF_HEADER and len(movie) > 50 * 1024, f"{path} is no Windows Media clip on the disc")

    for p in problems:
        print("check-kit: " + p, file=sys.stderr)
    if not problems:
        print(f"check-kit: {top}.zip holds the kit: {len(files)} files, SHA256SUMS.txt right")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
