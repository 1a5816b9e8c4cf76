"""What the arenas' backdrops and island pictures are put together from. Things stand on their foot at (0, 0)."""

import math
from random import Random

from _ground import INK, gradient, put

LEFT, RIGHT, BOTTOM = -20, 1380, 640


def _outline(colour, width):
    """Filter steps that draw a line round whatever they are given, as the result "lined"."""
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.6}"/>'
        '<feComponentTransfer result="grown"><feFuncA type="linear" slope="14" intercept="-0.4"/></feComponentTransfer>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in"/>'
        '<feComposite in="SourceGraphic" result="lined"/>'
    )


def _filter(name, steps):
    return f'<filter id="{name}" x="-15%" y="-15%" width="130%" height="130%" color-interpolation-filters="sRGB">{steps}</filter>'


class Air:
    """An arena's atmosphere: the further off a thing is, the more it takes on the colour of the haze."""

    def __init__(self, haze, line):
        def veil(share):
            return f'<feFlood flood-color="{haze}" flood-opacity="{share}"/><feComposite in2="lined" operator="atop"/>'

        self.filters = _filter("near", _outline(line, 2) + veil(0.2)) + _filter("far", _outline(line, 1.2) + veil(0.48))

    def backdrop(self, sky, *layers):
        body = f'{gradient("air", *sky)}<rect x="{LEFT}" y="-16" width="1400" height="656" fill="url(#air)"/>'
        return f'<svg viewBox="{LEFT} -16 1400 656" data-pivot="0 768" data-scale="1.25">{self.filters}{body}{"".join(layers)}</svg>'

    def sprite(self, box, drawing):
        """A moving thing, in the same light as the near things of the backdrop."""
        return f'<svg viewBox="{box}" data-pivot="0 0">{self.filters}<g filter="url(#near)">{drawing}</g></svg>'


def near(drawing, x, y, scale=1, flip=False):
    return f'<g filter="url(#near)">{put(drawing, x, y, scale, flip=flip)}</g>'


def far(drawing, x, y, scale=1, flip=False):
    return f'<g filter="url(#far)">{put(drawing, x, y, scale, flip=flip)}</g>'


def path(outline, fill, extra=""):
    return f'<path d="{outline}" fill="{fill}" {extra}/>'


def line(outline, colour, width, extra=""):
    return path(outline, "none", f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" {extra}')


def disc(x, y, radius, fill, extra=""):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{fill}" {extra}/>'


def shade(outline):
    return f'<path class="shade" d="{outline}"/>'


def halo(x, y, radius, colour, strength=0.8):
    name = f"halo{x}-{y}-{radius}"
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{strength * share}"/>' for at, share in ((0, 1), (0.4, 0.4), (1, 0)))
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + disc(x, y, radius, f"url(#{name})")


def sun(x, y, radius, colour, glow):
    rings = "".join(disc(x, y, radius * size, colour, f'opacity="{share}"') for size, share in ((1.7, 0.14), (1.3, 0.25), (1, 1)))
    return halo(x, y, radius * 6, glow) + rings


def stars(count, lowest):
    dice = Random(count)
    return "".join(
        disc(dice.uniform(0, 1360), dice.uniform(0, lowest), dice.choice((0.7, 0.9, 1.1, 1.8)), "#fff", f'opacity="{dice.uniform(0.3, 1):.2f}"')
        for _ in range(count)
    )


def hills(heights, top, bottom, crest=None):
    """A smooth range through heights that are spread evenly over the width."""
    step = (RIGHT - LEFT) / (len(heights) - 1)
    ridge = f"M{LEFT} {heights[0]}" + "".join(f"c{step * 0.42:.0f} 0 {step * 0.58:.0f} {b - a} {step:.1f} {b - a}" for a, b in zip(heights, heights[1:]))
    name = f"hills{sum(heights)}{top[1:]}"
    body = gradient(name, top, f"{bottom} 0.6") + path(f"{ridge}V{BOTTOM}H{LEFT}Z", f"url(#{name})")
    return body + (line(ridge, crest, 3) if crest else "")


def mountain(width, height, lit, dark, snow=None, seed=0):
    """A peak lit from the left, with a ragged ridge running down from its top."""
    dice = Random(seed)
    wobble = lambda size: dice.uniform(-size, size)
    shares = (0.18, 0.36, 0.55, 0.78, 1)
    flank = lambda side: [(side * width * s + wobble(width / 14), height * (s - 1) + (s < 1) * wobble(height / 22)) for s in shares]
    left, right = flank(-1), flank(1)
    ridge = [(width * (0.16 * s + 0.07 * (-1) ** i), height * (s - 1)) for i, s in enumerate(shares)]
    polygon = lambda points: "M" + " ".join(f"{x:.0f} {y:.0f}" for x, y in points) + "Z"
    top = [(0, -height)]
    body = path(polygon(left[::-1] + top + right), lit)
    if snow:
        (x0, y0), (x1, y1) = right[1], left[1]
        hem = [(x0 + (x1 - x0) * i / 7, y0 + height * (0.07 if i % 2 else -0.06) + wobble(6)) for i in range(1, 7)]
        body += path(polygon(left[1::-1] + top + right[:2] + hem), snow)
    gully = [left[1], (left[2][0] * 0.55, left[2][1]), (left[3][0] * 0.75, left[3][1]), (left[3][0] * 0.4, 0), (left[2][0] * 0.3, left[2][1])]
    return body + path(polygon(top + right + ridge[::-1]), dark, 'opacity=".55"') + path(polygon(gully), dark, 'opacity=".2"')


def mountains(foot, peaks, lit, dark, snow=None):
    return "".join(put(mountain(width, height, lit, dark, snow, x), x, foot) for x, width, height in peaks)


def mist(top, bottom, colour, strength=0.9):
    name = f"mist{top}"
    fade = gradient(name, f"{colour} 0 0", f"{colour} {(bottom - top) / (BOTTOM - top):.2f} {strength}")
    return f'{fade}<rect x="{LEFT}" y="{top}" width="1400" height="{BOTTOM - top}" fill="url(#{name})"/>'


def cloud_bank(y, size, colour, opacity, hanging=False):
    """A row of billows from edge to edge, solid below them or, when it hangs, above."""
    dice = Random(y)
    billows = "".join(disc(x, y + 0.5 * size * math.sin(x / 130 + y), size * dice.uniform(0.6, 1.25), colour) for x in range(-30, 1420, int(size * 1.1)))
    return f'<g opacity="{opacity}">{billows}{path(f"M{LEFT} {y}H{RIGHT}V{-20 if hanging else BOTTOM}H{LEFT}Z", colour)}</g>'


def scatter(drawing, count, xs, ys, scales):
    dice = Random(count + xs[0])
    places = sorted((dice.uniform(*ys), dice.uniform(*xs), dice.uniform(*scales)) for _ in range(count))
    return "".join(put(drawing, x, y, scale) for y, x, scale in places)


def pine(lit, dark, snow=None):
    """150 high."""
    body = path("M-6 0v-30h12v30z", "#6b4630")
    for y, half in ((-22, 44), (-54, 36), (-82, 27), (-108, 18)):
        body += path(f"M{-half} {y}Q{-half / 3} {y - 22} 0 {y - 44}Q{half / 3} {y - 22} {half} {y}Q0 {y + 10} {-half} {y}Z", lit)
        body += path(f"M0 {y - 44}Q{half / 3} {y - 22} {half} {y}Q{half / 2} {y + 5} 4 {y + 5}Z", dark)
        if snow:
            body += path(f"M{-half * 0.8} {y - 7}Q{-half / 3} {y - 24} 0 {y - 45}Q{half / 3} {y - 24} {half * 0.8} {y - 7}l{-half * 0.45} -4 {-half * 0.35} 6 {-half * 0.35} -6z", snow)
    return body


def palm(lit="#5fc447", dark="#2f9440"):
    """200 high."""
    body = path("M-16 0Q-16-90-2-152l10 2Q-2-90 2 0z", "#b9814a")
    body += line("M-15-22l15 3M-14-46l13 3M-13-70l13 3M-10-94l11 3M-7-118l10 3", "#85552f", 2.5)
    frond = "M0 0Q30-34 76-2l-13-3-2 6-11-8-4 7-10-8-5 7-9-6Z"
    for turn, size, colour in ((-58, 0.72, dark), (30, 0.85, dark), (-24, 0.95, lit), (4, 1, lit)):
        for side in (1, -1):
            body += f'<g transform="translate(3 -152) scale({side * size} {size}) rotate({turn})">{path(frond, colour)}</g>'
    return body + disc(-4, -145, 6, "#7a4a26") + disc(8, -143, 6, "#8f5a2e")


def wave(crest, top, bottom):
    """A tile of sea or lava, 200 by 120, that fades out downwards."""
    edge = "M0 14" + "q14 10 30 0 8-6 14-6-1 6 6 6" * 4
    fade = gradient("deep", f"{top} 0 1", f"{bottom} 0.6 0.9", f"{bottom} 0.95 0")
    glints = line("M20 36h26m10 0h6M112 46h34M168 32h14", crest, 2.5, 'opacity=".5"')
    return f'<svg viewBox="0 0 200 120" data-tile="1">{fade}{path(edge + "V120H0Z", "url(#deep)")}{line(edge, crest, 3.5)}{glints}</svg>'


def island(top, hem, rock, behind, things, marks=""):
    """An arena in small. `things` are (drawing, x, y, scale) from back to front, around the middle of the island's top."""
    inked = lambda drawing: f'<g filter="url(#inked)">{drawing}</g>'
    underside = "M-184 4l14 34 26 8 16 24 34 2 22 20 34-4L-6 102l30-16 36 2 22-22 38 0 18-22 30-8 16-32Z"
    body = gradient("rock", *rock) + path(underside, "url(#rock)") + shade("M184 4l-16 32-30 8-18 22h-38L60 88l-36-2L-6 102l24-44 50 4 30-34Z")
    body += shade("M-128 70l10-30 24 32zM-72 92l12-38 22 34z") + line("M-150 36q70 28 150 26t140-26", "#fff", 3, 'opacity=".16" stroke-dasharray="50 14 8 14"')
    drips = "".join(disc(178 * math.cos(a / 7), 8 + 33 * math.sin(a / 7), 9 + a * 7 % 5, hem) for a in range(1, 22))
    body += f'{drips}<ellipse cy="4" rx="188" ry="36" fill="{hem}"/>{gradient("top", *top)}<ellipse cy="-2" rx="186" ry="35" fill="url(#top)"/>{marks}'
    crumb = path("M-12-5l14-3 11 5-5 10-9 6-8-8z", rock[0]) + path("M-12-5l14-3 11 5-12 3z", top[0])
    body = inked(body) + inked(put(crumb, -176, 72)) + inked(put(crumb, 166, 76, 0.75))
    placed = lambda entries: "".join(inked(put(*entry)) for entry in entries)
    return f'<svg viewBox="-210 -152 420 260">{_filter("inked", _outline(INK, 3))}{placed(behind)}{body}{placed(things)}</svg>'
