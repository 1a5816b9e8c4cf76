"""Storm Ruins: a broken keep and a fallen colonnade in the rain."""

from _ground import earth, put, rim, stone, tuft, turf
from _scenery import Air, cloud_bank, disc, far, halo, hills, island, line, mist, mountains, near, path, scatter, shade

AIR = Air("#6f8c9c", "#1f2740")
STONE, MOSS = "#a3a8b8", "#5f9a5c"


def _window(x, y, fill="#262c48"):
    return path(f"M{x - 6} {y}v-14q6-12 12 0v14z", fill)


KEEP = (
    path("M-130 0v-70h12v10h12v-10h14l10 22 18-6 10-12h100l14 16 20-4 12 24 22 4L130 0z", "#868ca3")
    + path("M-104 0v-118l-6-6v-20h12v10h11v-10h12l6 18 12 6V0z", STONE) + shade("M-72-134l15 14V0h-15z")
    + path("M-10 0v-150l-8-8v-26h14v12h12v-12h14v12h10l8 22 12-4 6 30V0z", STONE) + shade("M34-166l6 16 12-4 6 30V0H34z") + line("M10-180v-50", "#3a3f58", 3)
    + path("M-50 0v-26q16-28 32 0V0z", "#262c48") + _window(-84, -88, "#ffc95c") + _window(14, -122, "#ffc95c") + _window(14, -70) + _window(-84, -40)
    + line("M-4-100h14M18-46h14M-2-30h12M-98-66h12M70-24h16M-122-30h12M30-140l-8 16 6 12", "#6b7189", 3)
    + path("M-10 0v-52q12-6 12 12 14-2 12 16Q30-20 28 0z", MOSS)
)


def _column(x, height, whole=True):
    shaft = path(f"M-10 0v{-height}" + ("h20" if whole else "l7-9 5 7 8-3") + "V0z", "#bcc0cc") + line(f"M-3-8V{8 - height}M4-8V{8 - height}", "#8c91a6", 2)
    capital = path(f"M-10 {-height}l-9-8v-6h38v6l-9 8z", STONE) if whole else ""
    return put(shaft + capital + path("M-15 0v-8h30v8z", STONE), x, -12)


COLONNADE = (
    _column(-84, 100) + _column(-38, 100) + _column(8, 100) + _column(54, 62, False) + _column(96, 30, False)
    + path("M-108-126v-14l76-34 12 14 14-2 8 18 20 4v14z", "#bcc0cc") + shade("M-84-142l48-21 16 21z") + line("M-106-134H18", "#8c91a6", 2.5, 'stroke-dasharray="6 6"')
    + path("M-124 6v-10h8v-9h232v9h8v10z", STONE) + line("M-60-126q-4 20 2 34M-52-126v16M-16-126q4 14 0 24", MOSS, 4)
)
AQUEDUCT = path("M-150 0v-84h130l10 12 16-6 8 22L6-44q-20-24-36 4V0h-16v-40q-18-34-36 0V0h-16v-40q-18-34-36 0V0zM40 0v-52l10-14 10 20V0z", "#868ca3")
TREE = path("M-14 0q10-40 4-80h16Q2-40 16 0z", "#4a3f52") + line("M-2-76q-6-30 6-54l-4-22M0-70q22-10 30-36l18-10M30-106l-2-22M-4-62q-24-10-30-38l-14-8M-32-94l8-28M4-126l16-16", "#4a3f52", 6)
BANNER = path("M-15 0h30v-44l-7 6-3-22-7 14-6-8-7 10z", "#b8405c") + disc(0, -18, 6, "#f0c860")
MUSHROOM = '<path d="M-2 0v-6h4v6z" fill="#fff6e0"/><path d="M-7-5q7-13 14 0z" fill="#6ff2d8" stroke="#1d1b2f" stroke-width="1.5" stroke-linejoin="round"/>'
BRICKS = "".join(f'<rect x="{x}" y="{y}" width="40" height="18" rx="3" fill="#9aa0b4" stroke="#262438" stroke-width="3" opacity=".4"/>' for x, y in ((-60, 0), (-18, 0), (24, 0), (-40, -20), (2, -20), (-22, -40)))


def sprites():
    yield "backdrop", AIR.backdrop(
        ("#1e2140", "#42507a 0.3", "#8fb5b0 0.6"),
        halo(660, 280, 400, "#d6f5d8", 0.55),
        cloud_bank(170, 52, "#56638c", 0.55, True) + cloud_bank(112, 58, "#3a4169", 0.85, True) + cloud_bank(40, 62, "#262a4c", 1, True),
        mountains(450, ((100, 260, 190), (1270, 280, 200), (480, 240, 120), (840, 260, 140)), "#64809a", "#4a5f80"),
        mist(320, 440, "#93b3b3"),
        far(AQUEDUCT, 720, 436, 0.9) + far(scatter(TREE, 14, (0, 1360), (432, 444), (0.2, 0.4)), 0, 0),
        hills((420, 424, 440, 436, 410, 416, 436), "#55807a", "#3f6068", "#74a08c"),
        near(KEEP, 1000, 424) + near(COLONNADE, 300, 436),
        mist(420, 500, "#8aa9ad", 0.55),
        hills((480, 500, 476, 506, 478), "#3f6662", "#2c4550", "#5a8875"),
        near(_column(0, 40, False), 560, 502, 0.9) + near(_column(0, 24, False), 830, 506),
    )
    cloud = "".join(disc(x, y, r, "#59628c") for x, y, r in ((-34, 4, 15), (-12, -6, 22), (16, -2, 19), (38, 5, 14))) + path("M-34 8h72v11h-72z", "#59628c")
    bolt = path("M2 0l-14 28h11l-9 26 26-34H4l10-20z", "#ffe75c")
    yield "picture", island(
        ("#7fb070", "#548c5c"), "#35654c", ("#7d7a94", "#37344e"),
        ((bolt, -30, -108, 1), (cloud, -40, -119, 1), (TREE, 158, -6, 0.55)),
        ((KEEP, 62, -2, 0.62), (COLONNADE, -92, 10, 0.62), (_column(0, 24, False), 30, 34, 0.7), (MUSHROOM, 110, 22, 1.5)),
    )
    yield "tree", AIR.sprite("-56 -160 112 160", TREE)
    yield "banner", AIR.sprite("-19 -64 38 64", BANNER)
    yield "ground", earth(5, ("#7d6f7c", "#6a5d70", "#574c63", "#463d55", "#352f46"), "#a5a3b8", put(BRICKS, 400, 650, 1, -8) + put(BRICKS, 1000, 630, 0.8, 14))
    yield "outline", rim("#a99cab")
    yield "grass", turf(5, "#a3dc8c", "#66b060", "#35754c", "dripping", (tuft("#66b060"), stone("#a3a8b8"), MUSHROOM, tuft("#4f9a5c")))
