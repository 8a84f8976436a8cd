#!/usr/bin/env python3
"""Disc folders for the checker's scale rows of scripts/bench.sh, as authors make them: each with
the sample disc's cover picture, so that the small disc costs what a real one does.

    bench/make-checker-discs.py FOLDER

small       ten episodes, one missing, one option mistyped: the baseline
titles-600  a 600-episode series, every file there (the list selects only 256: one warning)
typos-N     N lines 'showlisst' under [Options] (200, 800 and 1,000), each with its fix
files-10000 100 movies missing, beside 10,000 other files on the disc
"""
import os
import shutil
import sys


def disc(folder, titles=10, missing=0, typos=0, others=0):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "movies"))
    lines = ["[Movies]"]
    for i in range(1, titles + 1):
        lines.append(f"Episode {i}=movies\\Episode {i}.avi")
        if i > missing:
            open(os.path.join(folder, "movies", f"Episode {i}.avi"), "wb").close()
    shutil.copy(os.path.join(os.path.dirname(__file__), "..", "sample-disc", "cover.jpg"), folder)
    lines += ["[Picture]", "cover.jpg", "[Options]", "showlist", "showclose1"] + ["showlisst"] * typos
    if others:
        os.makedirs(os.path.join(folder, "extras"))
        for i in range(others):
            open(os.path.join(folder, "extras", f"note {i:05}.txt"), "wb").close()
    with open(os.path.join(folder, "Configuration.ini"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    with open(os.path.join(folder, "autorun.inf"), "wb") as f:
        f.write(b"[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Series\r\n")
    open(os.path.join(folder, "Reelstart.exe"), "wb").close()


root = sys.argv[1]
os.makedirs(root, exist_ok=True)
disc(os.path.join(root, "small"), titles=10, missing=1, typos=1)
disc(os.path.join(root, "titles-600"), titles=600)
for n in (200, 800, 1000):
    disc(os.path.join(root, f"typos-{n}"), typos=n)
disc(os.path.join(root, "files-10000"), titles=100, missing=100, others=10000)
