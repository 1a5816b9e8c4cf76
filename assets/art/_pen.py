"""The strokes that people, flags and medals are drawn with: flat colour, a rim of shadow and an ink outline."""

import math
import zlib

INK = "#1d1b2f"
WHITE = "#ffffff"
CREAM = "#fff6e0"
GOLD = "#ffc93c"
RED = "#e2453a"
ORANGE = "#f58a2c"
BLUE = "#3584e4"
NAVY = "#34467f"
TEAL = "#22b5b0"
GREEN = "#54b23a"
OLIVE = "#7d9c3e"
SAND = "#d9b875"
LEATHER = "#9a5f34"
VIOLET = "#8d55dd"
PINK = "#f26aa5"
STEEL = "#b4c1d6"
SLATE = "#66708f"
COAL = "#3d3b52"
GLASS = "#8fe0ff"


def mix(colour, other, share):
    channels = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def darker(colour, share=0.24):
    return mix(colour, "#4a1740", share)


def lighter(colour, share=0.35):
    return mix(colour, CREAM, share)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, width, height, r=4):
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r} {y}h{across}q{r} 0 {r} {r}v{down}q0 {r} {-r} {r}h{-across}q{-r} 0 {-r} {-r}v{-down}q0 {-r} {r} {-r}Z"
    )


def _round(x, y, radius, turns):
    return f"{x + radius * math.sin(turns * math.tau):.1f} {y - radius * math.cos(turns * math.tau):.1f}"


def star(x, y, radius, points=5, waist=0.48):
    corners = (_round(x, y, radius * (waist if i % 2 else 1), i / points / 2) for i in range(2 * points))
    return "M" + "L".join(corners) + "Z"


def puff(x, y, radius, bumps=9):
    """A cloud's outline: curls, fur and smoke."""
    bump = f"{radius * 3.6 / bumps:.1f}"
    arcs = (f"A{bump} {bump} 0 0 1 {_round(x, y, radius, (i + 1) / bumps)}" for i in range(bumps))
    return f"M{_round(x, y, radius, 0)}{''.join(arcs)}Z"


def shape(path, colour, outline=None):
    width = f' stroke-width="{outline}"' if outline else ""
    return f'<path d="{path}" fill="{colour}"{width}/>'


def tint(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}" stroke="none"/>'


def line(path, width=3, colour=INK, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def shine(path, width=5):
    return line(path, width, WHITE, 0.4)


def tube(path, width, colour):
    return line(path, width + 7) + line(path, width, colour)


def within(path, drawing):
    name = f"c{zlib.crc32(path.encode())}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def solid(path, colour, pattern="", depth=5):
    """A shape lit from the upper right. The pattern is cut to its outline."""
    lit = move(tint(path, colour), depth, -depth * 0.8)
    return tint(path, darker(colour)) + within(path, lit + pattern) + shape(path, "none")


def move(drawing, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'


def flip(drawing):
    return f'<g transform="scale(-1 1)">{drawing}</g>'


def both(drawing):
    return drawing + flip(drawing)


def picture(view_box, drawing, attributes=""):
    pen = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
    return f'<svg viewBox="{view_box}" {attributes}><g {pen}>{drawing}</g></svg>'
