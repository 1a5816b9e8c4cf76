"""The pieces of the tanks as a battle shows them."""

from _tank_export import BATTLE, piece_sprites
from _tank_fleet import FLEET


def sprites():
    for number, draw in FLEET.items():
        for name, svg in piece_sprites(draw(), BATTLE).items():
            yield f"{number}/{name}", svg
