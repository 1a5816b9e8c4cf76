"""The garage: one still backdrop, and the fittings that move in front of it."""

from _pen import (
    BLUE, COAL, CREAM, GLASS, GOLD, GREEN, INK, LEATHER, OLIVE, ORANGE, RED, SLATE, STEEL, TEAL, WHITE,
    both, box, darker, line, move, oval, picture, shape, shine, solid, star, tint, tube, within,
)  # fmt: skip

WALL = "#41597f"
BRICK = "#8a5348"
FLOOR = "#69708c"
FLOOR_Y = 440
PIT_Y = 572


def hazard(x, y, width, height):
    strip = box(x, y, width, height, 4)
    bars = "".join(f"M{at} {y + height}l{height} {-height}h20l{-height} {height}Z" for at in range(x - 40, x + width, 40))
    return tint(strip, GOLD) + within(strip, tint(bars, INK, 0.85)) + shape(strip, "none")


def rivets(points):
    return tint("".join(oval(x, y, 3) for x, y in points), INK, 0.45)


def wall():
    ribs = "".join(f"M{x} 0v330h14V0Z" for x in range(0, 1360, 40))
    courses = "".join(f"M0 {y}H1360" for y in range(330, FLOOR_Y, 22))
    joints = "".join(f"M{x + row % 2 * 32} {330 + 22 * row}v22" for row in range(5) for x in range(0, 1360, 64))
    return (
        tint(box(0, 0, 1360, 440, 0), WALL)
        + tint(ribs, INK, 0.13)
        + tint(box(0, 330, 1360, 110, 0), BRICK)
        + line(courses + joints, 2, INK, 0.28)
        + shape(box(-10, 322, 1380, 12), SLATE, 3)
    )


def doorway():
    """The shutter is half up, on an evening outside."""
    opening = box(430, 130, 500, 310, 0)
    outside = (
        '<rect x="430" y="130" width="500" height="310" fill="url(#sky)" stroke="none"/>'
        + '<circle cx="820" cy="330" r="130" fill="url(#sun)" stroke="none"/>'
        + tint("M430 380l70-70 50 40 70-62 90 84 60-40 90 50 70-36V440H430Z", "#8fa9cf")
        + tint("M430 400q90-46 190-10t170-6 140 6v50H430Z", "#86b873")
        + tint("M430 424q130-24 250-6t250-4v26H430Z", "#5f9a55")
        + tint(oval(520, 250, 44, 12) + oval(545, 240, 26, 14) + oval(850, 262, 38, 10), WHITE, 0.75)
    )
    slats = "".join(shape(box(430, y, 500, 20, 3), STEEL, 3) + shine(f"M440 {y + 6}H920", 3) for y in range(124, 200, 20))
    return within(opening, outside) + slats + hazard(430, 202, 500, 14) + shape(opening, "none", 6)


def roof():
    braces = "".join(f"M{x} 84l40-70 40 70" for x in range(0, 1360, 80))
    return (
        tint(box(0, 0, 1360, 96, 0), INK, 0.6)
        + tube(braces, 6, "#4c5478")
        + shape(box(-10, 80, 1380, 22), "#566088")
        + rivets((x, 91) for x in range(20, 1360, 40))
    )


def spanner(length, colour=STEEL):
    head = "M-5-12v10h10v-10a12 12 0 1 1-10 0Z"
    return shape(box(-4, 6, 8, length, 4), colour, 3) + shape(head, colour, 3)


def tool_board():
    holes = rivets((x, y) for x in range(44, 290, 22) for y in range(150, 300, 22))
    spanners = "".join(move(spanner(50 + 12 * i), 56 + 32 * i, 170) for i in range(3))
    hammer = shape(box(236, 164, 10, 90), ORANGE, 3) + shape(box(216, 152, 50, 24), STEEL, 3)
    return solid(box(26, 132, 264, 176, 8), "#c08d55", holes) + spanners + hammer


def tyre(x, y):
    treads = line("".join(f"M{x + at} {y + 5}l5 11-5 11" for at in range(14, 86, 14)), 3, INK, 0.6)
    return solid(box(x, y, 96, 32, 14), COAL, treads, 3)


def drum(x, y, colour):
    hoops = line(f"M{x} {y + 28}h66M{x} {y + 64}h66", 4, INK, 0.5) + shine(f"M{x + 50} {y + 10}v72")
    return solid(box(x, y, 66, 92, 8), colour, hoops) + tint(f"M{x + 30} {y + 35}q14 20 0 22-14-2 0-22Z", CREAM)


def shelves():
    tins = "".join(
        solid(box(1010 + 46 * i, 176, 36, 44), colour, tint(box(1010 + 46 * i, 190, 36, 14, 0), CREAM), 3)
        for i, colour in enumerate((RED, TEAL, GOLD, BLUE, GREEN, ORANGE, TEAL))
    )
    shells = "".join(solid(f"M{x} 312v-44q0-22 13-32 13 10 13 32v44Z", GOLD, depth=3) for x in range(1012, 1330, 36))
    return tins + shells + "".join(shape(box(994, y, 360, 12), LEATHER) for y in (220, 310))


def floor():
    seams = "".join(f"M{680 + i * 120} {FLOOR_Y}L{680 + i * 170} {PIT_Y}" for i in range(-6, 7)) + "M0 476H1360M0 524H1360"
    plates = line("".join(f"M{x} 590V768" for x in range(85, 1360, 170)), 3, INK, 0.5)
    return (
        tint(box(0, FLOOR_Y, 1360, 140, 0), FLOOR)
        + line(seams, 2, INK, 0.22)
        + tint(f"M430 {FLOOR_Y}h500l130 132H300Z", "#ffe3b0", 0.22)
        + line(f"M0 {FLOOR_Y}H1360", 4)
        + tint(oval(1010, 548, 46, 9) + oval(1052, 556, 16, 4), INK, 0.45)
        + f'<rect y="{PIT_Y}" width="1360" height="196" fill="url(#night)" stroke="none"/>'
        + plates
        + rivets((x + side, y) for x in range(85, 1360, 170) for side in (-12, 12) for y in (604, 752))
        + hazard(-10, PIT_Y - 4, 1380, 14)
    )


def lift():
    post = (
        solid(box(262, 226, 34, 290, 6), RED, line("".join(f"M272 {y}h14" for y in range(250, 500, 20)), 4, INK, 0.5))
        + shape(box(254, 214, 50, 20, 6), STEEL)
        + shape(box(248, 506, 62, 16), SLATE)
    )
    legs = tube("M40 508L190 546M190 508L40 546", 8, STEEL) + shape(oval(115, 527, 7), GOLD, 3)
    deck = solid("M-250 462h500l22 30h-544Z", STEEL, line("M-236 476H236", 2, INK, 0.25), 3)
    base = tint(oval(0, 552, 300, 14), INK, 0.35) + both(post + legs) + shape(box(-220, 542, 440, 14), SLATE)
    return move(base + deck + hazard(-272, 492, 544, 18), 680)


def backdrop():
    vent = shape(oval(350, 186, 50), SLATE) + shape(oval(350, 186, 41), INK)
    pipes = tube("M962 102V300q0 22-18 22", 9, ORANGE) + shape(oval(962, 180, 17), CREAM) + line("M962 180l8-8", 3, RED)
    stores = drum(984, 384, BLUE) + drum(1056, 392, RED) + tyre(288, 440) + tyre(294, 410) + tyre(286, 380)
    crates = "".join(solid(box(x, 420, 100, 80), OLIVE, tint(star(x + 50, 460, 20), CREAM)) for x in (1140, 1246))
    return wall() + doorway() + tool_board() + shelves() + vent + pipes + roof() + floor() + stores + crates + lift()


def bench():
    drawers = "".join(
        solid(box(x, y, 116, 26), RED, depth=2) + tube(f"M{x + 40} {y + 13}h36", 2, STEEL)
        for x in (26, 154)
        for y in (72, 104)
    )
    can = solid("M24 44V22q20-14 40 0v22Z", GREEN, depth=3) + tube("M50 16l26-10", 3, GOLD)
    vice = solid(box(226, 18, 52, 26), BLUE, depth=3) + tube("M278 30h10m0-12v24", 3, STEEL)
    top = solid(box(3, 42, 290, 22, 6), "#c08d55", depth=3)
    return shape(box(14, 58, 268, 82), darker(RED, 0.4)) + drawers + can + vice + top + move(spanner(52), 118, 36, 0.9, -88)


def lamp():
    shade = solid("M-42 78q4-34 42-36 38 2 42 36Z", GREEN, shine("M8 52q18 4 22 16"), 3)
    return line("M0 0V44", 4) + shape(oval(0, 78, 14, 12), CREAM, 3) + shade


def beam():
    fade = '<stop stop-color="#fff3b0" stop-opacity=".42"/><stop offset="1" stop-color="#fff3b0" stop-opacity="0"/>'
    cone = '<path d="M-36 0h72L130 290h-260Z" fill="url(#beam)" stroke="none"/>'
    return f'<linearGradient id="beam" x2="0" y2="1">{fade}</linearGradient>{cone}'


def fan():
    blade = shape("M0 0Q-20-22-6-36 16-38 14-22Z", STEEL, 3)
    return "".join(move(blade, turn=turn) for turn in range(0, 360, 90)) + shape(oval(0, 0, 7), RED, 3)


def welder():
    """A robot arm that stands on the floor, with its torch at (-84, -118)."""
    joints = "".join(shape(oval(x, y, 11), SLATE) + tint(oval(x, y, 4), GLASS) for x, y in ((0, -8), (14, -100), (-46, -140)))
    return tube("M-46-140l-34 19", 5, STEEL) + tube("M0-8L14-100-46-140", 14, ORANGE) + joints


def sprites():
    yield "backdrop", picture("0 0 1360 768", backdrop(), 'data-scale="1"')
    yield "bench", picture("0 0 296 144", bench())
    yield "lamp", picture("-46 0 92 94", lamp(), 'data-pivot="0 0"')
    yield "beam", picture("-130 0 260 290", beam(), 'data-pivot="0 0" data-scale="1"')
    yield "fan", picture("-42 -42 84 84", fan())
    yield "welder", picture("-92 -156 124 164", welder(), 'data-pivot="0 0"')
    yield "welder_foot", picture("-34 -14 68 34", solid("M-30 16l10-26h40l10 26Z", SLATE, depth=3))
    top = solid(oval(0, 0, 270, 34), STEEL, line(oval(0, 0, 226, 24), 3, GLASS), 4)
    side = "M-270 0v26a270 34 0 0 0 540 0V0Z"
    lights = "".join(shape(oval(x, 14 + 34 * (1 - (x / 270) ** 2) ** 0.5, 9, 5), GOLD, 2) for x in range(-225, 226, 50))
    yield "podium", picture("-274 -38 548 102", solid(side, SLATE) + lights + top, 'data-pivot="0 0"')
