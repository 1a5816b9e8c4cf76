"""Scorched Dunes: a caravan on its way to a mud-brick citadel, under a huge sun."""

from _ground import earth, put, rim, stone, tuft, turf
from _scenery import Air, disc, far, hills, island, line, mist, near, palm, path, shade, sun

AIR = Air("#ffd29a", "#8a4a35")
PALM = palm("#8fb544", "#5c8a3a")
MESA = (
    path("M-130 0l44-50 10-78 22-10h76l14 12 6 44 30 4 10 40 48 38z", "#d47a56") + shade("M22-138l14 12 6 44 30 4 10 40 48 38H20l-10-60z")
    + line("M-76-112H34M-80-88H38M-84-62H72", "#efa273", 5, 'stroke-dasharray="60 10 24 8"')
)
ARCH = path("M-80 0l14-84q20-40 70-38 50 4 62 40L82 0H40Q40-78 0-80-40-76-38 0z", "#d47a56") + shade("M30-118q28 10 36 36L82 0H56Q60-80 30-118z")


def _pointed(x, y, half, height, fill):
    return path(f"M{x - half} {y}v{half - height}q0 {-half * 0.7} {half} {-half * 1.3}q{half} {half * 0.6} {half} {half * 1.3}V{y}z", fill)


def _bastion(x, height):
    top = "v-14h8v7h8v-7h8v7h8v-7h8v14"
    shaft = path(f"M-23 0l3 {-height}{top}L23 0z", "#f3cf94") + shade(f"M8 {-height}h12L23 0H9z")
    return put(shaft + line(f"M-17 {12 - height}l6 6 6-6 5 6 5-6 6 6 6-6", "#2aa9b8", 2.5) + _pointed(0, 46 - height, 4, 16, "#5a3230"), x, 0)


CITADEL = (
    line("M0-136v-30", "#8a4a35", 3) + path("M1-167l30 8-30 9z", "#2fc0c0") + path("M-50-40v-66h100v66z", "#e0ab6c") + _bastion(0, 128)
    + _bastion(-66, 94) + _bastion(62, 84)
    + path("M96-40v-52h30v52z", "#e0ab6c") + line("M103-84v22M111-84v22M119-84v22", "#8a4a35", 3)
    + path("M-140 0v-52" + "h10v8h10v-8" * 13 + "h20V0z", "#ecbd7e") + shade("M36-44h104V0H36z") + path("M-36 0v-78h72V0z", "#f9dba6")
    + _pointed(0, 0, 24, 62, "#2aa9b8") + _pointed(0, 0, 15, 46, "#5a3230") + "".join(_pointed(x, -6, 8, 26, "#9a5a3a") for x in (-118, -90, -62, 62, 90, 118))
)
CAMEL = (
    line("M-13-20l-3 20M-8-20l2 20M9-20L7 0M13-20l4 20", "#9a5a3a", 3) + path("M-18-22q0-12 8-14 8-14 16 0 8 6 12 2l3-14 11 2v5l-6 1q0 22-14 22h-24z", "#b06c40")
    + path("M-10-37q8-12 16 0v13h-16z", "#d9342f")
)
RIBS = '<g opacity=".45">' + line("M-60 0Q0-16 60-2" + "".join(f"M{x} -7q-12 18 0 {34 - abs(x) / 3:.0f}" for x in range(-40, 50, 16)), "#fff0d0", 5) + path("M60-12q30-8 38 10l-22 4 16 6q-28 8-32-20z", "#fff0d0") + "</g>"


def _dune(x, y, width, height):
    """A crest with its sharp, shaded lee side."""
    body = path(f"M{-width} 0Q{-width * 0.4} {-height * 0.3} 0 {-height}Q{width * 0.4} {-height * 0.4} {width} 0z", "#fbc878")
    return put(body + path(f"M0 {-height}Q{width * 0.4} {-height * 0.4} {width} 0H{-width * 0.1}C{width * 0.3} {-height * 0.4} {-width * 0.15} {-height * 0.5} 0 {-height}z", "#e59a58"), x, y)


def sprites():
    yield "backdrop", AIR.backdrop(
        ("#d9604f", "#f79c55 0.28", "#ffe39a 0.58"),
        sun(400, 268, 76, "#fff8d6", "#fff0a0"),
        far(MESA, 120, 420, 1.25) + far(MESA, 1250, 420, 1.4, True) + far(ARCH, 640, 412, 0.9) + far(MESA, 770, 415, 0.55),
        mist(340, 420, "#ffdc9e"),
        hills((410, 392, 418, 400, 416, 396), "#f7c383", "#f2b472"),
        _dune(300, 450, 300, 72) + _dune(720, 455, 240, 52),
        near(CITADEL, 985, 432, 1.05) + far(PALM, 815, 436, 0.4) + far(PALM, 1150, 436, 0.45),
        hills((450, 432, 428, 452, 426, 446), "#f5b968", "#dd8f4e", "#ffdc9a"),
        "".join(near(CAMEL, x, y, 0.8) for x, y in ((420, 432), (470, 430), (520, 429))),
        _dune(110, 560, 330, 110) + _dune(700, 570, 320, 96) + _dune(1230, 560, 300, 104) + hills((540, 556, 536, 552), "#e59a58", "#c97a48"),
    )
    oasis = '<ellipse cx="-84" cy="12" rx="46" ry="11" fill="#3fd0d8" stroke="#8fb544" stroke-width="3"/>' + line("M60 22q16-6 32 0t32-4", "#e0a04e", 3)
    yield "picture", island(
        ("#ffe08e", "#f5bb5e"), "#dd9440", ("#d9824a", "#7a3a2a"),
        ((disc(0, 0, 36, "url(#gold)"), -92, -100, 1), (MESA, -96, -16, 0.56)),
        ((CITADEL, 44, -2, 0.82), (PALM, -146, 8, 0.52), (CAMEL, 14, 28, 0.85)),
        oasis,
    )
    yield "palm", AIR.sprite("-84 -206 168 206", PALM)
    yield "ground", earth(2, ("#e3a052", "#cf8244", "#b8663c", "#984e35", "#743a2e"), "#f5cd8c", put(RIBS, 400, 620, 1, -8) + put(RIBS, 1000, 650, 0.7, 12, True))
    yield "outline", rim("#ffd98e")
    yield "grass", turf(2, "#fff6cf", "#ffdf8a", "#efb458", "straight", (stone("#d98a5a"), "", tuft("#c9b04e"), ""))
