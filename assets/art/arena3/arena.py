"""Palm Coast: a turquoise bay with a lighthouse and a ship at anchor."""

from _ground import earth, gradient, put, rim, tuft, turf
from _scenery import Air, cloud_bank, disc, far, island, line, near, palm, path, shade, sun, wave

AIR = Air("#bdf0f2", "#245a68")
PALM = palm()
LIGHTHOUSE = (
    path("M-22 0l8-100h28L22 0z", "#fffaf0") + path("M-20-20l1.5-20h37L20-20zM-17-60l1.5-20h31L17-60z", "#ec4d3d") + shade("M6-100h8L22 0H9z")
    + path("M-11-104v-20h22v20z", "#ffe36e") + path("M-20-106h40v8h-40z", "#3b4570") + path("M-16-123L0-140l16 17z", "#ec4d3d") + path("M-5 0v-12q5-7 10 0V0z", "#3b4570")
)
CLIFF = (
    path("M-150 0l30-34 20-6 14-42 60-10 90 6 22 34 30 10L150 0z", "#b39a88") + shade("M30-86h34l22 34 30 10L150 0H50L20-40zM-86-82l16 40-22 42h-24z")
    + path("M-92-76q-2-18 30-20 70-10 128 4 10 8 4 18-14 8-24-2-16 14-32 0-18 12-36 0-18 12-34 0-20 12-36 0z", "#6cc24c")
)
ISLE = path("M-170 0Q-110-20-70-96q20-26 44 0Q0-50 30-62q24-10 44 14Q110-10 170 0z", "#4fae7c") + shade("M-48-109q12 2 22 13Q0-50 30-62 0-20 10 0h-60q24-50 2-109z") + path("M-184 0q184-16 368 0z", "#fff0c0")
SHIP = (
    line("M-22-20v-104M28-20v-84M54-26l30-14", "#7a4a26", 4) + path("M-22-124l24 6-24 7z", "#ec4d3d")
    + path("M-48-106H2q12 32 0 66h-50q12-34 0-66zM10-92h38q10 26 0 52H10q10-26 0-52z", "#fffaf0") + path("M-43-82H7v16h-50z", "#ec4d3d") + path("M52-88l28 46H56z", "#f5e6c8")
    + path("M-70-42h28l4 14h100Q54 6 30 8h-76q-20-14-24-50z", "#a5622f") + line("M-62-20H56", "#ffd23e", 3) + "".join(disc(x, -9, 3.2, "#3a2418") for x in (-36, -14, 8, 30))
)
HUT = line("M-26 0v-30M26 0v-30", "#7a4a26", 4) + path("M-28-10v-28h56v28z", "#d9a35e") + path("M-8-10v-22H8v22z", "#5a3824") + path("M-44-32L0-70l44 38-12-3-8 5-12-5-12 5-12-5-12 5-8-5z", "#f2cf6a") + shade("M0-70l44 38-12-3-8 5-12-5z")
STARFISH = '<path d="M0-13l3 7 7 1-5 5H-5l-5-5 7-1z" fill="#ff7a5c" stroke="#1d1b2f" stroke-width="1.6" stroke-linejoin="round"/>'
SHELL = '<path d="M-4 0l-5-6q9-10 18 0L4 0z" fill="#ffd6e6" stroke="#1d1b2f" stroke-width="1.6" stroke-linejoin="round"/>'
ANCHOR = '<g opacity=".45">' + line("M0-24v52M-12-14h24M-24 10q4 18 24 18t24-18", "#3b4570", 6) + disc(0, -30, 6, "none", 'stroke="#3b4570" stroke-width="4"') + "</g>"
COINS = "".join(disc(x, y, 6, "#ffd23e", 'stroke="#a5702a" stroke-width="2" opacity=".7"') for x, y in ((0, 0), (11, 4), (-9, 7), (24, -6), (3, 12)))


def sprites():
    sea = gradient("sea", "#2f9fd8", "#35cfd4 0.4", "#1aa6bf") + path("M-20 362h1400v280H-20z", "url(#sea)")
    glitter = line("M690 370h60M664 380h40m20 0h54M700 391h44M200 384h50M900 376h30", "#fff", 2.5, 'opacity=".6"')
    yield "backdrop", AIR.backdrop(
        ("#1f95e0", "#6fd6f5 0.34", "#e8fbf0 0.58"),
        sun(720, 200, 36, "#fffbe0", "#fff9c4"),
        cloud_bank(322, 46, "#fff", 0.5) + cloud_bank(352, 26, "#fff", 0.7),
        sea + glitter + far(ISLE, 250, 366, 1.05) + far(ISLE, 850, 364, 0.4, True),
        near(PALM, 1170, 340, 0.42) + near(CLIFF, 1100, 418) + near(LIGHTHOUSE, 1068, 328) + near(HUT, 1136, 332, 0.55),
    )
    bay = path("M-20 32Q-30 4 40-2T150-22q36 10 36 20Q170 30-20 32z", "#35cfd4", 'stroke="#fff" stroke-width="3"') + path("M40 30l50-3v52q-6 12-12 0-6 20-13 4-6 16-13 0-6 8-12-4z", "#6fe4ec") + line("M52 36v30M66 40v32M79 34v26", "#fff", 2.5)
    yield "picture", island(
        ("#fff3c4", "#f7dc94"), "#e0b468", ("#c99a62", "#6b4a3a"),
        ((CLIFF, -30, -18, 0.5),),
        ((LIGHTHOUSE, -34, -58, 0.62), (PALM, -140, 4, 0.66), (HUT, -80, 18, 0.8), (SHIP, 104, 4, 0.8), (STARFISH, -36, 26, 1)),
        bay,
    )
    yield "ship", AIR.sprite("-76 -130 166 144", SHIP)
    yield "palm", AIR.sprite("-84 -206 168 206", PALM)
    yield "wave", wave("#eafffb", "#45d8dc", "#1fb0cc")
    yield "ground", earth(3, ("#ecc682", "#dbab6a", "#c08e58", "#9c6f4c", "#735040"), "#fff0cf", put(ANCHOR, 410, 640, 1, 30) + put(COINS, 970, 620))
    yield "outline", rim("#fff0bd")
    yield "grass", turf(3, "#fff", "#fff3c8", "#f5d993", "round", (STARFISH, tuft("#6cc24c"), "", SHELL, tuft("#8fd943")))
