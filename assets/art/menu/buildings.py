"""The buildings of the home base. Each stands on the origin, and the producing ones gain a piece with every stage."""

from _pen import *

BRICK = "#cf6240"
STONE = "#c9c2c6"
WOOD = "#c2803f"
ORE = "#8f9cbd"
DARK = "#2b2944"


def standing(drawing, half_width, height):
    shadow = tint(oval(0, -2, half_width - 4, 13), INK, 0.22)
    return picture(f"{-half_width} {-height} {2 * half_width} {height + 14}", shadow + drawing, 'data-pivot="0 0"')


def hub(drawing, radius):
    return picture(f"{-radius} {-radius} {2 * radius} {2 * radius}", drawing)


def ribs(left, right, step):
    return line("".join(f"M{x} 0V-300" for x in range(left, right, step)), 2.5, INK, 0.2)


def courses(step=16):
    rows = range(step, 230, step)
    joints = "".join(f"M{x + y // step % 2 * step} {-y}v{step}" for y in rows for x in range(-130, 130, 2 * step))
    return line("".join(f"M-130 {-y}H130" for y in rows) + joints, 2, INK, 0.17)


def hazard(x, y, width, height):
    stripes = line("".join(f"M{at} {y + height + 3}l{height + 6} {-height - 6}" for at in range(x - 20, x + width, 20)), 7)
    path = box(x, y, width, height, 3)
    return tint(path, GOLD) + within(path, stripes) + shape(path, "none", 3)


def window(x, y, width=20, height=20, glass=GLASS):
    return shape(box(x, y, width, height, 3), glass, 3) + shine(f"M{x + 5} {y + height - 6}l{width - 11} {12 - height}", 3)


def arch(x, width, height, foot=0):
    return f"M{x - width / 2} {foot}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{foot}Z"


def ingots(x, y, rows, colour=STEEL):
    bar = shape("M-13 0l4-13h18l4 13Z", colour, 3) + shine("M-6-9h11", 2.5)
    return "".join(move(bar, x + 26 * i - 13 * (rows - row - 1), y - 13 * row) for row in range(rows) for i in range(rows - row))


def barrel(x, y, colour):
    return move(solid(box(-13, -34, 26, 34, 5), colour, line("M-13-24h26M-13-11h26", 2.5, INK, 0.5), 4), x, y)


def crate(x, y):
    return move(solid(box(-16, -30, 32, 30, 2), WOOD, line("M-16-30L16 0M16-30L-16 0", 3, INK, 0.4), 4), x, y)


def site():
    poles = tube("M-78-4V-128M6-4V-146M70-4V-104M-90-112H18M-90-66H82M-78-66L6-112M6-66L70-8", 6, WOOD)
    wall = solid("M-66-4V-52h32v16h48v-16h42V-4Z", BRICK, courses())
    hook = line("M-40-112v18", 2.5) + shape(box(-54, -94, 28, 12, 2), STEEL, 3)
    cone = shape("M86 4l10-34h6l10 34Z", ORANGE, 3) + line("M93-12h12", 5, WHITE)
    fence = tube("M-92 4v-26M-28 4v-26", 4, STEEL) + hazard(-104, -34, 88, 16)
    return standing(solid(oval(0, -2, 104, 12), SAND) + poles + wall + hook + crate(44, 4) + cone + fence, 120, 156)


def collector(stage):
    """A mine's winding tower beside its ore shed."""
    frame = WOOD if stage < 3 else RED if stage < 7 else GOLD
    walls = WOOD if stage < 2 else STEEL if stage < 5 else BLUE
    drawing = ""
    if stage >= 5:
        drawing += solid(box(62, -168, 50, 150, 6), STEEL, line("M60-140h56M60-112h56", 3, INK, 0.35))
        drawing += solid("M58-164q29-40 58 0Z", frame)
    if stage >= 6:
        drawing += solid(box(-120, -124, 40, 120, 16), TEAL, line("M-122-98h44M-122-44h44", 3, INK, 0.35))
        drawing += tube("M-100-124v-14h38", 7, STEEL) + shape(oval(-101, -72, 9), CREAM, 3) + line("M-101-72l4-5", 2.5, RED)
    drawing += solid("M-104-2q4-52 40-62q30-12 56 4q22 16 22 58Z", "#9a8f9c", line("M-84-34l12 6M-20-44l10 10", 3, INK, 0.3))
    drawing += shape(arch(-42, 46, 48, -2), DARK) + line("M-38-176V-30", 2.5)
    drawing += tube("M-70-66L-18-108M-6-66L-60-108M-60-108L-24-148M-18-108L-52-148", 3, darker(frame))
    drawing += tube("M-82-4L-46-172h16L6-4M-69-66H-7M-60-108h44", 7, frame)
    drawing += solid(box(-68, -156, 60, 11, 3), COAL)
    if stage >= 4:
        drawing += solid(box(16, -128, 66, 60, 3), walls, ribs(20, 90, 12)) + window(26, -114, 18, 18) + window(53, -114, 18, 18)
        drawing += solid("M8-126l12-20h58l12 20Z", frame)
    drawing += solid(box(4, -72, 102, 70, 3), walls, ribs(10, 110, 13)) + solid("M-4-68l12-22h94l12 22Z", OLIVE if stage < 3 else frame)
    drawing += shape(box(20, -48, 28, 46, 3), DARK, 3) + window(64, -52, 26, 20, GOLD)
    if stage >= 3:
        drawing += hazard(4, -12, 102, 11)
    if stage >= 2:
        drawing += ingots(84, 6, 2 if stage < 6 else 3)
    if stage >= 7:
        drawing += tube("M-8-150h34", 3, COAL) + shape(oval(30, -158, 11), CREAM, 3) + tint(oval(30, -158, 26), "url(#glow)")
    if stage >= 8:
        drawing += shape(star(87, -200, 19), GOLD, 3) + shape(star(87, -126, 12), GOLD, 2.5)
    cart = solid(puff(-9, -30, 12, 6), ORE) + solid(puff(9, -32, 13, 6), STEEL) + solid("M-26-30h52l-6 24h-40Z", ORANGE)
    cart += both(shape(oval(12, -4, 7), COAL, 3))
    return standing(drawing + line("M-100 7H-6", 4) + move(cart, -56, 3), 126, 224)


def chimney(x, height, band):
    rings = tint(f"M{x - 30} {14 - height}h60v14h-60Zm0 28h60v14h-60Z", band)
    return solid(f"M{x - 19}-40L{x - 13} {-height}h26L{x + 19}-40Z", CREAM, rings) + solid(box(x - 18, -height - 6, 36, 11, 3), COAL)


def mill(stage):
    """A foundry under a saw-tooth roof."""
    trim = SLATE if stage < 4 else BLUE if stage < 6 else GOLD
    drawing = chimney(76, 200, RED)
    if stage >= 2:
        drawing += chimney(32, 172, RED)
    if stage >= 4:
        drawing += solid("M-116-60V-140q0-34 34-34t34 34V-60Z", SLATE, line("M-120-140h76M-120-118h76", 3, INK, 0.4))
        drawing += tube("M-82-174v-12h44v70", 8, ORANGE) + shape(oval(-82, -152, 7), GOLD, 3)
    drawing += solid("M-104-2V-96l66-32v32l66-32v32l74-32V-2Z", BRICK, courses())
    drawing += tube("M-108-94l70-34M-38-96l66-32M28-96l78-34", 7, trim)
    drawing += shape(arch(8, 62, 70, -2), STONE) + shape(arch(8, 44, 60, -2), "url(#flame)", 3) + tint(arch(8, 22, 34, -4), "#ffe97a")
    drawing += window(54, -84, 18, 26, GOLD) + window(77, -84, 18, 26, GOLD)
    if stage >= 3:
        belt = tube("M26-16h88", 10, COAL) + "".join(tint(oval(x, -16, 2.5), STEEL) for x in range(30, 116, 16))
        drawing += tube("M48-14V2M100-14V2", 4, STEEL) + belt + ingots(58, -25, 1, ORANGE) + ingots(96, -25, 1)
    else:
        drawing += ingots(78, 4, stage)
    if stage >= 5:
        drawing += ingots(-78, 8, 3) + barrel(-28, 8, TEAL)
    if stage >= 6:
        drawing += shape(star(8, -92, 17), GOLD, 3)
    return standing(drawing, 126, 212)


def garage():
    shell = "M-124-2V-64Q-124-172 0-172T124-64V-2Z"
    front = "M-106-2V-62Q-106-154 0-154T106-62V-2Z"
    drawing = tube("M106-90V-208", 3, STEEL) + solid(shell, OLIVE) + solid(front, SAND, ribs(-100, 110, 17), 7)
    drawing += shine("M-84-142q30-20 64-22") + shape(box(-68, -98, 136, 96, 4), DARK)
    drawing += tint("M-6-76h12L48-4H-48Z", GOLD, 0.3) + shape("M-13-70q13-18 26 0Z", GOLD, 2.5)
    drawing += solid(box(-56, -40, 36, 36, 3), RED, line("M-56-28h36M-56-17h36", 2.5, INK, 0.5), 3)
    drawing += line("M36-78v26", 2.5, STEEL) + solid(box(20, -52, 34, 22, 4), SLATE, line("M29-52v22M37-52v22M45-52v22", 2), 3)
    drawing += solid(box(-68, -98, 136, 20, 2), STEEL, line("M-68-88H68", 2, INK, 0.4), 3) + hazard(-76, -108, 152, 13)
    spanner = tube("M0 14V-6", 5, STEEL) + shape("M-4-22a11 11 0 1 0 8 0v9h-8Z", STEEL, 3)
    drawing += solid(oval(0, -144, 29), BLUE) + move(spanner, 0, -143, 1, 40)
    tyres = "".join(solid(box(80, -12 - 13 * i, 44, 16, 7), COAL, "", 3) for i in range(3))
    return standing(drawing + barrel(-112, 4, RED) + barrel(-88, 7, BLUE) + tyres, 132, 216)


def clan_hall():
    def battlements(x, y, width, count):
        step = width / (2 * count - 1)
        teeth = f"h{step:.1f}v10h{step:.1f}v-10" * (count - 1)
        return f"M{x} {y + 24}V{y}{teeth}h{step:.1f}v24Z"

    tower = tube("M80-126V-182", 2, STEEL) + solid("M58-2V-98h44V-2Z", STONE, courses(14)) + solid("M50-96L80-146l30 50Z", VIOLET)
    tower += shape(arch(80, 13, 24, -52), GOLD, 3)
    drawing = solid("M-36-80V-128h72V-80Z", STONE, courses(14)) + solid(battlements(-44, -148, 88, 4), STONE)
    drawing += solid("M-60-2V-76H60V-2Z", STONE, courses(14)) + solid(battlements(-60, -92, 120, 6), STONE) + both(tower)
    drawing += solid(arch(0, 48, 56, -2), WOOD, ribs(-24, 24, 12))
    drawing += solid("M-20-118h40v24q0 20-20 28q-20-8-20-28Z", RED) + shape(star(0, -96, 12), GOLD, 2)
    return standing(drawing + both(shape("M36-62h14v36l-7-7l-7 7Z", BLUE, 2.5)), 116, 190)


def awning(x, y, stripes, width, height, colour):
    flap = f"h{width}v{height}a{width / 2} {width / 2.4} 0 0 1 {-width} 0Z"
    return "".join(shape(f"M{x + i * width} {y}{flap}", CREAM if i % 2 else colour, 3) for i in range(stripes))


def cafe():
    drawing = solid(box(-58, -84, 116, 82, 3), "#f2d9a6") + solid(box(-66, -96, 132, 16, 5), LEATHER)
    drawing += solid(arch(-30, 28, 46, -2), TEAL) + window(0, -46, 44, 28, GOLD) + awning(-63, -78, 7, 18, 16, TEAL)
    drawing += tube("M16-126q16 0 10 12q-3 5-12 5", 3, WHITE) + solid("M-26-132h44q0 34-22 34t-22-34Z", WHITE)
    drawing += shape(oval(-4, -132, 22, 5), LEATHER, 3) + solid(puff(64, -14, 14, 7), GREEN) + solid(puff(-66, -10, 11, 6), GREEN)
    return standing(drawing, 84, 142)


def firing_range():
    rings = "".join(tint(oval(0, -48, r), colour) for r, colour in ((21, CREAM), (14, RED), (7, GOLD)))
    target = tube("M-16 0L0-44L16 0", 4, WOOD) + solid(oval(0, -48, 28), RED, rings, 3)
    bags = "".join(solid(box(x, y, 30, 15, 7), SAND, "", 3) for x, y in ((-80, -12), (-52, -12), (-66, -25), (48, -12)))
    return standing(move(target, 50, -10, 0.7) + move(target, -44, -14, 0.6) + move(target, 2, -2, 1.15) + bags, 88, 96)


def stall():
    drawing = shape(box(-58, -100, 116, 70, 2), DARK) + both(tube("M60-40V-104", 5, WOOD))
    drawing += ingots(-26, -48, 2) + solid("M14-66l8-10h18l8 10l-17 19Z", VIOLET, line("M14-66h34", 2, WHITE, 0.6), 3)
    drawing += solid(box(-66, -44, 132, 44, 4), WOOD, ribs(-60, 70, 20)) + solid(box(-72, -50, 144, 12, 4), SAND, "", 3)
    drawing += awning(-73.5, -112, 7, 21, 16, RED) + solid("M-74-112l14-20H60l14 20Z", RED)
    return picture("-78 -136 156 140", drawing)


def sprites():
    yield from ((f"collector_{stage}", collector(stage)) for stage in range(1, 9))
    yield from ((f"mill_{stage}", mill(stage)) for stage in range(1, 7))
    yield "site", site()
    yield "garage_1", garage()
    yield "clan_hall", clan_hall()
    yield "cafe", cafe()
    yield "range", firing_range()
    yield "stall", stall()

    spokes = "".join(move(line("M-25 0h50", 4), turn=turn) for turn in (0, 60, 120))
    yield "winding_wheel", hub(spokes + tube(oval(0, 0, 26), 5, STEEL) + shape(oval(0, 0, 7), GOLD, 3), 34)
    teeth = "".join(move(shape(box(-6, -30, 12, 60, 2), STEEL, 3), turn=turn) for turn in range(0, 180, 45))
    yield "gear", hub(teeth + shape(oval(0, 0, 22), STEEL, 3) + shape(oval(0, 0, 8), COAL, 3), 34)
