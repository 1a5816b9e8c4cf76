"""What a sound recipe is written with. See docs/content.md."""

from .instruments import *
from .output import loop, sound
from .waves import *
