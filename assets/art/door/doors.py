"""The armoured doors between the menu and a battle. The right leaf is the left one mirrored."""


def rivet(x, y, r=7):
    return (f'<circle class="thin" cx="{x}" cy="{y}" r="{r}" fill="url(#steel)"/>'
            f'<circle cx="{x - r / 4}" cy="{y - r / 3}" r="{r / 3}" fill="#fff"/>')


def plate(x, y, width, height, fill):
    corners = "".join(rivet(cx, cy) for cx in (x + 22, x + width - 22) for cy in (y + 22, y + height - 22))
    return (f'<rect class="shade" x="{x}" y="{y + 10}" width="{width}" height="{height}" rx="20"/>'
            f'<rect class="thick" x="{x}" y="{y}" width="{width}" height="{height}" rx="20" fill="url(#{fill})"/>'
            f'<rect class="gloss" x="{x + 42}" y="{y + 10}" width="{width - 84}" height="9" rx="4.5"/>{corners}')


def bolt(y):
    return f'''<rect class="thick" x="380" y="{y - 15}" width="310" height="30" fill="url(#steel)"/>
    <rect class="thick" x="350" y="{y - 32}" width="130" height="64" rx="14" fill="url(#gold)"/>
    <rect class="gloss" x="362" y="{y - 24}" width="106" height="12" rx="6"/>{rivet(378, y + 8)}{rivet(452, y + 8)}
    <rect class="thick" x="560" y="{y - 26}" width="34" height="52" rx="8" fill="url(#iron)"/>'''


def leaf():
    stripes = "".join(f'<path class="dark" d="M620 {y}l64-50v40l-64 50z"/>' for y in range(-20, 860, 80))
    vents = "".join(f'<rect class="thin" x="96" y="{y}" width="180" height="14" rx="7" fill="#232846"/>' for y in (84, 112, 140, 168))
    chevrons = "".join(f'<path class="ink" d="M{x} 300h40l52 55-52 55h-40l52-55z" fill="url(#gold)"/>' for x in (170, 250, 330))
    return f'''<svg viewBox="0 0 684 790" data-scale="1.5">
    <rect width="684" height="790" fill="url(#night)"/>
    {plate(40, 40, 550, 185, "iron")}{plate(40, 250, 550, 210, "blue")}{plate(40, 485, 550, 265, "iron")}{vents}{chevrons}
    <circle class="thick" cx="180" cy="590" r="58" fill="url(#steel)"/><circle class="ink" cx="180" cy="590" r="43" fill="url(#paper)"/>
    <path d="M203 564a35 35 0 0 1 11 34" fill="none" stroke="#d9342f" stroke-width="8"/>
    <path class="ink" d="M180 590l20-22M146 590h7M156 566l5 5M180 556v7" fill="none"/><circle class="dark" cx="180" cy="590" r="7"/>
    <circle cx="105" cy="355" r="52" fill="url(#glow)"/><circle class="thick" cx="105" cy="355" r="24" fill="url(#red)"/>
    <ellipse class="gloss" cx="100" cy="346" rx="12" ry="7"/>
    <path d="M300 660l50-18M312 676l30-11M470 74l40 12M450 430l44-10" stroke="#fff" opacity="0.25" stroke-width="4" stroke-linecap="round"/>
    <rect x="620" width="64" height="790" fill="#ffc832"/>{stripes}<path class="thick" d="M620 0v790M681 0v790"/>
    {bolt(135)}{bolt(580)}
    <circle class="shade" cx="684" cy="363" r="166"/><circle class="thick" cx="684" cy="355" r="160" fill="url(#iron)"/>
    <circle class="ink" cx="684" cy="355" r="124" fill="url(#night)"/><path class="thick" d="M681 190v330"/>
    {rivet(542, 355)}{rivet(561, 284)}{rivet(561, 426)}{rivet(613, 232)}{rivet(613, 478)}</svg>'''


def emblem(paint, sign):
    teeth = "".join(f'<rect class="thick" x="-17" y="-134" width="34" height="40" rx="7" fill="#f7ac28" transform="rotate({a})"/>'
                    for a in range(0, 360, 30))
    return f'''<svg viewBox="-140 -140 280 280">{teeth}<circle class="thick" r="114" fill="url(#gold)"/>
    <circle class="thick" r="92" fill="url(#{paint})"/><path class="gloss" d="M-76-26a80 80 0 0 1 152 0q-76-36-152 0z"/>{sign}</svg>'''


def crossed(piece):
    return "".join(f'<g transform="scale({side} 1) rotate(40)">{piece}</g>' for side in (-1, 1))


SHELL = '''<path class="ink" d="M-17-30q0-32 17-48q17 16 17 48z" fill="url(#steel)"/>
    <rect class="ink" x="-19" y="-30" width="38" height="92" fill="url(#gold)"/><rect class="gloss" x="-12" y="-22" width="8" height="74" rx="4"/>
    <rect class="ink" x="-24" y="58" width="48" height="13" rx="4" fill="#f59b1c"/>'''
FLAG = '''<rect class="ink" x="-5" y="-72" width="10" height="146" rx="5" fill="url(#wood)"/>
    <path class="ink" d="M5-66q16-8 26 0t22 2v42q-12 6-22-2t-26 0z" fill="url(#snow)"/><circle class="ink" cy="-74" r="9" fill="url(#gold)"/>'''


def sprites():
    yield "leaf", leaf()
    yield "emblem", emblem("red", crossed(SHELL))
    yield "emblem_friendly", emblem("green", crossed(FLAG))
