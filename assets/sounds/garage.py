"""The tanks on show in the menus."""

from synth import *

revving = pulsed(tone((52, 104, 88, 50), 0.9, SAW) + noise((200, 420, 220), 0.9, 1.2), 17, 0.6)
sound(
    "tankArrives",
    mix(swelled(revving, 0.3), at(0.55, 0.5 * clang(190, 0.25)), at(0.6, 0.25 * swish((3200, 1800), 0.35))),
    -6,
)
