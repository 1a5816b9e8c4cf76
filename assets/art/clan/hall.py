"""The clan hall: a stone room under timber beams, with the banner that carries a clan's flag and name."""

from _pen import *

WALL = "#6d6488"
STONE = "#9a93ad"
WOOD = "#a5693a"
CLOTH = "#7a3fd6"
FLOOR_Y = 640


def masonry():
    stones = ""
    for row, y in enumerate(range(0, FLOOR_Y, 54)):
        for column, x in enumerate(range(-55 * (row % 2), 1360, 110)):
            colour = mix(WALL, (STONE, NAVY, "#8a6478")[(row + column * 2) % 3], 0.1 + (row * 7 + column * 3) % 4 * 0.06)
            stones += tint(box(x + 3, y + 3, 104, 48, 9), colour) + line(f"M{x + 14} {y + 10}h56", 3, WHITE, 0.1)
    return tint(box(0, 0, 1360, 768, 0), darker(WALL, 0.5)) + stones


def floor():
    seams = "".join(f"M{x} {FLOOR_Y}L{680 + (x - 680) * 1.35} 768" for x in range(0, 1400, 85))
    boards = solid(box(-10, FLOOR_Y, 1380, 140, 0), WOOD, line(seams, 3, INK, 0.3))
    return boards + solid(box(-10, FLOOR_Y - 20, 1380, 24, 2), darker(WOOD))


def window(x, y):
    def arch(half, top, foot):
        return f"M{-half} {foot}V{top + half}a{half} {half} 0 0 1 {2 * half} 0V{foot}Z"

    stars = "".join(tint(star(sx, sy, 6, 4), CREAM) for sx, sy in ((-52, 70), (-18, 34), (-30, 128), (58, 140)))
    view = stars + tint(oval(36, 72, 22), CREAM) + tint(oval(46, 65, 19), NAVY)
    view += tint("M-90 240V190q40-40 86-8q44-44 94-10V240Z", "#26325e")
    glass = tint(arch(84, 0, 240), NAVY) + within(arch(84, 0, 240), view) + shape(arch(84, 0, 240), "none")
    bars = tube("M0 2V238M-82 108H82", 6, WOOD)
    return move(solid(arch(106, -22, 250), STONE) + glass + bars + solid(box(-118, 238, 236, 24, 6), STONE), x, y)


def pillar(x):
    grain = line(f"M{x - 6} 60V300M{x + 7} 220V600", 2.5, INK, 0.25)
    bands = "".join(solid(box(x - 23, y, 46, 18, 3), SLATE) for y in (96, 560))
    return solid(box(x - 19, 0, 38, FLOOR_Y + 8, 2), WOOD, grain) + bands


def bunting(left, right, y):
    colours = (RED, GOLD, BLUE, GREEN, PINK)
    count = (right - left) // 46
    pennants = ""
    for i in range(count):
        along = (i + 0.5) / count
        sag = 120 * along * (1 - along)
        pennant = solid("M-17 0H17L0 38Z", colours[i % len(colours)], depth=3)
        pennants += move(pennant, left + (right - left) * along, y + sag, turn=(0.5 - along) * 26)
    return line(f"M{left} {y}Q{(left + right) / 2} {y + 60} {right} {y}", 3) + pennants


def sconce(x, y):
    return move(tube("M0 44V8", 8, WOOD) + solid("M-17-6H17L10 14H-10Z", COAL) + shape(box(-10, 28, 20, 9, 2), SLATE, 3), x, y)


def shells(x, y):
    shell = solid("M-12 0V-42q0-18 12-28q12 10 12 28V0Z", GOLD, tint("M-14-42H14V-72H-14Z", RED), 3)
    crate = solid(box(-52, -44, 104, 48, 3), OLIVE, line("M-52-20H52", 3, INK, 0.3) + tint(star(0, -20, 13), CREAM))
    return move("".join(move(shell, at, -22) for at in (-30, 0, 30)) + crate, x, y)


def hall():
    drawing = masonry() + floor() + window(1176, 130)
    drawing += solid("M1060 664H1292L1340 780H1012Z", RED, line("M1076 676H1276L1316 780M1076 676L1036 780", 5, GOLD))
    drawing += "".join(pillar(x) for x in (8, 510, 1004, 1350))
    drawing += bunting(520, 996, 78) + solid(box(-10, -10, 1380, 84, 2), darker(WOOD, 0.35), line("M0 26H520M700 48H1360", 3, INK, 0.25))
    drawing += sconce(1004, 300) + sconce(1346, 300) + shells(1306, 716)
    return picture("0 0 1360 768", drawing, 'data-scale="1"')


def banner():
    cloth = "M-150 14H150V432L0 486L-150 432Z"
    folds = line("M-84 14V450M84 14V450", 26, INK, 0.07)
    trim = line("M-136 14V422L0 471L136 422V14", 5, GOLD)
    loops = "".join(solid(box(x - 14, -2, 28, 34, 5), GOLD, depth=3) for x in (-116, -40, 40, 116))
    knobs = both(solid(oval(160, 12, 12), GOLD, depth=3))
    drawing = move(tint(cloth, INK, 0.3), -6, 8) + solid(cloth, CLOTH, folds + trim, 8)
    return picture("-176 -6 352 506", drawing + tube("M-156 12H156", 9, WOOD) + knobs + loops)


def sprites():
    yield "hall", hall()
    yield "banner", banner()
