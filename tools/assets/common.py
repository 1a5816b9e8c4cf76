"""What the asset builders share: errors, change detection and the cache folder."""

import hashlib
import os
from pathlib import Path


class AssetError(Exception):
    """A fault in an asset's source. It ends the build with its message and no traceback."""


def files_under(folder):
    """Every source file below a folder, in a fixed order; none when the folder is absent."""
    return sorted(path for path in folder.rglob("*") if path.is_file() and "__pycache__" not in path.parts)


def cache_folder(kind):
    """A folder for results named by the hash of their input, shared by all build trees."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "craterline" / kind
    folder.mkdir(parents=True, exist_ok=True)
    return folder


class Stamp:
    """Remembers which state of its input files an output was last made from."""

    def __init__(self, out, name, inputs):
        self._path = out / ".stamps" / name
        states = [(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in inputs]
        self._digest = hashlib.sha1(repr(states).encode()).hexdigest()

    def is_current(self):
        return self._path.exists() and self._path.read_text() == self._digest

    def save(self):
        self._path.parent.mkdir(parents=True, exist_ok=True)
        self._path.write_text(self._digest)
