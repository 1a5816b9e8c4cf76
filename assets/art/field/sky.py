"""What crosses the sky of more than one arena. All of it is white, to be tinted."""

from _ground import gradient
from _scenery import disc, line, path


def _cloud(billows, half_width):
    shape = "".join(disc(x, y, radius, "#fff") for x, y, radius in billows)
    shape += f'<rect x="{-half_width}" y="-4" width="{2 * half_width}" height="28" rx="14" fill="#fff"/>'
    belly = path("M-130 8q30 12 56-2 30 14 62-4 34 18 66 0 34 16 76 4v30h-260z", "#d5e3f5")
    cut = f'<clipPath id="base"><rect x="-130" y="-70" width="260" height="94"/></clipPath><mask id="shape">{shape}</mask>'
    return f'<svg viewBox="-124 -64 248 92" data-scale="1.5">{cut}<g clip-path="url(#base)" mask="url(#shape)">{shape}{belly}</g></svg>'


def sprites():
    yield "cloud_tall", _cloud(((-58, -4, 25), (-18, -22, 38), (28, -14, 31), (62, 0, 21)), 98)
    yield "cloud_flat", _cloud(((-66, 0, 19), (-32, -8, 26), (8, -4, 22), (44, -10, 28), (80, 2, 17)), 118)
    yield "bird", f'<svg viewBox="-16 -10 32 14" data-pivot="0 0">{line("M-13-5Q-5-9 0 0 5-9 13-5", "#fff", 2.6)}</svg>'
    fade = gradient("fade", "#fff 0 0.55", "#fff 1 0").replace('x2="0" y2="1"', "")
    yield "ray", f'<svg viewBox="0 -20 256 40" data-pivot="0 0">{fade}{path("M0 0L256-19V19Z", "url(#fade)")}</svg>'
