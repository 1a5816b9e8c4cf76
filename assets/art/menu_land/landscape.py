"""The valley of the home base, as one picture: sky, mountains, the hill behind the yard, and the yard itself."""

import random

from _pen import *

GRADIENTS = {
    "hill": ("#a5dc5a", "#5fb13a"),
    "meadow": ("#8fd24a", "#4a9c34"),
    "yard": ("#ecc88a", "#b57c45"),
}


def gradients():
    stops = '<stop stop-color="{}"/><stop offset="1" stop-color="{}"/>'
    return "".join(f'<linearGradient id="{name}" x2="0" y2="1">{stops.format(*ends)}</linearGradient>' for name, ends in GRADIENTS.items())


def mountain(x, top, width, colour):
    foot = 400
    slope = width / (foot - top)
    cap = f"M{x} {top}l{42 * slope} 42l{-20 * slope}-8l{-12 * slope} 16l{-18 * slope}-14l{-34 * slope} 6Z"
    side = tint(f"M{x} {top}L{x - width} {foot}H{x - width / 5}l24-110l-30-50Z", "#5a6fb5", 0.16)
    return tint(f"M{x - width} {foot}L{x} {top}L{x + width} {foot}Z", colour) + tint(cap, WHITE, 0.85) + side


def pine(x, y, scale):
    boughs = solid("M0-92L22-56H12L30-28H18L36-6H-36L-18-28H-30L-12-56H-22Z", "#2f9058", "", 8)
    return move(shape(box(-5, -12, 10, 18, 2), LEATHER) + boughs, x, y, scale)


def tree(x, y, scale):
    crown = solid(puff(0, -58, 32), GREEN, line("M4-72q10-2 14 8M-16-52q4 8 12 6", 3, INK, 0.25), 8)
    return move(tint(oval(0, 2, 28, 6), INK, 0.2) + shape(box(-6, -34, 12, 36, 3), LEATHER) + crown, x, y, scale)


def fence(left, right, y):
    posts = "".join(shape(f"M{x} {y}v-30l6-7l6 7v30Z", CREAM, 2.5) for x in range(left, right, 26))
    return tube(f"M{left} {y - 16}H{right - 14}", 2, SAND) + posts


def bunting(x1, y1, x2, y2, sag):
    drawing = line(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", 2)
    for i in range(1, 12):
        t = i / 12
        pennant = shape("M-8 0H8L0 17Z", (RED, GOLD, BLUE)[i % 3], 2)
        drawing += move(pennant, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t))
    return drawing


def far_country(dice):
    drawing = tint("M0 0H1360V470H0Z", "url(#sky)") + tint(oval(1010, 190, 210), "url(#sun)")
    for x, top, width in ((90, 170, 300), (470, 130, 330), (900, 200, 280), (1280, 165, 320)):
        drawing += mountain(x, top, width, "#aac4e8")
    drawing += tint("M0 300L130 250L260 290L420 240L700 300L960 270L1100 305L1230 262L1360 300V460H0Z", "#86a9d2")
    drawing += tint("M0 330Q150 280 320 330T760 330T1120 335T1360 320V480H0Z", "#6fae8e")
    for x in (*range(0, 260, 22), *range(1010, 1360, 22)):
        y, height = dice.randint(345, 365), dice.randint(34, 56)
        drawing += tint(f"M{x - 15} {y}l15 {-height}l15 {height}Z", "#56997d")
    return drawing


def hill():
    drawing = shape("M-10 390Q120 372 220 316Q300 268 450 282Q600 290 760 298Q920 300 1020 352Q1120 392 1370 372V600H-10Z", "url(#hill)", 3)
    drawing += tint("M590 312h42q-6 30 50 52t30 90H610q50-50 10-76t-30-66Z", "#ecd29a")
    for x, y, scale in ((262, 318, 0.7), (476, 296, 0.62), (932, 330, 0.66), (1130, 400, 0.8), (1330, 398, 0.9), (24, 404, 0.9)):
        drawing += pine(x, y, scale)
    return drawing + tree(738, 312, 0.6) + tree(1200, 404, 0.72) + tree(1268, 412, 0.6) + tree(84, 400, 0.66)


def yard(dice):
    drawing = shape("M-10 440Q300 410 680 428T1370 430V780H-10Z", "url(#meadow)", 3)
    for _ in range(70):
        x, y = dice.randint(0, 1360), dice.randint(445, 520)
        drawing += line(f"M{x} {y}l-4-8m4 8l1-11m-1 11l6-7", 2, "#3f8f2c", 0.7)
        if dice.random() < 0.35:
            drawing += tint(oval(x + 14, y - 4, 3), dice.choice((WHITE, GOLD, PINK)))
    drawing += fence(480, 630, 452) + fence(740, 910, 456) + fence(1110, 1380, 462)
    drawing += tint("M618 426h96q10 40 70 90H560q56-40 58-90Z", "#ecc88a")
    drawing += tint("M-10 540Q200 500 480 508T960 512T1370 530V780H-10Z", "url(#yard)")
    drawing += line("M400 545q20 50 150 52M440 540q20 36 110 40M850 606q200 24 520-6", 9, "#a9743e", 0.3).replace("/>", ' stroke-dasharray="4 13"/>')
    for _ in range(40):
        drawing += tint(oval(dice.randint(0, 1360), dice.randint(545, 640), dice.randint(4, 11), 3), "#a9743e", 0.35)
    drawing += tube("M536 500V372M858 504V376", 3, LEATHER) + bunting(536, 374, 858, 378, 20)

    stripes = line("".join(f"M{x} 630l26-60" for x in range(490, 890, 36)), 15)
    rim = "M505 574v14a185 32 0 0 0 370 0v-14Z"
    drawing += tint(oval(690, 596, 202, 34), INK, 0.2) + tint(rim, GOLD) + within(rim, stripes) + shape(rim, "none")
    drawing += shape(oval(690, 574, 185, 32), "url(#steel)") + line(oval(690, 574, 156, 23), 3, WHITE, 0.6)
    return drawing


def foreground():
    """The bank of grass that the controls stand on."""
    tufts = "".join(f"q16-{12 + x % 7} 34 0" for x in range(0, 1400, 34))
    return shape(f"M-10 756{tufts}V780H-10Z", "#3f8f2c", 3)


def sprites():
    dice = random.Random(7)
    drawing = gradients() + far_country(dice) + hill() + yard(dice) + foreground()
    yield "landscape", picture("0 0 1360 768", drawing, 'data-scale="1"')
