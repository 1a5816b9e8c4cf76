"""The holes in the tutorial's dark panels (white, tinted like the panel) and the golden rims around them."""

SHAPES = {
    "round": (200, "", "M100 8a92 92 0 1 0 0 184a92 92 0 1 0 0-184z"),
    "square": (96, ' data-slice="36 36 36 36"', "M30 6h36a24 24 0 0 1 24 24v36a24 24 0 0 1-24 24H30A24 24 0 0 1 6 66V30A24 24 0 0 1 30 6z"),
}


def sprites():
    for name, (size, borders, outline) in SHAPES.items():
        head = f'<svg viewBox="0 0 {size} {size}"{borders}>'
        yield f"hole_{name}", f'{head}<path fill="#fff" fill-rule="evenodd" d="M-2-2H{size + 2}V{size + 2}H-2z{outline}"/></svg>'
        yield f"rim_{name}", (f'{head}<path fill="none" stroke="#1d1b2f" stroke-width="10" d="{outline}"/>'
                              f'<path fill="none" stroke="#ffdc52" stroke-width="5" d="{outline}"/></svg>')
