"""What leaves a barrel, and what a shell does on its way."""

from synth import *


def bang(seconds, pitch, crack):
    return echoing(mix(boom(seconds, pitch, crack), 0.25 * clang(pitch * 3, seconds * 0.4)), 0.5, 0.2)


def zap(pitch, seconds):
    return struck(tone(pitch, seconds, SAW[:6]) + 0.6 * tone(np.multiply(pitch, 1.51), seconds), 3)


sound("shotLight", bang(0.3, 170, 3000))
sound("shotMedium", bang(0.5, 120, 2400), 2)
sound("shotHeavy", bang(0.85, 80, 1700), 4)
sound("shotMortar", mix(blip((130, 330, 210), 0.2), 0.6 * bang(0.4, 100, 900)), 2)
sound("shotSniper", echoing(mix(boom(0.22, 200, 5000), 0.3 * zap((4200, 900), 0.2)), 1.1, 0.4), 2)
sound("shotMinigun", boom(0.11, 190, 3200), -3)
sound("shotBurst", series(0.085, [boom(0.14, 180, 3000) for _ in range(4)]))
sound("shotLaser", echoing(zap((2600, 700, 260), 0.35)), -2)
sound("shotPlasma", echoing(mix(struck(tone((900, 140), 0.5, SQUARE, (38, 0.25)), 3), thump())), -1)
sound("shotRocket", mix(0.7 * boom(0.25, 130), struck(driven(noise((500, 1500, 2400), 1.1, 1.5)), 3, 0.06)), 1)
sound("shotMagic", echoing(mix(swish((700, 4000), 0.35), 0.5 * run(bell, "D5 G#5 C6 F#6", 0.045), sparkle())), -2)
sound("shotFire", mix(thump(90), swelled(noise((250, 1100, 500), 0.7, 1.6), 0.2), debris(12, 0.6, 3000)), 1)
sound("shotIce", mix(0.6 * bang(0.25, 170, 4000), coins(7, 0.25, 3200), swish((6000, 3000), 0.4, 0.1)), -1)
sound("shotElectric", mix(thump(), struck(pulsed(noise(3200, 0.45) + tone((240, 110), 0.45, SAW), 47), 3)), -1)
sound("shotSlime", mix(blip((140, 520, 180), 0.2), struck(pulsed(noise((1400, 500), 0.3), 32))), -1)
sound("shotThrow", mix(0.6 * thump(150, 0.12), swish((500, 1700, 700), 0.35, 0.3)), -2)
sound("shotSpring", struck(tone((170, 330, 380), 0.55, SOFT, (17, 0.2)), 3.5), -2)
sound("shotgun_fire", echoing(mix(boom(0.45, 120, 3400), struck(noise(2400, 0.25, 2)))), 3)
sound("shotgunReload", series(0.16, [mix(tick(p, 0.08), 0.5 * clang(p / 2.5, 0.09)) for p in (1300, 2100)]), -2)
sound("TombMuzzle", echoing(mix(bang(0.4, 85, 900), 0.6 * partials(147, 1.3, (1, 2.4, 3, 4.5)))), 1)

sound("bounce", mix(struck(tone((150, 380, 430), 0.24, SOFT, (26, 0.1)), 4), 0.4 * thump(130, 0.08)), -2)
sound("wallHit", mix(thump(130, 0.15), struck(tone((420, 300), 0.4, SOFT, (30, 0.07)))), -2)
sound("GrenadeImpactMetal_01", mix(clang(780, 0.22), 0.6 * thump(170, 0.07)), -3)
sound("thud", mix(thump(95, 0.2), 0.7 * tick(500, 0.12)), -1)
sound("stick", mix(blip((600, 130), 0.1), struck(noise((1800, 500), 0.14))), -3)
sound("split", mix(blip((300, 1000), 0.07), 0.7 * boom(0.2, 210, 3500)), -2)
sound("punch", driven(mix(thump(100, 0.3), tick(1300, 0.09))), 3)
sound("whistle", swelled(tone((2100, 1600, 800), 1.3, SINE, (9, 0.006)), 0.6), -9)
sound("beep", faded(tone(1568, 0.07)), -8)
sound("lockOn", series(0.09, [faded(tone(p, 0.06, SOFT)) for p in (1175, 1175, 1175, 1760)]), -7)
sound("charge", swelled(pulsed(tone((140, 1500), 0.9, SAW[:6]), (10, 40), 0.6), 0.92), -4)
sound("heal", echoing(mix(run(flute, "C5 E5 G5 C6", 0.09), sparkle())), -3)
sound("shieldUp", echoing(swelled(tone((160, 480, 500), 0.7, SOFT) + tone((242, 720, 754), 0.7), 0.4)), -3)
sound("powerUp", run(lambda pitch, seconds: blip(pitch, seconds + 0.06, SQUARE[:5]), "D4 A4 D5 F#5 A5 D6", 0.05), -4)
sound("grow", swelled(pulsed(tone((180, 760), 0.7, SOFT), (12, 22), 0.8), 0.7), -4)
sound("rainbow", echoing(mix(run(bell, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7", 0.075), at(0.3, sparkle(1)))), -2)
sound("robotArm", mix(faded(tone((170, 330, 340, 250), 0.6, SAW, (42, 0.04)), 0.04, 0.08) / 2, at(0.56, clang(430, 0.2))), -4)
sound("NukeAlarm", echoing(faded(tone((380, 760, 800, 420, 760, 800, 360), 3, SQUARE[:7]), 0.15, 0.5)), -2)
sound("GhostTheme", echoing(swelled(tone((440, 660, 622, 830, 587, 415), 2.4, (1, 0.1), (6, 0.025)), 0.35), 1.2, 0.4), -3)
sound("aircraftPass", swelled(noise((1500, 1300, 450), 2.6, 1.5) + 0.4 * tone((150, 146, 100, 96), 2.6, SAW)))
