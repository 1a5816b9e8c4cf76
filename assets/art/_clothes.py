"""Hats and collars, each a function of its colour, in the coordinates of `_faces`."""

from _pen import *


def _badge(x, y, radius=11, colour=GOLD):
    return shape(star(x, y, radius), colour, 2.5)


def _goggles(y):
    lens = solid(oval(21, y, 17, 14), GOLD, depth=2) + shape(oval(21, y, 11, 8.5), GLASS, 2.5)
    return tube(f"M-53 {y + 8}Q0 {y - 8} 53 {y + 8}", 7, COAL) + move(both(lens) + line(f"M-25 {y + 2}l6-6M17 {y + 2}l6-6", 3, WHITE), 4)


_DOME = "M-60-30C-62-104 62-104 60-30Q0-46-60-30Z"
_GLINT = shine("M18-76Q36-72 44-58")


def helmet(colour, pattern="", badge=_badge(5, -61)):
    rim = solid("M-66-30Q0-54 66-30Q70-20 60-21Q0-42-60-21Q-70-20-66-30Z", darker(colour, 0.1), depth=2)
    return solid(_DOME, colour, pattern + _GLINT, 8) + rim + badge


def camouflage(colour):
    blots = "".join(tint(puff(x, y, 11, 5), darker(colour, 0.4)) for x, y in ((-38, -56), (2, -76), (36, -50), (-6, -48)))
    leaf = solid("M0 0Q-14-18 0-36Q14-18 0 0Z", GREEN, line("M0 0v-24", 2), 3)
    return move(leaf, -40, -62, 1, -40) + move(leaf, -30, -68, 0.9, -5) + helmet(colour, blots, "")


def _skull_cap(colour, pattern):
    path = "M-58 22C-76-112 76-112 58 22Q52 32 45 24L44-26Q0-46-44-26L-45 24Q-52 32-58 22Z"
    return solid(path, colour, pattern, 6)


def tanker(colour):
    ribs = "".join(tube(f"M{x} -44Q{x * 1.1} -64 {x * 0.7} {-77 + abs(x) / 4}", 8, lighter(colour, 0.2)) for x in (-26, 2, 30))
    return _skull_cap(colour, "") + ribs + both(solid(oval(57, 0, 11, 18), darker(colour), depth=3))


def pilot(colour):
    return _skull_cap(colour, line("M0-80v40", 2)) + both(tube("M46-24L47 22", 4, CREAM)) + _goggles(-52)


def beret(colour):
    crown = "M-48-42C-92-36-78-78-20-86C24-92 62-76 50-44Z"
    band = solid("M-50-32Q0-50 51-34L51-44Q0-60-50-42Z", COAL, depth=2)
    return solid(crown, colour, shine("M-8-78Q20-82 36-72"), 7) + band + _badge(28, -62)


def officer(colour, band=RED, badge=_badge(4, -72, 12)):
    crown = solid("M-50-48L-70-70Q-40-96 4-98Q44-96 70-70L50-48Z", colour, shine("M24-86Q42-82 52-73"), 6)
    peak = solid("M-50-38Q0-50 54-38Q44-22 4-25Q-36-22-50-38Z", COAL, shine("M8-33h22", 3), 2)
    return crown + solid("M-52-54Q0-64 52-54L51-36Q0-46-51-36Z", band, depth=2) + peak + tube("M-42-41Q2-45 44-41", 1, GOLD) + badge


def cap(colour):
    crown = solid("M-53-32C-58-96 56-96 53-34Q0-44-53-32Z", colour, tint("M-16-38Q-16-76 8-78Q38-70 38-38Z", CREAM), 6)
    return crown + solid("M-26-38Q30-54 80-32Q78-22 62-26Q20-34-26-32Z", darker(colour), depth=2) + _badge(11, -59, 10, colour)


def side_cap(colour):
    fold = line("M-46-52Q0-54 48-70", 3)
    return move(solid("M-46-42L-42-74Q0-72 6-82Q26-90 44-84L48-42Q0-54-46-42Z", colour, fold) + _badge(28, -60, 8, RED), 0, 2, 1, -8)


def beanie(colour):
    ribs = line("".join(f"M{x}-60v34" for x in range(-44, 50, 11)), 2, darker(colour, 0.4))
    cuff = solid("M-56-28Q0-44 56-28L55-48Q0-66-55-48Z", lighter(colour), ribs, 3)
    return solid(puff(-8, -85, 11, 7), CREAM, depth=3) + solid("M-52-44C-50-94 50-94 52-44Z", colour, _GLINT) + cuff


def fur(colour):
    flap = solid("M44-40Q74-44 72-8Q76 24 58 30Q42 24 46-6Z", "#e8dccb", line("M58-14l4 6M56 8l4 6", 2))
    front = solid("M-48-32Q-58-50-46-68Q0-80 48-68Q60-50 50-32Q0-42-48-32Z", "#e8dccb", line("M-34-58l3 7M-22-48l3 6M30-60l-2 7M38-48l-3 6", 2))
    return solid(_DOME, colour) + both(flap) + front + _badge(3, -55, 11, colour)


def bandana(colour):
    dots = "".join(tint(oval(x, y, 3.5), CREAM) for x, y in ((-34, -46), (-14, -60), (4, -46), (20, -62), (36, -46)))
    knot = solid("M-50-32Q-72-52-84-36Q-70-24-52-28Q-78-18-74 2Q-56-6-50-28Z", colour, depth=3)
    return knot + solid("M-53-22C-62-90 62-90 53-22Q0-50-53-22Z", colour, dots)


def headband(colour):
    tails = solid("M-50-34Q-70-50-82-38Q-70-28-52-30Q-74-20-72-4Q-56-10-50-30Z", colour, depth=3)
    return tails + solid("M-53-26Q0-44 53-26L51-41Q0-60-51-41Z", colour, depth=3)


def brimmed(colour):
    crown = solid("M-44-44L-38-84Q-18-94 2-84Q22-94 40-84L46-44Z", colour, line("M-46-54Q0-64 48-54", 11, darker(colour, 0.6)))
    return crown + solid("M-84-52Q-60-40-40-46Q0-54 42-46Q62-40 86-52Q82-22 46-29Q0-40-44-29Q-80-22-84-52Z", colour, depth=3)


def hard_hat(_colour):
    ridge = solid("M-8-44V-86Q4-92 16-86V-44Z", lighter(GOLD), depth=2)
    return helmet(GOLD, "", ridge + solid(oval(4, -58, 12), STEEL, depth=2) + shape(oval(4, -58, 7), CREAM, 2))


def felt_cap(colour):
    trim = line("M-50-46l10-8l10 6l10-9l10 7l10-8l10 8l10-7l10 9l10-6l10 8", 3, GOLD)
    return solid("M-48-34C-58-100 58-100 48-34Q0-48-48-34Z", colour, trim + _GLINT)


def plumed(colour):
    plume = solid("M0-78Q-8-108-40-100Q-66-92-68-64Q-48-84-8-72Z", colour, depth=3)
    band = solid("M-56-26Q0-44 56-26L55-40Q0-58-55-40Z", GOLD, depth=2)
    return plume + solid("M-54-34Q-52-70 2-88Q54-70 54-34Z", STEEL, line("M2-88V-40", 2.5) + shine("M16-70L36-54")) + band


def headscarf(colour):
    hood = "M0-76C-50-76-66-36-62 6Q-60 46-44 64Q-62 84-30 96Q4 110 36 94Q62 84 46 64Q62 46 63 6C66-36 50-76 0-76Z"
    opening = "M3-46C28-42 47-24 47 4C46 34 26 58 3 58S-45 34-45 4C-45-24-24-42 3-46Z"
    dots = "".join(tint(star(x, y, 5, 4), CREAM, 0.8) for x, y in ((-36, -48), (-8, -63), (24, -60), (48, -34), (-53, -14), (-20, 84), (22, 88)))
    folds = line("M-44 64Q0 88 46 62M-4 76Q24 76 44 50", 2.5, darker(colour, 0.5))
    return solid(hood + opening, colour, dots + folds, 3) + tube("M-44-10Q-36-40 3-46Q38-40 46-10", 3, lighter(colour, 0.7))


def goggles(_colour):
    return _goggles(-50)


def earphones(colour):
    return tube("M-56-6C-66-96 66-96 56-6", 6, COAL) + both(solid(box(48, -18, 20, 38, 9), colour, depth=3))


# These leave the top of the hair in sight.
OPEN_HATS = (None, headband, goggles, earphones, side_cap)


def tunic(colour):
    collar = solid("M0 88L24 62L40 72L26 100Z", lighter(colour, 0.2), depth=2) + tint(oval(27, 79, 4), RED)
    strap = move(shape(box(0, -6, 34, 12), GOLD, 3), 48, 78, 1, 22)
    return line("M0 88V230") + both(collar + strap) + "".join(shape(oval(8, y, 3.6), GOLD, 2) for y in (108, 136, 164))


def suit(colour):
    shirt = shape("M-26 66L0 82L26 66L0 150Z", CREAM) + shape("M0 82l8 7l-4 7l6 30L0 146L-10 126l6-30l-4-7Z", RED, 3)
    return shirt + both(solid("M26 64L46 76L38 96L46 104L0 156Z", darker(colour, 0.12), depth=2))


def flight_jacket(_colour):
    return line("M0 90V230", 5, STEEL) + both(solid("M2 92Q18 80 24 60Q50 58 58 80Q54 98 38 98Q28 112 2 92Z", "#f0e2c8", depth=3))


def muffler(colour):
    wool = CREAM if colour in (RED, ORANGE, PINK) else RED
    stripes = line("M-24 56v50M0 56v50M24 56v50", 6, darker(wool, 0.2))
    return solid("M14 84L40 80L48 140L22 144Z", wool) + solid("M-34 58Q0 76 36 58Q50 72 40 86Q0 106-40 86Q-48 72-34 58Z", wool, stripes, 3)


def overalls(_colour):
    canvas = "#c0662f"
    strap = solid("M32 68L48 74L44 130H28Z", canvas, depth=2) + shape(oval(36, 118, 5), GOLD, 2.5)
    return solid("M-48 112H48L56 236H-56Z", canvas, shape(box(-22, 134, 44, 32), lighter(canvas, 0.15), 2.5)) + both(strap) + tube("M-24 68Q0 92 24 68", 4, CREAM)


def bandolier(_colour):
    shells = "".join(move(shape("M-4 12V-6Q0-20 4-6V12Z", GOLD, 2.4), -46 + i * 12, 84 + i * 14, 1, 50) for i in range(9))
    return tube("M-24 68Q0 90 24 68", 4, COAL) + tube("M-52 78L62 210", 16, LEATHER) + shells


def armour(colour):
    plate = solid("M44 74Q84 62 100 110Q72 118 48 104Z", STEEL, tint(oval(62, 90, 3), INK) + shine("M66 78Q80 82 86 94", 3), 4)
    return both(plate) + solid("M-30 62Q0 78 30 62L34 84Q0 102-34 84Z", STEEL, depth=3) + _badge(0, 122, 14, lighter(colour, 0.6))


def sailor(_colour):
    stripes = line("M-30 88h60M-30 99h60M-30 110h60", 4, BLUE)
    vest = "M-26 68Q0 86 26 68L0 130Z"
    return solid(vest, WHITE, stripes, 1) + both(solid("M26 64L62 80L0 134Z", NAVY, line("M50 78L4 122", 2.5, WHITE), 2))


def roll_neck(colour):
    ribs = line("".join(f"M{x} 56v44" for x in range(-24, 30, 8)), 2, darker(colour, 0.4))
    tags = line("M-20 90L0 118L20 90", 2, STEEL) + shape(box(-6, 116, 12, 18), STEEL, 2.5)
    return tags + solid("M-30 58Q0 72 30 58L33 82Q0 98-33 82Z", lighter(colour, 0.2), ribs, 2)
