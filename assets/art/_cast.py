"""The people of the story: those who speak in the tutorial and in the shops."""

from functools import partial

from _clothes import *
from _faces import *
from _people import Person

_EMBER = shape("M4-90Q8-80 14-76Q20-60 4-57Q-12-60-7-74L-2-70Q-2-82 4-90Z", ORANGE, 2.5)

CAPTAIN = Person(
    SKINS[2], "square", "kind", "bushy", "bulb", "smile", "crop", GREY, tunic, OLIVE,
    beret, RED, moustache="handlebar", extras=("wrinkles",),
)  # fmt: skip
ENGINEER = Person(
    SKINS[1], "heart", "bright", "arched", "button", "lips", "ponytail", CHESTNUT, roll_neck, ORANGE,
    hard_hat, extras=("freckles",), iris=GREEN, female=True,
)  # fmt: skip
PRIVATE = Person(
    SKINS[0], "long", "wide", "worried", "long", "buck", "crop", GINGER, tunic, SAND,
    camouflage, OLIVE, extras=("freckles", "sweat"), iris=BLUE,
)  # fmt: skip
GENERAL = Person(
    "#e9bfa3", "jowly", "keen", "stern", "hook", "grit", "crop", BLACK, tunic, SLATE,
    partial(officer, badge=_EMBER), COAL, moustache="spikes", extras=("patch", "scar"), iris=ORANGE,
)  # fmt: skip
ADJUTANT = Person(
    "#f0d0b0", "long", "sly", "cocked", "hook", "smirk", "side", BLACK, suit, SLATE,
    side_cap, COAL, beard="goatee", moustache="pencil", extras=("monocle",), iris=GREEN,
)  # fmt: skip
SALESMAN = Person(
    SKINS[2], "round", "bright", "arched", "broad", "grin", "quiff", BLACK, suit, VIOLET, moustache="pencil",
)  # fmt: skip
MECHANIC = Person(
    SKINS[3], "jowly", "calm", "level", "bulb", "smile", "curls", BLACK, overalls, TEAL,
    goggles, moustache="walrus", extras=("soot",),
)  # fmt: skip
OLD_MAN = Person(
    SKINS[1], "oval", "kind", "bushy", "bulb", "smile", "tufts", SNOW, muffler, "#efe3c6",
    felt_cap, LEATHER, beard="pointed", moustache="chevron", extras=("wrinkles", "glasses"), iris=BLUE,
)  # fmt: skip
GUN_DEALER = Person(
    SKINS[4], "square", "keen", "cocked", "broad", "grin", "crop", BLACK, bandolier, SAND,
    brimmed, LEATHER, beard="short", extras=("earrings",),
)  # fmt: skip
