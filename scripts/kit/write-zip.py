#!/usr/bin/env python3
"""Packs a folder into a zip whose bytes depend on the files alone:

    write-zip.py OUT.zip FOLDER EPOCH

Entries are the folder's name and everything under it, in sorted order, each stamped with EPOCH
(seconds, UTC; the commit's time), with fixed permissions (0755 folders, 0644 files) and no extra
fields, deflated at the highest level."""

import os
import sys
import time
import zipfile


def main():
    out, folder, epoch = sys.argv[1], sys.argv[2].rstrip("/"), int(sys.argv[3])
    # Zip times are local times of the packer, from 1980 on; the commit's time in UTC is one value
    # for everyone.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    top = os.path.basename(folder)
    names = []
    for directory, subdirs, files in os.walk(folder):
        rel = os.path.relpath(directory, folder)
        prefix = top if rel == "." else top + "/" + rel.replace(os.sep, "/")
        names.append(prefix + "/")
        names.extend(prefix + "/" + f for f in files)
    names.sort(key=lambda n: n.encode("utf-8"))
    with zipfile.ZipFile(out + ".part", "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # the permissions below are Unix ones
            if name.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10  # a folder, for DOS readers too
                archive.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                path = os.path.join(os.path.dirname(folder), name)
                with open(path, "rb") as f:
                    archive.writestr(info, f.read(), compresslevel=9)
    os.replace(out + ".part", out)


if __name__ == "__main__":
    main()
