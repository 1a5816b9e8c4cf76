"""Packs each top folder of assets/art into atlas pages and an index.

An index is text. A page line is followed by the lines of the sprites on that page:

    page FILE WIDTH HEIGHT REPEATS
    sprite NAME X Y WIDTH HEIGHT  UNITS_WIDE UNITS_HIGH  PIVOT_X PIVOT_Y  LEFT BOTTOM RIGHT TOP

X and Y are pixels from the page's top left, the pivot is a fraction of the size from the bottom left, and the
borders are in units.
"""

import os
import struct
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from common import AssetError, Stamp, files_under
from drawings import render_folder, sources_outside

PAGE_SIZE = 2048
# Edge pixels are repeated this far, so that neither filtering nor the half-size level reads a neighbour.
BLEED = 2
# A backdrop gets a page to itself, so that showing one does not load the others.
BACKDROP_PIXELS = 700_000


@dataclass
class Shelf:
    top: int
    height: int
    used: int = 0


class Page:
    """One texture being filled with drawings, shelf by shelf, tallest first."""

    def __init__(self, alone=None):
        self.placed = [(alone, 0, 0)] if alone else []
        self.size = alone.pixels if alone else [0, 0]
        self._alone = alone
        self._shelves = []

    def add(self, drawing):
        """Places the drawing if there is room for it."""
        if self._alone:
            return False
        width, height = (side + side % 2 + 2 * BLEED for side in drawing.pixels)
        shelf = next((s for s in self._shelves if height <= s.height and s.used + width <= PAGE_SIZE), None)
        if shelf is None:
            if self.size[1] + height > PAGE_SIZE:
                return False
            shelf = Shelf(self.size[1], height)
            self._shelves.append(shelf)
        self.placed.append((drawing, shelf.used + BLEED, shelf.top + BLEED))
        shelf.used += width
        self.size = [max(self.size[0], shelf.used), max(self.size[1], shelf.top + height)]
        return True

    def png(self):
        if self._alone:
            return self._alone.png.read_bytes()
        page = Image.new("RGBA", self.size)
        for drawing, x, y in self.placed:
            page.paste(_with_bleed(Image.open(drawing.png).convert("RGBA")), (x - BLEED, y - BLEED))
        return _unfiltered_png(page)

    def index_lines(self, file_name):
        repeats = bool(self._alone and self._alone.tiles)
        yield f"page {file_name} {self.size[0]} {self.size[1]} {int(repeats)}\n"
        for drawing, x, y in self.placed:
            numbers = (x, y, *drawing.pixels, *drawing.size, *drawing.pivot, *drawing.borders)
            yield f"sprite {drawing.name} {' '.join(f'{number:g}' for number in numbers)}\n"


def _unfiltered_png(picture):
    """A PNG whose rows are stored plain, which the game decodes faster. PIL always filters them."""

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    pixels, stride = picture.tobytes(), 4 * picture.width
    rows = b"".join(b"\0" + pixels[start : start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", *picture.size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 4)) + chunk(b"IEND", b"")


def _with_bleed(picture):
    width, height = picture.size
    padded = Image.new("RGBA", (width + 2 * BLEED, height + 2 * BLEED))
    padded.paste(picture, (BLEED, BLEED))
    for step in range(BLEED):
        padded.paste(picture.crop((0, 0, 1, height)), (step, BLEED))
        padded.paste(picture.crop((width - 1, 0, width, height)), (BLEED + width + step, BLEED))
    for step in range(BLEED):
        padded.paste(padded.crop((0, BLEED, padded.width, BLEED + 1)), (0, step))
        padded.paste(padded.crop((0, BLEED + height - 1, padded.width, BLEED + height)), (0, BLEED + height + step))
    return padded


def _lay_out(drawings):
    pages = []
    for drawing in sorted(drawings, key=lambda drawing: (-drawing.pixels[1], drawing.name)):
        width, height = drawing.pixels
        if max(width, height) > PAGE_SIZE:
            raise AssetError(f'{drawing.name}: {width}x{height} pixels do not fit a page; add data-scale="1"')
        if drawing.tiles or width * height >= BACKDROP_PIXELS or max(width, height) > PAGE_SIZE - 2 * BLEED:
            pages.append(Page(alone=drawing))
        elif not any(page.add(drawing) for page in pages):
            pages.append(Page())
            pages[-1].add(drawing)
    return pages


def pack_inputs(folder):
    """The files whose change calls for packing a folder again."""
    return [*files_under(folder), *sources_outside(folder), Path(__file__)]


def pack_folder(folder, name):
    """Packs the drawings below a folder as the sprites "NAME/...". Returns {file name: bytes}: NAME.index and its pages."""
    pages = {f"{name}.{number}.png": page for number, page in enumerate(_lay_out(render_folder(folder, name)))}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        files = dict(zip(pages, pool.map(Page.png, pages.values())))
    files[f"{name}.index"] = "".join(line for file, page in pages.items() for line in page.index_lines(file)).encode()
    return files


def build(source, out):
    target = out / "art"
    target.mkdir(exist_ok=True)
    atlases = {path.name: path for path in (source / "art").iterdir() if path.is_dir() and path.name[0] != "_"}
    for name, folder in sorted(atlases.items()):
        stamp = Stamp(out, f"art-{name}", pack_inputs(folder))
        if stamp.is_current() and (target / f"{name}.index").exists():
            continue
        files = pack_folder(folder, name)
        for old in target.glob(f"{name}.*"):
            old.unlink()
        for file_name, content in files.items():
            (target / file_name).write_bytes(content)
        stamp.save()
    for built in target.iterdir():
        if built.name.partition(".")[0] not in atlases:
            built.unlink()
