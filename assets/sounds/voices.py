"""Everyone who speaks. The words are never heard: they only give a line its rhythm, its tune and its length."""

from pathlib import Path

from synth import sound
from synth.babble import Speaker, babble

CAPTAIN = Speaker(pitch=112, throat=0.94, lilt=6, syllable_seconds=0.14, rasp=0.15)
ENGINEER = Speaker(pitch=215, throat=1.14, lilt=6, syllable_seconds=0.13)
DEPUTY = Speaker(pitch=150, throat=1.03, lilt=7, syllable_seconds=0.115)
GENERAL = Speaker(pitch=82, throat=0.86, lilt=6, syllable_seconds=0.17, rasp=0.55)
HENCHMAN = Speaker(pitch=185, throat=1.08, lilt=8, syllable_seconds=0.11, rasp=0.25, quaver=0.03)
SHOPKEEPER = Speaker(pitch=140, throat=1.0, lilt=9, syllable_seconds=0.125)
MECHANIC = Speaker(pitch=104, throat=0.92, lilt=5, syllable_seconds=0.15, rasp=0.3)
OLD_MAN = Speaker(pitch=158, throat=0.97, lilt=5, syllable_seconds=0.19, rasp=0.35, quaver=0.045)
GUN_DEALER = Speaker(pitch=116, throat=0.95, lilt=7, syllable_seconds=0.135, rasp=0.4)
# In battle: a man and a woman for the player, and the same for the opponent.
CHATTERS = {
    1: Speaker(pitch=132, throat=1.0, lilt=8, syllable_seconds=0.13),
    2: Speaker(pitch=102, throat=0.92, lilt=8, syllable_seconds=0.14, rasp=0.3),
    3: Speaker(pitch=245, throat=1.18, lilt=8, syllable_seconds=0.125),
    4: Speaker(pitch=205, throat=1.12, lilt=8, syllable_seconds=0.135),
}

# The tutorial's voice numbers, by speaker, each with the message that is on screen while it plays.
TUTORIAL = {
    DEPUTY: {1: 5000},
    GENERAL: {2: 5001, 3: 5002, 11: 5018, 12: 5019},
    HENCHMAN: {13: 5020},
    CAPTAIN: {4: 5003, 5: 5004, 9: 5011, 10: 5017, 15: 5023, 17: 5025, 18: 5026, 19: 5010},
    ENGINEER: {6: 5005, 7: 5006, 8: 5009, 14: 5021, 16: 5024},
}
LETTERS_READ_A_SECOND = 17
SECONDS_TO_NOTICE = 1.3

PATTER = (
    "Welcome back, Commander! Have a look around.",
    "Looking for something special? I have just the thing.",
    "Fresh stock today, and it won't last!",
    "Take your time. Quality is worth it.",
    "Back in one piece? Good, very good!",
    "You won't find better anywhere, believe me.",
)
CHAT = ("Good luck!", "Nice shot!", "Thanks.", "Oh, no!", "Ha, ha, ha!", "Is that all?", "Watch this!", "Well played.")


def speeches():
    """Each message's texts in Persian, English and Arabic, by number."""
    lines = (Path(__file__).parents[1] / "text" / "speeches.txt").read_text(encoding="utf-8").splitlines()
    rows = [[cell.strip() for cell in line.split("|")] for line in lines if line[:1].isdigit()]
    return {row[0]: row[2:] for row in rows}


def read_out(name, speaker, message):
    """The text shows only while the voice plays, so the voice lasts until its longest translation is read."""
    texts = speeches()[str(message)]
    sound(name, babble(speaker, texts[1], SECONDS_TO_NOTICE + max(map(len, texts)) / LETTERS_READ_A_SECOND))


for speaker, lines in TUTORIAL.items():
    for number, message in lines.items():
        read_out(f"Tutorial_{number}", speaker, message)
sound("Tutorial_27", babble(CAPTAIN, "Drag to aim, and point at the enemy tank!"))
sound("Tutorial_28", babble(CAPTAIN, "Now pick a card, and load your shell."))
read_out("Gun Dealer_Tutorial_1", GUN_DEALER, 5015)
read_out("Gun Dealer_Tutorial_2", GUN_DEALER, 5022)

for prefix, speaker, count in (
    ("Forooshandeh", SHOPKEEPER, 6),
    ("ForooshandehSpecial", SHOPKEEPER._replace(pitch=158), 2),
    ("Mechanic_", MECHANIC, 6),
    ("OldMan", OLD_MAN, 5),
    ("Gun Dealer_", GUN_DEALER, 12),
):
    for index in range(count):
        sound(f"{prefix}{index + 1}", babble(speaker, PATTER[index % len(PATTER)]))

sound("Update", babble(CAPTAIN, "Good news, Commander! Look what's new."))

for voice, speaker in CHATTERS.items():
    for number, line in enumerate(CHAT, 1):
        sound(f"V{voice}D{number}", babble(speaker, line))
