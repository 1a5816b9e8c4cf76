"""The speaking characters, waist-up, in layers that all hang from the neck.

The eyelids and the open mouths are cut-outs of the whole head, so whatever is worn over them stays in place.
"""

import _cast as cast
from _pen import *
from _people import back_hair, head, torso

UNITS_PER_STEP = 1.15
NECK = 55
HEAD_SCALE = 1.18

STOUT = "M-24 66Q0 84 24 66Q70 72 78 104Q100 176 82 250H-82Q-100 176-78 104Q-70 72-24 66Z"
BROAD = "M-24 66Q0 84 24 66Q76 72 84 104Q76 170 66 250H-66Q-76 170-84 104Q-76 72-24 66Z"
SLIM = "M-24 66Q0 84 24 66Q60 72 66 100Q62 150 52 196L58 250H-58L-52 196Q-62 150-66 100Q-60 72-24 66Z"

# A hand's wrist is at the origin and its fingers point up. These are the strokes that stand out from the palm.
FINGERS = {
    "fist": "",
    "open": "M-12-14L-29-28M-9-26L-15-51M0-26V-56M8-26L14-51M12-18L26-38",
}


def hand(grip, skin):
    palm = box(-18, -36, 36, 36, 14)
    fingers = FINGERS[grip]
    drawing = line(palm, 7.5) + line(fingers, 19) + line(fingers, 11.5, skin) + tint(palm, skin)
    drawing += tint("M-18-18Q-10-4 14-5Q10 0 4 0H-4Q-18 0-18-18Z", darker(skin))
    if grip == "open":
        return drawing + line("M-8-18Q0-16 1-8", 2.2, darker(skin, 0.5))
    return drawing + line("M18-27H2M18-18H1M17-9H3M2-32Q-6-20 2-6", 2.4)


def arm(person, path, wrist, turn, grip, held="", width=34, glove=None, cuff=None, vest=False):
    """A sleeve along the path, and a hand at its end. What it holds is drawn around the wrist, behind the hand."""
    sleeve = tube(path, width, darker(person.cloth)) + move(line(path, width - 9, person.cloth), 3, -3)
    if not vest:
        # Cutting the sleeve's round top away lets it run into the coat.
        sleeve = within("M-160 0H-62V112L-48 132V260H-160ZM160 0H62V112L48 132V260H160Z", sleeve)
    band = solid(box(-width / 2 - 3, -3, width + 6, 14, 5), cuff or lighter(person.cloth), depth=2)
    return sleeve + move(held + hand(grip, glove or person.skin) + band, *wrist, 1, turn)


def on_hip(person, reach=0, **style):
    return arm(person, f"M{-66 - reach} 102Q{-116 - reach} 140 {-114 - reach} 164L{-88 - reach} 192", (-86 - reach, 194), 128, "fist", **style)


def raised(person, grip, held="", shoulder=64, **style):
    return arm(person, f"M{shoulder} 102Q84 150 102 162Q114 150 112 118", (112, 112), 2, grip, held, **style)


def across(person, held, shoulder=64, **style):
    return held + arm(person, f"M{-shoulder} 102Q-96 140-92 178L-58 184", (-52, 184), 88, "fist", **style)


def belt(half_width, colour=LEATHER):
    buckle = solid(box(-17, 200, 34, 30, 6), GOLD, depth=3) + shape(box(-8, 208, 16, 14, 3), darker(colour), 2.5)
    return solid(f"M{-half_width} 200Q0 208 {half_width} 200V222Q0 230 {-half_width} 222Z", colour, depth=3) + buckle


def decorations(x, y, colours):
    def one(colour):
        return shape("M-6 0h12v14l-6 5l-6-5Z", colour, 2.4) + shape(star(0, 25, 9, 6, 0.6), GOLD, 2.2)

    return "".join(move(one(colour), x + i * 16, y + i % 2 * 3) for i, colour in enumerate(colours))


def pocket(x, y, colour):
    return shape(box(x, y, 32, 30, 6), colour, 2.8) + shape(f"M{x} {y}h32v9l-16 6l-16-6Z", lighter(colour, 0.2), 2.8)


def captain(who):
    barrel = solid("M3 0H17L22 36H1Z", COAL, depth=2) + shape(oval(11.5, 36, 10.5, 6), GLASS, 3)
    binoculars = line("M-22 86L-12 148M22 86L12 148", 4, LEATHER) + move(shape(box(-6, 8, 12, 12), SLATE, 3) + both(barrel), 0, 146)
    body = torso(who, BROAD) + pocket(-60, 122, who.cloth) + decorations(26, 116, (RED, BLUE)) + belt(71) + binoculars
    pennant = solid("M0-128Q22-132 42-112Q22-96 0-92Z", BLUE, tint("M8-122L22-111L8-100H16L30-111L16-122Z", GOLD), 3)
    staff = pennant + tube("M0 30V-130", 4, LEATHER) + shape(oval(0, -134, 5), GOLD, 3)
    return body + on_hip(who, 2), raised(who, "fist", staff, 70)


def engineer(who):
    stripes = line("M-70 150h60M-70 176h60", 9, CREAM)
    vest = flip(solid("M-34 70L-56 80Q-46 130-58 150L-52 196L-58 250H-14V130Z", "#c9e44a", stripes))
    sheet = box(-96, 120, 76, 96)
    grid = line("".join(f"M{x} 120v96" for x in range(-86, -20, 12)), 1, WHITE, 0.35)
    plan = line("M-84 162h52l-6-11h-40ZM-70 151q10-18 22 0M-52 142l20-8", 2.5, WHITE)
    blueprint = f'<g transform="rotate(-8 -50 180)">{solid(sheet, BLUE, grid + plan, 2)}{tube("M-97 120h78", 8, lighter(BLUE))}</g>'
    left = arm(who, "M-56 100Q-104 136-104 190L-80 204", (-76, 206), 84, "fist", width=28, vest=True)
    return torso(who, SLIM) + both(vest) + belt(55) + blueprint + left, raised(who, "open", shoulder=54, width=28, vest=True)


def private(who):
    aerial = tube("M-92 70Q-100-10-122-60", 1.5, STEEL) + shape(oval(-122, -62, 7), RED, 3)
    radio = aerial + solid(box(-112, 60, 80, 120, 10), OLIVE, shape(oval(-94, 80, 8), CREAM, 2.5) + line("M-94 80l4-4", 2))
    straps = both(tube("M42 78Q34 140 40 204", 9, LEATHER))
    cord = line("M112 134" + "q-16 2-12 12q14 2 6-6q-6 8-4 14" * 5, 3)
    receiver = solid("M-30-62Q-4-76 6-56V18Q-4 38-30 24L-26 4L-10 6V-44L-26-42Z", COAL, shine("M0-56v14", 3), 2)
    body = radio + torso(who, SLIM) + straps + belt(55, OLIVE) + across(who, "", 56, width=28)
    return body, cord + raised(who, "fist", move(receiver, -2, -2), 54, width=28)


def general(who):
    cape = both(solid("M30 70L78 30L76 84Q128 120 140 250H0Z", "#a8233a", line("M104 150Q116 200 116 250", 3, INK, 0.35), 8))
    sash = within(STOUT, tube("M-70 84Q-10 170 84 204", 20, RED) + line("M-70 84Q-10 170 84 204", 4, GOLD))
    fringe = "".join(tube(f"M{x} {y}l3 18", 4, GOLD) for x, y in ((58, 88), (68, 91), (78, 93), (88, 94)))
    epaulette = fringe + move(solid(oval(0, 0, 26, 11), GOLD, depth=3), 70, 84, 1, 14)
    style = {"glove": COAL, "cuff": GOLD, "width": 38}
    body = cape + torso(who, STOUT) + sash + decorations(22, 116, (ORANGE, VIOLET, RED)) + belt(89, COAL)
    return body + on_hip(who, 6, **style) + flip(epaulette), raised(who, "fist", shoulder=74, **style) + epaulette


def adjutant(who):
    chart = line("M-70 138v48h44", 2) + line("M-66 144l12 16l9-8l16 26", 3.5, RED)
    board = solid(box(-84, 116, 72, 92, 6), LEATHER, depth=2) + shape(box(-77, 126, 58, 74, 2), CREAM, 2) + chart
    clipboard = f'<g transform="rotate(-9 -50 180)">{board}{shape(box(-62, 110, 28, 16), STEEL, 3)}</g>'
    style = {"glove": CREAM, "cuff": RED, "width": 27}
    left = arm(who, "M-56 100Q-100 140-98 194L-74 208", (-70, 210), 84, "fist", **style)
    chain = line("M6 176Q26 200 46 170", 3, GOLD) + shape(oval(4, 174, 4), GOLD, 2)
    quill = solid("M0-40Q-20-80 18-122Q26-96 18-84L22-80Q18-56 0-40Z", RED, line("M0-40Q2-80 14-108", 2), 3)
    body = torso(who, SLIM) + line("M0 156V250") + chain + clipboard + left
    return body, raised(who, "fist", quill + tube("M0-42V-20", 1, CREAM), 54, **style)


def salesman(who):
    pinstripes = within(STOUT, line("".join(f"M{x} 160V250" for x in range(-80, 90, 16)), 1.5, WHITE, 0.25))
    flower = shape(puff(-46, 112, 9, 6), GOLD, 2.5) + shape(oval(-46, 112, 4), RED, 2)
    buttons = line("M0 156V250") + shape(oval(11, 176, 5.5) + oval(11, 204, 5.5), GOLD, 2.5)
    facets = line("M-26-6H26M-10-6L0 26L10-6L6-22M-10-6L-6-22", 2, WHITE, 0.7)
    gem = solid("M-15-22H15L27-6L0 26L-27-6Z", "#c48bff", facets) + tint(star(24, -28, 11, 4, 0.25) + star(-26, 14, 7, 4, 0.25), WHITE)
    body = torso(who, STOUT) + pinstripes + flower + buttons + on_hip(who, 6, cuff=CREAM)
    return body, raised(who, "open", shoulder=72, cuff=CREAM) + move(gem, 114, 20)


def mechanic(who):
    jaws = "M-9 34V-78Q-30-86-28-110Q-26-126-12-132V-106H12V-132Q26-126 28-110Q30-86 9-78V34Q0 46-9 34Z"
    spanner = solid(jaws, STEEL, line("M0-72V-44", 4, SLATE) + shine("M20-114v10", 3), 4)
    tools = tube("M-10 140l-3-22", 5, GOLD) + tube("M8 140l4-18", 3, STEEL)
    stains = tint(puff(26, 196, 9, 5) + oval(40, 212, 4), INK, 0.3)
    rag = solid("M-70 200Q-44 196-40 206L-34 240L-52 232L-68 244Z", CREAM, line("M-58 204v34M-70 220h36", 3, RED), 2)
    style = {"glove": SAND, "width": 40}
    body = torso(who, STOUT) + tools + shape(box(-22, 134, 44, 32), "#d0824a", 2.5) + stains + rag + on_hip(who, 6, **style)
    return body, raised(who, "fist", spanner, 74, **style)


def old_man(who):
    waistcoat = both(solid("M36 88L58 84Q50 130 60 150L54 196L60 250H12Z", "#8a3f4f", line("M36 110l8 10l-8 10l8 10l-8 10l8 10l-8 10", 2.5, GOLD)))
    sash = solid("M-56 196Q0 206 56 196L58 226Q0 236-58 226Z", GOLD, line("M-56 208Q0 226 56 206", 2, LEATHER))
    cane = tube("M-104 250V182Q-104 160-122 164Q-132 168-130 180", 9, LEATHER)
    fuse = tube("M8-92Q12-108 24-106", 2, SAND) + shape(star(26, -108, 11, 7), GOLD, 2)
    bomb = fuse + move(shape(box(-8, -34, 16, 12, 2), STEEL, 3), 2, -62, 1, 12) + solid(oval(0, -60, 28), NAVY, shine("M6-78Q16-74 19-64"), 6)
    left = arm(who, "M-56 100Q-92 120-92 150L-98 170", (-99, 174), 190, "fist", width=30, vest=True)
    return torso(who, SLIM) + waistcoat + sash + cane + left, raised(who, "fist", bomb, 54, width=30, vest=True)


def gun_dealer(who):
    warhead = solid("M-17-112Q-24-140 0-168Q24-140 17-112Z", RED, shine("M6-146l4 14", 3))
    barrel = solid(box(-16, -104, 32, 210), OLIVE, line("M-16-70h32M-16-58h32", 5, GOLD)) + solid(box(-22, -116, 44, 18), COAL, depth=2)
    launcher = move(warhead + barrel, -76, 116, 1, -17)
    vest = both(solid("M30 68L70 82Q58 130 74 160L68 250H28Q40 150 30 68Z", COAL, pocket(38, 160, SLATE)))
    shell = solid("M-15 14V-62Q-14-86 0-102Q14-86 15-62V14Z", GOLD, tint("M-20-104h40v40h-40Z", RED) + line("M-15-64h30", 3) + shine("M7-56v16", 3))
    body = launcher + torso(who, BROAD) + vest + belt(70) + on_hip(who, 2, width=38, vest=True)
    return body, raised(who, "fist", shell, 70, width=38, vest=True)


FIGURES = {
    captain: cast.CAPTAIN,
    engineer: cast.ENGINEER,
    private: cast.PRIVATE,
    general: cast.GENERAL,
    adjutant: cast.ADJUTANT,
    salesman: cast.SALESMAN,
    mechanic: cast.MECHANIC,
    old_man: cast.OLD_MAN,
    gun_dealer: cast.GUN_DEALER,
}


def _layer(drawing, left, top, width, height, scale=1):
    size = f'width="{width * scale * UNITS_PER_STEP:g}" height="{height * scale * UNITS_PER_STEP:g}"'
    return picture(f"{left} {top} {width} {height}", drawing, f'{size} data-pivot="0 {NECK}"')


def sprites():
    for pose, who in FIGURES.items():
        name = pose.__name__
        body, gesture = pose(who)
        yield f"{name}_body", _layer(body, -150, -80, 300, 320)
        yield f"{name}_arm", _layer(gesture, 30, -34, 136, 278)
        yield f"{name}_head", _layer(back_hair(who) + head(who), -96, -108, 192, 222, HEAD_SCALE)
        yield f"{name}_blink", _layer(head(who, blinking=True), -38, -22, 82, 38, HEAD_SCALE)
        for mouth in ("half", "open"):
            yield f"{name}_{mouth}", _layer(head(who, mouth), -24, 24, 58, 34, HEAD_SCALE)
