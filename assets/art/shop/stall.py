"""The shop: a stall in a vaulted bazaar at dusk, with its awning, counter, lanterns and shelves."""

from _pen import CREAM, GLASS, GOLD, INK, NAVY, PINK, RED, SAND, STEEL, TEAL, VIOLET, WHITE, box, darker, lighter, line, move, oval, picture, shape, shine, solid, star, tint, tube, within

BRICK = "#c98a56"
WOOD = "#8a5330"
DUSK = "#2b2350"


def arch(x, top, half, bottom):
    spring = top + half * 1.1
    return f"M{x - half} {bottom}V{spring}Q{x - half} {top + half * 0.4} {x} {top}Q{x + half} {top + half * 0.4} {x + half} {spring}V{bottom}Z"


def bricks():
    courses = "".join(f"M0 {y}H1360" for y in range(0, 768, 32))
    joints = "".join(f"M{x + y // 32 % 2 * 36} {y}v32" for y in range(0, 768, 32) for x in range(0, 1360, 72))
    return tint(box(0, 0, 1360, 768, 0), BRICK) + line(courses + joints, 2, darker(BRICK), 0.6)


def skyline():
    sky = '<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#3a2f7a"/><stop offset=".45" stop-color="#c8588a"/><stop offset=".8" stop-color="#ffb257"/></linearGradient>'
    sky += tint(box(0, 100, 360, 560, 0), "url(#dusk)")
    sky += "".join(tint(star(x, y, r, 4, 0.35), CREAM) for x, y, r in [(120, 205, 6), (170, 170, 4), (88, 268, 4), (262, 275, 5)])
    sky += tint("M226 190a26 26 0 1 0 24 38a21 21 0 0 1-24-38Z", CREAM)
    domes = "M20 660V430h14v-96l9-22l9 22v96h14q-6-44 36-66q42 22 36 66h90q-4-34 28-52q32 18 28 52h8v-110l9-22l9 22V660Z"
    return sky + tint(domes, "#6a3a78")


def rug(x, y, colour):
    motifs = "".join(shape(star(x + 60, y + 60 + i * 80, 30, 4, 0.6), GOLD, 2) for i in range(3))
    return shape(box(x, y, 120, 280), colour) + line(box(x + 10, y + 10, 100, 260), 3, CREAM) + motifs


def bazaar():
    opening = arch(172, 138, 138, 700)
    tiles = f'<path d="{opening}" fill="none" stroke="{CREAM}" stroke-width="9" stroke-dasharray="1 20"/>'
    window = within(opening, skyline()) + tube(opening, 22, TEAL) + tiles
    rugs = "".join(rug(410 + i * 190, 130 + i % 2 * 150, [RED, NAVY, TEAL][i % 3]) for i in range(5))
    shade = tint(box(346, 0, 1014, 768, 0), DUSK, 0.72)
    post = solid(box(334, 0, 22, 768, 2), WOOD, line("M345 150v90m-3 120v130m4 60v90", 2, darker(WOOD)), 4)
    return picture("0 0 1360 768", bricks() + window + rugs + shade + post, 'data-scale="1"')


def awning():
    width = 68
    flaps = [f"M{x} -6h{width}v84a{width / 2} 28 0 0 1 {-width} 0Z" for x in range(0, 1360, width)]
    shadow = move("".join(tint(flap, INK, 0.3) for flap in flaps), y=10)
    cloth = "".join(shape(flap, CREAM if i % 2 else RED, 3) for i, flap in enumerate(flaps))
    return picture("0 0 1360 120", shadow + cloth + tint(box(0, 0, 1360, 74, 0), DUSK, 0.3) + line("M0 75H1360", 3, INK, 0.5), 'data-scale="1.5"')


def samovar():
    body = "M-20 0l6-10q-18-10-16-36q0-12 14-16h32q14 4 14 16q2 26-16 36l6 10Z"
    pot = solid("M-13-62q-6-20 13-20q19 0 13 20Z", WHITE, tint(oval(0, -71, 5), RED), 2)
    return tube("M28-30h12v8", 3, GOLD) + tube("M-30-50q-14 6 0 18", 3, GOLD) + solid(body, GOLD) + shine("M14-52q6 10 0 24", 4) + pot


def gem(x, y, colour):
    return move(shape("M-11-4l5-8h12l5 8L0 10Z", colour, 3) + line("M-6-4h12", 2, WHITE, 0.6), x, y)


def gem_bowl():
    heap = gem(-18, -30, VIOLET) + gem(18, -30, PINK) + gem(0, -42, VIOLET) + gem(0, -26, GLASS)
    return heap + solid("M-38-24h76q-4 24-26 24h-24q-22 0-26-24Z", TEAL, line("M-34-14h68", 3, CREAM), 3)


def counter():
    planks = line("".join(f"M{x} 110v160" for x in range(44, 360, 46)), 2, darker(WOOD))
    cloth = "M84 104h192v104l-96 40l-96-40Z"
    pattern = line("M98 104v96l82 33l82-33v-96", 4, GOLD) + shape(star(180, 168, 42, 8, 0.68), NAVY, 3) + shape(star(180, 168, 20, 8, 0.6), GOLD, 2)
    shell = solid("M-11 0v-44q0-20 11-30q11 10 11 30V0Z", STEEL, tint(box(-12, -76, 24, 30, 0), RED), 3)
    sack = solid("M-34 0q-8-44 16-62l-8-12h52l-8 12q24 18 16 62Z", SAND) + line("M-18-62h36", 5, WOOD)
    drawing = solid(box(-8, 104, 360, 170), WOOD, planks) + solid(box(-8, 88, 366, 24, 8), lighter(WOOD, 0.25)) + solid(cloth, RED, pattern)
    drawing += move(samovar(), 54, 90) + move(gem_bowl(), 304, 90) + move(sack, 36, 270) + move(shell, 304, 266, turn=-7) + move(shell, 330, 268, 1.2)
    return picture("0 0 360 264", drawing)


def lantern():
    glass = solid("M-20 84h40l6 22l-12 26h-28l-12-26Z", "#ffe27a", tint(oval(0, 108, 9, 14), WHITE, 0.9), 3)
    cap = solid("M-22 84q4-18 22-24q18 6 22 24Z", TEAL, depth=3) + shape("M-15 132h30l-15 14Z", TEAL, 3)
    return picture("-32 0 64 152", line("M0 0v62") + glass + line("M-9 84l-3 22l6 26M9 84l3 22l-6 26", 2) + cap, 'data-pivot="0 0"')


def shelf():
    nails = "".join(shape(oval(x, y, 3.5), GOLD, 2) for x in (16, 144) for y in (16, 126))
    board = shape(box(3, 3, 154, 148, 16), WOOD) + tint(box(12, 12, 136, 124, 10), darker(WOOD, 0.4)) + line("M20 7.5h120", 3, WHITE, 0.3)
    ledge = shape(box(2, 136, 156, 21, 8), lighter(WOOD, 0.25)) + line("M14 142h132", 3, WHITE, 0.35)
    return picture("0 0 160 160", board + nails + ledge, 'data-slice="40 44 40 40"')


def sprites():
    for draw in (bazaar, awning, counter, lantern, shelf):
        yield draw.__name__, draw()
