"""The white signs on round and square buttons."""

SIGNS = {
    "close": "M12 12L28 28M28 12L12 28",
    "check": "M9 21l8 8 14-17",
    "plus": "M20 9v22M9 20h22",
    "minus": "M9 20h22",
    "left": "M25 8L13 20l12 12",
    "right": "M15 8l12 12-12 12",
    "up": "M8 25l12-12 12 12",
    "down": "M8 15l12 12 12-12",
    "menu": "M8 9h24M8 20h24M8 31h24",
    "alert": "M20 7v15M20 33v.1",
    "question": "M13 13c1-9 15-8 14 0c-1 5-7 4-7 10M20 33v.1",
}


def sprites():
    for name, path in SIGNS.items():
        strokes = "".join(f'<path d="{path}" stroke="{colour}" stroke-width="{width}"/>'
                          for colour, width in (("#1d1b2f", 11), ("#fff", 6)))
        yield name, f'<svg viewBox="0 0 40 40"><g fill="none" stroke-linecap="round" stroke-linejoin="round">{strokes}</g></svg>'
