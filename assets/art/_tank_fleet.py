"""The twelve tanks. Each stands on y = 0, faces right, and is about 340 long."""

from _tank_parts import (
    Piece,
    Tank,
    bell_gun,
    cannon,
    caterpillar,
    coil_gun,
    exhaust_pipe,
    long_gun,
    mortar,
    rail_gun,
    rocket_pod,
    spoked_wheel,
    twin_gun,
    tyre,
    wheels,
)
from _tank_pen import (
    INK,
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
    rivets,
    rod,
    seam,
    spaced,
    star,
    vents,
    window,
)


def _body(extras, turret, hull):
    return [Piece("extras", "extras", extras), Piece("turret", "turret", turret), Piece("hull", "hull", hull)]


def _hatch(x, y, width=52):
    return box(x - width / 2, y, width, 20, "trim", 8)


def _eye(x, y, fill="gold"):
    return (flat("M-16,8 L16,-1 Q6,-13 -6,-9 Q-16,-5 -16,8Z", fill) + line("M2,1 L1,-7", INK, 5)).at(x, y)


def badger():
    """The all-rounder that everyone starts with."""
    stripe = line("M-10,215 Q-62,190 -66,120", "#fff6e0", 15, 0.85)
    dome = plate(
        "M-92,120 Q-100,200 -22,204 Q56,204 64,120Z", inside=stripe + star(-16, 158, 19) + rivets(-76, 48, 134, 7)
    )
    turret = (
        _hatch(-26, 194)
        + box(-118, 138, 40, 36, "trim")
        + dome
        + box(36, 140, 32, 48, "trim", 12)
        + box(6, 177, 24, 9, "ice", 3)
    )
    marks = rivets(-136, 110, 90, 10) + vents(-132, 100, 4, 14, 4) + seam("M-76,80 L-76,130 M70,80 L70,130")
    hull = plate("-164,70 168,70 168,88 116,130 -146,130", inside=marks) + window("88,104 122,104 108,118 88,118")
    fender = Piece("fender", "tracks", plate("-172,62 -160,84 160,84 178,62 164,62 152,72 -152,72 -160,62", "trim", 4))
    return Tank(
        Paint("#b4d157 #5f8a32", "#7fa044 #44652b"),
        [*_body(exhaust_pipe(-178, 140), turret, hull), *caterpillar(-158, 160, 70, 5), fender],
        cannon,
        pivot=(30, 164),
        reach=170,
        outline="-160,0 160,0 168,90 50,196 -80,196 -164,110",
        exhaust=(-182, 140),
        lamp=(142, 100),
        flag=(-84, 172),
        cargo=(-152, 126),
        roof=(-26, 214),
        cheek=(-18, 158),
        flank=(-66, 94, 4),
        skirt=(-140, 140, 76),
        nose=(170, 84),
    )


def viper():
    """A low wedge behind a very long gun."""
    scales = join(flat(f"{x},150 {x + 13},163 {x},176 {x - 13},163", "trim", edge="") for x in (-92, -64))
    head = plate("-122,108 70,108 78,132 10,172 -104,180", radius=12, inside=scales + _eye(16, 140))
    fins = join(
        plate(f"{x},166 {x + 38},166 {x - 12},{top}", "trim", 3) for x, top in ((-56, 196), (-84, 204), (-112, 212))
    )
    fangs = join(flat(f"{x},70 {x + 16},70 {x + 6},44", "snow") for x in (138, 160))
    marks = flat("-170,84 150,84 130,95 -170,95", "trim", edge="") + vents(-140, 100, 4, 10, 8) + seam("M60,60 L84,120")
    hull = plate("-168,60 186,62 184,74 76,116 -150,120 -176,96", inside=marks)
    pipes = join(box(-194, y, 44, 14, "steel") for y in (84, 100))
    return Tank(
        Paint("#ff8a5c #d23a30", "#5a5580 #2b2848"),
        [*_body(pipes, fins + head, hull), *caterpillar(-160, 150, 60, 6, 26), Piece("fangs", "tracks", fangs)],
        long_gun,
        pivot=(20, 144),
        reach=205,
        outline="-160,0 150,0 180,72 20,170 -110,178 -170,100",
        exhaust=(-196, 100),
        lamp=(132, 84),
        flag=(-128, 126),
        cargo=(-166, 114),
        roof=(-14, 176),
        cheek=(-42, 142),
        flank=(-82, 82, 4),
        skirt=(-140, 120, 68),
        nose=(180, 74),
    )


def tortoise():
    """A domed shell with a mortar on top."""
    scute = flat("-30,0 -16,-24 16,-24 30,0 16,24 -16,24", "#ffffff30", 4)
    scutes = join(
        scute.at(x, y)
        for x, y in ((-112, 112), (-62, 140), (-12, 112), (38, 140), (88, 112), (-12, 166), (-112, 166), (88, 166))
    )
    shell = plate("M-160,78 C-156,206 124,206 132,78Z", inside=scutes)
    head = (
        plate("M112,74 L112,122 Q150,140 176,120 Q194,100 180,80Z", "trim")
        + lens(156, 112, 7, "night", "snow")
        + line("M158,90 Q172,88 184,96")
    )
    hull = head + shell + box(-170, 64, 312, 24, "trim", 12, rivets(-152, 124, 76, 11))
    turret = _hatch(-22, 208, 40) + plate(
        "M-70,160 Q-72,218 -18,218 Q36,218 36,160Z", "trim", inside=star(-22, 192, 14)
    )
    return Tank(
        Paint("#5fd6b8 #1d8a8a", "#f2d08a #c08a45"),
        [*_body(exhaust_pipe(-184, 128), turret, hull), *caterpillar(-152, 146, 64, 4)],
        mortar,
        pivot=(-6, 194),
        reach=132,
        outline="-152,0 146,0 180,100 40,206 -70,206 -164,100",
        exhaust=(-188, 128),
        lamp=(112, 104),
        flag=(-100, 150),
        cargo=(-160, 118),
        roof=(-22, 226),
        cheek=(-22, 194),
        flank=(-96, 92, 5),
        skirt=(-136, 130, 66),
        nose=(168, 62),
    )


def rhino():
    """An earth mover with a horned blade."""
    hazard = join(line(f"M{x},80 L{x + 22},108", INK, 11, 0.85) for x in range(-160, 110, 30))
    hull = plate("-158,76 122,76 122,118 100,138 -158,138", inside=vents(52, 110, 5) + rivets(-142, 30, 122, 7)) + box(
        -162, 78, 286, 22, inside=hazard
    )
    cab = plate("-112,130 44,130 44,178 22,212 -104,212", inside=rivets(-96, 28, 146, 6)) + window(
        "-90,168 -48,168 -48,198 -90,198"
    )
    turret = box(-96, 212, 20, 22, "flame", 9) + cab + box(-118, 206, 150, 14, "trim") + box(24, 146, 30, 50, "trim", 9)
    stack = box(-148, 130, 16, 76, "steel") + box(-153, 150, 26, 40, "iron", inside=vents(-145, 160, 2, 20))
    horn = plate("M150,96 Q196,104 204,160 Q216,96 166,66Z", "paper")
    blade = (
        rod("M70,50 L150,56", "#ffd23e", 13)
        + disc(70, 50, 11, "steel")
        + horn
        + plate("M140,118 L164,122 Q156,50 194,6 L146,6 Q130,60 140,118Z", "steel")
    )
    return Tank(
        Paint("#ffdc52 #ee9a1c", "#6c7698 #394061", fumes="#8a8fa6"),
        [*_body(stack, turret, hull), *caterpillar(-160, 122, 76, 4, 10), Piece("blade", "tracks", blade)],
        cannon,
        pivot=(16, 172),
        reach=150,
        outline="-160,0 180,0 166,116 30,212 -108,212 -160,136",
        exhaust=(-140, 210),
        lamp=(104, 122),
        flag=(-112, 200),
        cargo=(-190, 100),
        roof=(-20, 220),
        cheek=(-12, 174),
        flank=(-96, 104, 4),
        skirt=(-146, 56, 80),
        nose=(172, 48),
    )


def samovar():
    """A steam engine that makes tea as well."""
    bands = join(box(x, 60, 12, 110, "trim", 1) for x in (-20, 50))
    boiler = (
        plate("M-70,72 L126,72 Q166,112 126,152 L-70,152Z", inside=bands)
        + box(112, 68, 16, 88, "trim")
        + lens(22, 124, 10, "paper", "trim")
        + line("M22,124 L28,130", "#d9342f")
    )
    cab = (
        box(-156, 70, 96, 112, "wood", inside=vents(-140, 70, 8, 56))
        + window("-138,136 -82,136 -82,168 -138,168")
        + plate("M-170,176 Q-108,208 -48,176Z", "red")
    )
    plough = plate("122,66 150,66 186,12 122,12", "red", 3, vents(134, 20, 3, 34, -4))
    hull = boiler + cab + plough + box(-162, 58, 312, 16, "iron")
    funnel = plate("-142,180 -120,180 -118,214 -104,238 -158,238 -144,214", "iron", 3) + box(-163, 232, 64, 14, "trim")
    urn = plate("M-22,146 Q-58,200 -14,214 L34,214 Q78,200 42,146Z", "trim", inside=rivets(-22, 42, 200, 6))
    turret = (
        rod("M-30,196 Q-62,200 -52,176 Q-46,166 -32,170", "#ffd873", 4)
        + plate("M-16,212 Q10,240 36,212Z", "trim")
        + urn
    )
    gear = [*wheels("driver", spoked_wheel(54), [-102], 56), *wheels("wheel", spoked_wheel(33), [4, 80], 35)]
    return Tank(
        Paint("#4fb58a #1f6357", "#ffcf7a #c9752c", fumes="#ffffff"),
        [*_body(funnel, turret, hull), *gear],
        bell_gun,
        pivot=(14, 184),
        reach=160,
        outline="-150,0 176,0 146,140 40,214 -156,190",
        exhaust=(-131, 248),
        lamp=(150, 112),
        flag=(-70, 186),
        cargo=(-196, 72),
        roof=(10, 226),
        cheek=(8, 180),
        flank=(-44, 78, 4),
        skirt=(-40, 120, 74),
        nose=(170, 36),
    )


def jackal():
    """A six-wheeled scout, all ears."""
    marks = (
        seam("M-30,60 L-30,140 M40,60 L40,140")
        + vents(112, 92, 4, 13, -4)
        + flat("-170,112 170,112 170,120 -170,120", "trim", edge="")
    )
    hull = plate("-150,46 146,46 178,88 166,108 92,118 62,146 -132,146 -168,100", inside=marks) + window(
        "40,120 82,120 60,140 40,140"
    )
    ears = join(
        plate(f"{x},186 {x + 34},186 {x + 4},232", radius=4) + flat(f"{x + 9},194 {x + 22},194 {x + 9},214", "trim")
        for x in (-40, -72)
    )
    turret = ears + plate(
        "-88,140 40,140 44,168 14,196 -74,196", radius=10, inside=_eye(8, 172, "snow") + rivets(-72, 24, 153, 5)
    )
    dish = (
        rod("M0,-26 L0,0")
        + plate("M-24,22 Q-22,-12 22,-8Z", "steel")
        + rod("M-2,6 L10,22", width=2)
        + disc(11, 24, 5, "red")
    )
    arches = join(
        plate(f"M{x - 50},50 Q{x - 46},98 {x},98 Q{x + 46},98 {x + 50},50Z", "night") for x in (-106, -10, 106)
    )
    gear = wheels("tyre", tyre(41), (-106, -10, 106), 42)
    return Tank(
        Paint("#f6d796 #cf9550", "#5cb2f0 #2a66c4"),
        [
            Piece("dish", "extras", dish, (-122, 170), "wave"),
            *_body(exhaust_pipe(-188, 116), turret, hull + arches),
            *gear,
        ],
        cannon,
        pivot=(6, 168),
        reach=150,
        outline="-140,0 140,0 176,96 20,196 -80,196 -166,110",
        exhaust=(-192, 116),
        lamp=(160, 92),
        flag=(-92, 160),
        cargo=(-178, 112),
        roof=(0, 196),
        cheek=(-44, 168),
        flank=(-116, 114, 4),
        skirt=(-152, 40, 104),
        nose=(168, 68),
    )


def hornet():
    """A half-track that carries a rack of rockets."""
    cab = plate(
        "30,52 176,52 178,104 122,114 102,160 30,160",
        radius=10,
        inside=vents(136, 86, 3, 14) + seam("M42,60 L42,110 L108,110"),
    )
    bed = box(
        -166, 62, 202, 54, inside=join(line(f"M{x},56 L{x + 18},122", INK, 17, 0.85) for x in range(-150, 30, 44))
    )
    hull = (
        bed
        + cab
        + window("46,118 108,118 94,148 46,148")
        + box(24, 154, 84, 12, "trim")
        + box(166, 46, 22, 20, "steel")
    )
    hull += plate("M66,46 Q70,96 116,96 Q162,96 166,46Z", "trim")
    mount = plate("-112,110 -16,110 -46,196 -82,196", "trim", 14, rivets(-94, -34, 126, 4)) + lens(-64, 184, 8, "red")
    gear = [*caterpillar(-164, 50, 62, 3, 14), *wheels("tyre", tyre(39), [116], 40)]
    return Tank(
        Paint("#ffb84a #e8731f", "#5a6288 #2c3152"),
        [*_body(exhaust_pipe(-190, 112), mount, hull), *gear],
        rocket_pod,
        pivot=(-64, 194),
        reach=176,
        outline="-160,0 150,0 180,104 90,180 -100,210 -166,114",
        exhaust=(-194, 112),
        lamp=(170, 92),
        flag=(-156, 130),
        cargo=(-160, 112),
        roof=(60, 166),
        cheek=(-64, 148),
        flank=(-140, 78, 5),
        skirt=(-150, 38, 68),
        nose=(184, 58),
    )


def _battlements(left, right, y, count):
    width = (right - left) / (2 * count - 1)
    return join(box(left + 2 * width * i, y, width, 26, "trim", 3) for i in range(count))


def _masonry(left, right, bottom, top):
    rows = enumerate(range(bottom, top, 22))
    return join(
        seam(
            f"M{left},{y} L{right},{y}"
            + "".join(f" M{x},{y} L{x},{y + 22}" for x in range(left + 22 * (row % 2), right, 44))
        )
        for row, y in rows
    )


def citadel():
    """A castle on tracks."""

    def slit(x, y):
        return flat(f"M{x - 7},{y} L{x - 7},{y + 18} Q{x},{y + 32} {x + 7},{y + 18} L{x + 7},{y}Z", "gold")

    gate = plate("M88,78 L88,112 Q112,140 136,112 L136,78Z", "wood", inside=vents(97, 78, 4, 50))
    hull = (
        _battlements(70, 160, 132, 3)
        + plate("-172,72 172,72 160,142 -162,142", inside=_masonry(-172, 172, 76, 142))
        + gate
    )
    keep = (
        _battlements(-92, 52, 214, 4)
        + plate("-82,134 42,134 38,210 -78,210", inside=_masonry(-90, 50, 140, 210) + slit(-52, 162))
        + box(-94, 202, 148, 20, "trim")
    )
    tower = box(-160, 134, 48, 60, inside=_masonry(-160, -110, 140, 200) + slit(-136, 152)) + plate(
        "-172,190 -100,190 -136,246", "blue", 4
    )
    return Tank(
        Paint("#d5d9ea #858cb0", "#8fa0d8 #4a569c"),
        [*_body(tower, keep + box(26, 146, 28, 58, "iron", 9), hull), *caterpillar(-176, 176, 74, 6, 12)],
        twin_gun,
        pivot=(14, 178),
        reach=172,
        outline="-172,0 172,0 164,146 48,226 -92,226 -166,180",
        exhaust=(-176, 110),
        lamp=(154, 116),
        flag=(-100, 196),
        cargo=(-204, 84),
        roof=(-20, 238),
        cheek=(-8, 172),
        flank=(-140, 100, 6),
        skirt=(-164, 164, 82),
        nose=(174, 92),
    )


def scarab():
    """A beetle that walks on six legs."""

    def leg(side, fill):
        thigh = rod(f"M0,0 L{side * 36},4", "#8f9cbd", 11)
        shin = plate(f"{side * 24},12 {side * 52},16 {side * 58},-34 {side * 44},-80 {side * 32},-34", fill, 7)
        return thigh + shin + disc(side * 39, 2, 8, "steel") + disc(0, 0, 13, "iron", "edge") + disc(0, 0, 4, "teal")

    spots = join(disc(x, y, r, "teal") for x, y, r in ((-124, 122, 8), (-92, 146, 10), (-52, 154, 6)))
    shell = plate("M-166,88 C-160,190 60,196 84,88Z", inside=spots + seam("M20,88 Q14,140 -10,180"))
    jaw = plate("M130,84 Q176,66 186,104 Q168,88 140,102Z", "steel")
    hull = (
        box(-140, 68, 240, 30, "night", 12)
        + jaw
        + plate("M66,78 L62,140 Q134,150 152,92 Q130,72 66,78Z", "trim")
        + shell
        + lens(114, 114, 11, "toxic")
    )
    turret = plate("M-56,156 Q-58,212 -6,212 Q44,212 46,146Z", "trim") + lens(-8, 186, 8, "teal")
    far = [
        Piece(f"far_leg{side}", "extras", leg(side, "night"), (x, 80), "counterstride")
        for x, side in ((-70, -1), (-50, 1), (48, 1))
    ]
    near = [
        Piece(f"leg{side}", "tracks", leg(side, "trim"), (x, 80), "stride")
        for x, side in ((-108, -1), (-6, -1), (84, 1))
    ]
    return Tank(
        Paint("#c48bff #6a36c6", "#7f8cc4 #3c4380", fumes="#a8fff0"),
        [*far, *_body(box(-182, 98, 36, 22, "steel"), turret, hull), *near],
        coil_gun,
        pivot=(4, 186),
        reach=162,
        outline="-152,0 132,0 156,100 40,206 -60,206 -164,110",
        exhaust=(-184, 110),
        lamp=(142, 94),
        flag=(-84, 164),
        cargo=(-152, 130),
        roof=(-8, 212),
        cheek=(-8, 184),
        flank=(-100, 106, 4),
        skirt=(-90, 66, 98),
        nose=(152, 112),
    )


def simurgh():
    """The rare one: a bird that hovers on jets."""
    feather = plate("M0,-12 Q-50,-20 -104,6 Q-50,22 0,12Z", "trim", inside=seam("M0,0 L-80,4"))
    tail = join(feather.at(-92, 112, turn, size) for turn, size in ((-58, 0.95), (-34, 1.05), (-10, 1)))
    beak = plate("M136,108 Q184,104 192,62 Q170,74 134,72Z", "gold")
    marks = line("M-160,76 L70,76 L92,88", "#39d8ff", 6) + _eye(112, 102, "teal")
    wing = join(feather.at(x, y, -8, size) for x, y, size in ((-14, 92, 0.9), (14, 102, 0.9), (44, 112, 0.8)))
    hull = (
        box(-178, 70, 44, 36, "iron", inside=vents(-168, 78, 2, 20))
        + beak
        + plate("M-150,58 L104,54 Q150,62 150,104 Q110,138 20,138 L-112,134 Q-156,116 -150,58Z", inside=marks)
        + wing
    )
    turret = plate("M-84,130 Q-80,192 -20,192 Q40,188 62,130Z") + plate("M-8,152 L-10,180 Q28,176 42,152Z", "teal")
    pods = join(
        plate(
            f"{x - 46},62 {x + 46},62 {x + 34},30 {x - 34},30",
            "iron",
            inside=line(f"M{x - 26},44 L{x + 26},44", "#7dfcf0", 5),
        )
        for x in (-84, 64)
    )
    jet = halo(0, -10, 34, "#39d8ff") + flat(
        "M-28,0 Q-22,-20 -12,-16 Q-6,-30 0,-32 Q6,-30 12,-16 Q22,-20 28,0Z", "ice", edge=""
    )
    jets = [Piece("jet", "tracks", jet, (x, 32), "flicker") for x in (-84, 64)]
    return Tank(
        Paint("#ffffff #aebbe0", "#ff8fc0 #8b3fd6", fumes="#7de8ff"),
        [*_body(tail, turret, hull), *jets, Piece("pods", "tracks", pods)],
        rail_gun,
        pivot=(0, 164),
        reach=186,
        outline="-130,0 110,0 180,84 20,190 -70,186 -164,100",
        exhaust=(-182, 88),
        lamp=(124, 74),
        flag=(-78, 160),
        cargo=(-128, 128),
        roof=(-26, 192),
        cheek=(-42, 160),
        flank=(-20, 72, 3),
        skirt=(-136, 112, 68),
        nose=(166, 96),
    )


def scrapper():
    """The raiders' tank, nailed together from whatever lay about."""
    patch = box(-22, -15, 44, 30, "iron", 2, rivets(-13, 13, 7, 2) + rivets(-13, 13, -7, 2))
    planks = join(box(96, y, 70, 17, "wood", 2).at(0, 0, turn) for y, turn in ((84, 2), (114, -4)))
    hull = (
        plate("-152,62 152,62 144,112 50,128 -142,122", radius=4, inside=rivets(-130, 70, 80, 8))
        + patch.at(-84, 100, 8)
        + planks
    )
    drum = box(-74, 118, 118, 80, "trim", 10, seam("M-80,142 L50,142 M-80,176 L50,176") + _eye(10, 160))
    turret = (
        join(plate(f"{x},194 {x + 22},194 {x + 8},224", "steel", 2) for x in (-66, -26, 14))
        + drum
        + patch.at(-52, 150, -12, 0.8)
    )
    stovepipe = rod("M-120,116 L-126,160 L-108,178 L-124,204", "#6c7698", 13) + plate(
        "-146,202 -104,212 -130,228", "iron", 2
    )
    return Tank(
        Paint("#e0914f #96452b", "#a8a29c #625a6a", fumes="#5a566a"),
        [*_body(stovepipe, turret, hull), *caterpillar(-150, 150, 64, 4)],
        bell_gun,
        pivot=(10, 160),
        reach=150,
        outline="-150,0 150,0 156,110 44,198 -74,198 -150,120",
        exhaust=(-128, 210),
        lamp=(132, 80),
        flag=(-84, 150),
        cargo=(-176, 110),
        roof=(-14, 200),
        cheek=(-30, 158),
        flank=(-44, 88, 4),
        skirt=(-134, 134, 68),
        nose=(154, 76),
    )


def warlord():
    """The raider chief's own: black, horned and grinning."""
    teeth = join(
        flat(f"{x},116 {x + 20},116 {x + 10},98", "#fff") + flat(f"{x + 10},82 {x + 30},82 {x + 20},98", "#fff")
        for x in spaced(62, 162, 6)
    )
    grin = flat("M50,114 L190,114 L190,84 L84,84 Q58,90 50,114Z", "#b3202c") + teeth
    hull = plate(
        "-172,72 168,72 182,112 124,146 -156,146",
        inside=grin + _eye(100, 132, "red") + rivets(-148, 30, 92, 8) + vents(-140, 112, 5, 18, 5),
    )
    horn = plate("M0,0 Q-44,6 -38,62 Q-24,28 14,26Z", "paper")
    skull = (
        disc(-24, 184, 17, "paper")
        + flat(corners(-33, 160, 18, 12), "paper")
        + disc(-31, 183, 4.5, INK)
        + disc(-17, 183, 4.5, INK)
    )
    turret = (
        horn.at(10, 200, -24)
        + plate(
            "-104,140 62,140 56,196 24,220 -84,220", radius=14, inside=line("M-110,152 L70,152", "#d9342f", 10) + skull
        )
        + horn.at(-72, 194)
    )
    pipes = join(box(-8, 0, 16, 66, "steel").at(x, 132, 16) for x in (-146, -122))
    return Tank(
        Paint("#666d94 #2c2f4e", "#ff6a55 #b3202c", fumes="#4a465c"),
        [*_body(pipes, turret, hull), *caterpillar(-172, 168, 76, 5)],
        mortar,
        pivot=(20, 180),
        reach=170,
        outline="-170,0 166,0 180,112 40,216 -90,216 -170,130",
        exhaust=(-164, 198),
        lamp=(146, 126),
        flag=(-104, 170),
        cargo=(-196, 96),
        roof=(-30, 220),
        cheek=(-70, 178),
        flank=(-90, 104, 4),
        skirt=(-156, 60, 82),
        nose=(172, 76),
    )


PLAYABLE = {
    1: badger,
    2: viper,
    3: tortoise,
    4: rhino,
    5: samovar,
    6: jackal,
    7: hornet,
    8: citadel,
    9: scarab,
    10: simurgh,
}
ENEMIES = {50: scrapper, 51: warlord}
FLEET = PLAYABLE | ENEMIES
