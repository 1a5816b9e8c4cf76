"""The shop's pictures of each skin: one for a weekly tile, and one for each width of a new skin's tile."""

from _tank_export import assembled
from _tank_pen import INK, Art, corners, document, flat, halo, join, ring_of, star
from _tank_skins import skinned_tanks

WEEKLY = (340, 260)
NEW = {1: (1080, 300), 2: (530, 300), 3: (346, 300)}
LEVEL = 5


def poster(tank, width, height):
    half, floor = width / 2, -height * 0.33
    size = min(width / 490, height / 372)
    rays = ring_of(14, flat("0,0 700,-76 700,76", "#ffffff", edge="", opacity=0.09))
    sky = (
        flat(corners(-half, -height / 2, width, height), "night", 0.1, "")
        + halo(0, 0, width * 0.7, tank.paint.main.split()[1])
        + rays
    )
    sparkles = join(
        star(half * x, height * y, r, "#fff6e0", 4, 0.3, "")
        for x, y, r in ((-0.84, 0.32, 13), (0.8, 0.38, 10), (0.9, -0.08, 8), (-0.6, 0.42, 6), (0.5, 0.3, 7))
    )
    stage = flat(
        f"M{-half},{floor} Q0,{floor + 44} {half},{floor} L{half},{-height / 2} L{-half},{-height / 2}Z",
        INK,
        edge="",
        opacity=0.55,
    )
    # A wide poster has room for the tank as it starts and as it ends up.
    sides = (
        join(assembled(tank, level).at(x, floor, scale=size * 0.68) for level, x in ((1, -350), (15, 350)))
        if width > 1000
        else Art()
    )
    scene = (
        sky
        + halo(0, 0, height * 0.55, tank.paint.fumes)
        + sparkles
        + stage
        + sides
        + assembled(tank, LEVEL).at(0, floor, scale=size)
    )
    return document(scene, tank.paint, pixels=1, frame=(-half, -height / 2, half, height / 2))


def sprites():
    for number, skin, tank in skinned_tanks():
        yield f"tank{number}_{skin}", poster(tank, *WEEKLY)
        for size, shape in NEW.items():
            yield f"newskinsize{size}_{number}_{skin}", poster(tank, *shape)
