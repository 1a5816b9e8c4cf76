"""The driver of each tank, by the tank's id."""

from _clothes import *
from _faces import *
from _people import Person, portrait

DRIVERS = {
    1: (Person(SKINS[1], "oval", "bright", "level", "button", "grin", "crop", BROWN, tunic, OLIVE, tanker, OLIVE), BLUE),
    2: (Person(SKINS[2], "heart", "keen", "arched", "button", "grin", "ponytail", BLACK, flight_jacket, RED, goggles, female=True), GOLD),
    3: (Person(SKINS[1], "jowly", "calm", "bushy", "bulb", "smile", "crop", GREY, tunic, NAVY, helmet, SLATE, moustache="walrus"), TEAL),
    4: (Person(SKINS[3], "square", "keen", "level", "broad", "grin", "crop", BLACK, armour, BLUE, plumed, RED, beard="full"), ORANGE),
    5: (Person(SKINS[0], "long", "wide", "arched", "long", "laugh", "spiky", SNOW, suit, CREAM, extras=("glasses", "soot"), iris=TEAL), VIOLET),
    6: (Person(SKINS[2], "oval", "calm", "arched", "button", "lips", "plaits", BROWN, roll_neck, OLIVE, beret, GREEN, extras=("paint",), female=True), ORANGE),
    7: (Person(SKINS[1], "square", "keen", "stern", "hook", "grit", "quiff", GINGER, bandolier, COAL, headband, RED, beard="chops"), RED),
    8: (Person(SKINS[0], "round", "kind", "bushy", "bulb", "laugh", "crop", CHESTNUT, muffler, NAVY, fur, BLUE, beard="full", moustache="chevron"), GLASS),
    9: (Person(SKINS[4], "heart", "sly", "arched", "button", "smirk", "bob", VIOLET, roll_neck, COAL, earphones, TEAL, iris=TEAL, female=True), PINK),
    10: (Person(SKINS[2], "square", "bright", "cocked", "long", "grin", "crop", SNOW, tunic, CREAM, officer, CREAM, moustache="chevron", extras=("shades",)), BLUE),
}


def sprites():
    for tank, (driver, colour) in DRIVERS.items():
        yield tank, portrait(driver, colour, backdrop=tank, size=256)
