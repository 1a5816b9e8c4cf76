"""Turns a tank into what the game loads: a sprite for each piece, a model that places them, and whole pictures."""

import json
import math

from _tank_parts import all_pieces
from _tank_pen import document, join, pairs

GROUPS = ("extras", "barrel", "turret", "hull", "tracks")  # from back to front
# Units to each of the drawing's, pixels to the unit, and how bold the ink is.
MENU = {"scale": 1, "pixels": 1.25, "weight": 1}
BATTLE = {"scale": 0.25, "pixels": 2, "weight": 1.5}
# Room for the largest shell between the muzzle and the tank's own outline, in battle units.
MUZZLE_CLEARANCE = 10
PORTRAIT_AIM = 14
PORTRAIT_FRAME = (-232, -30, 232, 294)


def piece_sprites(tank, view):
    return {piece.name: document(piece.art, tank.paint, **view) for piece in all_pieces(tank)}


def model(tank, view, folder):
    """The model as JSON, for sprites that are named "FOLDER/PIECE"."""

    def scaled(point, origin=(0, 0)):
        return [round((a - b) * view["scale"], 2) for a, b in zip(point, origin)]

    def group(name):
        pieces = [piece for piece in all_pieces(tank) if piece.group == name]
        left, bottom, right, top = join(piece.art.at(*piece.at) for piece in pieces if piece.first == 1).bounds()
        origin = (0, 0) if name == "barrel" else ((left + right) / 2, (bottom + top) / 2)
        rows = [
            {
                "sprite": f"{folder}/{piece.name}",
                "at": scaled(piece.at, origin),
                "motion": piece.motion,
                "levels": [piece.first, piece.last],
            }
            for piece in pieces
        ]
        return {
            "at": scaled(tank.pivot if name == "barrel" else origin),
            "size": scaled((right - left, top - bottom)),
            "pieces": rows,
        }

    outline = pairs(tank.outline)
    clear = max(math.dist(tank.pivot, corner) for corner in outline) + MUZZLE_CLEARANCE / BATTLE["scale"]
    return json.dumps(
        {
            **{name: group(name) for name in GROUPS},
            "tip": scaled((tank.reach, 0)),
            "muzzle": scaled((max(clear, tank.reach), 0)),
            "exhaust": scaled(tank.exhaust),
            "outline": [scaled(corner) for corner in outline],
            "fumes": int(tank.paint.fumes[1:], 16),
        }
    )


def assembled(tank, level):
    def group(name):
        art = join(p.art.at(*p.at) for p in all_pieces(tank) if p.group == name and p.first <= level <= p.last)
        return art.at(*tank.pivot, PORTRAIT_AIM) if name == "barrel" else art

    return join(map(group, GROUPS))


def portrait(tank, level=5):
    """The whole tank in one sprite of 232 by 162."""
    return document(assembled(tank, level), tank.paint, 0.5, weight=1.15, frame=PORTRAIT_FRAME)
