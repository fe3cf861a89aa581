#!/usr/bin/python3
"""Renders a DXF file to PNG with ezdxf's drawing add-on (matplotlib).

usage: render_dxf.py <in.dxf> <out.png>
"""
import logging
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402


def main():
    # The DXF's text style fonts are not installed; matplotlib's fallback font is fine.
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    src, dst = sys.argv[1], sys.argv[2]
    doc = ezdxf.readfile(src)
    fig = plt.figure(figsize=(10, 5))
    ax = fig.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    # PNG whatever the name ends in: the caller may hand a temporary file beside the picture.
    fig.savefig(dst, dpi=120, format="png")
    print(f"render: {dst}")


if __name__ == "__main__":
    main()
