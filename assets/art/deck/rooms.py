"""The gun dealer's armoury and the old man's workshop, with their furniture."""

import random

from _props import STAR, bomb, box, crate, flask, placed, rivets, shell, svg

BACKDROP = 'data-scale="1"'


def bricks(mortar, tints):
    dice = random.Random(3)
    wall = f'<rect width="1360" height="768" fill="{mortar}"/>'
    for row in range(17):
        for column in range(-1, 15):
            wall += box(column * 96 + row % 2 * 48, row * 46, 91, 41, dice.choice(tints), 6, "")
    return wall


def board(x, y, width):
    brackets = "".join(f'<path class="thin" d="M{at} {y + 12}h20l-20 26z" fill="url(#iron)"/>' for at in (x + 22, x + width - 42))
    return brackets + box(x, y, width, 15, "url(#wood)")


def cabinet(left, right, inside, post):
    """The recess in which the cards scroll."""
    planks = "".join(f'<path d="M{x} 78V768" stroke="#000" stroke-opacity="0.18" stroke-width="3"/>'
                     for x in range(left + 60, right, 60))
    posts = "".join(box(x, 60, 16, 720, post) + "".join(rivets([x + 8], y) for y in range(110, 768, 90))
                    for x in (left - 14, right - 2))
    return box(left, 70, right - left, 710, inside, 0, "") + planks + posts


def beam(fill):
    return box(-10, -10, 1380, 88, fill, 0) + '<rect class="shade" y="62" width="1360" height="14"/>'


def armoury():
    body = bricks("#262a48", ("#3b4570", "#374068", "#414c7a", "#343b62"))
    body += box(-10, 690, 1380, 90, "url(#stone)", 0)
    body += "".join(placed(30 + 38 * i, 250, shell(tip), 1.05) for i, tip in enumerate(("red", "steel", "blue", "red", "toxic", "violet", "steel")))
    body += board(4, 250, 292)
    body += placed(36, 410, bomb()) + placed(270, 410, bomb()) + board(4, 410, 292)
    body += placed(-20, 490, crate(110, 90)) + placed(220, 500, crate(100, 80, "url(#rust)"))
    stripes = "".join(f'<path d="M{x} 768l24-26h26l-24 26z" fill="#1d1b2f"/>' for x in range(1030, 1380, 52))
    body += box(1040, 742, 330, 30, "url(#gold)", 0) + stripes
    return body + cabinet(320, 1040, "#1b1e38", "url(#iron)") + beam("url(#night)") + rivets(range(130, 420, 56), 36)


def workshop():
    body = bricks("#3d2620", ("#7c4a34", "#72422f", "#86523a", "#6a3d2d"))
    body += ('<circle class="ink" cx="84" cy="176" r="66" fill="url(#wood)"/><circle class="ink" cx="84" cy="176" r="52" '
             'fill="url(#night)"/><path d="M98 142a22 22 0 1 0 16 30a19 19 0 0 1-16-30" fill="#fff3b0"/>'
             '<path d="M84 124v104M32 176h104" stroke="#1d1b2f" stroke-width="5"/>')
    body += placed(58, 150, STAR, 0.35) + placed(60, 200, STAR, 0.25)
    body += "".join(placed(x, 340, flask(liquid), 0.9) for x, liquid in ((34, "pink"), (78, "teal"), (238, "flame"), (280, "violet")))
    body += board(4, 340, 300) + placed(30, 480, shell("red")) + placed(282, 480, bomb()) + board(4, 480, 300)
    return body + cabinet(324, 1126, "#2b1a1c", "url(#wood)") + beam("#4a2a22")


def table(top, front):
    planks = "".join(f'<path d="M{x} {top + 24}v170" stroke="#1d1b2f" stroke-opacity="0.35" stroke-width="3"/>' for x in range(44, 300, 52))
    return (box(-8, top + 18, 312, 180, front) + planks + f'<rect class="shade" y="{top + 26}" width="302" height="14"/>'
            + box(-8, top, 324, 28, "url(#wood)", 8) + f'<rect class="gloss" x="6" y="{top + 5}" width="296" height="6" rx="3"/>')


def sprites():
    yield "armoury", svg(1360, 768, armoury(), BACKDROP)
    yield "workshop", svg(1360, 768, workshop(), BACKDROP)
    yield "counter", svg(320, 192, table(3, "url(#olive)") + rivets(range(20, 300, 52), 58))
    yield "bench", svg(320, 252, table(63, "url(#soil)") + placed(278, 66, flask("toxic")) + placed(34, 66, bomb(), 0.95))
    yield "lamp", svg(100, 170, '<path d="M50 0v116" stroke="#1d1b2f" stroke-width="5"/><circle class="thin" cx="50" cy="152" '
                      'r="14" fill="#fffbe0"/><path class="ink" d="M6 150q6-36 44-38q38 2 44 38z" fill="url(#green)"/>'
                      '<path class="gloss" d="M20 140q6-18 24-20q-12 8-14 20z"/>', 'data-pivot="50 0"')
    yield "crate", svg(160, 160, box(2, 2, 156, 156, "url(#olive)", 14) + box(9, 6, 142, 114, "#2f4423", 10, "thin")
                       + rivets((22, 138), 139) + '<rect class="gloss" x="36" y="135" width="88" height="8" rx="4"/>',
                       'data-slice="44 46 44 24"')
    yield "shelf", svg(120, 120, box(2, 2, 116, 116, "#4a2e26", 12) + box(2, 104, 116, 14, "url(#wood)", 5), 'data-slice="20 24 20 20"')
    yield "empty_slot", svg(111, 148, box(2, 2, 107, 144, "#1f2e19", 14, "") + '<rect x="9" y="9" width="93" height="130" rx="10" '
                            'fill="none" stroke="#7fa34a" stroke-width="3" stroke-dasharray="9 8"/>'
                            f'<g opacity="0.22">{placed(55, 111, shell("steel"))}</g>')
    yield "bar", svg(60, 30, box(0, 0, 60, 30, "#e4e4e4", 15, "") + box(9, 4, 42, 8, "#fff", 4, ""), 'data-slice="16 0 16 0"')
