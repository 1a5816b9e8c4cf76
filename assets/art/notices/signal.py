"""The frames of the signal icon: one more wave lights up in each."""


def wave(radius, lit):
    path = f"M{-radius * 0.7:.1f} {-radius * 0.7:.1f}A{radius} {radius} 0 0 1 {radius * 0.7:.1f} {-radius * 0.7:.1f}"
    return (f'<path class="ink" d="{path}" fill="none" stroke-width="22"/>'
            f'<path d="{path}" fill="none" stroke="{"#ffdc52" if lit else "#5a6590"}" stroke-width="13" stroke-linecap="round"/>')


def sprites():
    for frame in range(4):
        waves = "".join(wave(radius, i < frame) for i, radius in enumerate((30, 55, 80)))
        yield f"signal_{frame}", f'<svg viewBox="-70 -108 140 140">{waves}<circle class="ink" r="13" fill="url(#red)"/></svg>'
