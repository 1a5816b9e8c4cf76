"""What tanks have in common: running gear, guns, and the fittings that each level adds."""

from dataclasses import dataclass, field

from _tank_pen import (
    INK,
    Art,
    Paint,
    box,
    corners,
    disc,
    flat,
    halo,
    join,
    lens,
    line,
    plate,
    ring_of,
    rivets,
    rod,
    spaced,
    star,
    vents,
)

TOP_LEVEL = 15


@dataclass
class Piece:
    """One sprite of a tank. Pieces of one name share it. The barrel's are placed from its pivot, others from the ground."""

    name: str
    group: str
    art: Art
    at: tuple = (0, 0)
    motion: str = ""
    first: int = 1
    last: int = TOP_LEVEL


@dataclass
class Tank:
    """A tank's own pieces, and the places where the fittings go."""

    paint: Paint
    pieces: list
    gun: object  # draws the barrel from its length and its tier, 0 to 3
    pivot: tuple
    reach: int
    outline: str
    exhaust: tuple
    lamp: tuple
    flag: tuple
    cargo: tuple
    roof: tuple
    cheek: tuple  # the turret's extra armour
    flank: tuple  # the hull's: left, bottom, plates
    skirt: tuple  # the running gear's: left, right, top
    nose: tuple
    ornaments: list = field(default_factory=list)


def road_wheel(radius, fill="steel"):
    bolts = ring_of(5, disc(radius * 0.5, 0, radius * 0.11, INK, ""))
    return (
        disc(0, 0, radius, "#39405f", "edge")
        + disc(0, 0, radius * 0.76, fill)
        + bolts
        + disc(0, 0, radius * 0.25, "trim")
    )


def sprocket(radius):
    holes = ring_of(4, disc(radius * 0.5, 0, radius * 0.13, INK, ""))
    return star(0, 0, radius + 2, "iron", 9, 0.74) + holes + disc(0, 0, radius * 0.27, "trim")


def tyre(radius):
    tread = ring_of(12, flat(corners(radius - 9, -5, 10, 10), "#2c3150"))
    wall = disc(0, 0, radius - 3, "#3d4466", "edge") + ring_of(12, line(f"M{radius - 12},0 L{radius - 5},2", INK, 3))
    bolts = ring_of(6, disc(radius * 0.36, 0, 2.4, INK, ""))
    return tread + wall + disc(0, 0, radius * 0.56, "trim") + bolts + disc(0, 0, radius * 0.18, "steel")


def spoked_wheel(radius):
    spokes = ring_of(8, line(f"M0,0 L{radius - 8},0", "#ffd873", 5))
    rim = disc(0, 0, radius, "red", "edge") + disc(0, 0, radius - 10, "#2a2440")
    return rim + spokes + ring_of(8, disc(radius - 5, 0, 1.8, "#ffe9b0", "")) + disc(0, 0, radius * 0.26, "trim")


def wheels(name, art, places, y):
    return [Piece(name, "tracks", art, (x, y), "roll") for x in places]


def caterpillar(left, right, height, count, rake=22):
    """A belt on road wheels, with a raised sprocket at each end."""
    knee, radius = height * 0.62, min(height * 0.33, (right - left - 2 * rake - 50) / count / 2 + 1)
    belt = (
        f"M{left + rake + 20},8 L{right - rake - 20},8 Q{right - rake},8 {right - 4},{knee - 10} "
        f"Q{right + 8},{height} {right - 26},{height} L{left + 26},{height} "
        f"Q{left - 8},{height} {left + 4},{knee - 10} Q{left + rake},8 {left + rake + 20},8Z"
    )
    links = line(belt, INK, 17) + line(belt, "#79839f", 8, dashes="10 4")
    places = spaced(left + rake + radius + 22, right - rake - radius - 22, count)
    return [
        Piece("belt", "tracks", flat(belt, "#262a45") + links),
        *wheels("sprocket", sprocket(height * 0.24), (left + 24, right - 24), knee + 3),
        *wheels("wheel", road_wheel(radius), places, radius + 12),
    ]


def tube(start, end, half, fill, inside=Art()):
    return box(start, -half, end - start, 2 * half, fill, 5, inside)


def metal(tier):
    return "gold" if tier == 3 else "iron"


def cannon(length, tier):
    half = 10 + 2 * tier
    gun = tube(0, length - 8, half, "steel") + tube(0, length * 0.42, half + 5, "main")
    if tier >= 1:
        gun += tube(length * 0.42 - 4, length * 0.42 + 12, half + 8, "trim")
    if tier >= 2:
        gun += tube(length * 0.62, length * 0.62 + 12, half + 4, metal(tier))
    brake = 24 + 6 * tier
    return gun + tube(
        length - brake,
        length,
        half + 7,
        metal(tier),
        vents(length - brake + 11, -half + 3, 1 + (tier + 1) // 2, 2 * half - 6),
    )


def long_gun(length, tier):
    half = 7 + 1.5 * tier
    gun = tube(0, length - 10, half, "steel") + plate(
        f"0,-{half + 10} {length * 0.4},-{half + 3} {length * 0.4},{half + 3} 0,{half + 10}"
    )
    gun += join(tube(length * 0.46 + 16 * i, length * 0.46 + 16 * i + 10, half + 5, "trim") for i in range(tier))
    head = (
        f"{length - 42},0 {length - 48},-{half + 12} {length},-{half + 3} {length},{half + 3} {length - 48},{half + 12}"
    )
    return gun + plate(head, metal(tier), 3, vents(length - 30, -6, 2, 12))


def mortar(length, tier):
    half = 17 + 2.5 * tier
    gun = plate(f"0,-{half - 3} {length - 10},-{half + 2} {length - 10},{half + 2} 0,{half - 3}", "iron")
    gun += join(
        tube(length - 46 - 18 * i, length - 36 - 18 * i, half + 4, "gold" if tier == 3 else "steel")
        for i in range(tier)
    )
    return gun + tube(length - 24, length, half + 8, "gold" if tier == 3 else "trim")


def bell_gun(length, tier):
    half, mouth = 9 + 1.5 * tier, 22 + 4 * tier
    horn = (
        f"M0,{half} L{length - 56},{half} Q{length - 22},{half} {length - 6},{mouth} L{length - 6},-{mouth} "
        f"Q{length - 22},-{half} {length - 56},-{half} L0,-{half}Z"
    )
    bands = join(tube(length - 66 - 18 * i, length - 56 - 18 * i, half + 5, "red") for i in range(tier + 1))
    return plate(horn, "gold" if tier == 3 else "trim") + bands + tube(length - 11, length, mouth + 3, metal(tier))


def twin_gun(length, tier):
    return join(
        cannon(length * 1.25 - back, tier).at(0, y, scale=0.8) for y, back in ((15 + tier, 14), (-13 - tier, 0))
    )


def rocket_pod(length, tier):
    rows = (2, 3, 3, 4)[tier]
    half = 10 * rows + (3 if tier >= 2 else 0)
    rocket = box(-30, -8, 36, 16, "snow", 2) + plate("M4,9 Q22,8 32,0 Q22,-8 4,-9Z", "gold" if tier == 3 else "red")
    stripes = join(line(f"M{x},-50 L{x + 30},50", INK, 13, 0.85) for x in range(0, length - 90, 32))
    pod = join(rocket.at(length - 32, y) for y in spaced(10 - half, half - 10, rows)) + tube(
        -34, length - 50, half + 3, "main", stripes
    )
    ends = "gold" if tier >= 2 else "iron"
    return pod + tube(length - 62, length - 46, half + 7, ends) + tube(-42, -26, half + 7, ends)


def coil_gun(length, tier):
    gun = (
        tube(0, length - 16, 8 + tier, "night")
        + line(f"M40,0 L{length - 24},0", "#7dfcf0", 5)
        + tube(0, length * 0.36, 15 + tier, "main")
    )
    gun += join(
        tube(x, x + 10, 14 + 2 * tier, "gold" if tier == 3 else "teal")
        for x in spaced(length * 0.43, length - 54, 2 + tier)
    )
    return gun + tube(length - 34, length - 12, 13 + 2 * tier, metal(tier)) + lens(length - 10, 0, 7 + tier, "teal")


def rail_gun(length, tier):
    gap = 5 + tier
    beam = line(f"M30,0 L{length - 14},0", "#39d8ff", 2 * gap + 3) + line(f"M30,0 L{length - 16},0", "#fff", 4)
    rails = join(
        plate(
            f"20,{s * gap} {length},{s * gap} {length - 26},{s * (gap + 12 + tier)} 20,{s * (gap + 15 + tier)}",
            "gold" if tier == 3 else "main",
            3,
        )
        for s in (1, -1)
    )
    return beam + rails + join(tube(52 + 20 * i, 63 + 20 * i, gap + 19 + tier, "trim") for i in range(tier + 1))


def exhaust_pipe(x, y, height=34):
    """A pipe that bends backward and ends at (x, y)."""
    return rod(f"M{x + 22},{y - height} L{x + 22},{y - 14} Q{x + 22},{y - 4} {x + 6},{y - 2}", "#8f9cbd", 9) + box(
        -5, -10, 11, 20, "iron", 3
    ).at(x + 2, y - 1, -12)


def _armour(plates, fill):
    return join(box(34 * i, 0, 32, 25, fill, 4, rivets(34 * i + 9, 34 * i + 23, 12, 2)) for i in range(plates))


def _skirt(left, right, top, fill):
    count = max(2, round((right - left) / 52))
    edges = spaced(left, right, count + 1)
    panels = (
        plate(
            f"{a},{top} {b},{top} {b - 3},{top - 22} {(a + b) / 2},{top - 28} {a + 3},{top - 22}",
            fill,
            3,
            rivets(a + 12, b - 12, top - 11, 2),
        )
        for a, b in zip(edges, edges[1:])
    )
    return join(panels)


def _shield(fill, badge):
    return plate("M-19,17 L0,22 L19,17 Q21,-10 0,-21 Q-21,-10 -19,17Z", fill) + star(0, 2, 12, badge)


def _fittings(tank):
    """Every level brings something new: the first list lies behind the tank's own pieces, the second in front."""
    crate = box(0, 0, 40, 30, "wood", 3, line("M4,4 L36,26 M4,26 L36,4", INK, 3, 0.5)) + box(
        2, 28, 36, 16, "trim", 8, vents(13, 28, 2)
    )
    roof_gun = (
        rod("M0,-6 L0,14")
        + rod("M10,20 L44,24", "#8f9cbd", 4)
        + box(-16, 11, 32, 17, "iron", 4)
        + box(-8, 6, 14, 12, "trim", 2)
    )
    pennant = plate("M0,0 Q-22,2 -48,-13 Q-22,-24 0,-28Z", "trim")
    banner = plate("M0,2 Q-18,9 -34,2 Q-50,-4 -68,2 L-56,-18 L-68,-38 Q-50,-44 -34,-38 Q-18,-31 0,-38Z", "red") + star(
        -28, -17, 13, "gold"
    )
    spikes = join(plate("-8,-10 30,0 -8,10", "steel", 2).at(-abs(y) / 2, y, y) for y in (15, -15, 0))
    crown = plate("-20,0 20,0 27,30 11,17 0,36 -11,17 -27,30", "gold", 2) + disc(0, 10, 4.5, "red")
    flag_x, flag_y = tank.flag
    roof_x, roof_y = tank.roof
    guns = ((0, 1, 4), (1, 5, 9), (2, 10, 14), (3, 15, 15))
    behind = [
        Piece("pennant", "extras", pennant, (flag_x, flag_y + 78), "wave", 3, 11),
        Piece("banner", "extras", banner, (flag_x, flag_y + 78), "wave", 12),
        Piece("pole", "extras", rod("M0,-10 L0,84", width=2.5) + disc(0, 86, 6, "gold"), tank.flag, first=3),
        Piece("cargo", "extras", crate, tank.cargo, first=4),
        *(
            Piece(f"gun{tier}", "barrel", tank.gun(tank.reach, tier), first=first, last=last)
            for tier, first, last in guns
        ),
        Piece("roof_gun", "turret", roof_gun, tank.roof, first=7, last=14),
        Piece("crown", "turret", crown, (roof_x, roof_y - 3), first=15),
        Piece("spikes", "hull", spikes, tank.nose, first=11),
    ]
    *flank, plates = tank.flank
    in_front = [
        Piece("lamp", "hull", lens(0, 0, 7, "gold"), tank.lamp, first=2),
        Piece("lamplight", "hull", halo(0, 0, 26, "#fff3b0"), tank.lamp, "pulse", 2),
        Piece("armour", "hull", _armour(plates, "steel"), tuple(flank), first=6, last=12),
        Piece("gold_armour", "hull", _armour(plates, "gold"), tuple(flank), first=13),
        Piece("skirt", "tracks", _skirt(*tank.skirt, "trim"), first=8, last=13),
        Piece("gold_skirt", "tracks", _skirt(*tank.skirt, "gold"), first=14),
        Piece("shield", "turret", _shield("steel", "trim"), tank.cheek, first=9, last=12),
        Piece("gold_shield", "turret", _shield("gold", "red"), tank.cheek, first=13),
    ]
    return behind, in_front


def all_pieces(tank):
    """From back to front within each group."""
    behind, in_front = _fittings(tank)
    return [*behind, *tank.pieces, *tank.ornaments, *in_front]
