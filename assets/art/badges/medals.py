"""The achievements' medals, which grow richer with the tier, and those of a leaderboard's first three places."""

import _emblems as emblem
from _pen import *

BRONZE, SILVER = "#d9884a", "#d3deee"
ACHIEVEMENTS = {
    "Wins": (emblem.CUP, RED),
    "Stars": (emblem.STAR, BLUE),
    "DestroyedTanks": (emblem.BLAST, COAL),
    "Arena": (emblem.BANNER, TEAL),
    "TankLevel": (emblem.CHEVRONS, GREEN),
    "BuyedAmmo": (emblem.SHELLS, VIOLET),
    "BuyedTank": (emblem.TANK, ORANGE),
    "MetalCollected": (emblem.INGOTS, NAVY),
    "Building": (emblem.FACTORY, BLUE),
    "BuyedAvatar": (emblem.FACE, PINK),
    "Used": (emblem.TARGET, OLIVE),
    "Install": (emblem.HOURGLASS, VIOLET),
}
TIERS = ((BRONZE, oval(0, 0, 36)), (SILVER, star(0, 0, 41, 8, 0.86)), (GOLD, star(0, 0, 44, 14, 0.8)))
# The numerals are strokes, the same in every language.
PLACES = ((GOLD, RED, "M-7-9L2-15V15M-7 15H10"), (SILVER, BLUE, "M-9-8Q-7-16 1-15Q16-12 4 2L-9 15H10"), (BRONZE, GREEN, "M-9-12Q8-20 9-8Q8-1-1-1Q11-1 10 8Q7 20-9 12"))


def _medal(colour, disc):
    strap = solid("M-34-53H-10L14-14H-12Z", colour, line("M-22-53L1-14", 6, CREAM), 2)
    return picture("-48 -56 96 112", both(strap) + move(disc, 0, 10))


def achievement(charge, colour, metal, outline):
    enamel = shape(oval(0, 0, 28), darker(colour, 0.2), 2.5) + tint("M-25-6A26 26 0 0 1 25-6Q0-14-25-6Z", WHITE, 0.2)
    glint = tint(star(29, -27, 11, 4, 0.25), WHITE) if metal == GOLD else ""
    return _medal(colour, solid(outline, metal, depth=3) + enamel + move(charge, scale=0.74) + glint)


def place(metal, colour, numeral):
    leaf = shape("M0 0Q-7-7 0-15Q7-7 0 0Z", lighter(metal, 0.3), 2)
    laurel = both("".join(move(move(leaf, 0, 30, 1, 100), turn=-turn) for turn in (96, 72, 48, 24, 2)))
    face = solid(oval(0, 0, 41), metal, shine("M8-34Q24-30 31-16", 4), 4) + tint(oval(0, 0, 26), darker(metal, 0.2))
    return _medal(colour, face + laurel + move(tube(numeral, 6.5, WHITE), 0, -2))


def sprites():
    for name, (charge, colour) in ACHIEVEMENTS.items():
        for tier, (metal, outline) in enumerate(TIERS, 1):
            yield f"medal_{name}_{tier}", achievement(charge, colour, metal, outline)
    for number, design in enumerate(PLACES, 1):
        yield f"place_{number}", place(*design)
