"""The pieces of the tanks as the menus show them."""

from _tank_export import MENU, piece_sprites
from _tank_fleet import PLAYABLE


def sprites():
    for number, draw in PLAYABLE.items():
        for name, svg in piece_sprites(draw(), MENU).items():
            yield f"{number}/{name}", svg
