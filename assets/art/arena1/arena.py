"""Green Hills: farmland under snowy mountains, with a windmill."""

from _ground import earth, flower, put, rim, tuft, turf
from _scenery import Air, cloud_bank, disc, far, hills, island, line, mist, mountains, near, path, scatter, shade, sun

AIR = Air("#c9ecdf", "#2f5a48")
TREE = (
    path("M-11 0q6-40 2-70h18q-4 30 4 70z", "#8a5a34")
    + "".join(disc(x, y, r, "#3f9a44") for x, y, r in ((-32, -82, 27), (32, -84, 28), (0, -78, 26), (0, -116, 36)))
    + "".join(disc(x, y, r, "#6cc24c") for x, y, r in ((-35, -90, 21), (-4, -122, 29), (26, -98, 19)))
    + disc(-14, -132, 11, "#9be06a") + "".join(disc(x, y, 4, "#f0553f") for x, y in ((-28, -78), (12, -112), (36, -80)))
)
POPLAR = path("M-2 0v-14h4V0z", "#6b4630") + path("M0-84Q26-20 0-10-26-20 0-84z", "#4ba657") + shade("M0-84Q26-20 0-10z")
MILL = (
    path("M-36 0l13-104h46L36 0z", "#fff1d6") + shade("M10-104h13L36 0H16z") + path("M-38 0l2-20h72l2 20z", "#b4a79c")
    + path("M-29-102q4-36 29-40 25 4 29 40z", "#d9503a") + path("M-9 0v-22q9-14 18 0V0z", "#7a4a26") + disc(0, -60, 7, "#4d8fd0")
)
BLADE = line("M0 0v-84", "#7a4a26", 4) + path("M2-84h22l-4 62H2z", "#fffaf0") + line("M2-68h20M2-53h19M2-38h18M12-83l-1 60", "#c9a574", 1.5)
SAILS = "".join(put(BLADE, 0, 0, 1, turn) for turn in (25, 115, 205, 295)) + disc(0, 0, 7, "#7a4a26")
FARM = (
    path("M18-56v-26h12v26z", "#a8685a") + path("M-50 0v-40l24-28L0-40h52V0z", "#fff1d6") + shade("M0-40h52V0H0z")
    + path("M-26-72h62l24 36H0z", "#d9503a") + line("M-55-36l29-35", "#b03a2e", 6) + path("M-33 0v-24h15V0z", "#7a4a26")
    + path("M10-27h12v13H10zM31-27h12v13H31z", "#4d8fd0") + disc(-26, -42, 5, "#4d8fd0")
)
BALLOON = (
    line("M-9 28l3 18M9 28L6 46", "#7a4a26", 1.5) + path("M-9 44H9L7 57H-7z", "#b5793f") + path("M-10 32C-62-14-30-50 0-50S62-14 10 32z", "#f0553f")
    + path("M-6 32C-36-14-18-50 0-50S36-14 6 32z", "#fff1d6") + path("M-2 32C-13-14-7-50 0-50S13-14 2 32z", "#ffc233")
)
SHEEP = line("M-6 0v-8M6 0v-8", "#3b4058", 3) + "".join(disc(x, y, 7, "#fff") for x, y in ((-7, -12), (0, -15), (6, -12), (0, -10))) + disc(14, -15, 4.5, "#3b4058")
FENCE = line("M-40-8h80M-40-17h80", "#e3bd84", 3) + line("M-36 0v-23M-12 0v-23M12 0v-23M36 0v-23", "#c99a5c", 5)
BONE = '<g opacity=".5" fill="#f5e3c0">' + path("M-20-3h40v6h-40z", "inherit") + "".join(disc(x, y, 5.5, "inherit") for x in (-21, 21) for y in (-4, 4)) + "</g>"


def sprites():
    fields = path("M520 452q130-44 300-22l-40 50z", "#e6dc78", 'opacity=".8"') + line("M570 448l110-22M620 455l110-28M680 463l96-34", "#c9bd55", 3, 'opacity=".7"')
    yield "backdrop", AIR.backdrop(
        ("#3a8bdc", "#86cff2 0.38", "#e2f6ee 0.62"),
        sun(1060, 178, 38, "#fffbe0", "#fff3b0"),
        cloud_bank(300, 50, "#fff", 0.55),
        mountains(440, ((1290, 260, 210), (120, 300, 250), (800, 250, 190), (570, 290, 245)), "#a9c4ea", "#7896cf", "#fff"),
        mist(300, 430, "#d3efec"),
        hills((372, 346, 398, 378, 392, 340, 372), "#8ccbb0", "#b5e0c0"),
        far(scatter(POPLAR, 22, (1020, 1370), (385, 410), (0.3, 0.5)) + scatter(TREE, 16, (0, 760), (404, 416), (0.16, 0.26)), 0, 0),
        hills((410, 426, 412, 430, 402, 420, 398), "#9bd47a", "#74ba6e", "#c0e890") + fields,
        near(MILL, 930, 412) + near(FARM, 335, 430, 0.8) + near(POPLAR, 268, 432, 0.8) + near(POPLAR, 1010, 424, 0.7) + near(POPLAR, 1040, 430, 0.55),
        hills((452, 470, 492, 470, 486, 446), "#79c25e", "#4f9c54", "#a3dc72"),
        near(SHEEP, 1100, 452) + near(SHEEP, 1150, 444, 0.85, True) + near(SHEEP, 190, 452, 0.9) + near(FENCE, 690, 490, 0.8) + near(FENCE, 752, 484, 0.8),
        mist(390, 510, "#d3efec", 0.45),
    )
    pond = '<ellipse cx="40" cy="14" rx="52" ry="12" fill="#5cc2ff" stroke="#3f9128" stroke-width="3"/>' + line("M14 12h20m14 5h18", "#fff", 2.5)
    yield "picture", island(
        ("#a8e657", "#6fc23a"), "#3f9128", ("#c07a42", "#5a3224"),
        ((path("M-110 0Q-50-96 30-44 70-60 110 0z", "#7fcf55"), -44, -20, 1), (POPLAR, 140, -12, 0.9), (BALLOON, -160, -108, 0.6)),
        ((MILL + put(SAILS, 0, -114), 62, -10, 0.7), (TREE, -138, 4, 0.56), (FARM, -50, 6, 0.85), (FENCE, 134, 14, 0.7), (SHEEP, -84, 26, 0.9)),
        pond,
    )
    yield "sails", AIR.sprite("-94 -94 188 188", SAILS)
    yield "balloon", AIR.sprite("-44 -56 88 118", BALLOON)
    yield "tree", AIR.sprite("-66 -158 132 158", TREE)
    yield "leaf", f'<svg viewBox="-8 -5 16 10">{path("M-7 0Q0-8 7 0 0 8-7 0z", "#b5ec62")}</svg>'
    yield "ground", earth(1, ("#bd7742", "#a36136", "#8a4e2d", "#703e28", "#573024"), "#d9a370", put(BONE, 390, 620, 1, 20) + put(BONE, 980, 660, 0.8, -35))
    yield "outline", rim("#e6a86c")
    yield "grass", turf(1, "#c8f57c", "#8fd943", "#3f9128", "round", (tuft("#8fd943"), flower("#fff"), tuft("#6fc23a"), tuft("#8fd943"), flower("#ffa6d2")))
