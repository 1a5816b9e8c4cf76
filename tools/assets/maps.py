"""Turns the outlines in assets/maps/maps.json into the map files that the game reads, one for each id."""

import json
import math
import shutil
from pathlib import Path

from common import AssetError, Stamp

WIDTH = 1360
SPACING = 10
BASE_HEIGHT = 600
DEEPEST = 432
# In the order of the game's object templates (src/battle/field/objects/object_layout.cpp).
KINDS = (
    "crate barrel watchtower boulder haystack cactus urn obelisk sea_chest totem snowman ice_spire column crystal "
    "basalt supply_pod radar target"
).split()


def _height(ground, x):
    """The ground is level at each given point and runs in an S-curve between them."""
    (x0, y0), (x1, y1) = next(pair for pair in zip(ground, ground[1:]) if x <= pair[1][0])
    return round(y0 + (y1 - y0) * (1 - math.cos(math.pi * (x - x0) / (x1 - x0))) / 2)


def _object_line(kind, x, scale=1):
    if kind not in KINDS:
        raise AssetError(f"maps: '{kind}' is not a kind of object")
    return f"{KINDS.index(kind)},{x},{scale},{-1 if x > WIDTH / 2 else 1}"


def _map_file(plan):
    ground, objects, starts = plan["ground"], plan["objects"], plan["starts"]
    if plan.get("mirrored", True):
        ground = ground + [[WIDTH - x, y] for x, y in reversed(ground[:-1])]
        objects = objects + [[kind, WIDTH - x, *rest] for kind, x, *rest in reversed(objects) if x < WIDTH / 2]
        starts = starts + [WIDTH - x for x in starts]
    columns = range(0, WIDTH + 1, SPACING)
    lines = [f"{len(columns)},{SPACING},{BASE_HEIGHT}", str(DEEPEST)]
    lines += [f"{x},{BASE_HEIGHT - _height(ground, x)},1" for x in columns]
    lines += [f"objects:{len(objects)}", *(_object_line(*placed) for placed in objects)]
    return "\n".join([*lines, "starts:" + ",".join(map(str, starts)), ""])


def build(source, out):
    plans = source / "maps" / "maps.json"
    stamp = Stamp(out, "map-files", [plans, Path(__file__)])
    if stamp.is_current():
        return
    shutil.rmtree(out / "maps", ignore_errors=True)
    (out / "maps").mkdir()
    for plan in json.loads(plans.read_text(encoding="utf-8")):
        (out / "maps" / f"{plan['id']}.txt").write_text(_map_file(plan), encoding="utf-8")
    stamp.save()
