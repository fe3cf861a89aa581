#!/usr/bin/python3
"""One picture of a whole series: every family's pictures side by side, labelled.

usage: overview.py <series-folder> <out.png>

<series-folder> holds a folder per family (<FAMILY>/), each with the pictures the part runner
wrote (<FAMILY>-<code>.png). The overview has a row per family (in the order of the folder
names) with its codes left to right, each picture scaled into a cell under a label
"<FAMILY> <code>".
"""
import pathlib
import re
import sys

from PIL import Image, ImageDraw

CELL_W, CELL_H, LABEL_H, MARGIN = 300, 170, 18, 6
PICTURE = re.compile(r"^(?P<family>.+)-(?P<code>\d+)\.png$")


def pictures(folder):
    """The family's pictures, sorted by code: [(code, path)]."""
    found = []
    for p in folder.glob("*.png"):
        m = PICTURE.match(p.name)
        if m:
            found.append((int(m.group("code")), p))
    return sorted(found)


def cell(path):
    """The picture scaled into a cell, on white."""
    out = Image.new("RGB", (CELL_W, CELL_H), "white")
    with Image.open(path) as im:
        im = im.convert("RGB")
        im.thumbnail((CELL_W, CELL_H))
        out.paste(im, ((CELL_W - im.width) // 2, (CELL_H - im.height) // 2))
    return out


def main():
    series, dst = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    rows = [(d.name, pictures(d)) for d in sorted(series.iterdir()) if d.is_dir()]
    rows = [(name, pics) for name, pics in rows if pics]
    if not rows:
        sys.exit(f"overview: no pictures under {series}")
    columns = max(len(pics) for _, pics in rows)
    step_w, step_h = CELL_W + MARGIN, CELL_H + LABEL_H + MARGIN
    sheet = Image.new("RGB", (MARGIN + columns * step_w, MARGIN + len(rows) * step_h), (225, 225, 225))
    draw = ImageDraw.Draw(sheet)
    for r, (name, pics) in enumerate(rows):
        for c, (code, path) in enumerate(pics):
            x, y = MARGIN + c * step_w, MARGIN + r * step_h
            draw.rectangle([x, y, x + CELL_W - 1, y + LABEL_H - 1], fill="white")
            draw.text((x + 4, y + 3), f"{name} {code}", fill="black")
            sheet.paste(cell(path), (x, y + LABEL_H))
    sheet.save(dst)
    print(f"overview: {dst}")


if __name__ == "__main__":
    main()
