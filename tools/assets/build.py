#!/usr/bin/python3
"""Turns the asset sources into what the game loads: build.py SOURCE_ASSETS OUT_ASSETS.

Every module beside this one that defines `build(source, out)` makes one kind of asset. They run on every build of
the game, so each returns at once when its sources have not changed (see common.Stamp).
"""

import importlib
import sys
from pathlib import Path

from common import AssetError


def builders():
    here = Path(__file__)
    modules = [importlib.import_module(path.stem) for path in sorted(here.parent.glob("*.py")) if path != here]
    return [module.build for module in modules if hasattr(module, "build")]


def list_files(out):
    """The game checks this list when it starts, to report a broken installation in one line."""
    names = (str(path.relative_to(out)) for path in sorted(out.rglob("*")) if path.is_file())
    (out / "files.txt").write_text("".join(f"{name}\n" for name in names if name != "files.txt"))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: build.py SOURCE_ASSETS OUT_ASSETS")
    source, out = (Path(argument).resolve() for argument in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    try:
        for build in builders():
            build(source, out)
    except AssetError as error:
        sys.exit(f"assets: {error}")
    list_files(out)


if __name__ == "__main__":
    main()
