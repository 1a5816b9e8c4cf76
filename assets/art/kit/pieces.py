"""The widget kit's surfaces, each in every tone that ui/kit/theme.h names."""

TONES = {"confirm": "green", "gold": "gold", "danger": "red", "primary": "blue", "special": "violet",
         "neutral": "iron", "dark": "night"}
WELL = "#151429"


def svg(width, height, body, borders=None):
    sliced = f' data-slice="{borders}"' if borders else ""
    return f'<svg viewBox="0 0 {width} {height}"{sliced}>{body}</svg>'


def box(x, y, width, height, radius, fill, style="ink"):
    return f'<rect class="{style}" x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def gloss(x, y, width, height, radius):
    return f'<rect class="gloss" x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"/>'


def raised(width, height, radius, depth, fill):
    """A slab that stands on its own dark edge."""
    face = (width - 4, height - 4 - depth, radius)
    return box(2, 2 + depth, *face, "#1d1b2f") + box(2, 2, *face, fill)


def toned(fill):
    yield "button", svg(72, 72, raised(72, 72, 17, 6, fill) + gloss(10, 8, 52, 18, 9), "22 26 22 18")
    yield "round", svg(64, 64, f'<circle class="ink" cx="32" cy="32" r="29" fill="{fill}"/>'
                               '<path class="gloss" d="M13 26a20 20 0 0 1 38 0q-19-8-38 0z"/>')
    yield "frame", svg(120, 240, raised(120, 240, 28, 10, fill), "34 44 34 34")
    yield "tile", svg(72, 120, raised(72, 120, 14, 6, fill), "20 26 20 20")
    yield "bar", svg(60, 26, box(0, 0, 60, 26, 13, fill, "") + gloss(8, 3, 44, 7, 3.5), "14 0 14 0")
    yield "tag", svg(48, 32, box(1.5, 1.5, 45, 29, 14.5, fill, "thin"), "16 0 16 0")
    yield "tab", svg(72, 60, f'<path class="ink" d="M2 58V20Q2 2 20 2h32q18 0 18 18v38z" fill="{fill}"/>'
                             + gloss(10, 8, 52, 15, 7.5), "22 8 22 26")
    tails = "".join(f'<path class="ink" d="{d}" fill="{fill}"/><path class="shade" d="{d}"/>'
                    for d in ("M44 16H3l14 24L3 64h41z", "M116 16h41l-14 24 14 24h-41z"))
    yield "ribbon", svg(160, 68, tails + box(28, 2, 104, 52, 9, fill) + gloss(36, 8, 88, 13, 6), "48 0 48 0")


def sprites():
    for tone, gradient in TONES.items():
        for name, drawing in toned(f"url(#{gradient})"):
            yield f"{name}_{tone}", drawing
    yield "paper", svg(96, 200, box(2, 2, 92, 196, 20, "url(#paper)"), "24 24 24 24")
    yield "night", svg(96, 200, box(2, 2, 92, 196, 16, "url(#night)"), "22 22 22 22")
    yield "well", svg(64, 64, box(2, 2, 60, 60, 19, WELL), "22 22 22 22")
    yield "track", svg(64, 32, box(2, 2, 60, 28, 14, WELL), "16 0 16 0")
    yield "inset", svg(64, 64, box(0, 0, 64, 64, 15, "#c9a66b", "") + box(0, 4, 64, 60, 15, "#e6cb96", ""), "18 18 18 20")
    yield "row", svg(64, 72, box(1.5, 5.5, 61, 65, 14, "#c9a66b", "thin") + box(1.5, 1.5, 61, 64, 14, "#fffcf2", "thin"),
                     "18 22 18 18")
    yield "field", svg(64, 64, box(1.5, 1.5, 61, 61, 14, "#fff", "thin")
                       + '<path d="M4 16Q4 4 16 4h32q12 0 12 12q-2-7-12-7H16Q6 9 4 16z" fill="#cbd6ea"/>', "18 18 18 18")
    yield "bubble", svg(72, 72, box(2, 2, 68, 68, 22, "#fffcf2"), "26 26 26 26")
    yield "rounded", svg(48, 48, box(0, 0, 48, 48, 14, "#fff", ""), "16 16 16 16")
    yield "circle", svg(128, 128, '<circle cx="64" cy="64" r="63" fill="#fff"/>')
    yield "outline", svg(64, 64, '<rect x="3" y="3" width="58" height="58" rx="16" fill="none" stroke="#fff" '
                                 'stroke-width="6"/>', "22 22 22 22")
