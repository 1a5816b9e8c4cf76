"""Emblems for flags and medals, each about 60 across with its middle at the origin."""

from _pen import *


def _part(path, colour, pattern=""):
    return tint(path, darker(colour)) + within(path, move(tint(path, colour), 2, -2) + pattern) + line(path, 3)


def _rod(path, width, colour):
    return line(path, width + 5.5) + line(path, width, colour)


def _ring(drawing, count):
    return "".join(move(drawing, turn=360 * i / count) for i in range(count))


_SWORD = _part("M-4.5 14V-26L0-35L4.5-26V14Z", WHITE) + _rod("M0 16V28", 3.5, LEATHER) + _rod("M-10 15H10", 3.5, GOLD)
_SHELL = _part("M-7 24V-8Q-7-20 0-29Q7-20 7-8V24Z", GOLD, tint("M-9-30h18v22h-18Z", RED) + line("M-7-8h14M-7 17h14", 2))
_TRACKS = _part(box(-28, 8, 56, 17, 8), COAL) + "".join(tint(oval(x, 16.5, 4), STEEL) for x in (-18, -6, 6, 18))
_INGOT = _part("M-11-8H11L16 8H-16Z", "#dfe8f2", shine("M-8-3h14", 3))

STAR = _part(star(0, 2, 30), GOLD, line("M0 2V-28M0 2L28-7M0 2L18 26M0 2L-18 26M0 2L-28-7", 1.5, ORANGE))
SWORDS = both(move(_SWORD, turn=42))
TANK = _rod("M8-11L29-18", 5, STEEL) + _part("M-16-2Q-16-20-1-20T14-2Z", GREEN) + _TRACKS + _part("M-28 10L-23-3H20L29 10Z", GREEN)
SHELLS = both(move(_SHELL, 16, 4, 0.85, 16)) + _SHELL
CROWN = _part("M-23 20L-29-14L-13-1L0-22L13-1L29-14L23 20Z", GOLD, line("M-26 12h52", 2.5) + tint(star(0, 1, 7, 4, 0.7), RED)) + _part(oval(0, -23, 4.5) + oval(-28, -15, 4) + oval(28, -15, 4), CREAM)
BOLT = _part("M8-31L-20 5H-4L-10 32L21-8H4L16-31Z", GOLD)
FLAME = _part("M2-32Q6-18 16-12L19-19Q32 4 20 21Q0 38-20 21Q-30 4-16-14L-12-5Q-12-22 2-32Z", ORANGE, tint("M0-4Q20 16 8 27H-8Q-18 14 0-4Z", "#ffe680"))
SKULL = _part("M-13 27V16Q-26 12-25-5Q-24-27 0-27T25-5Q26 12 13 16V27Z", CREAM, tint(oval(-10, -2, 7) + oval(10, -2, 7) + "M0 6l4 8h-8Z", INK) + line("M-5 20v7M5 20v7", 2.5))
ANCHOR = _rod("M0-16V26M-12-8H12M-23 8Q-18 26 0 26T23 8M-26 15L-23 7L-15 12M26 15L23 7L15 12" + oval(0, -23, 6), 4.5, CREAM)
TOWER = _part("M-19 28L-15-6L-22-11V-27H-12V-19H-5V-27H5V-19H12V-27H22V-11L15-6L19 28Z", STEEL, shape("M-7 30V14Q0 2 7 14V30Z", LEATHER, 2.5) + line("M-15-6h30", 2))
SUN = _part(star(0, 0, 32, 12, 0.66), ORANGE) + _part(oval(0, 0, 16), GOLD)
PEAKS = _part("M2 22L16-12L32 22Z", STEEL) + _part("M-32 22L-7-27L20 22Z", SLATE, tint("M-7-30L8-2L0-6L-5 2L-11-6L-22 0Z", WHITE))
CYPRESS = _rod("M0 20V30", 5, LEATHER) + _part("M8-33Q4-22 12-10Q28 22 0 22T-13-8Q-6-28 8-33Z", GREEN, line("M0 18V-12M0 12l-9-7M0 12l9-7M0 0l-6-6M0 0l6-6", 2, CREAM))
WINGS = both(_part("M4-4Q16-22 35-22Q34-12 27-9L32-7Q29 1 21 2L25 6Q16 15 4 12Z", WHITE)) + _part(star(0, 4, 15), GOLD)
LION = _part(star(0, 0, 32, 11, 0.78), "#c9622a") + _part(oval(-13, -15, 6) + oval(13, -15, 6), GOLD) + _part("M-17-8Q0-26 17-8Q18 10 8 20H-8Q-18 10-17-8Z", GOLD, line("M-11-5l7 3M11-5l-7 3M0 7v5M-6 15L0 12L6 15", 2.6) + tint("M-5 4h10L0 10Z", INK))
WOLF = _part("M0-15L10-16L24-31L25-8L31 6L14 16L6 29H-6L-14 16L-31 6L-25-8L-24-31L-10-16Z", STEEL, both(shape("M5 2L18-6L14 3Z", GOLD, 2) + tint("M15-16L21-23V-12Z", COAL)) + tint("M-6 18h12L0 26Z", INK))
EAGLE = _part("M-26 26Q-24-26 2-25Q16-25 19-13L10 6L16 26L6 20L0 30L-8 20L-16 29L-18 20Z", WHITE, tint(oval(5, -10, 3), INK) + line("M-3-16L13-11", 3)) + _part("M17-13Q34-10 30 9Q24 1 9 4Q8-6 17-13Z", GOLD)
BULL = both(_part("M12-14Q24-14 23-31Q40-10 16-3Z", CREAM)) + _part("M-18-14Q0-22 18-14L13 12H-13Z", LEATHER, line("M-12-5l7 4M12-5l-7 4", 3)) + _rod(oval(0, 24, 6), 1.5, GOLD) + _part(box(-15, 7, 30, 16, 8), SAND, tint(oval(-6, 15, 2.5) + oval(6, 15, 2.5), INK))
BOMB = _rod("M10-16Q16-28 23-23", 2, SAND) + _part(oval(-3, 6, 23), NAVY, shine("M-17 2Q-15-7-7-10")) + shape(star(24, -23, 9, 6), GOLD, 2)
TARGET = _part(oval(0, 0, 25), WHITE, line(oval(0, 0, 16), 6, RED) + tint(oval(0, 0, 6), RED)) + _ring(line("M0-31V-17", 4), 4)
GEAR = _ring(_part(box(-6, -30, 12, 14, 2), STEEL), 8) + _part(oval(0, 0, 22), STEEL) + _part(oval(0, 0, 9), ORANGE)
ROCKET = move(_part("M-6 16L0 36L6 16Z", GOLD) + both(_part("M8 0L20 12V24L6 16Z", RED)) + _part("M-8 18Q-18-12 0-33Q18-12 8 18Z", WHITE, tint("M-12-35h24v16h-24Z", RED) + shape(oval(0, -5, 5), GLASS, 2.5)), turn=35)
SNOWFLAKE = _ring(line("M0 0V-28M-8-23L0-15L8-23", 9.5), 6) + _ring(line("M0 0V-28M-8-23L0-15L8-23", 4, WHITE), 6)
GEM = _part("M-16-21H16L29-5L0 28L-29-5Z", GLASS, line("M-29-5H29M-11-5L0 28L11-5L6-21M-11-5L-6-21", 2, BLUE))
CUP = both(_rod("M16-19H27Q28-2 12 1", 3, GOLD)) + _part("M-18-26H18Q20 4 4 9V17H14V27H-14V17H-4V9Q-20 4-18-26Z", GOLD, tint(star(0, -10, 8), CREAM))
BANNER = PEAKS + _part("M-7-34L14-29L-7-22Z", RED) + line("M-7-35V-20", 3)
CHEVRONS = "".join(move(_part("M-22 6L0-10L22 6V18L0 2L-22 18Z", GOLD), 0, y) for y in (-18, -3, 12))
INGOTS = move(_INGOT, -15, 11) + move(_INGOT, 15, 11) + move(_INGOT, 0, -6) + tint(star(18, -19, 9, 4, 0.3), WHITE)
FACTORY = _part("M12-27H23V0H12Z", RED) + _part("M-26 24V-12L-11-2V-14L4-2H26V24Z", SAND, "".join(shape(box(x, 7, 8, 9, 1), GLASS, 2) for x in (-19, -4, 11)))
FACE = _part(oval(0, 6, 20), "#f9c59a", tint(oval(-7, 6, 2.6) + oval(7, 6, 2.6), INK) + line("M-7 15Q0 21 7 15", 2.5)) + _part("M-26-1Q-24-28 0-28T26-1Q0-8-26-1Z", OLIVE, tint(star(0, -16, 7), CREAM))
BLAST = _part(star(0, 0, 32, 9, 0.58), ORANGE) + tint(star(0, 0, 18, 9, 0.55), "#ffe680")
HOURGLASS = _part("M-16-23H16Q16-6 4 0Q16 6 16 23H-16Q-16 6-4 0Q-16-6-16-23Z", GLASS, tint("M-14-12H14L0 2ZM-16 23L0 9L16 23Z", GOLD)) + _rod("M-19-25H19M-19 25H19", 4, LEATHER)
