"""Sounds that go on for as long as something runs. Each is two seconds once its ends are blended."""

from synth import *

# Pitches and pulse rates are whole numbers, so that both ends meet in step.
SECONDS = 2.25


def hum(pitch, harmonics=SAW, vibrato=(0, 0)):
    return tone(pitch, SECONDS, harmonics, vibrato)


def hiss(pitch, octaves=1.2):
    return noise(pitch, SECONDS, octaves)


def rattle(count, pitch):
    return scatter(count, SECONDS - 0.05, lambda k: tick(pitch * k), 1)


loop("engineLoop", pulsed(hum(56) + hiss(220), 14, 0.7), -7)
loop("rollingLoop", mix(pulsed(hiss(170), 6, 0.5), 0.3 * rattle(40, 800)), -5)
loop("drillLoop", pulsed(hum(190, SAW, (8, 0.03)) + hiss(1900), 30, 0.7) + hiss(160), -6)
loop("flameLoop", mix(pulsed(hiss(380, 1.8), 5, 0.3), 0.5 * rattle(36, 3000)), -7)
loop("droneLoop", hum(176, SAW[:12], (3, 0.01)) + hum(181, SAW[:12]) + 0.3 * hiss(2000), -11)
loop("sawLoop", driven(hum(132, SAW, (4, 0.04))) * 0.5 + pulsed(hiss(3000), 44, 0.8), -8)
loop("laserLoop", hum(220, SQUARE[:9], (12, 0.02)) + 0.5 * hum(662, SINE, (7, 0.03)), -10)
loop("electricLoop", mix(pulsed(0.5 * hum(100) + hiss(3600), 33, 0.8), rattle(40, 4500)), -10)
loop("fuseLoop", mix(0.5 * hiss(5200, 0.7), rattle(50, 4000)), -14)
loop("windLoop", noise((420, 800, 520, 700, 420), SECONDS, 0.6), -10)
loop("chatterLoop", pulsed(hiss(2200, 0.8) + 0.6 * hum(620, SINE), 7, 1, 12) + 0.25 * pulsed(hiss(4200), 28, 1, 6), -11)
loop("hissLoop", pulsed(hiss(5600, 0.6), 3, 0.6) + 0.4 * pulsed(hiss(3200), 26, 1, 4), -12)
