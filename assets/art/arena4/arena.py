"""Frozen Pass: a lodge and a cable car between icy peaks, under the northern lights."""

from _ground import earth, gradient, put, rim, stone, turf
from _scenery import Air, disc, far, halo, hills, island, line, mist, mountain, mountains, near, path, pine, scatter, shade, stars, sun

AIR = Air("#a9c8f0", "#27386b")
PINE = pine("#2f8080", "#22606e", "#f2f9ff")
LODGE = (
    path("M24-60v-34h16v34z", "#7d7f99") + path("M21-92q11-12 22 0z", "#fff") + path("M-56 0v-44L0-84l56 40V0z", "#a5683a")
    + line("M-55-11H55M-55-22H55M-55-33H55M-52-44H52M-36-55h72", "#7a4526", 2) + path("M-10 0v-30h20V0z", "#4a2a22")
    + path("M-42-32h20v18h-20zM22-32h20v18H22z", "#ffdc52") + disc(0, -54, 8, "#ffdc52") + line("M-66-40L0-88l66 48", "#f2f9ff", 13)
    + path("M-54-42l3 16 4-20zM44-48l4 20 4-14z", "#c9ecff") + path("M-70 2q12-16 34-6 20 4 22 6zM70 2q-12-16-34-6-20 4-22 6z", "#f2f9ff")
)
PYLON = line("M-16 0L-4-130h8L16 0M-14-20l25-30-19-28 13-26M-20-126h40", "#56638f", 4)
GONDOLA = line("M0 0v20", "#56638f", 3) + disc(0, 0, 4, "#56638f") + path("M-14 20h28l5 16-3 16h-32l-3-16z", "#ec4d3d") + path("M-12 25h10v11h-13zM2 25h10l3 11H2z", "#ffeaa0") + line("M-13 19h26", "#fff", 4)
SHARDS = path("M-34 0l-8-36 12-10 14 22L-8-74 6-84l12 50 14-18 8 12-6 40z", "url(#ice)") + path("M6-84l12 50-4 34H2z", "#3aa6e0", 'opacity=".4"')
ICICLE = '<path d="M-6 0l2-9 4 4 3-9 4 14z" fill="#bfeeff" stroke="#1d1b2f" stroke-width="1.6" stroke-linejoin="round"/>'
FISH = '<g opacity=".4">' + line("M-28 0h44M-16-9v18M-6-12v24M4-12v24", "#eafcff", 3.5) + path("M12-13q22 4 24 13-2 9-24 13zM-26 0l-14-12v24z", "#eafcff") + "</g>"


def _aurora():
    glow = gradient("lights", "#b07cff 0 0", "#6ff2d8 0.6 0.35", "#9dffb8 0.92 0.75", "#9dffb8 1 0")
    curtain = "".join(
        f'<rect x="{x}" y="{-34 + 13 * abs((x + 400) % 150 - 75) / 40 - x / 14 - x * 7 % 11:.0f}" width="6" height="{48 + x * 7 % 11}" fill="url(#lights)" opacity="{1 - (x / 185) ** 2:.2f}"/>'
        for x in range(-180, 180, 4)
    )
    return f'<svg viewBox="-190 -64 380 128" data-scale="1.5">{glow}<filter id="soft"><feGaussianBlur stdDeviation="1.4"/></filter><g filter="url(#soft)">{curtain}</g></svg>'


def sprites():
    cracks = line("M120 560l40 30-10 40 36 30M160 590l44-6M760 540l-30 40 20 36-24 40M1180 570l30 36 46 8M1210 606l-10 44", "#eafcff", 2.5, 'opacity=".3"')
    yield "backdrop", AIR.backdrop(
        ("#16205a", "#3a5cae 0.32", "#a6b4ea 0.55", "#ffd9e0 0.68"),
        stars(130, 280) + sun(760, 190, 26, "#f6faff", "#9fc0ff"),
        mountains(450, ((560, 230, 170), (800, 240, 150), (1000, 220, 210)), "#a3b6e8", "#7a8ed0", "#e6edff"),
        mist(340, 440, "#d5d8f5"),
        mountains(490, ((330, 240, 230), (90, 320, 330), (1230, 340, 335)), "#7f9bdc", "#4660ac", "#f2f9ff"),
        mist(370, 480, "#c3d5f7"),
        far(scatter(PINE, 64, (-10, 1370), (440, 462), (0.25, 0.48)), 0, 0),
        line("M215 240Q420 300 640 338", "#3a4677", 2) + far(PYLON, 215, 442, 1.6) + near(PYLON, 640, 462),
        hills((430, 452, 466, 446, 436, 426), "#e3eeff", "#9db9ea", "#fff"),
        halo(920, 420, 120, "#ffd98a", 0.5) + near(LODGE, 920, 446) + near(PINE, 1030, 452, 0.7) + near(PINE, 826, 460, 0.55) + near(SHARDS, 330, 470, 0.7),
        hills((500, 520, 504, 526, 496), "#c6dafb", "#86a5df", "#f2f9ff"),
    )
    pond = '<ellipse cx="-50" cy="14" rx="54" ry="12" fill="#8fdcf7"/>' + line("M-78 18l20-9M-56 19l16-7", "#fff", 2.5)
    yield "picture", island(
        ("#fff", "#d6e8ff"), "#b5d4f7", ("#6fc0ee", "#2c4a96"),
        ((mountain(84, 96, "#8aa6e4", "#4660ac", "#fff", 3), 70, -18, 1), (mountain(106, 128, "#8aa6e4", "#4660ac", "#fff", 8), -44, -16, 1)),
        ((PINE, -146, 4, 0.6), (PINE, 150, 4, 0.54), (LODGE, 66, 16, 0.82), (SHARDS, -108, 16, 0.5)),
        pond,
    )
    yield "aurora", _aurora()
    yield "gondola", AIR.sprite("-24 -8 48 66", GONDOLA)
    yield "pine", AIR.sprite("-50 -158 100 158", PINE)
    yield "ground", earth(4, ("#6aaee0", "#5392d2", "#4276bd", "#355ba0", "#2a4380"), "#bfe6ff", cracks + put(FISH, 400, 630, 1, -14) + put(FISH, 990, 610, 0.8, 16, True))
    yield "outline", rim("#c4efff")
    yield "grass", turf(4, "#fff", "#f4faff", "#c4e2fb", "dripping", (ICICLE, "", stone("#f4faff"), ""))
