"""The parade ground behind the result, under a sky for each outcome."""

import math
import random

# The sky from top to horizon, the far and the near mountains, and the ground from far to near.
MOODS = {
    "victory": (("#2a73d9", "#7fd0f5", "#ffe9a8"), "#9db7e6", "#6f9fc0", ("#8fd247", "#3c8a2e")),
    "defeat": (("#1d1b2f", "#5a2a55", "#e0603f"), "#5b3352", "#3d2747", ("#5a4048", "#2a2135")),
    "draw": (("#2b2f6b", "#7a5fc0", "#ffb98a"), "#7d6bb5", "#565596", ("#5f9060", "#2c4a48")),
}
BUNTING = ("red", "gold", "blue", "green", "violet")


def gradient(name, colours):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def ridge(dice, base, height, step, colour):
    peaks = "".join(f"L{x} {base - height * dice.uniform(*((0.6, 1) if i % 2 else (0, 0.35))):.0f}"
                    for i, x in enumerate(range(-40, 1500, step)))
    return f'<path d="M-40 600{peaks}V600z" fill="{colour}"/>'


def cloud(x, y, size, colour):
    return (f'<path transform="translate({x} {y}) scale({size})" fill="{colour}" opacity="0.6" '
            'd="M-80 0q0-36 36-34 10-30 44-22 26-8 38 22 42-2 42 34z"/>')


def camp(colour):
    """Tents and watchtowers along the horizon."""
    tents = "".join(f"M{x - 46} 492l46-52 46 52z" for x in (170, 560, 640, 790, 1210))
    towers = "".join(f"M{x - 22} 492l10-92h-12v-26l24-18 24 18v26h-12l10 92h-9l-13-70-13 70z" for x in (60, 716, 1304))
    return f'<path d="{tents}{towers}" fill="{colour}"/><path d="{tents}{towers}" class="shade"/>'


def bunting():
    flags = ""
    for i in range(8):
        share = (i + 0.5) / 8
        x, y = 420 * share, 150 * (1 - share) ** 2 + 300 * share * (1 - share) - 10 * share ** 2
        flags += (f'<path class="thin" transform="translate({x:.0f} {y:.0f}) rotate({-36 * share:.0f})" '
                  f'd="M-19 0h38L0 46z" fill="url(#{BUNTING[i % 5]})"/>')
    line = f'<path class="ink" d="M0 150Q210 150 420-10" fill="none"/>{flags}'
    return f'{line}<g transform="matrix(-1 0 0 1 1360 0)">{line}</g>'


def ground(mood, sky, far, near, grass):
    dice = random.Random(7)
    clouds = "".join(cloud(*at, "#fff" if mood == "victory" else far)
                     for at in ((130, 290, 1.1), (400, 230, 0.7), (1010, 250, 0.9), (1260, 310, 1.2)))
    patches = "".join(f'<ellipse class="shade" opacity="0.5" cx="{dice.uniform(0, 1360):.0f}" cy="{y}" '
                      f'rx="{(y - 440) / 7:.0f}" ry="{(y - 440) / 40:.0f}"/>' for y in range(510, 768, 7))
    verge = "".join(f"L{x} {488 + 5 * math.sin(x / 90):.0f}" for x in range(-20, 1400, 20))
    return (f'<svg viewBox="0 0 1360 768" data-scale="1">{gradient("heaven", sky)}{gradient("turf", grass)}'
            f'<rect width="1360" height="500" fill="url(#heaven)"/>{clouds}'
            f'{ridge(dice, 450, 140, 105, far)}{ridge(dice, 490, 90, 140, near)}{camp(near)}'
            f'<path class="ink" d="M-20 790{verge}V790z" fill="url(#turf)"/>{patches}'
            f'{bunting() if mood == "victory" else ""}</svg>')


def sprites():
    for mood, colours in MOODS.items():
        yield f"ground_{mood}", ground(mood, *colours)
