"""Each tank in one picture, for cards and lists."""

from _tank_export import portrait
from _tank_fleet import FLEET


def sprites():
    for number, draw in FLEET.items():
        yield number, portrait(draw())
