"""The clan flags: an outline, a field of two colours, a rim and an emblem."""

import _emblems as emblem
from _pen import *

HEATER = "M-46-52Q0-64 46-52V4Q44 40 0 59Q-44 40-46 4Z"
CRESTED = "M0-59Q22-46 42-54L50-36Q40-20 47 10Q46 42 0 59Q-46 42-47 10Q-40-20-50-36L-42-54Q-22-46 0-59Z"
KITE = "M-30-57H30L48-38L42 24L0 59L-42 24L-48-38Z"
ROUNDED = "M-46-56H-22V-48H-11V-56H11V-48H22V-56H46V14Q46 58 0 58T-46 14Z"
SWALLOWTAIL = "M-42-52H42V58L0 40L-42 58Z"
PENNON = "M-42-52H42V34L0 59L-42 34Z"
HUNG = (SWALLOWTAIL, PENNON)

HALVED = "M0-64H56V64H0Z"
QUARTERED = "M0-64H56V0H-56V64H0Z"
BEND = "M-56-64H-30L56 36V64H36L-56-40Z"
PALE = "M-18-64H18V64H-18Z"
CHEVRON = "M-56 30L0-14L56 30V64L0 18L-56 64Z"
BARS = "M-56-38H56v18H-56ZM-56-2H56v18H-56ZM-56 34H56v18H-56Z"
RAYS = star(0, -4, 110, 10, 0.2)
WAVES = "M-56 14q14-12 28 0t28 0t28 0t28 0V64H-56Z"

FLAGS = [
    (HEATER, RED, RAYS, ORANGE, GOLD, emblem.STAR),
    (CRESTED, BLUE, QUARTERED, NAVY, STEEL, emblem.SWORDS),
    (SWALLOWTAIL, SAND, BEND, LEATHER, GOLD, emblem.TANK),
    (ROUNDED, GREEN, HALVED, "#2f7d3a", GOLD, emblem.LION),
    (KITE, NAVY, CHEVRON, BLUE, STEEL, emblem.WOLF),
    (PENNON, VIOLET, PALE, "#5a2fa0", GOLD, emblem.CROWN),
    (HEATER, COAL, BARS, RED, STEEL, emblem.SKULL),
    (CRESTED, TEAL, WAVES, NAVY, GOLD, emblem.ANCHOR),
    (SWALLOWTAIL, NAVY, RAYS, VIOLET, GOLD, emblem.BOLT),
    (ROUNDED, COAL, WAVES, RED, GOLD, emblem.FLAME),
    (KITE, RED, HALVED, NAVY, GOLD, emblem.EAGLE),
    (PENNON, CREAM, CHEVRON, RED, GREEN, emblem.CYPRESS),
    (HEATER, GLASS, WAVES, GREEN, STEEL, emblem.PEAKS),
    (CRESTED, GOLD, BEND, RED, RED, emblem.BOMB),
    (SWALLOWTAIL, RED, BARS, CREAM, GOLD, emblem.TOWER),
    (ROUNDED, BLUE, RAYS, GLASS, CREAM, emblem.SUN),
    (KITE, ORANGE, PALE, RED, COAL, emblem.BULL),
    (PENNON, BLUE, BEND, NAVY, STEEL, emblem.WINGS),
    (HEATER, OLIVE, QUARTERED, SAND, LEATHER, emblem.TARGET),
    (CRESTED, COAL, CHEVRON, GOLD, ORANGE, emblem.GEAR),
    (SWALLOWTAIL, TEAL, HALVED, NAVY, CREAM, emblem.ROCKET),
    (ROUNDED, NAVY, PALE, BLUE, GLASS, emblem.SNOWFLAKE),
    (KITE, PINK, RAYS, VIOLET, GOLD, emblem.GEM),
    (PENNON, "#2f7d3a", BARS, OLIVE, GOLD, emblem.SHELLS),
]
NO_CLAN = (HEATER, SLATE, HALVED, darker(SLATE, 0.1), STEEL, move(line(HEATER, 6, STEEL, 0.5), 0, 2, 0.45))


def flag(outline, ground, division, second, rim, charge):
    gloss = tint("M-56-64H56V-34Q0-18-56-26Z", WHITE, 0.16) + tint("M-56 30Q10 48 56 10V64H-56Z", INK, 0.16)
    field = tint(outline, ground) + tint(division, second) + line(outline, 19, INK, 0.55) + line(outline, 15, rim) + gloss
    drawing = within(outline, field) + line(outline, 4) + move(charge, 0, -4, 0.98)
    if outline in HUNG:
        drawing += tube("M-46-54H46", 5, LEATHER) + both(shape(oval(48, -54, 5.5), GOLD, 3))
    return picture("-56 -64 112 128", drawing)


def sprites():
    for number, design in enumerate([NO_CLAN, *FLAGS]):
        yield f"flag_{number}", flag(*design)
