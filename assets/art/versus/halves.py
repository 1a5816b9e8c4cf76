"""The two slanted halves of the versus screen. Both are drawn as the left one; the right one is shown upside down."""

import math

TEAMS = {"blue": ("#58b8ff", "#2a73d9", "#1b3a8a"), "red": ("#ff8a62", "#d9342f", "#7c1a34")}
OUTLINE = "M0 0H770L590 768H0z"


def half(light, middle, dark):
    def point(turn):
        angle = 2 * math.pi * turn / 14
        return f"{330 + 900 * math.cos(angle):.0f} {384 + 900 * math.sin(angle):.0f}"

    rays = "".join(f"M330 384L{point(i)}L{point(i + 0.5)}z" for i in range(14))
    dots = "".join(f'<circle cx="{x * 30 + y % 2 * 15}" cy="{y * 26}" r="{11 - x * 1.4:.1f}"/>'
                   for x in range(8) for y in range(31))
    tread = "".join(f'<path d="M{x} {y}h22l14 15-14 15h-22l14-15z"/>' for x in range(-10, 780, 40) for y in (14, 724))
    return f'''<svg viewBox="0 0 770 768" data-scale="1">
      <radialGradient id="team" cx="0.43" r="0.7"><stop stop-color="{light}"/><stop offset="0.55" stop-color="{middle}"/>
        <stop offset="1" stop-color="{dark}"/></radialGradient>
      <clipPath id="half"><path d="{OUTLINE}"/></clipPath>
      <g clip-path="url(#half)">
        <rect width="770" height="768" fill="url(#team)"/><path d="{rays}" fill="#fff" opacity="0.08"/>
        <g fill="{dark}" opacity="0.4">{dots}</g>
        <path class="dark" d="M0 0h770v58H0zM0 710h770v58H0z"/><g fill="{middle}">{tread}</g>
        <path d="M770 0 590 768" stroke="#1d1b2f" stroke-width="30"/>
      </g></svg>'''


def sprites():
    for team, colours in TEAMS.items():
        yield f"half_{team}", half(*colours)
