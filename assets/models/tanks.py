"""The models of the tanks that ship with the game."""

from _tank_export import BATTLE, MENU, model
from _tank_fleet import FLEET, PLAYABLE


def models():
    for number, draw in PLAYABLE.items():
        yield f"mtank_{number}", model(draw(), MENU, f"tanks/{number}")
    for number, draw in FLEET.items():
        yield f"btank_{number}", model(draw(), BATTLE, f"battle_tanks/{number}")
