"""Puts a person together from the pieces of `_faces` and `_clothes`, and frames the portrait."""

from collections.abc import Callable
from dataclasses import dataclass

import _clothes as wear
import _faces as faces
from _pen import *

SHOULDERS = "M-24 66Q0 84 24 66Q84 76 94 116L100 170H-100L-94 116Q-84 76-24 66Z"
GAZE = 4  # the features sit a little off centre, so everyone looks to the right


@dataclass(frozen=True)
class Person:
    """A look, by the names of its pieces."""

    skin: str
    face: str
    eyes: str
    brows: str
    nose: str
    mouth: str
    hair: str
    hair_colour: str
    outfit: Callable
    cloth: str
    hat: Callable = None
    hat_colour: str = OLIVE
    beard: str = ""
    moustache: str = ""
    extras: tuple = ()
    iris: str = "#7a4a2a"
    female: bool = False


def _hair(person):
    """What shows of the hair behind the head, and in front of it."""
    if person.hat is wear.headscarf:
        return "", ""
    back, front = faces.HAIR[person.hair]
    if person.hat not in wear.OPEN_HATS:
        front = front and faces.TEMPLES
        back = "" if person.hair in ("bun", "buns", "cloud") else back
    gloss = line("M12-64Q30-62 40-48M-30-56Q-22-63-10-65", 4, lighter(person.hair_colour, 0.3))
    return back and solid(back, darker(person.hair_colour, 0.1)), front and solid(front, person.hair_colour, gloss, 4)


def back_hair(person):
    return _hair(person)[0]


def head(person, mouth=None, blinking=False):
    skin = person.skin
    ears = both(solid(oval(51, 6, 10, 13), skin, line("M55 0q-6 4-2 12", 2.2, darker(skin, 0.45)), 2))
    cheeks = move(both(tint(oval(31, 20, 11, 7), RED, 0.26 if person.female else 0.16)), GAZE)
    brow_light = tint(oval(18, -46, 15, 6), WHITE, 0.3)
    hat_shadow = "" if person.hat in wear.OPEN_HATS else tint("M-60-60H60V-16Q0-36-60-16Z", darker(skin), 0.8)
    features = (
        faces.eyes(person, blinking)
        + faces.MOUTHS[mouth or person.mouth]
        + faces.moustache(person.moustache, person.hair_colour)
        + faces.nose(person.nose, skin)
    )
    return (
        ("" if person.hat is wear.headscarf else ears)
        + solid(faces.FACES[person.face], skin, cheeks + brow_light + hat_shadow, 6)
        + faces.beard(person)
        + move(features, GAZE)
        + _hair(person)[1]
        + move(faces.brows(person.brows, person.hair_colour) + "".join(faces.EXTRAS[each] for each in person.extras), GAZE)
        + (move(person.hat(person.hat_colour), 0, 0 if person.hat is wear.headscarf else -4) if person.hat else "")
    )


def torso(person, outline=SHOULDERS):
    neck = shape(box(-22, 36, 44, 56), darker(person.skin, 0.2))
    return neck + solid(outline, person.cloth, depth=9) + person.outfit(person.cloth)


BACKDROPS = (
    tint(star(64, 64, 130, 12, 0.25), WHITE, 0.2),
    line("".join(f"M{x} 140l140-150" for x in range(-120, 130, 32)), 11, WHITE, 0.15),
    line(oval(64, 62, 52) + oval(64, 62, 72), 9, WHITE, 0.18),
    "".join(tint(oval(x + y % 36 / 2, y, 4.5), WHITE, 0.22) for x in range(0, 140, 18) for y in range(0, 140, 18)),
    tint(puff(10, 88, 22) + puff(120, 72, 20) + puff(14, 20, 11, 7), WHITE, 0.28),
    tint(star(17, 22, 10) + star(112, 30, 8) + star(12, 72, 6) + star(114, 78, 9), WHITE, 0.45),
)


def portrait(person, colour, backdrop=0, tilt=0, size=128):
    frame = box(2, 2, 124, 124, 24)
    sky = (
        f'<linearGradient id="backdrop" x2="0" y2="1"><stop stop-color="{lighter(colour)}"/>'
        f'<stop offset="1" stop-color="{colour}"/></linearGradient>'
    )

    def tilted(drawing):
        return f'<g transform="rotate({tilt} 0 50)">{drawing}</g>'

    figure = move(tilted(back_hair(person)) + torso(person) + tilted(head(person)), 64, 63, 0.61)
    inside = tint(frame, "url(#backdrop)") + BACKDROPS[backdrop % len(BACKDROPS)] + line(frame, 9, WHITE, 0.3) + figure
    return picture("0 0 128 128", sky + within(frame, inside) + line(frame, 4), f'width="{size}" height="{size}"')
