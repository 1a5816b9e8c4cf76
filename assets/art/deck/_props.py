"""What lies about in the armoury and the workshop."""


def svg(width, height, body, extra=""):
    return f'<svg viewBox="0 0 {width} {height}" {extra}>{body}</svg>'


def box(x, y, width, height, fill, radius=4, line="ink"):
    return f'<rect class="{line}" x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def placed(x, y, drawing, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{drawing}</g>'


def shell(tip):
    """Stands on the origin, 74 high."""
    return (f'<path class="thin" d="M-11-44Q-11-64 0-74Q11-64 11-44z" fill="url(#{tip})"/>'
            + box(-12, -46, 24, 42, "url(#gold)", 2, "thin") + box(-14, -7, 28, 7, "#c9781a", 2, "thin")
            + '<rect class="gloss" x="-8" y="-42" width="5" height="31" rx="2"/>')


def bomb():
    return ('<path d="M8-46q4-14 16-12" fill="none" stroke="#f0d9ab" stroke-width="4" stroke-linecap="round"/>'
            + box(0, -50, 14, 12, "url(#steel)", 2, "thin")
            + '<circle class="thin" cy="-22" r="22" fill="url(#night)"/><circle class="gloss" cx="-8" cy="-30" r="6"/>')


def flask(liquid):
    return ('<path class="thin" d="M-7-58h14v20l17 30q3 8-6 8h-36q-9 0-6-8l17-30z" fill="#d8f3ff"/>'
            f'<path d="M-13-25h26l9 17q2 6-4 6h-36q-6 0-4-6z" fill="url(#{liquid})"/>'
            + box(-10, -62, 20, 7, "#d8f3ff", 3, "thin") + '<circle class="gloss" cx="-6" cy="-12" r="4"/>')


def crate(width, height, fill="url(#olive)"):
    return (box(0, 0, width, height, fill, 5) + f'<path class="shade" d="M14 2h12v{height - 4}H14zM{width - 26} 2h12v'
            f'{height - 4}h-12z"/>' + placed(width / 2, height / 2, STAR, height / 60))


def rivets(xs, y):
    return "".join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="#dfe8f2" stroke="#1d1b2f" stroke-width="1.5"/>' for x in xs)


STAR = '<path d="M0-15l4 10 11 1-8 7 2 11-9-6-9 6 2-11-8-7 11-1z" fill="#fff6e0" fill-opacity="0.85"/>'
