"""The picture that the game opens with: a duel at sunset, and the logo's emblem."""

import math
import random

INK = "#1d1b2f"


def svg(box, body, extra=""):
    return f'<svg viewBox="{box}" {extra}>{body}</svg>'


def burst(cx, cy, outer, inner, points, seed, squash=1):
    """The corners of a ragged star."""
    dice = random.Random(seed)
    corners = []
    for i in range(points * 2):
        reach = (inner if i % 2 else outer) * dice.uniform(0.82, 1)
        angle = math.pi * i / points
        corners.append(f"{cx + reach * math.sin(angle):.0f},{cy - reach * squash * math.cos(angle):.0f}")
    return " ".join(corners)


def star(cx, cy, radius, fill="#fff6e0"):
    reaches = [radius, radius * 0.45] * 5
    corners = " ".join(f"{cx + r * math.sin(math.pi * i / 5):.1f},{cy - r * math.cos(math.pi * i / 5):.1f}"
                       for i, r in enumerate(reaches))
    return f'<polygon points="{corners}" fill="{fill}"/>'


def puffs(circles, fill, outline=0):
    """Circles that share one outline."""
    def layer(colour, grow):
        return "".join(f'<circle cx="{x}" cy="{y}" r="{r + grow}" fill="{colour}"/>' for x, y, r in circles)
    return (layer(INK, outline) if outline else "") + layer(fill, 0)


def cloud(x, y, scale, fill):
    return (f'<path transform="translate({x} {y}) scale({scale})" fill="{fill}" d="M-130 0q0-22 30-22q6-26 42-20'
            'q20-30 58-14q34-10 48 20q40-8 48 18q34-2 34 18z"/>')


def tank(paint, elevation, crew):
    """Faces right, with its tracks on y = 100."""
    wheels = "".join(f'<circle class="ink" cx="{x}" cy="66" r="24" fill="url(#steel)"/>'
                     f'<circle class="thin" cx="{x}" cy="66" r="10" fill="url(#iron)"/>' for x in range(-112, 113, 56))
    rivets = "".join(f'<circle class="shade" cx="{x}" cy="10" r="4.5"/>' for x in range(-126, 100, 32))
    return f'''
    <path class="ink" d="M-78-70l-30-104" fill="none"/>
    <path class="ink" d="M-108-174q-30-4-62 20q32 0 71 12z" fill="url(#gold)"/>
    <g transform="translate(34 -62) rotate({-elevation})">
      <rect class="thick" x="20" y="-17" width="150" height="34" fill="url(#steel)"/>
      <rect class="gloss" x="70" y="-11" width="84" height="8" rx="4"/>
      <rect class="thick" x="10" y="-25" width="52" height="50" rx="10" fill="url(#{paint})"/>
      <rect class="thick" x="152" y="-28" width="52" height="56" rx="13" fill="url(#iron)"/>
      <path class="ink" d="M171-14v28M186-14v28"/>
    </g>
    {crew}
    <rect class="thick" x="-58" y="-126" width="84" height="26" rx="10" fill="url(#iron)"/>
    <path class="thick" d="M-104-24q-4-88 74-88h20q80 0 84 88z" fill="url(#{paint})"/>
    <path class="gloss" d="M-84-56q6-42 56-43h16v13q-52-2-72 30z"/>
    {star(-10, -60, 25)}
    <rect class="thick" x="-152" y="28" width="304" height="74" rx="37" fill="#2b2f4d"/>
    <rect x="-153" y="27" width="306" height="76" rx="38" fill="none" stroke="{INK}" stroke-width="13" stroke-dasharray="12 10"/>
    {wheels}
    <path class="thick" d="M-146-28h250l62 44v22h-334z" fill="url(#{paint})"/>
    <path class="shade" d="M-163 25h326v11h-328z"/>
    <rect class="gloss" x="-134" y="-19" width="228" height="12" rx="6"/>{rivets}
    <circle class="ink" cx="122" cy="9" r="12" fill="url(#gold)"/>'''


COMMANDER = f'''
    <path class="ink" d="M10-128l38-38" stroke-width="22"/><path d="M10-128l38-38" stroke="#7ba33e" stroke-width="13" stroke-linecap="round"/>
    <circle class="ink" cx="53" cy="-172" r="13" fill="#f7bd8f"/>
    <rect class="ink" x="-48" y="-140" width="64" height="30" rx="14" fill="url(#olive)"/>
    <circle class="ink" cx="-16" cy="-160" r="31" fill="#f7bd8f"/>
    <path class="thin" d="M-24-147q14 20 28-2z" fill="#fff"/>
    <path class="dark" d="M-9-156q-14-4-25 9q15 4 25-3q10 6 22 0q-9-11-22-6z"/>
    <circle class="dark" cx="-19" cy="-164" r="4"/><circle class="dark" cx="2" cy="-164" r="4"/>
    <path class="ink" d="M-54-170q0-42 38-42t38 40z" fill="url(#olive)"/>
    <path class="gloss" d="M-44-182q4-20 24-23v7q-14 3-24 16z"/>{star(-8, -190, 10)}'''

OPEN_HATCH = '<rect class="thick" x="-60" y="-128" width="76" height="16" rx="8" fill="url(#iron)" transform="rotate(-62 -58 -120)"/>'


def duel():
    dice = random.Random(4)
    rays = "".join(f'<path d="M0 0L1300-85V85z" transform="translate(700 500) rotate({a})"/>' for a in range(186, 360, 15))
    stars = "".join(f'<circle cx="{dice.randrange(1360)}" cy="{dice.randrange(150)}" r="{dice.uniform(0.8, 2):.1f}"/>'
                    for _ in range(46))
    pebbles = "".join(f'<ellipse cx="{dice.randrange(1360)}" cy="{dice.randrange(630, 768)}" rx="{dice.randrange(5, 17)}" '
                      f'ry="{dice.randrange(3, 7)}"/>' for _ in range(48))
    pines = "".join(f'<path transform="translate({x} {y}) scale({s})" d="M0-52l13 24h-6l13 22h-16v10h-8v-10h-16l13-22h-6z"/>'
                    for x, y, s in [(560, 532, 0.8), (590, 538, 1), (622, 544, 0.7), (1290, 492, 1.1), (1330, 488, 0.8), (30, 500, 1.2)])
    left = "M-10 590C90 590 170 572 290 548S470 500 530 540S640 600 730 584Q780 574 800 556"
    crater = "C830 640 1000 650 1036 548"
    right = "Q1100 520 1180 528T1370 500"
    return svg("0 0 1360 768", f'''
    <linearGradient id="dusk" x2="0" y2="1"><stop offset="0" stop-color="#232866"/><stop offset="0.25" stop-color="#6a3fa8"/>
      <stop offset="0.47" stop-color="#f0667a"/><stop offset="0.64" stop-color="#ffc663"/></linearGradient>
    <linearGradient id="earth" x2="0" y2="1"><stop offset="0" stop-color="#b9693f"/><stop offset="0.5" stop-color="#63352f"/>
      <stop offset="1" stop-color="#2a1c2c"/></linearGradient>
    <rect width="1360" height="768" fill="url(#dusk)"/>
    <g fill="#fff" opacity="0.7">{stars}</g><g fill="#fff3b0" opacity="0.09">{rays}</g>
    <circle cx="690" cy="470" r="300" fill="url(#sun)" opacity="0.8"/><circle cx="690" cy="470" r="104" fill="#fff6d0"/>
    <g opacity="0.55">{cloud(150, 190, 1.2, "#e08ac0")}{cloud(1220, 230, 1.3, "#f59ab0")}{cloud(620, 372, 0.7, "#ffe0b0")}
      {cloud(1050, 330, 0.8, "#ffc0a8")}{cloud(60, 330, 0.7, "#ffc0a8")}</g>
    <path d="M0 420l90-76 80 60 110-52 150 100 110-30 130 80 150-50 130-84 90 50 130-98 110 84 80-40v400H0z" fill="#c8608e"/>
    <path d="M90 344l80 60-50-10-12 30zM1170 320l110 84-66-20-16 34zM950 368l90 50-60-6z" fill="#e8849a"/>
    <path d="M0 470l130-40 170 60 170-20 170 56 190-30 170-24 130-36 230 44v300H0z" fill="#8d4688"/>
    <g fill="#5a3470"><path d="M0 500q200-20 400 20t380 20 580-56v300H0z"/>{pines}</g>
    <path d="M780 552q130-44 280-10v120H780z" fill="#3d2229"/>
    <path d="{left}{crater}{right}V780H-10z" fill="url(#earth)" class="thick"/>
    <path d="M0 680q200-50 420-40t460 50 480-70v150H0z" class="shade"/>
    <g fill="#e0a070" opacity="0.22">{pebbles}</g>
    <g fill="none" stroke-linecap="round"><path d="{left}M1036 548{right}" stroke="{INK}" stroke-width="30"/>
      <path d="{left}M1036 548{right}" stroke="#3f8f2a" stroke-width="21"/>
      <path d="{left}M1036 548{right}" stroke="#9be04a" stroke-width="10" transform="translate(0 -5)"/></g>
    <path d="M600 286Q780 250 870 380" fill="none" stroke="#fff6e0" stroke-width="9" stroke-linecap="round" stroke-dasharray="0 26" opacity="0.85"/>
    ''', 'data-scale="1"')


def hero():
    flash = (f'<g transform="translate(262 -94)">{puffs([(-26, -36, 15), (-10, 38, 14), (-28, 44, 9)], "#fff6e0", 3)}'
             f'<polygon class="ink" points="{burst(4, 0, 54, 26, 8, 3)}" fill="url(#flame)"/>'
             f'<polygon points="{burst(2, 0, 32, 16, 7, 5)}" fill="#fff3b0"/></g>')
    return svg("-310 -230 620 460", f'<g transform="rotate(-11) translate(0 -4)">{flash}{tank("olive", 8, COMMANDER)}</g>')


def rival():
    sweat = '<path class="thin" d="M20-160q-16 20 0 22q14-4 0-22zM54-146q-14 14-2 18q14 0 2-18z" fill="url(#ice)"/>'
    return svg("-200 -200 400 400", f'<g transform="rotate(17) scale(-0.76 0.76)">{tank("red", 38, OPEN_HATCH + sweat)}</g>')


def blast():
    dice = random.Random(8)
    clods = "".join(f'<path class="ink" transform="translate({x} {y}) rotate({dice.randrange(360)}) scale({s})" '
                    'd="M-11-8l14-4 10 10-5 13-16-1z" fill="#8f5329"/>'
                    for x, y, s in [(-150, -50, 1), (-112, -128, 0.8), (70, -158, 1.1), (140, -96, 0.7), (-40, -172, 0.7), (-168, 30, 0.7)])
    return svg("-210 -210 420 420", f'''<circle r="205" cy="4" fill="url(#blast)" opacity="0.55"/>
    {puffs([(-64, -62, 44), (0, -96, 52), (62, -56, 44), (-92, 0, 36), (90, 4, 34)], "#5b4a6e", 4)}
    {puffs([(-70, -74, 24), (-8, -112, 28), (58, -70, 22)], "#7d6a8e")}
    <polygon class="thick" points="{burst(0, 26, 148, 84, 12, 2, 0.92)}" fill="url(#red)"/>
    <polygon points="{burst(0, 32, 112, 66, 11, 6, 0.92)}" fill="#ffa324"/>
    {puffs([(-28, 40, 36), (26, 44, 36), (0, 8, 36), (0, 66, 30)], "#ffdc52")}{puffs([(-10, 44, 22), (12, 34, 22)], "#fffbe0")}{clods}''')


def logo():
    """Crossed barrels and a blast behind an armour plate, on which the game writes its name."""
    barrels = "".join(f'''<g transform="translate(0 30) scale({side} 1) rotate(-31)">
        <rect class="thick" x="0" y="-17" width="190" height="34" fill="url(#steel)"/>
        <rect class="thick" x="176" y="-26" width="48" height="52" rx="12" fill="url(#iron)"/>
        <path class="ink" d="M193-12v24M207-12v24"/></g>''' for side in (-1, 1))
    wings = "".join(f'''<g transform="scale({side} 1)"><path class="thick" d="M250-8h88l-22 28h-66zM250 20h70l-22 28h-48zM250 48h52l-22 28h-30z"
        fill="url(#gold)"/></g>''' for side in (-1, 1))
    rivets = "".join(f'<circle class="thin" cx="{x}" cy="{y}" r="6" fill="url(#steel)"/>' for x in (-252, 252) for y in (0, 68))
    return svg("-345 -135 690 270", f'''{barrels}{wings}
    <polygon class="thick" points="{burst(0, -30, 104, 66, 11, 1)}" fill="url(#flame)"/>
    <polygon points="{burst(0, -30, 76, 50, 11, 9)}" fill="#ffdc52"/>
    <path class="thick" d="M-256-20h512q24 0 24 24v76q0 24-24 24H70L0 130l-70-26h-186q-24 0-24-24V4q0-24 24-24z" fill="{INK}"/>
    <path class="thick" d="M-256-28h512q24 0 24 24v76q0 24-24 24H70L0 120l-70-24h-186q-24 0-24-24V-4q0-24 24-24z" fill="url(#blue)"/>
    <rect class="ink" x="-238" y="-14" width="476" height="96" rx="16" fill="url(#night)"/>{rivets}
    <rect class="gloss" x="-250" y="-24" width="500" height="6" rx="3"/>
    <circle class="thick" cy="-58" r="34" fill="url(#red)"/><path class="gloss" d="M-24-64q6-22 32-20q-22 6-32 20z"/>{star(0, -57, 23)}
    {star(0, 100, 11, "#ffdc52")}''')


def sprites():
    for drawing in (duel, hero, rival, blast, logo):
        yield drawing.__name__, drawing()
