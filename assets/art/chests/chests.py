"""The ten chests, numbered as ChestType. Each is a body and a lid that meet at y 88 of one canvas."""

BOX = "M28 86h124v56q0 6-6 6H34q-6 0-6-6z"
TUB = "M28 86h124l-7 57q-1 5-6 5H41q-5 0-6-5z"
DOME = "M26 88V70q0-36 32-36h64q32 0 32 36v18z"
BEVEL = "M26 88V66l16-20h96l16 20v22z"
PEAK = "M26 88V66q2-20 26-24l38-14 38 14q24 4 26 24v22z"


def shape(outline, paint, width=4):
    return f'<path d="{outline}" fill="url(#{paint})" stroke-width="{width}"/>'


def plate(x, y, width, height, paint, radius=4):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="url(#{paint})"/>'


def disc(x, y, radius, paint):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{paint})"/>'


def line(path, colour="#1d1b2f", width=2.5, opacity=0.4):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def gloss(path):
    return line(path, "#fff", 5, 0.5)


def shade(outline):
    return f'<path class="shade" d="{outline}"/>'


def piece(name, x, y, paint="gold", scale=1, turn=0):
    """One of the shapes of _defs.svg."""
    return f'<use href="#{name}" transform="translate({x} {y}) rotate({turn}) scale({scale})" fill="url(#{paint})"/>'


def both_sides(*left):
    """The left half's fittings, and their mirror image."""
    half = "".join(left)
    return f'{half}<g transform="matrix(-1 0 0 1 180 0)">{half}</g>'


def rim(paint):
    return plate(22, 78, 136, 13, paint, 5) + line("M29 82h122", "#fff", 2, 0.5)


def foot_rail(paint):
    return plate(28, 137, 124, 12, paint)


def ammo_crate():
    body = [
        both_sides(line("M28 100q-17 12 0 26", width=9, opacity=1), line("M28 100q-17 12 0 26", "#f0d9ab", 4, 1)),
        shape(BOX, "wood"),
        line("M30 108h120M30 128h120"),
        shade("M30 88h120v9H30z"),
        both_sides(plate(28, 86, 17, 62, "wood", 3), piece("rivet", 36.5, 101), piece("rivet", 36.5, 138)),
        *(piece("round", x, 121) for x in (74, 90, 106)),
    ]
    lid = [
        shape("M24 74l16-20h100l16 20z", "wood"),
        line("M66 56l-7 16M90 56v16M114 56l7 16"),
        plate(22, 72, 136, 18, "wood"),
        gloss("M48 78h84"),
        both_sides(plate(22, 72, 20, 18, "steel"), piece("rivet", 32, 81)),
    ]
    return body, lid


def war_chest():
    body = [
        shape(BOX, "olive"),
        shade("M30 112q16-12 26 2t-4 20H30zM150 98q-22 0-26 14t26 16zM30 88h120v8H30z"),
        both_sides(shape("M26 126h10l14 14v10H26z", "iron", 3), piece("rivet", 35, 141)),
        disc(90, 120, 20, "night"),
        piece("star", 90, 120, "snow", 1.1),
    ]
    lid = [
        line("M70 46V35h40v11", width=10, opacity=1),
        line("M70 46V35h40v11", "#aab7cf", 4, 1),
        shape(BEVEL, "olive"),
        shade("M92 48q-6 16 14 16t20 14h26V66l-15-18z"),
        gloss("M37 66l9-12h36"),
        rim("iron"),
        both_sides(plate(46, 70, 16, 32, "steel"), piece("rivet", 54, 94)),
    ]
    return body, lid


def manoeuvre_chest():
    body = [
        shape(TUB, "blue"),
        shade("M30 88h120l-1 9H31z"),
        both_sides(plate(44, 86, 16, 60, "steel", 1), piece("rivet", 52, 104), piece("rivet", 52, 126)),
        foot_rail("steel"),
    ]
    lid = [
        shape(DOME, "blue"),
        line("M30 60h120"),
        gloss("M68 44h44"),
        both_sides(shape("M44 80V64q0-24 10-32h16q-10 8-10 32v16z", "steel", 3), piece("rivet", 52, 64)),
        rim("steel"),
        shape("M70 66h40v36l-20 16-20-16z", "night", 3),
        shape("M76 82l14-9 14 9v9l-14-9-14 9zM76 95l14-9 14 9v8l-14-8-14 8z", "gold", 1.5),
    ]
    return body, lid


def logistics_chest():
    body = [
        shape(BOX, "flame"),
        line("M52 94v36M65 94v36M78 94v36M102 94v36M115 94v36M128 94v36", width=4, opacity=0.3),
        plate(28, 132, 124, 16, "gold"),
        *(f'<path class="dark" d="M{x} 147l9-14h9l-9 14z" stroke="none"/>' for x in range(42, 130, 20)),
        both_sides(plate(23, 86, 18, 64, "steel"), piece("rivet", 32, 104), piece("rivet", 32, 138)),
    ]
    lid = [
        both_sides(plate(46, 28, 20, 16, "ice", 8)),
        shape("M26 88V52l10-12h108l10 12v36z", "flame"),
        line("M52 58v18M65 58v18M115 58v18M128 58v18", width=4, opacity=0.3),
        gloss("M48 48h84"),
        both_sides(shape("M23 84V50l11-12h12l-5 14v32z", "steel", 3), piece("rivet", 32, 62)),
        rim("steel"),
        disc(90, 88, 24, "gold"),
        disc(90, 88, 16, "night"),
        line("M90 71v34M75 79l30 18M75 97l30-18", "#dfe8f2", 4.5, 1),
        disc(90, 88, 6, "red"),
    ]
    return body, lid


def royal_chest():
    body = [
        shape(TUB, "violet"),
        line("M48 92l42 44 42-44M48 136l42-44 42 44", "#fff", 2, 0.3),
        both_sides(shape("M26 86h22q-8 26 6 54H33z", "gold", 3), piece("jewel", 38, 112, "teal", 0.8)),
        foot_rail("gold"),
        both_sides(shape("M30 136q22-4 22 14H22q0-8 8-14z", "gold", 3)),
    ]
    lid = [
        shape(DOME, "violet"),
        gloss("M62 50h56"),
        both_sides(shape("M24 80V68q0-36 34-36h6Q46 44 46 80z", "gold", 3), piece("jewel", 37, 62, "red", 0.8)),
        shape("M68 38l-7-26 17 11L90 5l12 18 17-11-7 26z", "gold", 3),
        plate(66, 34, 48, 9, "gold"),
        piece("jewel", 90, 24, "red", 0.65),
        rim("gold"),
        shape("M90 60q10 9 23 9 2 34-23 47-25-13-23-47 13 0 23-9z", "gold", 3),
        piece("jewel", 90, 87, "red", 1.6),
        piece("sparkle", 146, 36),
    ]
    return body, lid


def mission_chest():
    body = [
        shape(BOX, "paper"),
        shade("M30 88h120v9H30z"),
        line("M64 132q10-14 22-4t24-6", "#d9342f", 3, 0.9),
        both_sides(plate(42, 86, 16, 62, "wood", 1), plate(39, 106, 22, 16, "gold"), line("M50 108v9", opacity=1)),
        foot_rail("red"),
    ]
    lid = [
        line("M118 48V10", width=4, opacity=1),
        shape("M118 10l30 10-30 11z", "green", 3),
        shape("M26 88V62q0-18 18-18h92q18 0 18 18v26z", "red"),
        gloss("M66 53h48"),
        both_sides(plate(42, 42, 16, 42, "wood", 3), piece("rivet", 50, 62)),
        rim("gold"),
        disc(90, 88, 24, "snow"),
        disc(90, 88, 16, "red"),
        disc(90, 88, 7, "snow"),
    ]
    return body, lid


def pass_chest(lid_outline, paint, trim, badge, behind_body="", behind_lid=""):
    """The season pass's chests share their fittings and star badge, and grow in ornament."""
    body = [
        behind_body,
        shape(TUB, paint),
        shade("M30 88h120l-1 10H31z"),
        line("M54 104v24h72v-24", "#fff", 2.5, 0.4),
        both_sides(shape("M26 86h18l3 38 14 16H33z", trim, 3), piece("rivet", 37, 104), piece("rivet", 41, 128)),
        foot_rail(trim),
    ]
    lid = [
        behind_lid,
        shape(lid_outline, paint),
        gloss("M62 55h56"),
        both_sides(shape("M24 82V64q4-20 22-24l12 3Q44 56 44 82z", trim, 3), piece("rivet", 37, 62)),
        rim(trim),
        shape("M90 62l23 13v27l-23 13-23-13V75z", trim, 3),
        disc(90, 88.5, 17, "night"),
        piece("star", 90, 89, badge),
    ]
    return body, lid


def bronze_pass_chest():
    return pass_chest(BEVEL, "teal", "rust", "gold")


def silver_pass_chest():
    return pass_chest(DOME, "green", "snow", "ice", behind_lid=both_sides(piece("wing", 32, 62, "snow", 0.9)))


def golden_pass_chest():
    crest = piece("star", 90, 19, "gold", 1.1) + both_sides(piece("wing", 36, 56, "gold", 1.15))
    body, lid = pass_chest(PEAK, "red", "gold", "gold", both_sides(piece("wing", 36, 124, "gold", 0.8)), crest)
    return body, [*lid, piece("jewel", 90, 42, "teal", 0.8)]


def crystal_pass_chest():
    crest = both_sides(
        piece("wing", 38, 58, "ice", 1.25),
        piece("crystal", 58, 48, "pink", 0.85, -32),
        piece("crystal", 75, 42, "ice", 0.95, -16),
    )
    clusters = both_sides(piece("crystal", 32, 146, "pink", 0.8, -48), piece("crystal", 34, 138, "ice", 1.1, -24))
    body, lid = pass_chest(PEAK, "violet", "ice", "gold", clusters, crest + piece("crystal", 90, 40, "pink", 1.1))
    return [*body, piece("sparkle", 60, 118)], [*lid, piece("sparkle", 128, 60)]


CHESTS = (
    ammo_crate,
    war_chest,
    manoeuvre_chest,
    logistics_chest,
    royal_chest,
    mission_chest,
    bronze_pass_chest,
    silver_pass_chest,
    golden_pass_chest,
    crystal_pass_chest,
)


def picture(*parts):
    return f'<svg viewBox="0 0 180 160"><g class="ink" stroke-width="3">{"".join(parts)}</g></svg>'


def sprites():
    shadow = '<ellipse class="shade" cx="90" cy="149" rx="76" ry="8"/>'
    for number, chest in enumerate(CHESTS, start=1):
        body, lid = chest()
        yield f"{number}", picture(shadow, *body, *lid)
        yield f"{number}_base", picture(shadow, '<use href="#opening"/>', *body)
        yield f"{number}_lid", picture(*lid)
