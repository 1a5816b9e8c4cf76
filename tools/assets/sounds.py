"""Runs the recipes in assets/sounds and writes sounds/<name>.wav, with an index of names, banks and lengths."""

import hashlib
import runpy
import shutil
import tempfile
import wave
from pathlib import Path

from common import AssetError, Stamp, cache_folder, files_under

SYNTH = Path(__file__).parent / "synth"


def bank_of(recipes):
    return recipes.stem if recipes.stem in ("music", "voices") else "effects"


def inputs_of(recipes, source):
    """Every file whose content decides how these recipes sound."""
    spoken = [source / "text" / "speeches.txt"] if bank_of(recipes) == "voices" else []
    return [recipes, *spoken, *files_under(SYNTH)]


def render(recipes, folder):
    from synth import RATE, output  # numpy is slow to load, and most builds never get here

    output.begin()
    runpy.run_path(str(recipes))
    lines = []
    for name, samples in output.made:
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes((samples * 32767).astype("<i2").tobytes())
        lines.append(f"{name}\t{bank_of(recipes)}\t{len(samples)}\n")
    (folder / "index.txt").write_text("".join(lines))


def rendered(recipes, source):
    """The cache's folder with the sounds of one file of recipes."""
    content = b"".join(path.read_bytes() for path in inputs_of(recipes, source))
    folder = cache_folder("sounds") / f"{recipes.stem}-{hashlib.sha1(content).hexdigest()}"
    if not folder.exists():
        with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
            draft = Path(scratch) / "draft"
            draft.mkdir()
            render(recipes, draft)
            try:
                draft.rename(folder)
            except OSError:
                if not folder.exists():  # else another build was quicker, with the same result
                    raise
    return folder


def check_unique(index):
    seen = set()
    for line in index.splitlines():
        name = line.split("\t")[0]
        if name.lower() in seen:
            raise AssetError(f'two sounds are named "{name}" (case does not count)')
        seen.add(name.lower())


def build(source, out):
    files = sorted((source / "sounds").glob("*.py"))
    stamp = Stamp(out, "sounds", [Path(__file__), *(path for file in files for path in inputs_of(file, source))])
    if stamp.is_current():
        return
    folders = [rendered(file, source) for file in files]
    index = "".join((folder / "index.txt").read_text() for folder in folders)
    check_unique(index)

    target = out / "sounds"
    shutil.rmtree(target, ignore_errors=True)
    for folder in folders:
        shutil.copytree(folder, target, dirs_exist_ok=True)
    (target / "index.txt").write_text(index)
    stamp.save()
