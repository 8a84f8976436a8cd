#!/usr/bin/env python3
"""Checks a kit made by scripts/make-kit.sh: check-kit.py build/kit/Reelstart-<version>.zip

The folder beside the zip holds exactly the kit's files, the zip holds the same bytes, SHA256SUMS
is right, the programs are 32-bit Windows programs, the guide carries the version and every author
section of the README, and the sample disc is complete: its movies are Windows Media files of
some size, its text files have Windows line ends, and every movie it names is on it."""

import hashlib
import os
import re
import sys
import zipfile

EXPECTED = {
    "Reelstart.exe", "ReelstartCheck.exe", "Reelstart-Guide.html", "SHA256SUMS",
    "sample-disc/Reelstart.exe", "sample-disc/Configuration.ini", "sample-disc/autorun.inf",
    "sample-disc/cover.jpg", "sample-disc/movies/Film one.wmv", "sample-disc/movies/Film two.wmv",
}
ASF_HEADER = bytes.fromhex("3026b2758e66cf11a6d900aa0062ce6c")

problems = []


def check(condition, text):
    if not condition:
        problems.append(text)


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

    with zipfile.ZipFile(zip_path) as archive:
        entries = {i.filename: i for i in archive.infolist()}
        zipped = {n[len(top) + 1:]: archive.read(n) for n in entries if not n.endswith("/")}
        check(all(n.startswith(top + "/") for n in entries), f"zip entries outside {top}/")
        check(zipped == files, "the zip's files differ from the folder's")
        check(len({i.date_time for i in entries.values()}) == 1, "the zip's entries carry different times")
        check(list(entries) == sorted(entries, key=lambda n: n.encode()), "the zip's entries are not sorted")

    sums = files.get("SHA256SUMS", b"").decode()
    listed = {}
    for line in sums.splitlines():
        digest, name = line.split("  ", 1)
        listed[name] = digest
    check(set(listed) == EXPECTED - {"SHA256SUMS"}, f"SHA256SUMS lists {sorted(listed)}")
    for name, digest in listed.items():
        check(name in files and hashlib.sha256(files[name]).hexdigest() == digest, f"SHA256SUMS is wrong for {name}")

    for name in ("Reelstart.exe", "ReelstartCheck.exe", "sample-disc/Reelstart.exe"):
        exe = files.get(name, b"")
        pe = int.from_bytes(exe[0x3C:0x40], "little") if len(exe) > 0x40 else 0
        check(exe[:2] == b"MZ" and exe[pe:pe + 6] == b"PE\0\0\x4c\x01", f"{name} is no 32-bit x86 Windows program")
        check(exe[pe + 8:pe + 12] == b"\0\0\0\0", f"{name} carries a build time in its header")
    check(files.get("Reelstart.exe") == files.get("sample-disc/Reelstart.exe"), "the sample disc's program differs")
    check(len(files.get("Reelstart.exe", b"")) <= 256 * 1024, "Reelstart.exe is over 256 KB")

    guide = files.get("Reelstart-Guide.html", b"").decode("utf-8", "replace")
    check(f"<title>Reelstart {version}:" in guide, f"the guide does not carry version {version}")
    readme = open(os.path.join(os.path.dirname(__file__), "..", "..", "README.md"), encoding="utf-8").read()
    author_part = readme.split("<!-- guide begin -->")[1].split("<!-- guide end -->")[0]
    for heading in re.findall(r"^## (.+)$", author_part, re.M):
        check(f">{heading}</h2>" in guide.replace("&quot;", '"'), f"the guide lacks the section '{heading}'")
    check("cmake --preset" not in guide, "the guide tells Windows authors how to build here")

    for name in ("sample-disc/Configuration.ini", "sample-disc/autorun.inf"):
        text = files.get(name, b"")
        check(text.count(b"\n") > 2 and text.count(b"\n") == text.count(b"\r\n"), f"{name} lacks Windows line ends")
    ini = files.get("sample-disc/Configuration.ini", b"").decode("latin-1")
    movies = re.search(r"\[Movies\]\r\n(.*?)(\r\n\[|$)", ini, re.S)
    named = [line.split("=", 1)[1] for line in movies.group(1).split("\r\n") if "=" in line] if movies else []
    check(len(named) == 2, f"the sample disc names {named}")
    for path in named:
        relative = re.sub(r"^[A-Za-z]:\\", "", path).replace("\\", "/")
        movie = files.get("sample-disc/" + relative, b"")
        check(movie[:16] == ASF_HEADER and len(movie) > 50 * 1024, f"{path} is no Windows Media clip on the disc")

    for p in problems:
        print("check-kit: " + p, file=sys.stderr)
    if not problems:
        print(f"check-kit: {top}.zip holds the kit: {len(files)} files, SHA256SUMS right")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
