"""Explosions, by size and by element."""

from synth import *


def blast(seconds, pitch, crack=2200):
    return mix(boom(seconds, pitch, crack), at(0.12, 0.5 * debris(round(seconds * 14), seconds * 0.7)))


def bubbles(count, seconds):
    return scatter(count, seconds, lambda k: blip((260 * k, 700 * k), 0.07, SINE))


sound("blastTiny", boom(0.25, 190, 3000), -2)
sound("blastSmall", blast(0.55, 135), 1)
sound("blastMedium", blast(1.0, 100), 3)
sound("blastLarge", echoing(blast(1.6, 75, 1800)), 4)
sound("blastHuge", echoing(mix(blast(3.4, 58, 1500), at(0.25, 0.7 * boom(2.2, 70, 900))), 1.2), 6)
sound("blastIce", mix(0.7 * boom(0.5, 140, 4500), 1.4 * coins(26, 0.7, 3100), 0.5 * cymbal(0.5)), 1)
sound("blastFire", mix(0.7 * boom(0.7, 90, 1200), swelled(noise((300, 1000, 400), 1.4, 1.6), 0.15), debris(30, 1.3, 3200)), 2)
sound("blastPoison", mix(0.6 * boom(0.4, 110, 800), 0.4 * swish((4500, 2500), 1.2, 0.1), 0.6 * bubbles(16, 1)))
sound("blastElectric", mix(0.7 * boom(0.5, 120, 4000), struck(pulsed(noise(3500, 0.9) + tone(100, 0.9, SAW), (55, 19)), 3)), 1)
sound("blastDirt", mix(boom(0.6, 80, 600), debris(45, 0.9, 700)), 2)
sound("blastMetal", mix(boom(0.8, 100), clang(230, 0.9), 0.4 * scatter(7, 0.8, lambda k: clang(900 * k, 0.18))), 3)
sound("blastWater", mix(0.7 * thump(100), struck(noise((900, 3200, 2200), 0.9, 1.5), 4, 0.02), 0.4 * bubbles(12, 0.8)), 1)
sound("blastMagic", echoing(mix(0.8 * boom(0.6, 120), chord(bell, "D5 G#5 C6", 0.7), sparkle(0.9))), 1)
sound("blastEnergy", echoing(mix(boom(0.7, 95), 0.7 * struck(tone((1500, 200, 60), 0.9, SAW, (28, 0.1)), 3))), 2)
sound("blastFirework", echoing(mix(boom(0.35, 150, 3200), at(0.25, 1.4 * debris(50, 0.9, 4200)))), 1)
sound("ClusterExplosion", mix(boom(0.4, 130), at(0.08, 0.6 * scatter(6, 0.5, lambda k: boom(0.3, 170 * k), 0.6))), 2)

wreck = scatter(10, 1.3, lambda k: clang(620 * k, 0.25))
sound("tankExplosion", echoing(mix(blast(2, 68), clang(160, 1), at(0.3, 0.8 * boom(1.2)), at(0.5, 0.35 * wreck))), 5)
rumble = driven(pulsed(noise(95, 3, 1.3), (9, 6), 0.6))
sound("Earthquake", swelled(mix(rumble, debris(60, 2.9, 600)), 0.25), 3)
