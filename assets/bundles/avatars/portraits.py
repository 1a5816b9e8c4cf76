"""The hundred avatars. Pieces are dealt like cards, so each turns up about as often and neighbours look unalike."""

import json
import random
from pathlib import Path

import _cast as cast
from _clothes import *
from _faces import *
from _people import Person, portrait

# The four that a new player chooses from, and the tutorial's cast. Its first battle shows 99 for the player.
HAND_PICKED = {
    1: (Person(SKINS[2], "square", "keen", "level", "bulb", "smile", "crop", BLACK, tunic, OLIVE, helmet, moustache="handlebar"), BLUE),
    5: (Person(SKINS[1], "heart", "bright", "arched", "button", "lips", "long", BROWN, tunic, NAVY, beret, RED, iris=GREEN, female=True), GOLD),
    9: (Person(SKINS[3], "oval", "bright", "cocked", "button", "grin", "quiff", BLACK, flight_jacket, LEATHER, goggles, beard="stubble"), RED),
    12: (Person(SKINS[2], "oval", "bright", "arched", "button", "lips", "", BLACK, tunic, SAND, headscarf, GOLD, female=True), GREEN),
    97: (Person(SKINS[3], "jowly", "sly", "stern", "broad", "grit", "mohawk", RED, armour, COAL, beard="chops", extras=("scar", "earrings")), ORANGE),
    98: (cast.ADJUTANT, VIOLET),
    99: (Person(SKINS[1], "oval", "bright", "level", "button", "grin", "crop", BROWN, tunic, OLIVE, helmet, extras=("plaster",)), BLUE),
    100: (cast.GENERAL, RED),
}

DRAB = (OLIVE, SAND, NAVY, SLATE, LEATHER)
BRIGHT = (RED, BLUE, TEAL, VIOLET, ORANGE, GREEN, PINK)
# A hat, the colours it comes in, and what goes with it.
SHARED_KITS = [
    (helmet, DRAB, (tunic, bandolier)),
    (beret, (RED, GREEN, BLUE, VIOLET), (tunic, roll_neck)),
    (pilot, (LEATHER, RED, SAND), (flight_jacket, muffler)),
    (officer, (CREAM, NAVY, OLIVE), (suit, tunic)),
    (cap, BRIGHT, (overalls, roll_neck)),
    (goggles, DRAB, (overalls, flight_jacket)),
    (beanie, BRIGHT, (muffler, sailor)),
    (headband, BRIGHT, (bandolier, armour)),
    (earphones, BRIGHT, (roll_neck, flight_jacket)),
    (side_cap, DRAB, (tunic, sailor)),
    (bandana, BRIGHT, (sailor, bandolier)),
    (fur, (RED, NAVY, TEAL), (muffler,)),
    (None, DRAB, (suit, armour, sailor)),
]
MEN = {
    "kit": SHARED_KITS + [
        (tanker, (COAL, LEATHER, OLIVE), (overalls, tunic)),
        (camouflage, (OLIVE, SAND), (bandolier,)),
        (brimmed, (LEATHER, SAND, COAL), (muffler, suit)),
        (plumed, BRIGHT, (armour,)),
        (felt_cap, (LEATHER, COAL, RED), (muffler, roll_neck)),
        (hard_hat, DRAB, (overalls,)),
        (None, DRAB, (roll_neck, flight_jacket)),
    ],
    "face": list(FACES),
    "brows": [*BROWS, "cocked", "level"],
    "nose": list(NOSES),
    "mouth": ["smile", "smirk", "firm", "grin", "grin", "laugh", "grit", "cheeky", "buck"],
    "hair": ["crop", "flat", "side", "quiff", "spiky", "curls", "mohawk", "tufts"],
    "hair_colour": [BLACK, BLACK, BROWN, BROWN, CHESTNUT, GINGER, BLOND, GREY, SNOW],
    "beard": ["", "", "", "", "", "stubble", *BEARDS],
    "moustache": ["", "", "", "", "", *MOUSTACHES],
    "extra": ["", "", "", "", "glasses", "shades", "shades", "monocle", "patch", "scar", "plaster", "paint", "soot", "frames"],
}  # fmt: skip
WOMEN = {
    "kit": SHARED_KITS + [(headscarf, BRIGHT, (tunic, roll_neck))] * 5 + [(None, DRAB, (tunic, flight_jacket))],
    "face": ["oval", "heart", "heart", "round"],
    "brows": ["arched"],
    "nose": ["button"],
    "mouth": ["lips", "lips", "lips", "grin", "smile", "laugh", "smirk"],
    "hair": ["bob", "long", "bun", "buns", "ponytail", "plaits", "cloud"],
    "hair_colour": [BLACK, BLACK, BROWN, CHESTNUT, GINGER, BLOND, VIOLET, PINK, BROWN, SNOW],
    "beard": [""],
    "moustache": [""],
    "extra": ["", "", "", "glasses", "frames", "freckles", "freckles", "earrings", "earrings", "mole", "paint", "shades"],
}


class Dealer:
    """Deals from named decks, and shuffles one again only when it has run out."""

    def __init__(self, seed):
        self._random = random.Random(seed)
        self._decks = {}

    def deal(self, cards):
        deck = self._decks.setdefault(tuple(cards), [])
        if not deck:
            deck += sorted(cards, key=lambda _: self._random.random())
        return deck.pop()


def _person(dealer, female):
    look = {piece: dealer.deal(cards) for piece, cards in (WOMEN if female else MEN).items()}
    hat, hat_colours, outfits = look.pop("kit")
    extra = look.pop("extra")
    if female and hat not in OPEN_HATS:
        look["hair"] = dealer.deal(("bob", "long", "ponytail", "plaits"))
    if hat in (side_cap, earphones) and look["hair"] in ("mohawk", "spiky", "quiff", "flat", "bun"):
        look["hair"] = "bob" if female else "side"
    if hat is headscarf and extra == "earrings":
        extra = "mole"
    skin = dealer.deal(SKINS + SKINS[1:3])
    # Brown hair is lost against dark skin, and a covered eye cannot wink.
    if skin in SKINS[3:] and look["hair_colour"] in (BROWN, CHESTNUT, GINGER, BLOND):
        look["hair_colour"] = BLACK
    eyes = dealer.deal((*EYES, "bright", "bright", "keen", "wink", "merry"))
    return Person(
        skin=skin,
        eyes="keen" if extra in ("patch", "monocle") else eyes,
        iris=dealer.deal((CHESTNUT, LEATHER, BLUE, GREEN, TEAL)),
        outfit=dealer.deal(outfits),
        cloth=dealer.deal(DRAB + (RED, TEAL, BLUE)),
        hat=hat,
        hat_colour=dealer.deal(hat_colours),
        extras=(extra,) if extra else (),
        female=female,
        **look,
    )


def sprites():
    dealer = Dealer(seed=7)
    entries = json.loads(Path(__file__).with_name("avatars.json").read_text(encoding="utf-8"))
    for number, entry in enumerate(entries, 1):
        if number in HAND_PICKED:
            yield number, portrait(*HAND_PICKED[number])
            continue
        person = _person(dealer, entry["female"])
        colour = dealer.deal((*BRIGHT, GOLD))
        while colour in (person.hat_colour, person.cloth, person.hair_colour):
            colour = dealer.deal((*BRIGHT, GOLD))
        yield number, portrait(person, colour, backdrop=number, tilt=dealer.deal((-6, -3, 0, 3, 6)))
