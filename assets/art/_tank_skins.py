"""The skins: a tank in other paint, with ornaments and sometimes another gun. assets/tables/skins.json sells them."""

from dataclasses import replace

from _tank_fleet import FLEET
from _tank_parts import Piece, metal, tube
from _tank_pen import INK, Art, Paint, box, disc, flat, halo, join, lens, line, plate, ring_of, rod, spaced, star


def _dressed(tank, paint, behind=Art(), turret=Art(), hull=Art(), **changes):
    ornaments = [
        Piece(f"{group}_ornament", group, art)
        for group, art in (("extras", behind), ("turret", turret), ("hull", hull))
        if art.svg
    ]
    return replace(tank, paint=paint, ornaments=ornaments, **changes)


def _crystal(fill):
    return plate("-9,0 9,0 14,38 0,60 -14,38", fill, 1, flat("0,0 14,0 14,38 0,60", "#1d1b2f33", edge=""))


def _flames(fill, size=1):
    return flat(
        "M0,-14 Q-40,-22 -84,-12 Q-58,-10 -50,-4 Q-84,-6 -118,6 Q-76,4 -58,9 Q-70,16 -86,20 Q-36,22 0,12Z", fill
    ).at(0, 0, scale=size)


def melon(tank):
    rind = join(line(f"M{x},-4 Q{x + 12},20 {x},40 Q{x - 12},60 {x},84", "#1c6b34", 15) for x in (20, 60, 100))
    seeds = join(
        flat("M0,5 Q5,-4 0,-5 Q-5,-4 0,5Z", INK, edge="").at(x, y) for x, y in ((-18, -12), (0, -20), (18, -12))
    )
    slice_ = plate("M-46,0 C-42,-56 42,-56 46,0Z", "green") + flat("M-36,0 C-32,-42 32,-42 36,0Z", "red") + seeds
    stalk = rod("M-52,204 Q-58,236 -78,230 Q-90,220 -76,216", "#7fd04a", 4) + plate(
        "M-56,214 Q-44,246 -16,240 Q-26,212 -56,214Z", "green"
    )
    return _dressed(tank, Paint("#9be86a #3fa53f", "#ff7a7a #d92f4a", rind, "#ffb0b8"), stalk, slice_.at(-18, 180))


def runic(tank):
    def crystal_gun(length, tier):
        collars = join(tube(64 + 22 * i, 76 + 22 * i, 15 + tier, metal(tier)) for i in range(tier + 1))
        return (
            tube(0, length - 50, 10 + tier, "main")
            + collars
            + _crystal("teal").at(length - 66, 0, -90, 1.1 + 0.06 * tier)
        )

    glyphs = (
        "M-7,2 L7,2 L0,20 L-7,2",
        "M-7,0 L-7,20 L7,20 L7,7 L0,7",
        "M-7,0 L7,0 L-7,20 L7,20 L-7,0",
        "M-7,11 L0,22 L7,11 L0,0 L-7,11",
    )
    runes = join(
        (line(glyphs[i % 4], "#17a5a8", 8) + line(glyphs[i % 4], "#c9fff6", 3)).at(x, 68)
        for i, x in enumerate(spaced(-146, 96, 9))
    )
    cracks = line("M6,70 L26,54 L22,36 L44,22 M26,54 L48,58 M80,8 L92,30 L112,36", INK, 2, 0.35)
    cluster = halo(-84, 206, 62, "#6ff2d8") + join(
        _crystal("teal").at(x, 168, turn, size) for x, turn, size in ((-104, 32, 0.95), (-58, -14, 0.9), (-82, 8, 1.35))
    )
    return _dressed(
        tank, Paint("#b3b8cc #5f6485", "#3f8f9c #1f4a66", cracks, "#6ff2d8"), Art(), cluster, runes, gun=crystal_gun
    )


def turquoise(tank):
    tiles = join(star(x, y, 13, "#fff6e0", 8, 0.66, "") + disc(x, y, 5, "#1f4fb0", "") for x, y in ((30, 20), (90, 60)))
    plume = join(plate("M0,0 Q-16,30 0,58 Q16,30 0,0Z").at(-52, 200, turn) for turn in (70, 42, 14))
    cap = plate("M140,126 Q146,158 172,148 Q182,138 178,118Z", "blue") + disc(160, 154, 5, "gold")
    return _dressed(
        tank,
        Paint("#4fe3f0 #1583c9", "#ffe27a #d9952a", tiles, "#9ff0ff"),
        plume,
        lens(-22, 190, 12, "teal", "gold"),
        cap,
    )


def glacier(tank):
    def snow(left, right, y):
        icicles = join(
            flat(f"{x - 7},{y} {x + 7},{y} {x},{y - 18 - i % 2 * 12}", "ice")
            for i, x in enumerate(spaced(left + 12, right - 12, (right - left) // 26))
        )
        return icicles + plate(
            f"M{left},{y - 4} Q{left - 6},{y + 18} {left + 30},{y + 16} Q{(left + right) / 2},{y + 26} {right - 24},{y + 14} Q{right + 6},{y + 16} {right},{y - 4}Z",
            "snow",
        )

    flake = ring_of(6, line("M0,0 L11,0 M7,-3 L7,3", "#fff", 2, 0.8))
    shards = _crystal("ice").at(-166, 110, 34) + _crystal("ice").at(-160, 126, 12, 1.1)
    return _dressed(
        tank,
        Paint("#c8f2ff #4fa9e8", "#6f8fe0 #34489c", flake.at(28, 56) + flake.at(88, 20), "#eafcff"),
        shards,
        snow(-124, 38, 216),
        snow(44, 112, 136),
    )


def candy(tank):
    stripes = join(line(f"M{x},-10 L{x + 50},90", "#fff", 14, 0.85) for x in range(-45, 130, 40))
    swirl = line("M0,0 Q8,6 0,11 Q-14,10 -12,-3 Q-6,-17 9,-13 Q22,-4 16,12", "#fff", 5)
    lolly = (rod("M0,-80 L0,0", "#fff", 4) + disc(0, 0, 25, "teal", "edge") + swirl).at(-190, 170, 18)
    icing = plate(
        "M-36,206 Q-30,230 10,232 Q50,230 56,206 Q48,190 40,204 Q28,182 18,202 Q4,188 -6,202 Q-22,186 -36,206Z", "snow"
    )
    sprinkles = join(
        line(f"M{x},{y} L{x + 6},{y + 3}", colour, 4)
        for x, y, colour in ((-18, 212, "#e8488f"), (4, 218, "#2a73d9"), (28, 212, "#f59b1c"))
    )
    return _dressed(tank, Paint("#ffa6d2 #e8488f", "#a9f5e0 #3fc0b0", stripes, "#ffc4e4"), lolly, icing + sprinkles)


def mustang(tank):
    mane = join(
        plate("M0,0 Q-20,26 -58,22 Q-36,12 -30,-4 Q-16,-16 0,0Z", "flame").at(x, y, turn)
        for x, y, turn in ((-76, 160, 24), (-72, 182, 4), (-52, 200, -14))
    )
    tail = plate("M-150,130 Q-196,176 -226,120 Q-214,128 -206,122 Q-222,96 -210,70 Q-196,104 -160,104Z", "flame")
    horseshoe = rod("M-55,180 Q-62,154 -44,154 Q-26,154 -33,180", "#ffdc52", 4)
    blower = box(100, 108, 44, 24, "steel") + join(
        plate(f"{x},130 {x + 10},130 {x + 16},150 {x + 2},150", "steel", 2) for x in (102, 116, 130)
    )
    paint = Paint("#5b5f8a #23243f", "#ff8a3c #d9342f", fumes="#ffb62e")
    return _dressed(
        tank,
        paint,
        tail,
        mane + horseshoe,
        blower + _flames("flame").at(160, 104, scale=0.7) + _flames("flame").at(-10, 128, scale=0.8),
    )


def alvis(tank):
    def microphone(length, tier):
        size = 26 + 2 * tier
        mesh = join(line(f"M{x},-{size - 6} L{x},{size - 6}", INK, 3, 0.5) for x in spaced(length - 50, length - 12, 5))
        bands = join(tube(30 + 18 * i, 40 + 18 * i, 19, "trim") for i in range(tier + 1))
        grip = plate(f"-34,-11 {length - 56},-19 {length - 56},19 -34,11", "night")
        return grip + bands + box(length - 62, -size, 62, 2 * size, "gold" if tier == 3 else "steel", 26, mesh)

    def speaker(x, y):
        return box(x, y, 46, 72, "night") + join(
            disc(x + 23, y + up, r, "trim") + disc(x + 23, y + up, r / 2, INK) for up, r in ((22, 16), (55, 9))
        )

    quiff = plate(
        "M22,150 Q14,186 60,186 Q118,204 134,182 Q136,160 106,158 L40,158 L38,124 L24,126Z",
        "night",
        inside=line("M44,174 Q90,186 120,180", "#8fa0ff", 3),
    )
    shades = flat("48,146 110,146 104,126 84,122 78,138 70,122 52,126", INK, 4) + line("M88,141 L96,132", "#ff8fc0", 3)
    sequins = join(star(x, y, 7, "#ffd23e", 4, 0.4, "") for x, y in ((20, 20), (60, 56), (100, 26)))
    paint = Paint("#ff9fd6 #b13fd0", "#ffe27a #e39a22", sequins, "#ff9fd6")
    return _dressed(tank, paint, speaker(-168, 112) + speaker(-16, 100), hull=quiff + shades, gun=microphone)


def sandcastle(tank):
    grains = join(
        disc(x, y, 1.8, "#a8702f88", "") for x, y in ((12, 14), (40, 60), (66, 26), (94, 68), (108, 20), (22, 44))
    )
    canopy = plate(
        "M-54,0 Q0,62 54,0 Q36,10 18,0 Q0,10 -18,0 Q-36,10 -54,0Z", "red", inside=flat("-18,-4 0,40 18,-4", "snow")
    )
    parasol = (rod("M0,-80 L0,10", "#fff", 3) + canopy).at(44, 258, -12, 0.9)
    buoy = disc(0, 0, 22, "snow", "edge") + ring_of(4, line("M15,-5 L15,5", "#e5433a", 10)) + disc(0, 0, 9, "main")
    return _dressed(
        tank,
        Paint("#ffe6a6 #e0a95a", "#ffcf7a #c98a3c", grains, "#ffe6a6"),
        parasol,
        hull=buoy.at(52, 118) + star(-144, 122, 17, "pink", waist=0.4),
    )


def ladybird(tank):
    spots = disc(28, 56, 15, "#26233c", "") + disc(88, 22, 17, "#26233c", "")
    feelers = join(
        rod(f"M{x},136 Q{x + 4},{y} {x + 34},{y}", "#4a4668", 2) + disc(x + 36, y, 6, "red")
        for x, y in ((104, 164), (122, 150))
    )
    wings = join(
        plate("M0,0 Q-40,44 -104,30 Q-80,-14 0,0Z", "ice", inside=line("M0,0 Q-50,22 -96,28", "#fff", 2)).at(
            -70, 150, turn
        )
        for turn in (-36, -8)
    )
    return _dressed(
        tank,
        Paint("#ff6f5c #cf2430", "#5a5678 #2a2742", spots, "#ffd0c8"),
        wings,
        hull=feelers + lens(114, 114, 11, "night", "snow"),
    )


def phoenix(tank):
    blaze = halo(-150, 170, 76, "#ffb62e") + join(
        _flames("flame").at(-104, 140, turn, 1.05) for turn in (-72, -44, -20)
    )
    crest = join(_flames("gold").at(x, y, -28, 0.5) for x, y in ((-40, 186), (-58, 174)))
    return _dressed(tank, Paint("#ff8a4b #c4202f", "#ffe96a #f58a1c", fumes="#ff9a2e"), blaze, crest)


SKINS = {
    1: melon,
    2: runic,
    3: turquoise,
    4: glacier,
    5: candy,
    6: mustang,
    7: alvis,
    8: sandcastle,
    9: ladybird,
    10: phoenix,
}


def skinned_tanks():
    """(tank id, skin id, tank) for every skin."""
    return [(number, dress.__name__, dress(FLEET[number]())) for number, dress in SKINS.items()]
