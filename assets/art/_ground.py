"""The three materials of an arena's ground: the earth, the rim along its surface, and the band of turf on top."""

import math
from random import Random

INK = "#1d1b2f"


def gradient(name, *colours):
    """From top to bottom. A colour may carry its offset and opacity: "#fff 0.4 0.5"."""
    stops = ""
    for index, entry in enumerate(colours):
        colour, *rest = entry.split()
        offset = rest[0] if rest else index / (len(colours) - 1)
        stops += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{rest[1] if rest[1:] else 1}"/>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def put(drawing, x, y, scale=1, turn=0, flip=False):
    mirror = -scale if flip else scale
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({mirror:.2f} {scale:.2f})">{drawing}</g>'


def _stratum(y, dice):
    """A wavy line across the picture that meets itself at the edges."""
    waves = [(dice.uniform(8, 26) / n, n * 2 * math.pi / 1360, dice.uniform(0, 7)) for n in (2, 3, 7)]
    height = lambda x: y + sum(1.6 * size * math.sin(rate * x + phase) for size, rate, phase in waves)
    return "M" + " ".join(f"{x} {height(x):.1f}" for x in range(-10, 1380, 10))


def _pebble(dice, size, light, dark):
    corners = [(size * dice.uniform(0.8, 1.15), step * math.pi / 3.5) for step in range(7)]
    points = " ".join(f"{1.35 * r * math.cos(a):.1f},{r * math.sin(a):.1f}" for r, a in corners)
    shape = f'<polygon points="{points}" stroke-width="{size / 2:.1f}" stroke-linejoin="round"'
    shine = f'<ellipse cx="{-size / 3:.1f}" cy="{-size / 2.4:.1f}" rx="{size / 1.8:.1f}" ry="{size / 4:.1f}" fill="#fff" opacity=".22"/>'
    return f'{shape} fill="{dark}" stroke="{dark}" transform="translate(1 {1 + size / 4:.1f})"/>{shape} fill="{light}" stroke="{light}"/>{shine}'


def earth(seed, layers, pebble, buried=""):
    """`layers` are five colours from the surface down; `buried` is drawn among them, in canvas coordinates."""
    dice = Random(seed)
    body = f'<rect width="1360" height="768" fill="{layers[0]}"/>'
    for y, colour in zip((455, 545, 625, 705), layers[1:]):
        line = _stratum(y, dice)
        body += f'<path d="{line}" fill="none" stroke="{colour}" stroke-width="34" opacity=".35"/>'
        body += f'<path d="{line}V780H-10Z" fill="{colour}"/>'
        body += f'<path d="{line}" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" stroke-dasharray="90 30 12 46 160 70" opacity=".1"/>'
    for _ in range(420):
        tone = dice.choice((INK, INK, "#fff"))
        body += f'<ellipse cx="{dice.uniform(6, 1354):.0f}" cy="{dice.uniform(200, 768):.0f}" rx="{dice.uniform(1.5, 5):.1f}" ry="1.7" fill="{tone}" opacity=".13"/>'
    for _ in range(75):
        stone = _pebble(dice, dice.choice((2.5, 3, 3, 4, 5, 7, 10)), pebble, layers[-1])
        body += f'<g opacity=".6">{put(stone, dice.uniform(24, 1336), dice.uniform(300, 760), 1, dice.uniform(-20, 20))}</g>'
    depth = gradient("depth", f"{INK} 0.62 0", f"{INK} 1 0.4")
    return f'<svg viewBox="0 0 1360 768" data-scale="1.25" data-tile="1">{depth}{body}{buried}<rect width="1360" height="768" fill="url(#depth)"/></svg>'


def rim(colour):
    """Centred on the surface, 24 high: ink on the line itself, then a lit lip that fades into the earth."""
    lip = gradient("lip", f"{colour} 0 0.9", f"{colour} 0.5 0.6", f"{colour} 1 0")
    return f'<svg viewBox="0 0 16 24" data-scale="1">{lip}<rect y="13" width="16" height="11" fill="url(#lip)"/><rect y="10" width="16" height="4" fill="{INK}"/></svg>'


def turf(seed, light, middle, dark, hem="round", sprigs=()):
    """340 long and 44 high, with the surface at y 17. The `hem` is round, jagged, dripping or straight."""
    dice = Random(seed)
    edge, x = "M-2 16V29H0", 0
    while x < 340:
        step = min(dice.choice((14, 18, 24, 30)), 340 - x)
        drop = dice.uniform(4, 11)
        edge += {
            "round": f"q{step / 2} {drop * 1.6:.1f} {step} 0",
            "jagged": f"l{step * 0.3} {drop:.1f} {step * 0.25} {-drop * 0.7:.1f} {step * 0.2} {drop * 0.4:.1f} {step * 0.25} {-drop * 0.7:.1f}",
            "dripping": f"q{step * 0.3} 0 {step * 0.5} {drop * 1.1:.1f}q{step * 0.15} {-drop * 1.1:.1f} {step * 0.5} {-drop * 1.1:.1f}",
            "straight": f"l{step / 2} {drop / 4:.1f} {step / 2} {-drop / 4:.1f}",
        }[hem]
        x += step
    edge += "h2V16Z"
    body = f'<path d="{edge}" fill="{INK}" opacity=".28" transform="translate(0 3)"/><path d="{edge}" fill="{dark}"/>'
    body += f'<rect y="16" width="340" height="10" fill="{middle}"/>'
    body += "".join(f'<ellipse cx="{x}" cy="25" rx="{dice.uniform(7, 11):.1f}" ry="{dice.uniform(2, 4.5):.1f}" fill="{middle}"/>' for x in range(10, 340, 20))
    body += f'<path d="M0 20.5H340" stroke="{light}" stroke-width="3" stroke-linecap="round" stroke-dasharray="46 9 6 9 84 16"/>'
    for index, x in enumerate(range(16, 330, 34) if sprigs else ()):
        body += put(sprigs[index % len(sprigs)], x + dice.uniform(-7, 7), 16, dice.uniform(0.75, 1), flip=index % 3 == 0)
    return f'<svg viewBox="0 0 340 44" data-tile="1">{body}<rect y="14.5" width="340" height="3.5" fill="{INK}"/></svg>'


def tuft(colour):
    return f'<path d="M-6 0L-8-8-3-4 0-12 3-4 8-9 6 0Z" fill="{colour}" stroke="{INK}" stroke-width="1.6" stroke-linejoin="round"/>'


def flower(colour):
    return f'<path d="M0 0V-8" stroke="#2f7d2a" stroke-width="2"/><circle cy="-10" r="3.8" fill="{colour}" stroke="{INK}" stroke-width="1.3"/><circle cy="-10" r="1.3" fill="#f59b1c"/>'


def stone(colour):
    return f'<path d="M-7 0L-5-5 1-7 6-4 7 0Z" fill="{colour}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>'
