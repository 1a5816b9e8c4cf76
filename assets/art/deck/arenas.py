"""A postcard of each arena, from the training camp to the moon."""

from _props import STAR, placed, svg


def shape(path, fill):
    return f'<path class="thin" d="{path}" fill="{fill}"/>'


def disc(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def stroke(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


GROUND = "M-4 66q22-10 44-3t44-2v32H-4z"

# The sky, what stands in it, and the ground.
ARENAS = (
    ("sky", shape("M6 68l22-36 22 36z", "url(#olive)") + shape("M22 68l6-16 6 16z", "#1d1b2f") + stroke("M62 66V44", "#8f5329", 4)
     + disc(62, 38, 11, "#d9342f") + disc(62, 38, 7, "#fff") + disc(62, 38, 3, "#d9342f"), "green"),
    ("sky", disc(18, 18, 9, "#fff3b0") + shape("M-4 62q22-34 50 2z", "url(#olive)") + stroke("M58 66V46", "#8f5329", 5)
     + shape("M46 46q-6-12 4-16q8-12 17 0q9 5 3 16z", "url(#green)"), "green"),
    ("flame", disc(58, 22, 13, "#fffbe0") + shape("M30 66l22-28 28 28z", "url(#wood)")
     + stroke("M20 66V32M11 42v8h9M29 38v8h-9", "#1d1b2f", 9) + stroke("M20 66V32M11 42v8h9M29 38v8h-9", "#4fae2c", 5), "gold"),
    ("sky", shape("M-4 48h88v30H-4z", "url(#teal)") + stroke("M46 66q4-20-4-38", "#8f5329", 5)
     + shape("M42 28q-14-8-26 6q14-2 26-6q-8-16-18-14q8 6 18 14q8-18 22-12q-10 4-22 12q18-4 24 12q-12-8-24-12", "url(#green)"), "paper"),
    ("blue", shape("M-4 68l30-48 18 26 12-14 28 36z", "url(#ice)") + shape("M17 35l9-15 10 15-9-3z", "#fff") + disc(62, 16, 2, "#fff")
     + disc(48, 10, 2, "#fff"), "snow"),
    ("night", shape("M56 4L44 26h9l-7 18 20-24h-9l9-16z", "url(#gold)") + shape("M10 68V30l9 5 7-7v40zM34 68V48l10 4v16z", "url(#stone)"), "iron"),
    ("rust", disc(44, 12, 9, "#4a2a22") + disc(34, 18, 7, "#4a2a22") + shape("M2 68l28-42h20l28 42z", "#4a2a22")
     + shape("M30 26h20l5 12-8-4-5 16-6-15-9 3z", "url(#flame)"), "soil"),
    ("night", disc(60, 20, 11, "#2a73d9") + disc(57, 17, 5, "#9be04a") + placed(16, 16, STAR, 0.3) + placed(34, 26, STAR, 0.2)
     + shape("M10 66a21 24 0 0 1 42 0z", "url(#ice)") + stroke("M31 42v24", "#1d1b2f", 2), "steel"),
)


def sprites():
    frame = 'x="2" y="2" width="76" height="82" rx="11"'
    for arena, (sky, scenery, ground) in enumerate(ARENAS):
        yield f"arena_{arena}", svg(80, 86, f'<clipPath id="card"><rect {frame}/></clipPath><g clip-path="url(#card)">'
                                    f'<rect width="80" height="86" fill="url(#{sky})"/>{scenery}{shape(GROUND, f"url(#{ground})")}</g>'
                                    f'<rect class="ink" stroke-width="3" {frame} fill="none"/>')
