"""The training camp: tents and barracks in a pine valley, early in the morning."""

from _ground import earth, put, rim, stone, tuft, turf
from _scenery import Air, cloud_bank, disc, far, hills, island, line, mist, mountains, near, path, pine, scatter, shade, sun

AIR = Air("#e9ecc4", "#3d5238")
PINE = pine("#4f9a52", "#35784a")
STAR = "M0-10l3 7 7 .5-5.5 4.5 2 7.5L0 5.5l-6.5 4 2-7.5-5.5-4.5 7-.5z"
TENT = (
    path("M-20-56h62l34 56h-96z", "#7d9444") + shade("M10-56h6l26 56h-8z") + path("M-62 0l42-56L22 0z", "#a9bd62")
    + path("M-36 0l16-38L-4 0z", "#39452a") + path("M-20-38L-4 0l10-10z", "#d6de96") + line("M-20-56v-8M42-56v-8", "#6b4630", 3)
)
BARRACKS = (
    path("M52-60v-30h10v30z", "#6d7686") + path("M-40-66H50q46 4 50 66H-40z", "#8496a0")
    + line("M-10-65q42 8 46 65M16-65q42 8 46 65M40-65q40 8 44 65", "#687a88", 2.5)
    + path("M-92 0q2-66 52-66T12 0z", "#c3cdb6") + path("M-54 0v-32h28V0z", "#55653d") + put(path(STAR, "#55653d"), -40, -48)
    + path("M-80-28h16v12h-16zM-16-28H0v12h-16z", "#5aa6d8")
)
TOWER = (
    line("M-26 0l10-100M26 0l-10-100M-25-8l45-42-37-42M25-8l-45-42 37-42", "#8a5a34", 5) + path("M-30-96v-24h60v24z", "#c08a4c")
    + line("M-25-120v-20M25-120v-20M-29-108h58", "#8a5a34", 3.5) + path("M-38-138L0-162l38 24z", "#6f8a3c") + shade("M0-162l38 24H8z")
)
WATER_TOWER = (
    line("M-26 0l8-86M26 0l-8-86M-25-12l45-36-38-34M25-12l-45-36 38-34", "#6d7686", 4) + path("M-32-130h64v42q-32 12-64 0z", "#f3ead2")
    + path("M-32-116h64v14h-64z", "#e0583f") + path("M-37-129L0-150l37 21z", "#e0583f") + shade("M0-150l37 21h-5v41l-18 5v-46z")
)
POLE = line("M0 0v-170", "#e4e8ee", 4) + disc(0, -173, 5, "#ffd23e")
FLAG = path("M-18 0h36v-60L0-48l-18-12z", "#2a73d9") + put(path(STAR, "#ffdc52"), 0, -22, 1.1, -90)
TARGET = line("M-14 0L0-34 14 0", "#8a5a34", 5) + "".join(disc(0, -36, r, c) for r, c in ((21, "#e0483a"), (15, "#fff6e0"), (9, "#e0483a"), (3.5, "#ffd23e")))
SANDBAGS = "".join(
    f'<rect x="{x}" y="{y}" width="26" height="13" rx="6" fill="#dcc38a" stroke="#a68b55" stroke-width="1.5"/>'
    for x, y in ((-39, -13), (-13, -13), (13, -13), (-26, -24), (0, -24))
)
BLIMP = (
    path("M-44-6l-24-22-10 2 8 26-8 26 10 2 24-22z", "#e0583f") + path("M-14 20h34l-5 14h-24z", "#6f8a3c")
    + path("M-66 0Q-30-28 20-26 64-22 66 0 64 22 20 26-30 28-66 0z", "url(#snow)") + line("M-58 0H62", "#b4c0d6", 2) + put(path(STAR, "#2a73d9"), 16, 0, 1.4)
)
HELMET = '<g opacity=".6"><path class="ink" d="M-24 6q0-26 24-26T24 6l5 4h-58z" fill="#7d9444" stroke-width="3"/></g>'


def sprites():
    fence = line("M-20 452H1380M-20 464H1380", "#b9a878", 2) + line("".join(f"M{x} 474v-30" for x in range(0, 1380, 38)), "#a08a5c", 4)
    yield "backdrop", AIR.backdrop(
        ("#4f9fdc", "#a5d9ee 0.35", "#ffe9bd 0.6"),
        sun(330, 235, 40, "#fffbe0", "#fff0b0"),
        cloud_bank(330, 44, "#fff8e6", 0.6),
        mountains(450, ((90, 260, 200), (1250, 280, 230), (560, 300, 190), (930, 300, 250)), "#b3c6dc", "#8aa3c8", "#f6f6f0"),
        mist(310, 440, "#eef0cf"),
        hills((370, 402, 384, 410, 372, 392), "#a3c79c", "#c5dba6"),
        far(scatter(PINE, 70, (-10, 1370), (408, 428), (0.22, 0.42)), 0, 0),
        hills((424, 432, 426, 430, 420), "#b4cf7c", "#86ad5c", "#d2e394"),
        path("M640 430q60 40-120 210h330Q740 480 690 430z", "#dccb94", 'opacity=".7"'),
        far(TENT, 590, 440, 0.55) + far(TENT, 790, 440, 0.5, True) + fence,
        near(TOWER, 220, 480) + near(WATER_TOWER, 1160, 478) + near(BARRACKS, 955, 468) + near(POLE, 700, 452) + near(POLE, 118, 460, 0.75),
        near(TENT, 370, 478, 0.9) + near(TENT, 510, 488, 0.8) + near(TARGET, 810, 500, 0.8) + near(SANDBAGS, 630, 510),
        mist(380, 500, "#eef0cf", 0.42),
    )
    yield "picture", island(
        ("#c3dc6e", "#8fb84a"), "#5f8a32", ("#b98450", "#5e3f2b"),
        ((PINE, -150, -12, 0.62), (PINE, 152, -10, 0.55), (PINE, 20, -26, 0.6)),
        ((TOWER, -104, -8, 0.8), (POLE + put(FLAG, 1, -150, 0.9, 90), -30, -14, 0.72), (BARRACKS, 84, -4, 0.76), (TENT, -34, 20, 0.8), (TARGET, 130, 18, 0.7), (SANDBAGS, 62, 28, 0.75)),
    )
    yield "flag", AIR.sprite("-22 -64 44 64", FLAG)
    yield "blimp", AIR.sprite("-84 -34 156 74", BLIMP)
    yield "pine", AIR.sprite("-50 -158 100 158", PINE)
    yield "ground", earth(10, ("#bf8d55", "#a97645", "#8f5f3a", "#744a31", "#593a2a"), "#d9b583", put(HELMET, 420, 640, 1, 24) + put(HELMET, 1010, 600, 0.8, -150))
    yield "outline", rim("#e6bf85")
    yield "grass", turf(10, "#dcee8c", "#a9c94f", "#66902f", "jagged", (tuft("#a9c94f"), stone("#cfc6b4"), tuft("#c6d968")))
