#!/usr/bin/python3
"""Draws every sprite below an art folder on one labelled sheet, for looking art over."""

import argparse
import math
import sys
from pathlib import Path

from common import AssetError, need_modules

need_modules("PIL")

from PIL import Image, ImageDraw  # noqa: E402

from drawings import render_folder  # noqa: E402

SHEET_WIDTH = 1600
MARGIN = 6
LABEL_HEIGHT = 26
BACKGROUNDS = ("#5b7299", "#52688e")


def contact_sheet(drawings, cell):
    columns = max(1, min(len(drawings), SHEET_WIDTH // cell))
    row_height = cell + LABEL_HEIGHT
    sheet = Image.new("RGBA", (columns * cell, math.ceil(len(drawings) / columns) * row_height), BACKGROUNDS[0])
    pen = ImageDraw.Draw(sheet)
    for number, drawing in enumerate(drawings):
        row, column = divmod(number, columns)
        x, y = column * cell, row * row_height
        pen.rectangle((x, y, x + cell, y + row_height), BACKGROUNDS[(row + column) % 2])
        picture = Image.open(drawing.png).convert("RGBA")
        picture.thumbnail((cell - 2 * MARGIN, cell - 2 * MARGIN), Image.LANCZOS)
        sheet.alpha_composite(picture, (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2))
        width, height = drawing.size
        pen.text((x + MARGIN, y + cell), f"{drawing.name.partition('/')[2]}\n{width:g}x{height:g}", "white", spacing=0)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("out", type=Path, help="the PNG file to write")
    parser.add_argument("--cell", type=int, default=160, help="pixels for each sprite")
    parser.add_argument("--only", default="", help="keep the sprites whose name holds this text")
    options = parser.parse_args()
    try:
        drawings = [each for each in render_folder(options.folder.resolve(), "sheet") if options.only in each.name]
    except AssetError as error:
        sys.exit(str(error))
    if not drawings:
        sys.exit(f"no sprites in {options.folder}")
    contact_sheet(drawings, options.cell).save(options.out)


if __name__ == "__main__":
    main()
