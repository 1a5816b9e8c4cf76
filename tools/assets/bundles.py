"""Builds what the local server hands out over HTTP: the bundles, and the pictures it names by address."""

import io
import shutil
import tempfile
import zipfile
from pathlib import Path

from art import pack_folder, pack_inputs
from common import AssetError, Stamp, files_under
from drawings import generate, render_folder


def _zip(files):
    """The same files always give the same bytes, or every build would make all players download the bundle again."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        for name, content in sorted(files.items()):
            method = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), content, method)
    return packed.getvalue()


def _bundle(folder):
    data = {str(path.relative_to(folder)): path.read_bytes() for path in files_under(folder) if path.suffix == ".json"}
    return _zip(pack_folder(folder, folder.name) | data)


def _source_folders(path, scratch):
    """A folder is one bundle's source; a generator's many are written out first."""
    if path.suffix != ".py":
        return [path] if path.is_dir() else []
    for name, files in generate(path, "bundles"):
        for file_name, text in files.items():
            file = scratch / name / file_name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")
    return sorted(scratch.iterdir())


def _build_bundles(source, target):
    target.mkdir(exist_ok=True)
    for path in sorted(source.glob("[!_]*")):
        with tempfile.TemporaryDirectory() as scratch:
            for folder in _source_folders(path, Path(scratch)):
                if (target / folder.name).exists():
                    raise AssetError(f"{path}: there is another bundle named '{folder.name}'")
                (target / folder.name).write_bytes(_bundle(folder))


def _build_pictures(source, target):
    for drawing in render_folder(source, "."):
        picture = target / f"{drawing.name}.png"
        picture.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(drawing.png, picture)


def build(source, out):
    target = out / "served"
    # Skins and their pictures are composed from the pieces of the shipped art.
    pieces = [path for path in files_under(source / "art") if path.name.startswith("_")]
    inputs = [*pack_inputs(source / "bundles"), *pack_inputs(source / "served"), *pieces, Path(__file__)]
    stamp = Stamp(out, "served", inputs)
    if stamp.is_current() and target.exists():
        return
    shutil.rmtree(target, ignore_errors=True)
    with tempfile.TemporaryDirectory(dir=out) as scratch:
        draft = Path(scratch) / "served"
        draft.mkdir()
        _build_bundles(source / "bundles", draft / "bundles")
        _build_pictures(source / "served", draft)
        draft.rename(target)
    stamp.save()
