"""Moon Base: domes and a rocket on a cratered plain, with the Earth in the sky."""

from _ground import earth, put, rim, stone, turf
from _scenery import Air, disc, far, halo, hills, island, line, mist, mountains, near, path, scatter, shade, stars

AIR = Air("#5a5fa8", "#171838")
EARTH = (
    '<clipPath id="globe"><circle r="70"/></clipPath>' + disc(0, 0, 70, "url(#blue)") + '<g clip-path="url(#globe)">'
    + path("M-56-46q30-20 44 0-4 16-20 18 4 16 18 22 14 18-4 50-20-10-20-36-26-14-18-54zM14-52q34-10 56 22-8 22-24 14 10 30-10 48-18-10-16-36-20-16-6-48z", "#6fd06a")
    + line("M-64 4h30M-10-58h34M6 44h40M22-8h24M-40 50h16", "#fff", 7, 'opacity=".75"') + path("M30-70A76 76 0 0 1-62 44L0 110 110 0z", "#141644", 'opacity=".5"') + "</g>"
)
RINGED = line("M-52 0a52 11 0 0 1 104 0", "#d9b8f5", 5) + disc(0, 0, 28, "url(#pink)") + line("M-22-12h44", "#ffd0e6", 4, 'opacity=".6"') + line("M-52 0a52 11 0 0 0 104 0", "#ecd6ff", 5)
DOME = (
    path("M-76-14a76 72 0 0 1 152 0z", "#58c8ee") + "".join(disc(x, y, r, "#3fae7c") for x, y, r in ((-36, -24, 16), (-10, -34, 22), (30, -26, 18)))
    + line("M0-86v72M0-86q-42 16-44 72M0-86q42 16 44 72M-64-50q64-16 128 0", "#e6f8ff", 2.5) + path("M-62-40q10-30 40-38-20 16-26 40z", "#fff", 'opacity=".5"')
    + path("M-84 0v-18H84V0z", "url(#steel)") + line("M-68-9H68", "#ffdc52", 5, 'stroke-dasharray="8 16"') + line("M0-86v-26", "#dfe8f2", 3)
)
MODULE = (
    line("M-30 0l6-14M30 0l-6-14", "#8494ad", 5) + '<rect x="-50" y="-48" width="100" height="38" rx="19" fill="url(#snow)"/>' + path("M26-48h9v38h-9z", "#f5822c")
    + "".join(disc(x, -29, 6.5, "#ffdc52", 'stroke="#56638f" stroke-width="2"') for x in (-28, -8, 12))
)
ROCKET = (
    line("M40 0v-196h24V0M40-10l24-30-24-30 24-30-24-30 24-30-24-30M40-150H14M40-90H18", "#e0683c", 3.5) + path("M-18-66l-22 34v22l24-14zM18-66l22 34v22L16-24z", "#ec4d3d")
    + path("M-12-24l-5 14h34l-5-14z", "#56638f") + path("M-18-22Q-34-130 0-190 34-130 18-22z", "url(#snow)") + path("M-17-148Q-11-172 0-190q11 18 17 42z", "#ec4d3d")
    + shade("M0-190Q34-130 18-22H8Q18-120 0-190z") + disc(0, -118, 10, "#5cc2ff", 'stroke="#56638f" stroke-width="3"') + path("M-22-72h44v8h-44z", "#ec4d3d") + path("M-56 0l6-11H74L80 0z", "#8494ad")
)
MAST = path("M-22 0l16-72H6L22 0z", "url(#iron)") + line("M-13-24h26M-9-46H9", "#dfe8f2", 2.5)
DISH = put(line("M-22-14L0-44l22 30", "#dfe8f2", 2.5) + path("M-48-16q48 48 96 0z", "url(#snow)") + disc(0, -45, 5, "#ec4d3d"), 0, 0, 1, 25)
SATELLITE = (
    line("M-20 0h40M0-8v-12", "#dfe8f2", 2.5) + path("M-46-9h30V9h-30zM16-9h30V9H16z", "#3f7fe0") + line("M-36-8V8M-26-8V8M26-8V8M36-8V8", "#a9d8ff", 1.2)
    + path("M-9-11H9v22H-9z", "url(#gold)") + path("M-9-24q9 10 18 0z", "#fff")
)
CRATER = '<ellipse rx="40" ry="9" fill="#b0b2dc"/><ellipse cy="-1" rx="33" ry="6" fill="#5c5e9c"/><ellipse cx="4" cy="1" rx="26" ry="4" fill="#7779b4"/>'
POCKET = '<g opacity=".5"><ellipse cy="3" rx="26" ry="17" fill="#c9c9e6"/><ellipse rx="26" ry="17" fill="#3f3f6b"/><ellipse cx="3" cy="4" rx="20" ry="12" fill="#5c5c8c"/></g>'
SAUCER = '<g opacity=".55">' + path("M-18-6q18-32 36 0z", "#6ff2d8") + '<ellipse rx="44" ry="11" fill="#b4bcd6"/>' + line("M-26 1h54", "#ffdc52", 4, 'stroke-dasharray="0.1 13"') + "</g>"
SHARD = '<path d="M-5 0l-1-8 4 2 3-8 4 8v6z" fill="#6ff2d8" stroke="#1d1b2f" stroke-width="1.6" stroke-linejoin="round"/>'


def sprites():
    yield "backdrop", AIR.backdrop(
        ("#090a24", "#1d1c58 0.35", "#4a3a94 0.65"),
        halo(820, 170, 330, "#b04fd8", 0.35) + halo(620, 260, 260, "#2fa8d8", 0.3) + stars(280, 400),
        halo(330, 205, 150, "#6fc0ff", 0.8) + put(EARTH, 330, 205, 1, -14) + put(RINGED, 1230, 190, 0.85, -18),
        mountains(450, ((40, 220, 130), (700, 230, 110), (1290, 250, 150), (400, 220, 80), (930, 200, 90)), "#6a68b0", "#38387c"),
        mist(370, 440, "#6c64b8", 0.7),
        hills((424, 416, 428, 420, 426), "#5f60a6", "#37387a", "#9193d2"),
        f'<g opacity=".4">{scatter(CRATER, 20, (0, 1360), (446, 590), (0.5, 1.3))}</g>',
        halo(500, 390, 150, "#6fe0ff", 0.4) + far(DOME, 770, 428, 0.5) + near(path("M0 0h120v14H0z", "#a9b4cf"), 560, 408),
        near(DOME, 500, 430) + near(MODULE, 660, 440, 0.9) + near(ROCKET, 1020, 440, 1.1) + near(MAST, 150, 432) + near(MODULE, 1200, 440, 0.75, True),
        near(path("M-12 0l4-12H8l4 12z", "url(#steel)") + disc(0, -13, 6, "#fffbe0"), 905, 446),
    )
    yield "picture", island(
        ("#e3e3f5", "#b4b4d9"), "#8c8cbd", ("#8080b0", "#34345e"),
        ((EARTH, -70, -112, 0.44), (RINGED, 166, -118, 0.5, -18)),
        ((MAST + put(DISH, 0, -74), -142, 0, 0.62), (ROCKET, 84, 0, 0.74), (DOME, -44, 6, 0.78), (MODULE, 36, 28, 0.6)),
        put(CRATER, -96, 18, 0.6) + put(CRATER, 122, 14, 0.55),
    )
    yield "dish", AIR.sprite("-58 -56 116 76", DISH)
    yield "satellite", AIR.sprite("-52 -30 104 48", SATELLITE)
    yield "ground", earth(7, ("#9c9cc0", "#8585ae", "#6e6e9a", "#585884", "#43436c"), "#cfcfe8", scatter(POCKET, 22, (40, 1320), (440, 740), (0.4, 1.1)) + put(SAUCER, 980, 640, 1, -18))
    yield "outline", rim("#dcdcf2")
    yield "grass", turf(7, "#fff", "#e0e0f2", "#b4b4d6", "straight", (stone("#b4b4d6"), "", SHARD, stone("#cfcfe8"), ""))
