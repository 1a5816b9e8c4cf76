"""The night-blue sunburst behind screens that have no scenery of their own."""

import math

RAYS = 18


def sprites():
    def point(turn):
        angle = 2 * math.pi * turn / RAYS
        return f"{680 + 1000 * math.cos(angle):.0f} {400 + 1000 * math.sin(angle):.0f}"

    rays = "".join(f"M680 400L{point(i)}L{point(i + 0.5)}z" for i in range(RAYS))
    yield "backdrop", ('<svg viewBox="0 0 1360 768" data-scale="1"><rect width="1360" height="768" fill="url(#night)"/>'
                       f'<path d="{rays}" fill="#fff" fill-opacity="0.04"/></svg>')
