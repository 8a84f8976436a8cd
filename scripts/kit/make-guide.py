#!/usr/bin/env python3
"""Writes the authors' guide of the kit: one HTML page made of docs/authors-guide.md, so that the
guide in the repository and the guide in the kit are the same text.

    make-guide.py docs/authors-guide.md src/Version.h guide.html.in OUT.html

The document marks what goes into the page: everything between "<!-- guide begin -->" and
"<!-- guide end -->", less what lies between "<!-- repository only -->" and
"<!-- end repository only -->" (how to build things here, which means nothing on Windows). It is
written in a small part of Markdown, and only that part is understood here: headings, paragraphs, lists of "- " items,
indented and fenced code, tables, `code`, **bold** and [links](address). A table row that holds a
colour written as `$00BBGGRR` shows that colour (the last one in the row) as a swatch in its last
cell, so that a table of colour names shows each colour. Anything else stops the script,
so that a change that the page would show wrongly is seen at once."""

import html
import os
import re
import subprocess
import sys


def read_version(version_h):
    """MAJOR.MINOR, read from version_h as the scripts read it (scripts/lib/release.sh)."""
    library = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib", "release.sh")
    return subprocess.run(["bash", "-c", 'source "$0" && release_version "$1"', library, version_h],
                          check=True, capture_output=True, text=True).stdout.strip()


def guide_lines(document):
    lines = open(document, encoding="utf-8").read().split("\n")
    out, inside, skipping = [], False, False
    for number, line in enumerate(lines, 1):
        marker = line.strip()
        if marker == "<!-- guide begin -->":
            inside = True
        elif marker == "<!-- guide end -->":
            inside = False
        elif marker == "<!-- repository only -->":
            skipping = True
        elif marker == "<!-- end repository only -->":
            skipping = False
        elif marker.startswith("<!--"):
            raise SystemExit(f"{document}:{number}: unknown marker {marker}")
        elif inside and not skipping:
            out.append(line)
    if inside or skipping:
        raise SystemExit(f"{document}: a guide marker is not closed")
    if not out:
        raise SystemExit(f"{document}: no '<!-- guide begin -->' section")
    return out


def inline(text):
    parts = re.split(r"(`[^`]+`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("<code>" + html.escape(part[1:-1], quote=False) + "</code>")
            continue
        escaped = html.escape(part, quote=False)
        escaped = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", escaped)
        escaped = re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", r'<a href="\2">\1</a>', escaped)
        if "`" in escaped or "**" in escaped:
            raise SystemExit(f"unclosed markup in: {text}")
        out.append(escaped)
    return "".join(out)


def anchor(title):
    return re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-")


COLOUR_CODE = re.compile(r"`\$00([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})`")


def table_cells(line):
    if not (line.startswith("|") and line.rstrip().endswith("|")):
        raise SystemExit(f"table row not understood: {line}")
    return [cell.strip() for cell in line.strip()[1:-1].split("|")]


def table_html(rows):
    """A Markdown table: a header row, a row of dashes, then the rows."""
    header = table_cells(rows[0])
    if len(rows) < 3 or not all(re.fullmatch(r":?-+:?", c) for c in table_cells(rows[1])):
        raise SystemExit(f"table without a header and its row of dashes: {rows[0]}")
    out = ["<table>", "<tr>" + "".join(f"<th>{inline(c)}</th>" for c in header) + "</tr>"]
    for row in rows[2:]:
        cells = table_cells(row)
        if len(cells) != len(header):
            raise SystemExit(f"table row of {len(cells)} cells under {len(header)} headings: {row}")
        html_cells = [inline(c) for c in cells]
        colours = COLOUR_CODE.findall(row)
        if colours:
            blue, green, red = colours[-1]
            swatch = f'<span class="swatch" style="background:#{red}{green}{blue}"></span>'
            html_cells[-1] = swatch + html_cells[-1]
        out.append("<tr>" + "".join(f"<td>{c}</td>" for c in html_cells) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def to_html(lines):
    body, contents = [], []
    paragraph, items, code, table = [], [], None, None
    fence = False

    def flush():
        nonlocal paragraph, items
        if paragraph:
            body.append("<p>" + inline(" ".join(paragraph)) + "</p>")
            paragraph = []
        if items:
            body.append("<ul>\n" + "\n".join("<li>" + inline(" ".join(i)) + "</li>" for i in items) + "\n</ul>")
            items = []

    def flush_code():
        nonlocal code
        if code is not None:
            while code and not code[-1].strip():
                code.pop()
            body.append("<pre>" + html.escape("\n".join(code), quote=False) + "</pre>")
            code = None

    previous_blank = True
    for line in lines:
        if table is not None:
            if line.startswith("|"):
                table.append(line)
                continue
            body.append(table_html(table))
            table = None
        if fence:
            if line.startswith("```"):
                fence = False
                flush_code()
            else:
                code.append(line)
            continue
        if code is not None and (line.startswith("    ") or not line.strip()):
            code.append(line[4:])
            continue
        flush_code()
        if line.startswith("```"):
            flush()
            fence, code = True, []
        elif not line.strip():
            flush()
        elif line.startswith("#"):
            flush()
            level = len(line) - len(line.lstrip("#"))
            title = line[level:].strip()
            if level not in (2, 3) or not title:
                raise SystemExit(f"heading not understood: {line}")
            if level == 2:
                contents.append(title)
            body.append(f'<h{level} id="{anchor(title)}">{inline(title)}</h{level}>')
        elif line.startswith("|") and previous_blank:
            table = [line]
        elif line.startswith("    ") and previous_blank and not items:
            code = [line[4:]]
        elif line.startswith("- "):
            if paragraph:
                flush()
            items.append([line[2:].strip()])
        elif items and line.startswith("  "):
            items[-1].append(line.strip())
        elif line.startswith((" ", "<", "|", ">", "* ", "1. ")):
            raise SystemExit(f"line not understood: {line}")
        else:
            if items:
                flush()
            paragraph.append(line.strip())
        previous_blank = not line.strip()
    if fence:
        raise SystemExit("unclosed code fence")
    if table is not None:
        body.append(table_html(table))
    flush_code()
    flush()
    toc = "\n".join(f'<li><a href="#{anchor(t)}">{inline(t)}</a></li>' for t in contents)
    return "\n".join(body), toc


def main():
    document, version_h, template, output = sys.argv[1:5]
    version = read_version(version_h)
    body, toc = to_html(guide_lines(document))
    page = open(template, encoding="utf-8").read()
    for key, value in (("@VERSION@", version), ("@CONTENTS@", toc), ("@BODY@", body)):
        if key not in page:
            raise SystemExit(f"{template}: no {key}")
        page = page.replace(key, value)
    # Windows' own editors and browsers read either; CR LF suits Notepad on every version.
    with open(output, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
