"""Turns each top folder of assets/art into an atlas: a page for each drawing, and an index.

The game lays the small pages side by side on larger textures as it comes to show them.

An index is text. A page line is followed by the lines of the sprites on that page:

    page FILE WIDTH HEIGHT REPEATS
    sprite NAME X Y WIDTH HEIGHT  UNITS_WIDE UNITS_HIGH  PIVOT_X PIVOT_Y  LEFT BOTTOM RIGHT TOP
    opaque LEFT BOTTOM RIGHT TOP

X and Y are pixels from the page's top left, the pivot is a fraction of the size from the bottom left, and the
borders are in units. An opaque line, after its sprite's, gives the sprite's opaque core: a rectangle, as fractions of
the sprite from its bottom left, in which every pixel has an alpha of 255. A sprite without one has none worth knowing.
"""

import os
import struct
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from common import AssetError, Stamp, files_under, need_modules

need_modules("PIL")

from PIL import Image  # noqa: E402

from drawings import render_folder, sources_outside  # noqa: E402

PAGE_SIZE = 2048
# Edge pixels are repeated this far, so that neither filtering nor the half-size level reads a neighbour.
BLEED = 2
# A backdrop has no such margin, and gets a texture to itself.
BACKDROP_PIXELS = 700_000
# The opaque core is sought on cells of at most this many pixels a side, so that a cell whose mean is full is full.
CORE_CELL = 16
CORE_CELLS = 64
# A core smaller than this share of its sprite is not worth knowing.
SMALLEST_CORE = 0.1


class Page:
    """The picture of one drawing."""

    def __init__(self, drawing):
        width, height = drawing.pixels
        if max(width, height) > PAGE_SIZE:
            raise AssetError(f'{drawing.name}: {width}x{height} pixels do not fit a page; add data-scale="1"')
        alone = drawing.tiles or width * height >= BACKDROP_PIXELS or max(width, height) > PAGE_SIZE - 2 * BLEED
        self._drawing = drawing
        self._core = None  # found as the picture is read
        self._margin = 0 if alone else BLEED
        self._size = drawing.pixels if alone else [side + side % 2 + 2 * BLEED for side in drawing.pixels]

    def png(self):
        picture = Image.open(self._drawing.png).convert("RGBA")
        self._core = _opaque_core(picture)
        return _unfiltered_png(_with_bleed(picture).crop((0, 0, *self._size)) if self._margin else picture)

    def index_lines(self, file_name):
        drawing = self._drawing
        numbers = (self._margin, self._margin, *drawing.pixels, *drawing.size, *drawing.pivot, *drawing.borders)
        yield f"page {file_name} {self._size[0]} {self._size[1]} {int(bool(drawing.tiles))}\n"
        yield f"sprite {drawing.name} {' '.join(f'{number:g}' for number in numbers)}\n"
        if self._core:
            yield f"opaque {' '.join(f'{number:.6g}' for number in self._core)}\n"


def _opaque_core(picture):
    """The largest rectangle of cells with no pixel short of opaque, as fractions from the bottom left, or None."""
    width, height = picture.size
    cell = max(1, min(CORE_CELL, -(-max(width, height) // CORE_CELLS)))
    full = picture.getchannel("A").point(lambda alpha: 255 if alpha == 255 else 0)
    # The mean of at most 256 pixels of 0 or 255 rounds to 255 only when all of them are 255.
    cells = full.reduce(cell) if cell > 1 else full
    columns, rows = cells.size
    values = cells.tobytes()
    best, best_area = None, 0
    heights = [0] * columns
    for row in range(rows):
        for column in range(columns):
            heights[column] = heights[column] + 1 if values[row * columns + column] == 255 else 0
        stack = []  # columns of rising heights
        for column in range(columns + 1):
            here = heights[column] if column < columns else 0
            while stack and heights[stack[-1]] >= here:
                tall = heights[stack.pop()]
                left = stack[-1] + 1 if stack else 0
                if tall * (column - left) > best_area:
                    best_area, best = tall * (column - left), (left, row + 1 - tall, column, row + 1)
            stack.append(column)
    if not best or best_area < SMALLEST_CORE * columns * rows:
        return None
    left, top, right, bottom = best
    x0, y0 = left * cell, top * cell
    x1, y1 = min(right * cell, width), min(bottom * cell, height)
    return (x0 / width, 1 - y1 / height, x1 / width, 1 - y0 / height)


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


def pack_inputs(folder):
    """The files whose change calls for packing a folder again."""
    return [*files_under(folder), *sources_outside(folder), Path(__file__)]


def pack_folder(folder, name):
    """Packs the drawings below a folder as the sprites "NAME/...". Returns {file name: bytes}: NAME.index and its pages."""
    pages = {f"{name}.{number}.png": Page(drawing) for number, drawing in enumerate(render_folder(folder, name))}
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
