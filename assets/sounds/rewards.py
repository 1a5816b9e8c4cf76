"""Money, chests, revealed cards and fanfares. The rarer the prize, the longer and higher its run of bells."""

from synth import *


def prize(notes, glitter=0.4, gap=0.07):
    return echoing(mix(run(bell, notes, gap), at(0.12, sparkle(glitter))))


def fanfare(notes, last_chord, gap=0.12):
    finish = mix(chord(brass, last_chord, 0.8), 0.5 * thump(), 0.3 * cymbal(), sparkle(0.9))
    return echoing(mix(run(brass, notes, gap, gap), at(gap * len(notes.split()), finish)), 0.9)


def knock(pitch):
    return mix(thump(pitch, 0.2), 0.6 * partials(pitch * 2.4, 0.14, (1, 1.7, 2.9)), 0.5 * tick(1100))


def lid(pitch):
    creak = swelled(pulsed(tone((pitch * 2, pitch * 3.4), 0.25, SAW), (30, 55)), 0.6)
    return mix(clang(pitch * 6, 0.1), at(0.04, 0.5 * creak), at(0.25, knock(pitch)))


sound("coin", run(bell, "A5 F6", 0.06, 0.1), -5)
sound("coins", coins(14, 0.6), -4)
sound("gem", partials(hz("A6"), 0.5, (1, 1.5, 2.01)), -7)
sound("star", prize("E6 B6", 0.2), -4)
sound("purchase", mix(clang(900, 0.1), at(0.08, run(bell, "C6 G6", 0.08)), at(0.15, coins(8, 0.4))), -2)
sound("gearget", mix(clang(1150, 0.16), at(0.05, clang(1530, 0.22))), -6)
sound("MetalCollect", mix(coins(12, 0.45, 1100), 0.6 * clang(520, 0.3)), -2)
sound("Metal_Claim", mix(coins(16, 0.6, 1200), run(marimba, "C5 G5 C6", 0.08)), -1)
sound("Gem_Claim", mix(coins(10, 0.5, 3000), prize("E6 G#6 B6")), -3)
sound("build_pickup_05", mix(knock(150), at(0.07, run(marimba, "G4 C5 E5 G5", 0.055))), -1)
sound("Claim_SFX", mix(blip((300, 900), 0.1), at(0.06, prize("G5 D6"))), -2)
sound("RewardClaim", prize("F5 A5 C6 F6", 0.6), -1)
sound("EpicClaim", mix(fanfare("A4 C#5", "A4 C#5 E5 A5", 0.09), prize("A5 C#6 E6 A6", 1)))
sound("Ready_Claimed(Common)", prize("C5 G5", 0.2), -2)
sound("Ready_Claimed(Rare)", prize("D5 F#5 A5 D6", 0.5), -1)
sound("Ready_Claimed(Epic)", mix(prize("E5 G#5 B5 E6 G#6 B6", 1), chord(strings, "E4 B4 G#5", 0.9)))
sound("Ready_Claimed(Tank)", mix(clang(180), fanfare("F4 Bb4 C5", "F4 Bb4 D5 F5")), 1)

sound("xpLevelup", mix(fanfare("C5 E5 G5 E5", "E5 G5 C6", 0.1), run(bell, "C5 E5 G5 C6 E6 G6", 0.07)), 1)
sound("upgrade", mix(swelled(tone((220, 880), 0.5, SOFT, (14, 0.03)), 0.9), at(0.45, prize("A5 C#6 E6"))))
sound("fillBar", faded(pulsed(tone((400, 1200), 0.8, SOFT), 18, 0.8), 0.01, 0.1), -8)
sound("fanfareWin", fanfare("G4 C5 E5 G5 E5", "C5 E5 G5 C6"), 1)
sound("Applause", shaped(scatter(420, 2.6, lambda k: tick(1500 * k, 0.035), 1), (0.3, 1, 1, 0.8, 0.4, 0)), -3)

sound("chestJump", mix(0.6 * knock(140), blip((180, 520), 0.22)), -2)
sound("chestLand", mix(knock(95), at(0.11, 0.4 * knock(120)), 0.5 * coins(4, 0.15)), 1)
sound("chestShake", series(0.07, [knock(pitch) for pitch in (150, 175, 145, 180, 155)]), -3)
sound("chestOpen", mix(lid(110), at(0.27, prize("C5 E5 G5 C6", 0.7))))
for name, pitch, notes in (
    ("Chest 1 & 2 New", 130, "C5 G5"),
    ("Chest 3 new", 115, "D5 A5 D6"),
    ("Chest 4 New", 100, "E5 G#5 B5 E6"),
    ("Chest 5 new", 85, "F5 A5 C6 F6 A6"),
):
    sound(name, mix(knock(pitch), at(0.1, 0.6 * prize(notes))), -1)
for name, pitch, notes in (
    ("Chest 1&2&3 Ready_To_Unlock", 900, "G4 C5"),
    ("Chest 4 Ready_To_Unlock", 750, "G4 B4 E5"),
    ("Chest 5 Ready to unlock", 620, "F4 A4 C5 F5"),
):
    latch = series(0.06, [clang(pitch * turn, 0.07) for turn in (1, 1.1, 1.25)])
    sound(name, mix(latch, at(0.2, run(marimba, notes, 0.08))), -3)
for name, pitch, notes in (
    ("Chest 1 & 2 & 3 open", 120, "G5 B5 D6"),
    ("Chest 4 open", 100, "E5 G#5 B5 E6 G#6"),
    ("Chest 5 open", 85, "F5 A5 C6 F6 A6 C7"),
):
    sound(name, mix(lid(pitch), at(0.27, prize(notes, 0.8))))
sound("Unlock_To_Complete", mix(clang(680, 0.2), at(0.1, prize("A5 D6 F#6"))), -2)
sound("Complete idle", mix(series(0.1, [knock(170), knock(190)]), sparkle(0.3)), -11)

sound("CardDisplayImpact", mix(thump(120), 0.6 * tick(), 0.6 * prize("G5 D6", 0.3, 0.03)))
sound("CardDisplayImpactEpic&Tank", mix(0.8 * boom(0.9), fanfare("D5", "D4 A4 D5 F#5", 0.05), prize("D6 F#6 A6", 1.2)), 2)
rise = pulsed(tone((150, 900), 1.3, SAW[:6]), (7, 26), 0.6) * 0.5 + noise((400, 5000), 1.3)
sound("CardDisplayerStartEpic&Tank", swelled(rise, 0.92), -1)
