"""Turns the outlines in assets/maps/maps.json into the map files that the game reads, one for each id.

A map that breaks one of the rules below stops the build, with a message that names the map and the rule.
"""

import json
import math
import shutil
import sys
from pathlib import Path

from common import AssetError, Stamp

WIDTH = 1360
SPACING = 10
BASE_HEIGHT = 600
DEEPEST = 432
LOWEST, HIGHEST = 200, 430  # clear of the interface at either edge
STEEPEST = 8  # the most a tank can climb from one point to the next
CLEARANCE = 80  # between a start and any object, so that no tank begins inside one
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


def _whole(plan):
    """The ground, objects and starts of the whole width: a mirrored plan gives the left half."""
    ground, objects, starts = plan["ground"], plan["objects"], plan["starts"]
    if plan.get("mirrored", True):
        ground = ground + [[WIDTH - x, y] for x, y in reversed(ground[:-1])]
        objects = objects + [[kind, WIDTH - x, *rest] for kind, x, *rest in reversed(objects) if x < WIDTH / 2]
        starts = starts + [WIDTH - x for x in starts]
    return ground, objects, starts


def faults(plan, listed_objects=()):
    """What is wrong with a map, as sentences. `listed_objects` are the counts that arena tables give it."""
    ground, objects, starts = _whole(plan)
    heights = [_height(ground, x) for x in range(0, WIDTH + 1, SPACING)]
    found = []
    for index, height in enumerate(heights):
        if not LOWEST <= height <= HIGHEST:
            found.append(f"its ground is {height} high at x {index * SPACING}, outside {LOWEST} to {HIGHEST}")
            break
    for index, (before, after) in enumerate(zip(heights, heights[1:]), 1):
        if abs(after - before) > STEEPEST:
            found.append(f"its ground rises {abs(after - before)} in {SPACING} at x {index * SPACING}, "
                         f"more than a tank climbs ({STEEPEST})")
            break
    for start in starts:
        near = [(kind, x) for kind, x, *_ in objects if abs(x - start) < CLEARANCE]
        if near:
            kind, x = near[0]
            found.append(f"the start at x {start} is {abs(x - start)} from the {kind} at x {x}, less than {CLEARANCE}")
    for count in listed_objects:
        if count != len(objects):
            found.append(f"arenas.json gives it {count} objects, but mirrored it has {len(objects)}")
    return found


def _map_file(plan):
    ground, objects, starts = _whole(plan)
    columns = range(0, WIDTH + 1, SPACING)
    lines = [f"{len(columns)},{SPACING},{BASE_HEIGHT}", str(DEEPEST)]
    lines += [f"{x},{BASE_HEIGHT - _height(ground, x)},1" for x in columns]
    lines += [f"objects:{len(objects)}", *(_object_line(*placed) for placed in objects)]
    return "\n".join([*lines, "starts:" + ",".join(map(str, starts)), ""])


def _listed_objects(arenas):
    counts = {}
    for arena in arenas:
        for entry in arena["maps"]:
            counts.setdefault(entry["id"], []).append(entry["objects"])
    return counts


def build(source, out):
    plans, arenas = source / "maps" / "maps.json", source / "tables" / "arenas.json"
    stamp = Stamp(out, "map-files", [plans, arenas, Path(__file__)])
    if stamp.is_current():
        return
    listed = _listed_objects(json.loads(arenas.read_text(encoding="utf-8")))
    plans = json.loads(plans.read_text(encoding="utf-8"))
    ids = [plan["id"] for plan in plans]
    twice = sorted({number for number in ids if ids.count(number) > 1})
    if twice:
        raise AssetError(f"maps: maps.json gives map {twice[0]} twice")
    missing = sorted(listed.keys() - {plan["id"] for plan in plans})
    if missing:
        raise AssetError(f"maps: arenas.json lists map {missing[0]}, which maps.json does not have")
    for plan in plans:
        found = faults(plan, listed.get(plan["id"], ()))
        if found:
            raise AssetError(f"maps: map {plan['id']} ({plan.get('name', 'unnamed')}): " + "; ".join(found))

    shutil.rmtree(out / "maps", ignore_errors=True)
    (out / "maps").mkdir(parents=True)
    for plan in plans:
        (out / "maps" / f"{plan['id']}.txt").write_text(_map_file(plan), encoding="utf-8")
    stamp.save()


if __name__ == "__main__":
    # Checks and writes the maps alone, which is quicker than a whole build: maps.py SOURCE_ASSETS OUT_ASSETS
    try:
        build(Path(sys.argv[1]), Path(sys.argv[2]))
    except AssetError as error:
        sys.exit(f"assets: {error}")
