"""The poster of each theme of the battle pass: a fully fitted tank firing from a ridge in one of the arenas."""

import re
import runpy
from pathlib import Path

from _tank_export import PORTRAIT_AIM, assembled
from _tank_fleet import FLEET
from _tank_pen import Art, disc, document, flat, halo, join, line, plate, ring_of, star

ART = Path(__file__).resolve().parents[2] / "art"
WIDTH, HEIGHT = 360, 480
SLOPE = 12
# The arena, the x in its backdrop to look at, the tank, and the ridge's crust and rock.
THEMES = {
    "desert": (2, 975, 2, "#ffdf8a", "#a85a38"),
    "frost": (4, 800, 8, "#f2fbff", "#4a6fb0"),
    "volcano": (6, 890, 7, "#ff8a2e", "#3a2838"),
}


def scenery(arena, x):
    backdrop = dict(runpy.run_path(str(ART / f"arena{arena}" / "arena.py"))["sprites"]())["backdrop"]
    view = f'x="{-WIDTH / 2}" y="{-HEIGHT / 2}" width="{WIDTH}" height="{HEIGHT}" viewBox="{x - 240} 50 480 640"'
    return Art(re.sub(r"<svg[^>]*>", f"<svg {view}>", backdrop, count=1))


def ridge(crust, rock):
    cracks = line("M-150,-50 L-110,-64 L-60,-56 M10,-78 L60,-60 L120,-72 M-70,-104 L-20,-112", "#1d1b2f", 3, 0.3)
    top = "-260,0 -120,4 0,0 110,4 260,-6"
    return plate(f"{top} 260,-220 -260,-220", rock, 10, cracks) + plate(
        f"{top} 260,-30 150,-18 96,-32 30,-18 -40,-30 -110,-18 -170,-32 -260,-20", crust, 10
    )


def firing(tank):
    flash = halo(0, 0, 130, "#ffe27a") + star(26, 0, 62, "#ff9a2e", 8, 0.5, "edge") + star(24, 0, 38, "#fff6c0", 8, 0.55, "")
    return assembled(tank, 15) + flash.at(tank.reach, 0).at(*tank.pivot, PORTRAIT_AIM)


def poster(arena, x, number, crust, rock):
    tank = FLEET[number]()
    rays = ring_of(14, flat("0,0 600,-58 600,58", "#ffffff", edge="", opacity=0.1)).at(0, -70)
    stars = join(
        halo(x, y, size * 2, "#ffe27a") + star(0, 0, size, "gold", edge="edge").at(x, y, -x / 4)
        for x, y, size in ((-74, 172, 27), (74, 172, 27), (0, 190, 38))
    )
    grit = join(disc(x, y, r, crust) for x, y, r in ((-160, 26, 7), (-148, 52, 4), (-172, 62, 5), (-136, 14, 4)))
    stage = ridge(crust, rock) + grit + firing(tank).at(-22, 0, scale=0.58)
    scene = scenery(arena, x) + rays + stars + stage.at(0, -150, SLOPE)
    return document(scene, tank.paint, pixels=1.5, frame=(-WIDTH / 2, -HEIGHT / 2, WIDTH / 2, HEIGHT / 2))


def sprites():
    for name, theme in THEMES.items():
        yield name, poster(*theme)
