def bundles():
    for colour in ("red", "blue"):
        yield f"skin_{colour}", {"hull.svg": f'<svg viewBox="0 0 8 4"><rect width="8" height="4" fill="{colour}"/></svg>'}
