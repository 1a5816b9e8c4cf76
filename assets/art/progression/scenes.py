"""The backdrops of the pass page and of the XP road, and the board that carries the pass's two tracks."""

import math
from random import Random

from _ground import INK, gradient, put
from _scenery import cloud_bank, disc, halo, hills, line, mountains, path, pine, stars, sun

BRIGHTS = ("#ffdc52", "#ff7a5c", "#5cc2ff", "#9be04a", "#ff8fd0")


def firework(x, y, radius, colour):
    streak = line(f"M{radius * 0.35} 0H{radius * 0.8}", colour, 3) + disc(radius, 0, 3, "#fff")
    return halo(x, y, radius * 2, colour, 0.4) + "".join(put(streak, x, y, 1 - 0.2 * (i % 2), i * 20) for i in range(18))


def bunting(left, right, y, sag):
    count = (right - left) // 44
    rope = line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 3)
    for i in range(count):
        t = (i + 0.5) / count
        flag = path("M-16 0h32L0 36z", BRIGHTS[i % len(BRIGHTS)], f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"')
        slope = math.degrees(math.atan(4 * sag * (1 - 2 * t) / (right - left)))
        rope += put(flag, left + t * (right - left), y + 4 * sag * t * (1 - t), 1, slope)
    return rope


def festival():
    sky = gradient("dusk", "#241a55", "#5b2ea6 0.5", "#e0609a 0.92") + path("M0 0h1360v768H0z", "url(#dusk)")
    bursts = ((560, 120, 54), (1010, 112, 46), (40, 250, 60), (1330, 170, 50), (380, 40, 40))
    return (
        '<svg viewBox="0 0 1360 768" data-scale="1">' + sky + stars(120, 420)
        + "".join(firework(*burst, colour) for burst, colour in zip(bursts, BRIGHTS))
        + put(hills((500, 470, 520, 490, 460, 510), "#4a2a86", "#2c1c5c") + hills((570, 590, 560, 600, 575), "#2c1c5c", "#1d1b3f"), 0, 130)
        + bunting(380, 870, 60, 30) + bunting(870, 1380, 60, 30) + "</svg>"
    )


def tracks():
    dice = Random(1)
    star = "M0-10 3-3 10-3 4 2 6 9 0 5-6 9-4 2-10-3-3-3z"
    pattern = "".join(
        put(path(star, "#fff", 'opacity=".08"'), 40 + 74 * column + 37 * (row % 2), 36 + 64 * row, 1.5, dice.uniform(0, 70))
        for row in range(9) for column in range(13 - row % 2)
    )
    return (
        '<svg viewBox="0 0 968 580" data-scale="1.5">' + gradient("royal", "#8b4be0", "#4b2598") + gradient("plain", "#1f3f86", "#2a62b8")
        + '<rect class="ink" x="2" y="2" width="964" height="576" rx="26" fill="url(#gold)"/>'
        + path("M10 290V28q0-18 18-18h912q18 0 18 18v262z", "url(#royal)") + path("M10 290v262q0 18 18 18h912q18 0 18-18V290z", "url(#plain)")
        + pattern + path("M10 252h948v76H10z", INK, 'opacity=".45"')
        + '<rect class="ink" stroke-width="3" x="10" y="10" width="948" height="560" rx="18" fill="none"/></svg>'
    )


def countryside():
    """The road lies at y 224, and the cards hang on the dark earth below it."""
    trees = "".join(put(pine("#5fb86a", "#3f9456"), x, 400, size) for x, size in ((90, 0.6), (150, 0.45), (420, 0.4), (980, 0.5), (1220, 0.62), (1280, 0.44)))
    view = (
        gradient("day", "#3a8bdc", "#d6f1f4") + path("M0 150h1360v260H0z", "url(#day)") + sun(1150, 235, 24, "#fffbe0", "#fff3b0")
        + cloud_bank(320, 36, "#fff", 0.5) + mountains(400, ((260, 220, 150), (520, 170, 110), (900, 230, 140)), "#a9c4ea", "#7896cf", "#fff")
        + hills((372, 352, 380, 360, 384, 356), "#9bd47a", "#5fae5c", "#c0e890") + trees
    )
    earth = gradient("earth", "#8a4e2d", "#43271f") + path("M0 224h1160v316H0z", "url(#earth)") + path("M0 196h1160v52H0z", "#4fae2c") + line("M0 248h1160", "#2f7a24", 6)
    return (
        '<svg viewBox="0 0 1160 540" data-scale="1.25"><clipPath id="window"><rect width="1160" height="540" rx="12"/></clipPath>'
        f'<g clip-path="url(#window)">{put(view, 0, -129, 0.86)}{earth}</g></svg>'
    )


def sprites():
    yield "festival", festival()
    yield "tracks", tracks()
    yield "countryside", countryside()
    stripes = "".join(path(f"M3 {y}l16-12v20l-16 12z", INK) for y in range(-8, 580, 40))
    yield "barrier", f'<svg viewBox="0 0 22 560"><rect class="ink" x="3" y="-4" width="16" height="568" fill="#ffc233"/>{stripes}</svg>'
