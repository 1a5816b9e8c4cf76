"""A thumbnail of every battlefield, "map_<arena>_<index>": its own skyline, in its arena's earth and backdrop."""

import json
import re
import runpy
from pathlib import Path

from _ground import INK
from _scenery import line

ASSETS = Path(__file__).resolve().parents[2]
TRAINING_MAPS = [0, 7]
TURF = ("#8fd943", "#8fd943", "#ffdf8a", "#ffeab0", "#f2fbff", "#66b060", "#ff8a2e", "#c9cfe0")
RELIEF = 1.9  # hills are raised, or they would be lost at this size


def skyline(plan):
    points = [(x, 470 - (height - 290) * RELIEF) for x, height in plan["ground"]]
    if plan.get("mirrored", True):
        points += [(1360 - x, y) for x, y in points[-2::-1]]
    curves = "".join(f"C{(x0 + x1) / 2} {y0} {(x0 + x1) / 2} {y1} {x1} {y1}" for (x0, y0), (x1, y1) in zip(points, points[1:]))
    return f"M0 {points[0][1]}{curves}"


def sprites():
    plans = {plan["id"]: plan for plan in json.loads((ASSETS / "maps/maps.json").read_text(encoding="utf-8"))}
    arenas = {row["id"]: [entry["id"] for entry in row["maps"]] for row in json.loads((ASSETS / "tables/arenas.json").read_text(encoding="utf-8"))}
    for arena, maps in {0: TRAINING_MAPS, **arenas}.items():
        drawings = dict(runpy.run_path(str(ASSETS / f"art/arena{arena}/arena.py"))["sprites"]())
        backdrop, earth = (re.sub(r"^<svg[^>]*>|</svg>$", "", drawings[name]) for name in ("backdrop", "ground"))
        for index, map_id in enumerate(maps):
            surface = skyline(plans[map_id])
            yield f"map_{arena}_{index}", (
                '<svg viewBox="0 0 1360 768" width="142" height="80">'
                f'<clipPath id="thumb"><rect width="1360" height="768" rx="80"/></clipPath><clipPath id="land"><path d="{surface}V768H0z"/></clipPath>'
                f'<g clip-path="url(#thumb)">{backdrop}<g clip-path="url(#land)">{earth}</g>{line(surface, INK, 64)}{line(surface, TURF[arena], 34)}</g>'
                f'<rect x="12" y="12" width="1336" height="744" rx="72" fill="none" stroke="{INK}" stroke-width="24"/></svg>'
            )
