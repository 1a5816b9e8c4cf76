"""The assets that the game reads just as they are written."""

import shutil

from common import Stamp, files_under

FOLDERS = ("tables",)


def build(source, out):
    for name in FOLDERS:
        stamp = Stamp(out, name, files_under(source / name))
        if stamp.is_current():
            continue
        shutil.rmtree(out / name, ignore_errors=True)
        if (source / name).is_dir():
            shutil.copytree(source / name, out / name)
        stamp.save()
