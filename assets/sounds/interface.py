"""Buttons, windows, cards and the battle's signals."""

from synth import *

sound("click", mix(blip((900, 620), 0.06), 0.4 * tick()), -5)
sound("pop", blip((320, 700, 1100), 0.09, SINE), -3)
sound("toggle", series(0.05, [blip(700, 0.04), blip(1050, 0.06)]), -6)
sound("tick", mix(tick(3200, 0.02), blip(1600, 0.03)), -10)
sound("pause", run(marimba, "G4 D5", 0.07, 0.05), -3)
sound("close", run(marimba, "D5 G4", 0.06, 0.03), -4)
sound("cancel", series(0.11, [blip(233, 0.12, SQUARE[:7]), blip(175, 0.2, SQUARE[:7])]), -3)
sound("confirm", run(marimba, "C5 E5 G5", 0.06), -2)
sound("fuix_(23)", mix(blip(1320, 0.07), 0.3 * tick(4000)), -7)
sound("fuix_(32)", mix(blip((520, 780), 0.1), at(0.06, blip(1170, 0.14))), -4)

sound("whoosh", swish((400, 2200, 900), 0.4), -4)
sound("Whoosh 1", swish((600, 2800), 0.22, 0.6), -9)
sound("Whoosh 2", swish((2600, 550), 0.22, 0.3), -9)
sound("itemShow", mix(swish((800, 3500), 0.18, 0.8), at(0.13, bell(hz("E6"), 0.15))), -4)
sound("IconReady", mix(blip((400, 900), 0.07), at(0.05, run(bell, "G5 C6", 0.07, 0.15))), -4)

slide = shaped(pulsed(noise((250, 520), 0.7), 24, 0.5) + 0.2 * tone((70, 110), 0.7, SAW), (0.3, 1, 1, 0))
sound("opendoor", mix(0.7 * clang(240, 0.3), at(0.08, slide)))
sound("closedoor", mix(0.5 * slide[::-1], at(0.62, mix(thump(80, 0.4), clang(150, 0.7)))), 1)
sound("MetalImpact", echoing(mix(clang(310, 0.7), thump(110))), 1)
sound("MetalSlam", echoing(mix(clang(130, 1.1), 0.6 * clang(205, 0.7), boom(0.6, 70)), 0.9), 3)
sound("ratchet", series(0.045, [mix(tick(2200), 0.3 * clang(1300, 0.04)) for _ in range(8)]), -6)

flick = mix(swish((1500, 4500), 0.11, 0.7), at(0.09, tick(1800)))
sound("cardFlip", flick, -6)
sound("CardFlip_SFX", mix(flick, at(0.09, 0.4 * blip(480, 0.06))), -7)
sound("CardMove_SFX", swish((1200, 3000, 2000), 0.17), -11)
sound("CardSelect_SFX", mix(tick(2000), blip((520, 880), 0.1)), -4)
sound("CardReady_SFX", mix(tick(1500), marimba(hz("A5"), 0.05)), -7)
sound("RageReady_SFX", mix(swelled(driven(tone((80, 220), 0.5, SAW)), 0.85), at(0.4, chord(brass, "D4 A4 D5", 0.45))))
sound("ShotgunEquip", series(0.09, [mix(tick(1400, 0.05), 0.5 * clang(520, 0.1)), clang(820, 0.14)]), -3)

sound("turnNotif", echoing(run(bell, "G5 C6", 0.13, 0.4)), -2)
sound("timerBeep", faded(tone(988, 0.11, SOFT)), -6)
stab = mix(chord(brass, "D4 F4 A4 D5", 0.7), boom(0.9, 70), 0.4 * cymbal())
sound("pvp", echoing(mix(series(0.14, [mix(thump(), chord(brass, "D4 A4", 0.1))] * 2), at(0.36, stab))), 2)
sound("TeleportAccept", echoing(mix(swelled(tone((200, 500, 2200), 0.7, SOFT, (22, 0.1)), 0.6), at(0.4, sparkle()))), -2)

for number, seconds in enumerate((2.2, 2.8, 1.9, 3.1), 1):
    roll = shaped(noise((420, 150, 90), seconds, 1.4), (1, *dice.uniform(0.3, 1, 9), 0))
    sound(f"thunder{number}", mix(debris(14, 0.2, 1800), struck(driven(roll, 2), 2.5, 0.03)), -2)
