"""The invitation's postcard: two friends' tanks and a gift. It is alone in its atlas, whose page is the file that is shared."""

from _tank_export import assembled
from _tank_fleet import FLEET
from _tank_pen import Art, box, corners, document, flat, halo, join, plate, ring_of, star

FRAME = (-440, -232, 440, 232)


def nested(number):
    """A tank with its own paint, which would otherwise be the whole drawing's."""
    tank = FLEET[number]()
    svg = f"<defs>{tank.paint.definitions()}</defs>{assembled(tank, 5).svg}"
    for name in ("main", "trim", "livery"):
        svg = svg.replace(f'id="{name}"', f'id="{name}{number}"').replace(f"#{name})", f"#{name}{number})")
    return Art(svg)


def gift():
    bow = flat("M0,70 C-30,130 -86,96 -40,70Z M0,70 C30,130 86,96 40,70Z", "gold", edge="edge")
    return box(-56, -40, 112, 84, "red") + bow + box(-68, 36, 136, 36, "red") + box(-14, -40, 28, 112, "gold", 2)


def sprites():
    rays = ring_of(14, flat("0,0 700,-76 700,76", "#ffffff", edge="", opacity=0.2))
    hills = flat("M-440,-90 Q-260,10 -60,-100 Q200,30 440,-80 L440,-232 L-440,-232Z", "#7cc46a", edge="")
    meadow = flat("M-450,-140 Q0,-100 450,-140 L450,-240 L-450,-240Z", "green", edge="edge")
    stars = join(
        star(x, y, r, "gold") for x, y, r in ((-130, 160, 20), (136, 150, 24), (-350, 170, 14), (340, 178, 16))
    )
    friends = nested(1).at(-236, -176, scale=0.8) + Art(
        f'<g transform="scale(-1 1)">{nested(10).at(-236, -176, scale=0.8).svg}</g>'
    )
    scene = rays.at(0, 90) + halo(0, 100, 190, "#fff6e0") + hills + meadow + stars + friends + gift().at(0, 80, 8)
    yield "invite", document(plate(corners(-434, -226, 868, 452), "blue", 36, scene), None, 0.5, frame=FRAME)
