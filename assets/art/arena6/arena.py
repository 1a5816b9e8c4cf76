"""Volcano Valley: a lake of lava at the foot of a smoking mountain."""

from _ground import earth, gradient, put, rim, stone, turf
from _scenery import Air, cloud_bank, disc, far, halo, hills, island, line, mist, mountains, near, path, shade, wave

AIR = Air("#b8483c", "#2a1424")
FLOWS = "M-24-252q-6 50-34 84t-30 76-60 70M-58-168q20 40 4 80M12-250q4 60 26 96t10 70 44 78M38-154q50 30 70 70t60 50"
VOLCANO = (
    gradient("cone", "#6b3848", "#45243a") + path("M-330 0Q-130-70-56-262l20 6 18-8 24 8 22-8 26 4Q130-70 330 0z", "url(#cone)")
    + shade("M28-264l26 4Q130-70 330 0H110Q60-130 28-264zM-44-240Q-80-110-190-20l50 4q60-90 96-224z")
    + line(FLOWS, "#f0452a", 13) + line(FLOWS, "#ffb62e", 5)
    + path("M-56-262q56-14 110 2l5 16q-10 12-18-2-8 28-20 4-12 14-22-2-12 34-26 2-16 14-35-2z", "#ff7a26") + '<ellipse cy="-262" rx="48" ry="6" fill="#ffe36e"/>'
)
SPIRES = path("M-60 0l12-70 14-12 10 34 8-92 16-18 14 80 12-26 14 14L58 0z", "#4a2a40") + shade("M0-158l14 80L8 0H-4z") + line("M-47-68l13-12M-16-138L0-156M26-102l13 12", "#ff8a4a", 2.5)
FALLS = (
    path("M-130 0l14-120 30-26 60 6 70-10 30 30L110 0z", "#52304a") + shade("M44-150l30 30L110 0H40z") + line("M-100-110v60M-76-90v70M50-90v60", "#3a2038", 4)
    + path("M-40-142h44q6 70 14 142h-70q8-70 12-142z", "url(#flame)") + line("M-28-134l-4 70M-10-110l2 90M-34-44l-2 34", "#ffe36e", 3.5)
)
SKULL = (
    line("M-110 0q-8-40 18-52M-84 0q-8-48 20-62M-56 0q-6-40 16-52", "#e6cdb4", 7) + path("M-14-40q-24-10-20-36 14 16 34 20z", "#cdb098")
    + path("M-24 0q-10-56 34-56 22 0 30 20l40 8q8 12 0 20l-8 8-6-9-8 9-7-9-8 9-8-9-10 9z", "#e6cdb4") + disc(12, -32, 9, "#3a1a28") + disc(13, -31, 3, "#ffb62e") + disc(68, -21, 2.5, "#3a1a28")
)
EMBER = '<path d="M-5 0l1-9 4-4 4 6 1 7z" fill="#ff8a2b" stroke="#1d1b2f" stroke-width="1.6" stroke-linejoin="round"/>'
VEINS = "M60 768l30-80-22-50 40-60-10-50M68 638l-44-24M400 768l-20-70 36-46-14-60 30-40M416 652l60-16M700 768l20-90-30-50 14-70M980 768l-14-60 40-56-20-70M1006 652l56-10 20-40M1280 768l10-90-36-40 12-70"


def sprites():
    yield "backdrop", AIR.backdrop(
        ("#2a1230", "#8a2a3a 0.3", "#f5783a 0.62"),
        halo(850, 200, 420, "#ff9a3a", 0.6),
        cloud_bank(96, 54, "#55203a", 0.6, True) + cloud_bank(30, 56, "#32162e", 0.9, True),
        mountains(450, ((60, 240, 200), (480, 260, 170), (1300, 260, 220)), "#a8463f", "#74303c"),
        mist(320, 450, "#f07a3c", 0.8),
        near(VOLCANO, 850, 460) + far(SPIRES, 560, 460, 0.7),
        hills((446, 458, 450, 462, 444, 456), "#5c2c3c", "#4a2436", "#d9603a"),
        near(FALLS, 220, 490, 1.1) + near(SPIRES, 1260, 490, 1.2, True) + near(SKULL, 500, 470, 0.75),
        mist(430, 490, "#ff8a2b", 0.7) + path("M-20 492h1400v150H-20z", "#e8502a"),
    )
    pool = path("M-30-20q-10 24 20 30 20 8 10 23h46q6-20-20-30-24-6-16-23z", "#ff8a26") + path("M0 32h46v46q-6 12-12 0-5 22-12 4-6 12-11-2-6 6-11-4z", "url(#flame)") + line("M-12-14q0 16 22 22t12 22v34", "#ffe36e", 4)
    smoke = "".join(disc(x, y, r, "#5c4a5c") for x, y, r in ((0, 0, 11), (16, -8, 14), (38, -10, 12), (56, -8, 8)))
    yield "picture", island(
        ("#6b5068", "#4c384f"), "#33243a", ("#6b3848", "#2a1828"),
        ((smoke, 4, -124, 1),),
        ((VOLCANO, -4, -10, 0.42), (SPIRES, -140, 8, 0.55), (SPIRES, 146, 6, 0.42), (SKULL, -62, 26, 0.4), (EMBER, 96, 22, 1.6)),
        pool,
    )
    yield "lava", wave("#ffe36e", "#ff9a26", "#e8452a")
    veins = line(VEINS, "#ff5a26", 12, 'opacity=".2"') + line(VEINS, "#ff6a26", 4, 'opacity=".85"') + line(VEINS, "#ffd23e", 1.2)
    yield "ground", earth(6, ("#54405a", "#48354e", "#3d2b43", "#3a2238", "#3f1c2c"), "#7a6480", veins)
    yield "outline", rim("#b0584a")
    yield "grass", turf(6, "#b5a6ba", "#7d6c88", "#ff7a2b", "jagged", (stone("#63566f"), EMBER, "", stone("#7d6c88")))
