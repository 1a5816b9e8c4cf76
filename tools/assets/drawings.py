"""Reads the SVG drawings of an art folder, written by hand or by a generator, and renders them."""

import hashlib
import os
import runpy
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

from common import AssetError, cache_folder, files_under

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
DEFAULT_SCALE = 2
NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}


class Drawing:
    """One sprite's complete SVG, and what its root attributes say about it."""

    def __init__(self, name, svg, definitions):
        self.name = name
        self.svg = _complete(svg, definitions)
        self.png = None
        try:
            self._read_attributes(ElementTree.fromstring(self.svg).attrib)
        except (ElementTree.ParseError, ValueError) as error:
            raise AssetError(f"{name}: {error}") from error

    def _read_attributes(self, root):
        def numbers(key, default):
            values = [float(word) for word in root[key].replace(",", " ").split()] if key in root else default
            if len(values) != len(default):
                raise ValueError(f"{key} takes {len(default)} numbers")
            return values

        stated_size = numbers("width", [0]) + numbers("height", [0])
        left, top, width, height = numbers("viewBox", [0, 0, *stated_size])
        if width <= 0 or height <= 0:
            raise ValueError("the root needs a viewBox, or a width and a height")
        self.size = stated_size if all(stated_size) else [width, height]
        (scale,) = numbers("data-scale", [DEFAULT_SCALE])
        self.pixels = [max(1, round(side * scale)) for side in self.size]
        pivot_x, pivot_y = numbers("data-pivot", [left + width / 2, top + height / 2])
        self.pivot = [(pivot_x - left) / width, 1 - (pivot_y - top) / height]
        self.borders = [border * self.size[0] / width for border in numbers("data-slice", [0, 0, 0, 0])]
        self.tiles = root.get("data-tile") == "1"

    def render(self):
        """Sets `png` to the rendered picture in the cache."""
        digest = hashlib.sha1(f"{self.pixels}{self.svg}".encode()).hexdigest()
        self.png = cache_folder("art") / f"{digest}.png"
        if self.png.exists():
            return
        width, height = self.pixels
        command = ["rsvg-convert", f"--width={width}", f"--height={height}"]
        result = subprocess.run(command, input=self.svg.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            raise AssetError(f"{self.name}: {result.stderr.decode().strip()}")
        # Another build may be reading the cache, so the file appears whole or not at all.
        with tempfile.NamedTemporaryFile(dir=self.png.parent, delete=False) as file:
            file.write(result.stdout)
        os.replace(file.name, self.png)


def sources_outside(folder):
    """The files outside an art folder that its pictures depend on: the shared ones, and those its `_reads.txt` list."""
    patterns = [pattern for listing in sorted(folder.rglob("_reads.txt")) for pattern in listing.read_text().split()]
    listed = [path for pattern in patterns for path in sorted(ART.parent.glob(pattern))]
    return [ART / "defs.svg", *sorted(ART.glob("_*.py")), *listed, Path(__file__)]


def render_folder(folder, prefix):
    """Every drawing below a folder, rendered, and named by the prefix and its path."""
    drawings = {}
    for path in files_under(folder):
        if path.name.startswith("_"):
            continue
        for stem, svg in _sources_in(path):
            name = "/".join((prefix, *path.parent.relative_to(folder).parts, stem))
            if name in drawings or len(name.split()) != 1:
                raise AssetError(f"{path}: the sprite name '{name}' is taken or holds a space")
            drawings[name] = Drawing(name, svg, _definitions(path.parent))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(Drawing.render, drawings.values()))
    return list(drawings.values())


def _sources_in(path):
    if path.suffix == ".svg":
        return [(path.stem, path.read_text(encoding="utf-8"))]
    return generate(path, "sprites") if path.suffix == ".py" else []


def generate(path, function):
    """Runs a generator. Its `_helper` modules are forgotten afterwards: another folder may use the same names."""
    search_path = sys.path
    sys.path = [str(path.parent), str(ART), *search_path]
    try:
        return [(str(name), made) for name, made in runpy.run_path(str(path))[function]()]
    finally:
        sys.path = search_path
        for helper in path.parent.glob("_*.py"):
            sys.modules.pop(helper.stem, None)


def _definitions(folder):
    documents = [path.read_text(encoding="utf-8") for path in (folder / "_defs.svg", ART / "defs.svg") if path.exists()]
    return "".join(text[text.index(">", text.index("<svg")) + 1 : text.rindex("</svg>")] for text in documents)


def _complete(svg, definitions):
    """Adds the namespaces and the shared definitions. These go last, so that a drawing's own ids win."""
    missing = "".join(f' {key}="{url}"' for key, url in NAMESPACES.items() if f"{key}=" not in svg)
    body, _, _ = svg.strip().replace("<svg", f"<svg{missing}", 1).rpartition("</svg>")
    return f"{body}<defs>{definitions}</defs></svg>"
