"""The pen that tanks are drawn with. Its y axis points up, and each drawing knows its own bounds."""

import math
import re
import zlib
from dataclasses import dataclass

INK = "#1d1b2f"
NUMBER_PAIR = re.compile(r"(-?[\d.]+),(-?[\d.]+)")


@dataclass(frozen=True)
class Art:
    """Some SVG and points that enclose it. Adding draws the right side over the left."""

    svg: str = ""
    points: tuple = ()

    def __add__(self, other):
        return Art(self.svg + other.svg, self.points + other.points)

    def at(self, x, y, turn=0, scale=1):
        cos, sin = (scale * f(math.radians(turn)) for f in (math.cos, math.sin))
        moved = tuple((x + px * cos - py * sin, y + px * sin + py * cos) for px, py in self.points)
        return Art(f'<g transform="translate({x:g} {-y:g}) rotate({-turn:g}) scale({scale:g})">{self.svg}</g>', moved)

    def bounds(self):
        xs, ys = zip(*self.points)
        return min(xs), min(ys), max(xs), max(ys)


def join(drawings):
    return sum(drawings, Art())


def pairs(text):
    return tuple((float(x), float(y)) for x, y in NUMBER_PAIR.findall(text))


def _rounded(corners, radius):
    def toward(corner, other):
        share = min(0.5, radius / math.dist(corner, other))
        return ",".join(f"{a + (b - a) * share:.1f}" for a, b in zip(corner, other))

    bends = (
        f"{toward(corner, corners[i - 1])} Q{corner[0]:.1f},{corner[1]:.1f} {toward(corner, corners[(i + 1) % len(corners)])}"
        for i, corner in enumerate(corners)
    )
    return "M" + " L".join(bends) + "Z"


def _path(shape, radius=0):
    """A shape is a path of absolute x,y pairs, or only the corners of a polygon."""
    path = shape if shape.startswith("M") else _rounded(pairs(shape), radius)
    return NUMBER_PAIR.sub(lambda pair: f"{pair[1]} {-float(pair[2]):g}", path), pairs(path)


def _paint(fill):
    return fill if fill.startswith("#") or fill == "none" else f"url(#{fill})"


def _around(x, y, reach):
    return tuple((x + reach * math.cos(i * math.pi / 4), y + reach * math.sin(i * math.pi / 4)) for i in range(8))


def flat(shape, fill, radius=2, edge="fine", opacity=1):
    path, points = _path(shape, radius)
    return Art(f'<path d="{path}" class="{edge}" fill="{_paint(fill)}" opacity="{opacity}"/>', points)


def plate(shape, fill="main", radius=8, inside=Art()):
    """A solid of metal, lit along its top and shaded along its bottom. `inside` is painted on it."""
    path, points = _path(shape, radius)
    clip = f"c{zlib.crc32(path.encode())}"
    depth = min(13, (max(y for _, y in points) - min(y for _, y in points)) / 4.5)
    livery = f'<path d="{path}" fill="url(#livery)"/>' if fill == "main" else ""
    rim = f'<path d="{path}" fill="none" stroke-linejoin="round" stroke-width="{depth:.1f}"'
    return Art(
        f'<clipPath id="{clip}"><path d="{path}"/></clipPath><path d="{path}" fill="{_paint(fill)}"/>{livery}'
        f'<g clip-path="url(#{clip})">{inside.svg}'
        f'{rim} stroke="#fff" opacity=".38" transform="translate(1 {depth / 2 + 1:.1f})"/>'
        f'{rim} stroke="{INK}" opacity=".24" transform="translate(-1 {-depth / 2:.1f})"/></g>'
        f'<path d="{path}" class="edge" fill="none"/>',
        points,
    )


def corners(x, y, width, height):
    return f"{x},{y} {x + width},{y} {x + width},{y + height} {x},{y + height}"


def box(x, y, width, height, fill="main", radius=6, inside=Art()):
    return plate(corners(x, y, width, height), fill, radius, inside)


def disc(x, y, radius, fill, edge="fine"):
    return Art(
        f'<circle cx="{x:g}" cy="{-y:g}" r="{radius:g}" class="{edge}" fill="{_paint(fill)}"/>', _around(x, y, radius)
    )


def line(path, colour=INK, width=3, opacity=1, dashes="none"):
    drawn, points = _path(path)
    style = f'stroke-width="{width}" opacity="{opacity}" stroke-dasharray="{dashes}" stroke-linejoin="round"'
    cap = "round" if dashes == "none" else "butt"
    reach = tuple(point for x, y in points for point in _around(x, y, width / 2))
    return Art(f'<path d="{drawn}" fill="none" stroke="{colour}" stroke-linecap="{cap}" {style}/>', reach)


def rod(path, colour="#aab6cc", width=6):
    return line(path, INK, width + 8) + line(path, colour, width)


def seam(path):
    return line(path, INK, 2.5, 0.45)


def spaced(start, end, count):
    return [round(start + (end - start) * i / (count - 1), 1) for i in range(count)]


def rivets(start, end, y, count):
    return join(
        disc(x, y - 1, 3.2, "#1d1b2f88", "") + disc(x, y, 2.2, "#ffffffbb", "") for x in spaced(start, end, count)
    )


def vents(x, y, count, height=16, lean=0):
    return join(line(f"M{x + 10 * i},{y} L{x + 10 * i + lean},{y + height}", INK, 4.5, 0.7) for i in range(count))


def ring_of(count, drawing):
    return join(drawing.at(0, 0, 360 * i / count) for i in range(count))


def star(x, y, radius, fill="#fff6e0", tips=5, waist=0.46, edge="fine"):
    reach = [(radius * (waist if i % 2 else 1), math.pi * i / tips) for i in range(2 * tips)]
    return flat(" ".join(f"{x + r * math.sin(a):.1f},{y + r * math.cos(a):.1f}" for r, a in reach), fill, 1, edge)


def lens(x, y, radius, fill="ice", rim="steel"):
    glint = disc(x - radius * 0.3, y + radius * 0.35, radius * 0.28, "#ffffffdd", "")
    return disc(x, y, radius + 4.5, rim, "edge") + disc(x, y, radius, fill) + glint


def window(shape):
    (x, y), *_ = pairs(shape)
    return plate(shape, "ice", 4, line(f"M{x + 8},{y - 4} l40 -50 m-26 50 l40 -50", "#fff", 5, 0.7))


def halo(x, y, radius, colour):
    name = f"halo{colour[1:]}"
    stops = f'<stop stop-color="{colour}" stop-opacity=".9"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return Art(f'<radialGradient id="{name}">{stops}</radialGradient>') + disc(x, y, radius, name, "")


def document(art, paint, scale=1, pixels=2, weight=1, frame=None):
    """The SVG of a drawing, `scale` units to each of its own, with its origin as the pivot."""
    margin = 4 * weight
    left, bottom, right, top = frame or [side + sign * margin for side, sign in zip(art.bounds(), (-1, -1, 1, 1))]
    width, height = right - left, top - bottom
    pivot = "" if frame else 'data-pivot="0 0"'
    pen = f"stroke:{INK};stroke-linejoin:round;stroke-linecap:round"
    return (
        f'<svg viewBox="{left:.1f} {-top:.1f} {width:.1f} {height:.1f}" width="{width * scale:.2f}" '
        f'height="{height * scale:.2f}" data-scale="{pixels}" {pivot}>'
        f"<style>.edge{{{pen};stroke-width:{5 * weight}}} .fine{{{pen};stroke-width:{3 * weight**0.5:.1f}}}</style>"
        f"<defs>{paint.definitions() if paint else ''}</defs>{art.svg}</svg>"
    )


@dataclass(frozen=True)
class Paint:
    """The fills "main" and "trim", each from light to dark; a pattern over "main"; the colour of the exhaust."""

    main: str
    trim: str
    livery: Art = Art()
    fumes: str = "#c9cede"

    def definitions(self):
        def gradient(name, colours):
            light, dark = colours.split()
            stops = f'<stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/>'
            return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'

        tile = 'id="livery" patternUnits="userSpaceOnUse" width="120" height="80"'
        return (
            gradient("main", self.main)
            + gradient("trim", self.trim)
            + f"<pattern {tile}>{self.livery.at(0, -80).svg}</pattern>"
        )
