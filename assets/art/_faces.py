"""The pieces of a face. The head's centre is the origin: eyes at y = -3, mouth at 34, chin at about 60."""

from _pen import *

SKINS = ("#ffd9b8", "#f9c59a", "#eeb07f", "#d9955f", "#b87548", "#8f5a3a")
BLACK, BROWN, CHESTNUT, GINGER, BLOND, GREY, SNOW = (
    "#37304a", "#5e3b2c", "#8f5230", "#dd6b2a", "#f2c552", "#a5a8ba", "#f1f1f7",
)  # fmt: skip
MOUTH = "#6e1f35"
LIPS = "#d6405c"

FACES = {
    "oval": "M-49-14C-49-76 49-76 49-14C51 30 32 60 3 60S-51 30-49-14Z",
    "round": "M-49-14C-49-76 49-76 49-14C62 30 42 59 2 59S-62 30-49-14Z",
    "square": "M-49-14C-49-76 49-76 49-14L50 30Q49 46 32 58Q3 67-28 58Q-48 46-50 30Z",
    "heart": "M-49-14C-49-76 49-76 49-14C53 24 28 52 4 58C-22 54-53 26-49-14Z",
    "long": "M-47-14C-47-76 47-76 47-14Q48 20 36 44Q24 68 4 68T-34 44Q-48 20-47-14Z",
    "jowly": "M-47-14C-47-76 47-76 47-14Q50 6 57 24C64 56 30 65 2 65S-64 56-57 24Q-50 6-47-14Z",
}

# How far the upper lid comes down at the inner and outer corner, the eye's half height, and the pupil's radius.
EYES = {
    "bright": (-16, -16, 13, 7.5),
    "wide": (-18, -18, 14.5, 5),
    "calm": (-6, -6, 12, 7.5),
    "keen": (-3, -12, 12, 7),
    "kind": (-12, -6, 12, 7.5),
    "sly": (-1, -5, 11, 6.5),
}


def _open_eye(kind, side, person):
    inner, outer, height, pupil = EYES[kind]
    left, right = (inner, outer) if side > 0 else (outer, inner)
    ball = oval(0, 0, 11.5, height)
    iris = tint(oval(2, 1, pupil), person.iris) + tint(oval(2, 1, pupil * 0.6), INK)
    glint = tint(oval(2 + pupil * 0.4, 1.5 - pupil * 0.4, pupil * 0.33), WHITE)
    lid = shape(f"M-14 {left}L14 {right}V-24H-14Z", darker(person.skin, 0.14), 3.5)
    lashes = line(f"M{side * 10} -5l{side * 7} -4M{side * 7} -10l{side * 6} -5", 3) if person.female else ""
    return tint(ball, WHITE) + within(ball, iris + glint + lid) + line(ball, 2.8) + lashes


def eyes(person, blinking):
    def eye(side):
        if person.eyes == "merry" or (person.eyes == "wink" and side > 0):
            return line("M-10 3Q0-10 10 3", 4.5)
        if blinking:
            return line("M-11 1Q0 9 11 1", 4)
        return _open_eye("bright" if person.eyes == "wink" else person.eyes, side, person)

    return move(eye(-1), -20, -3) + move(eye(1), 20, -3)


BROWS = {
    "arched": "M9-22Q21-33 34-21Q21-27 9-20Z",
    "level": "M8-27Q22-31 34-25L34-20Q21-24 8-20Z",
    "stern": "M6-21L33-31L36-24L8-14Z",
    "worried": "M8-32Q20-24 35-22L33-17Q18-18 7-26Z",
    "bushy": "M6-24Q14-36 28-32L38-33L35-27L42-22Q24-18 7-18Z",
}


def brows(kind, colour):
    right, left = ("arched", "stern") if kind == "cocked" else (kind, kind)
    return move(shape(BROWS[right], colour, 2.2), 0, -3 * (kind == "cocked")) + flip(shape(BROWS[left], colour, 2.2))


NOSES = {
    "button": "M-5 18Q2 25 9 18Q10 13 5 10",
    "bulb": "M-4 8C-16 14-10 26 2 26S20 14 8 8",
    "long": "M3-2Q8 10 15 18Q14 26-3 24",
    "broad": "M-6 11C-17 16-13 25-6 23Q2 28 9 23C17 25 20 16 9 11",
    "hook": "M2-4Q20 4 19 22Q14 29 7 24Q0 26-4 22",
}


def nose(kind, skin):
    return shape(NOSES[kind], mix(skin, RED, 0.16), 3) + tint(oval(5, 15, 3, 2), WHITE, 0.5)


def _parted(path, teeth=36):
    inside = tint(oval(2, 54, 12, 9), "#f2707e") + tint(f"M-30 20H30V{teeth}Q0 {teeth + 4}-30 {teeth}Z", WHITE)
    return tint(path, MOUTH) + within(path, inside) + line(path, 3.2)


_CLENCHED = "M-19 34Q0 36 21 30Q22 46 2 47Q-18 48-19 34Z"
MOUTHS = {
    "smile": line("M-15 34Q1 47 18 33M16 30l5 4", 3.5),
    "smirk": line("M-11 39Q6 43 19 32M17 29l5 5", 3.5),
    "firm": line("M-13 40Q1 36 15 40", 3.5) + line("M-4 47h10", 2.5, INK, 0.3),
    "grin": _parted("M-20 31Q1 36 22 30Q17 49 1 49T-20 31Z", 39),
    "laugh": _parted("M-17 31Q1 34 19 30Q18 53 1 53T-17 31Z"),
    "grit": shape(_CLENCHED, WHITE, 3.2) + line("M-8 36v10M2 36v10M12 34v11", 1.8),
    "cheeky": shape("M2 39Q2 52 10 50T15 36Z", "#f2707e", 2.8) + line("M-15 34Q1 45 18 33", 3.5),
    "buck": shape("M-6 38v9h15v-9", WHITE, 2.5) + line("M-16 34Q1 43 18 33M1.5 40v6", 3),
    "lips": shape("M-13 35Q-4 31 1 34Q6 30 16 34Q11 45 1 45T-13 35Z", LIPS, 2) + line("M-14 35Q1 41 17 34", 2.5),
    "half": _parted("M-14 34Q1 36 16 33Q14 46 1 46T-14 34Z", 37),
    "open": _parted("M-15 32Q1 30 17 31Q20 55 1 55T-15 32Z", 35),
}

_JAW = "M-50 0L-42 2Q-38 26-22 28Q3 20 28 28Q40 26 43 2L50 0"
BEARDS = {
    "short": _JAW + "Q58 40 36 60Q4 78-32 60Q-58 40-50 0Z",
    "full": _JAW + "Q64 30 54 52Q54 66 40 70Q34 84 18 82Q4 94-10 82Q-28 84-34 70Q-52 68-54 52Q-64 30-50 0Z",
    "pointed": _JAW + "Q60 44 36 72L34 64Q26 92 6 108Q-16 92-26 66L-30 74Q-60 44-50 0Z",
    "goatee": "M-9 52Q5 47 19 52Q18 70 5 78Q-8 70-9 52Z",
    "chops": "M-50-6L-40-6Q-38 18-24 28Q-30 46-44 46Q-60 26-50-6ZM50-6L42-6Q42 18 32 28Q34 46 46 46Q60 26 50-6Z",
}


def beard(person):
    if person.beard == "stubble":
        return within(FACES[person.face], tint(_JAW + "h20V80H-70V0Z", NAVY, 0.2))
    if not person.beard:
        return ""
    strands = line("M-38 44l5 9M-20 60l3 8M26 60l-2 8M44 42l-4 9", 2.2, darker(person.hair_colour, 0.4))
    chin = "" if person.beard in ("goatee", "chops") else tint(oval(6, 39, 19, 10), person.skin)
    return solid(BEARDS[person.beard], person.hair_colour, strands + chin, 4)


MOUSTACHES = {
    "handlebar": "M0 24Q12 18 24 27Q34 32 36 19Q46 24 40 35Q28 44 0 32",
    "walrus": "M0 22Q26 18 33 42Q24 42 20 37Q14 41 9 36Q4 39 0 36",
    "pencil": "M2 27Q14 25 25 32Q12 33 2 31Z",
    "chevron": "M0 24Q18 21 26 35Q12 37 0 32",
    "horseshoe": "M0 23Q26 20 29 38L30 56L21 55L19 35Q10 31 0 32",
    "spikes": "M0 24Q16 20 28 26Q46 26 56 8Q56 36 30 38Q12 38 0 32",
}


def moustache(kind, colour):
    return move(both(shape(MOUSTACHES[kind], colour, 3)), 2) if kind else ""


_CAP_OF_HAIR = "M-51 2C-66-50-36-76 0-76S66-50 51 2L44-4"
_PARTED = _CAP_OF_HAIR + "Q38-34 12-48Q-10-28-42-24L-44-4Z"
_CENTRED = _CAP_OF_HAIR + "Q36-32 3-48Q-34-32-44-4Z"
_FRINGED = _CAP_OF_HAIR + "L41-30Q30-28 22-32L18-42L14-31Q-14-28-41-30L-44-4Z"
_CURLY = "M-51 2Q-64-12-56-28Q-66-50-46-58Q-42-80-18-74Q0-88 18-74Q42-80 46-58Q66-50 56-28Q64-12 51 2L43-22"
_CURLY += "Q30-24 28-38Q12-30 4-42Q-10-30-22-40Q-28-24-43-24Z"
_PLAIT = "".join(oval(-50 + i * 3, 76 - i * 19, 11, 12) for i in (3, 2, 1, 0))

# The part behind the head and the part in front of it.
HAIR = {
    "": ("", ""),
    "crop": ("", "M-50 0C-60-50-34-70 0-70S60-50 50 0L44-6L40-36Q0-50-40-36L-44-6Z"),
    "flat": ("", "M-50 0L-52-74Q0-84 52-74L50 0L44-6L39-40H-39L-44-6Z"),
    "side": ("", _PARTED),
    "quiff": ("", "M-50 0Q-64-50-36-66Q-10-92 30-82Q52-80 62-88Q68-62 50-48Q56-24 50 0L44-6L39-38Q0-34-24-46L-41-32L-44-6Z"),
    "spiky": ("", "M-50 0L-62-40L-52-42L-58-68L-36-64L-30-90L-12-74L6-96L18-74L42-86L42-62L62-62L53-40L50 0L42-30L28-40L20-32L6-44L-8-34L-20-44L-42-30Z"),
    "curls": ("", _CURLY),
    "mohawk": ("", "M-13-44L-22-80L-10-76L-4-100L6-82L20-96L19-74L28-76L17-44Q2-38-13-44Z"),
    "tufts": (puff(-50, -18, 17, 7) + puff(50, -18, 17, 7), ""),
    "cloud": (puff(0, -24, 68, 13), _CURLY),
    "bob": ("M-56-30Q-76 30-56 52Q0 62 56 52Q76 30 56-30Z", _FRINGED),
    "long": ("M-55-30Q-72 10-66 40Q-80 70-60 92H60Q80 70 66 40Q72 10 55-30Z", _PARTED),
    "bun": (oval(-6, -76, 24, 20), _CENTRED),
    "buns": (oval(-50, -58, 21) + oval(50, -58, 21), _FRINGED),
    "ponytail": ("M-36-60C-86-84-92-20-78 10Q-72 34-86 52Q-44 44-48-10Z", _PARTED),
    "plaits": (_PLAIT + "".join(oval(50 - i * 3, 76 - i * 19, 11, 12) for i in (3, 2, 1, 0)), _CENTRED),
}
TEMPLES = "M-51 4Q-58-22-50-40Q0-70 50-40Q58-22 51 4L44-4L41-30Q0-56-41-30L-44-4Z"


def _lenses(lens, colour, opacity, rim):
    glass = tint(lens, colour, opacity) + line(lens, 6) + line(lens, 2.5, rim)
    return both(glass + line("M0-6h4M37-6l10-3", 3.5)) + shine("M-29-6l6-6M11-6l6-6", 3)


EXTRAS = {
    "glasses": _lenses(oval(21, -3, 16.5), GLASS, 0.25, GOLD),
    "frames": _lenses(box(5, -17, 33, 28, 8), GLASS, 0.2, RED),
    "shades": _lenses("M5-15H38Q40 13 22 13Q6 11 5-15Z", "#2b2f55", 1, COAL),
    "monocle": tint(oval(21, -3, 16), GLASS, 0.35) + tube(oval(21, -3, 17), 1.5, GOLD) + line("M37 6Q52 34 42 58", 2.2, GOLD),
    "patch": line("M-50 4L36-38", 4) + shape("M-35-11L-8-18Q-2 12-20 13Q-36 12-35-11Z", COAL, 3),
    "scar": line("M33 8L27 28M26 14l10 3M24 22l9 3", 2.5, "#a8403f"),
    "freckles": both("".join(tint(oval(x, y, 1.7), "#a85a32") for x, y in ((22, 17), (29, 20), (35, 15), (28, 14)))),
    "plaster": move(shape(box(-12, -5, 24, 10), CREAM, 2) + tint(box(-4, -4, 8, 8, 1), SAND), -32, 20, 1, -25),
    "paint": both(line("M17 15l20-2M21 22l15-2", 3.6, "#3f6b35")),
    "soot": line("M-40 20l14-4M-37 26l10-3", 4.5, COAL, 0.45),
    "wrinkles": both(line("M34 2l6 3M13 13q8 4 16 0", 2, INK, 0.35)) + line("M-16-40q16-4 32 0", 2, INK, 0.3),
    "mole": tint(oval(27, 27, 2.2), INK),
    "earrings": move(both(line(oval(52, 25, 7), 6.5) + line(oval(52, 25, 7), 2.8, GOLD)), -4),
    "headset": tube("M-54 14Q-48 42-24 42", 1.5, SLATE) + shape(oval(-22, 42, 6, 5), COAL, 3) + solid(box(-68, -16, 20, 36, 9), ORANGE),
    "sweat": shape("M42-26Q52-10 46-6Q34-4 42-26Z", GLASS, 2.2),
}
