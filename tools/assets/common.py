"""What the asset builders share: errors, change detection and the cache folder."""

import hashlib
import importlib.util
import os
import sys
from pathlib import Path

# The builders run on Debian's own Python, which has the modules they use; another one first on the PATH may not.
SYSTEM_PYTHON = Path("/usr/bin/python3")
DEBIAN_PACKAGES = {"PIL": "python3-pil"}


def need_modules(*names):
    """Runs the script again on the system's Python when this one lacks a module, or ends saying what is missing."""
    missing = [name for name in names if importlib.util.find_spec(name) is None]
    if not missing:
        return
    here = Path(sys.executable).resolve()
    if SYSTEM_PYTHON.exists() and here != SYSTEM_PYTHON.resolve():
        os.execv(SYSTEM_PYTHON, [str(SYSTEM_PYTHON), *sys.argv])
    packages = " ".join(DEBIAN_PACKAGES.get(name, "python3-" + name.lower()) for name in missing)
    sys.exit(f"{Path(sys.argv[0]).name} needs {', '.join(missing)}, which {here} lacks: apt-get install {packages}")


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
