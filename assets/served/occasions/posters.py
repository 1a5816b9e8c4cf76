"""The posters of the shop's occasion packs. The game writes a pack's name and gifts over the right 250 units."""

import math

from _pen import BLUE, COAL, CREAM, GLASS, GOLD, GREEN, INK, LEATHER, OLIVE, ORANGE, PINK, RED, SAND, STEEL, VIOLET, WHITE, box, darker, line, move, oval, picture, shape, solid, star, tint, tube, within

HEIGHT = 260


def poster(width, top, bottom, scene):
    frame = box(3, 3, width - 6, HEIGHT - 6, 20)
    sky = f'<linearGradient id="air" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
    plaque = tint(box(width - 246, 12, 234, HEIGHT - 24, 14), INK, 0.45)
    return picture(f"0 0 {width} {HEIGHT}", sky + within(frame, tint(frame, "url(#air)") + scene + plaque) + line(frame, 5))


def hills(width, y, reach, colour):
    return tint(f"M-20 {HEIGHT}V{y}q60 {-reach} 120 0" + "t120 0" * (width // 120) + f"V{HEIGHT}Z", colour)


def cloud(x, y, scale):
    return move(tint("M-60 0a20 20 0 0 1 18-26a30 30 0 0 1 56-10a24 24 0 0 1 36 14a14 14 0 0 1 10 22Z", WHITE, 0.85), x, y, scale)


def stars(width):
    return "".join(tint(star(i * 97 % width, 14 + i * 53 % 130, 3 + i % 3, 4, 0.35), CREAM, 0.8) for i in range(1, 22))


def parachute(colour):
    canopy = "M-70-70q0-62 70-62q70 0 70 62q-17-14-35 0q-17-14-35 0q-17-14-35 0q-17-14-35 0Z"
    gores = tint("M-35-70q0-50 35-62q35 12 35 62Z", CREAM)
    crate = solid(box(-34, 0, 68, 56, 6), LEATHER, line("M-34 18h68M-34 38h68", 2, darker(LEATHER))) + shape(star(0, 29, 19), GOLD, 3)
    return line("M-70-70L-28 0M-35-70L-10 0M35-70L10 0M70-70L28 0", 2) + solid(canopy, colour, gores) + crate


def plane():
    hull = "M-84-34h18l22 22h96q34 2 34 20q0 16-34 16h-84q-30-4-40-26Z"
    windows = "".join(shape(oval(x, 2, 5), GLASS, 2) for x in (-20, 0, 20)) + shape("M48-10q22 0 30 12h-30Z", GLASS, 3)
    return solid(hull, OLIVE) + windows + solid("M-8 12h42l-36 32h-24Z", darker(OLIVE), depth=3) + tint(oval(92, 8, 4, 28), INK, 0.4)


def tank(colour):
    wheels = "".join(shape(oval(x, -12, 8), STEEL, 3) for x in range(-36, 37, 18))
    gun = tube("M10-54l42-30", 8, STEEL)
    return gun + solid("M-28-40q0-26 26-26q26 0 26 26Z", colour) + solid("M-52-22l8-20h84l14 20Z", colour) + shape(box(-50, -24, 100, 24, 12), COAL) + wheels + tint(star(-2, -52, 8), CREAM)


def supply_drop():
    land = hills(932, 205, 46, "#8fcf9a") + move(hills(1100, 232, 30, GREEN), -70)
    clouds = cloud(90, 150, 1) + cloud(430, 60, 0.8) + cloud(640, 150, 1.1) + cloud(850, 80, 1)
    drops = move(parachute(BLUE), 215, 120, 0.5, 8) + move(parachute(VIOLET), 500, 165, 0.55, -8) + move(parachute(RED), 352, 162, 1.1, 4)
    return poster(932, "#3f9df0", "#d6f3ff", tint(oval(70, 50, 60), "#fff2a8", 0.5) + tint(oval(70, 50, 38), "#fff2a8") + clouds + land + move(plane(), 575, 58, 0.9, -6) + drops + move(tank(OLIVE), 100, 246, 1.05))


def burst(x, y, radius, colour):
    angles = [i * math.tau / 14 for i in range(14)]
    at = lambda angle, share: (x + radius * share * math.cos(angle), y + radius * share * math.sin(angle))
    rays = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*at(a, 0.3), *at(a, 0.8)) for a in angles)
    return tint(oval(x, y, radius), colour, 0.15) + line(rays, 4, colour) + "".join(tint(oval(*at(a, 1), 3), CREAM) for a in angles)


def fireworks():
    bursts = burst(148, 78, 54, GOLD) + burst(52, 54, 36, PINK) + burst(48, 132, 28, GLASS) + burst(178, 164, 24, PINK)
    return poster(458, "#1c1748", "#7a3fa6", stars(458) + bursts + hills(458, 226, 30, "#2a2152") + move(tank(BLUE), 84, 246))


def campfire():
    tent = solid("M14 226L76 112l62 114Z", SAND) + shape("M56 226l20-70l20 70Z", COAL, 3) + line("M76 112V88") + shape("M76 88l24 7l-24 8Z", RED, 3)
    flame = "M0 0q-34-6-26-42q8 8 12 4q-4-24 16-44q0 20 16 32q20 40-18 50Z"
    fire = tint(oval(0, -26, 74), GOLD, 0.2) + tube("M-30 6l60-10M-30-4l60 10", 8, LEATHER) + shape(flame, ORANGE, 3) + move(tint(flame, "#ffe27a"), 0, -3, 0.55)
    moon = tint(oval(160, 58, 26), CREAM) + tint(oval(152, 52, 6), STEEL, 0.6) + tint(oval(169, 68, 4), STEEL, 0.6)
    return poster(458, "#14284f", "#2f7f8f", stars(458) + moon + hills(458, 180, 50, "#1f4f5f") + hills(458, 222, 12, "#2c6648") + tent + move(fire, 160, 234))


def sprites():
    for draw in (supply_drop, fireworks, campfire):
        yield draw.__name__, draw()
