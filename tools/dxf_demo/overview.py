#!/usr/bin/python3
"""One picture of a whole series: every family's pictures side by side, labelled.

usage: overview.py <series-folder> <out.png>

<series-folder> holds a folder per family (<FAMILY>/), each with the pictures the part runner
wrote (<FAMILY>-<code>.png, beside the <FAMILY>-<code>.dxf of a drawing). The overview has a row
per family (in the order of the folder names) and a column per code that some family of the
series draws, so that one code stands in one column; a code the family does not draw leaves its
cell blank. Each cell is labelled "<FAMILY> <code>". A family's drawings share one scale, the
largest at which each of them fits its cell, so that its views stand in their true sizes to one
another (the part runner's picture of a drawing spans the drawing's extents exactly); a model's
picture is fitted to its cell.
"""
import pathlib
import re
import sys

from PIL import Image, ImageDraw

CELL_W, CELL_H, LABEL_H, MARGIN = 300, 170, 18, 6
PICTURE = re.compile(r"^(?P<family>.+)-(?P<code>\d+)\.png$")


def pictures(folder):
    """The family's pictures by code: {code: path}."""
    found = {}
    for p in folder.glob("*.png"):
        m = PICTURE.match(p.name)
        if m:
            found[int(m.group("code"))] = p
    return found


def extents(dxf):
    """The drawing's width and height from its header ($EXTMIN, $EXTMAX); None when it has none."""
    try:
        lines = [line.strip() for line in dxf.read_bytes()[:4000].decode("latin-1").splitlines()]
    except OSError:
        return None
    corner = {}
    for i, line in enumerate(lines):
        if line in ("$EXTMIN", "$EXTMAX") and i + 4 < len(lines):
            try:
                corner[line] = (float(lines[i + 2]), float(lines[i + 4]))
            except ValueError:
                return None
    if len(corner) != 2:
        return None
    w, h = (corner["$EXTMAX"][k] - corner["$EXTMIN"][k] for k in (0, 1))
    return (w, h) if w > 0 and h > 0 else None


def family_scale(pics):
    """Pixels per drawing unit at which every drawing of the family fits its cell (None: none)."""
    scales = [min(CELL_W / e[0], CELL_H / e[1]) for e in (extents(p.with_suffix(".dxf")) for p in pics.values()) if e]
    return min(scales) if scales else None


def cell(path, scale):
    """The picture in a cell on white: a drawing at the family's scale, a model fitted."""
    out = Image.new("RGB", (CELL_W, CELL_H), "white")
    with Image.open(path) as im:
        im = im.convert("RGB")
        size = extents(path.with_suffix(".dxf"))
        if size and scale:
            im = im.resize((max(1, round(size[0] * scale)), max(1, round(size[1] * scale))), Image.LANCZOS)
        else:
            im.thumbnail((CELL_W, CELL_H))
        out.paste(im, ((CELL_W - im.width) // 2, (CELL_H - im.height) // 2))
    return out


def main():
    series, dst = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    rows = [(d.name, pictures(d)) for d in sorted(series.iterdir()) if d.is_dir()]
    rows = [(name, pics) for name, pics in rows if pics]
    if not rows:
        sys.exit(f"overview: no pictures under {series}")
    codes = sorted({code for _, pics in rows for code in pics})
    step_w, step_h = CELL_W + MARGIN, CELL_H + LABEL_H + MARGIN
    sheet = Image.new("RGB", (MARGIN + len(codes) * step_w, MARGIN + len(rows) * step_h), (225, 225, 225))
    draw = ImageDraw.Draw(sheet)
    for r, (name, pics) in enumerate(rows):
        scale = family_scale(pics)
        for c, code in enumerate(codes):
            if code not in pics:
                continue
            x, y = MARGIN + c * step_w, MARGIN + r * step_h
            draw.rectangle([x, y, x + CELL_W - 1, y + LABEL_H - 1], fill="white")
            draw.text((x + 4, y + 3), f"{name} {code}", fill="black")
            sheet.paste(cell(pics[code], scale), (x, y + LABEL_H))
    sheet.save(dst)
    print(f"overview: {dst}")


if __name__ == "__main__":
    main()
