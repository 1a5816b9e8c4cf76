"""Writes the models, which say how sprites are put together, from the generators in assets/models."""

import shutil

from common import Stamp, files_under
from drawings import generate, sources_outside


def build(source, out):
    target = out / "models"
    generators = files_under(source / "models")
    stamp = Stamp(out, "models", [*generators, *sources_outside(source / "models")])
    if stamp.is_current() and target.exists():
        return
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir()
    for generator in generators:
        for name, text in generate(generator, "models"):
            (target / f"{name}.json").write_text(text, encoding="utf-8")
    stamp.save()
