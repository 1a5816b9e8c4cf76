"""The downloaded tanks: each skin for the menus and for battle, and the tutorial's enemies for its result screens."""

from _tank_export import BATTLE, MENU, model, piece_sprites, portrait
from _tank_fleet import ENEMIES
from _tank_skins import skinned_tanks


def bundle(name, tank, view):
    files = {f"{piece}.svg": svg for piece, svg in piece_sprites(tank, view).items()}
    if view is MENU:
        files["picture.svg"] = portrait(tank)
    return name, files | {f"{name}.json": model(tank, view, name)}


def bundles():
    for number, draw in ENEMIES.items():
        yield bundle(f"mtank_{number}", draw(), MENU)
    for number, skin, tank in skinned_tanks():
        yield bundle(f"mtank_{number}_{skin}", tank, MENU)
        yield bundle(f"btank_{number}_{skin}", tank, BATTLE)
