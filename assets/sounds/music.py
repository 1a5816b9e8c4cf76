"""The music: eight-bar sections, arranged differently each time they come round."""

from synth.song import *

PAD = (strings, "x - - - - - - -", 0.3)
OFFBEAT = (marimba, ". x . x . x . x", 0.14)
RIPPLE = (pluck, "1 5 8 5 3 5 8 5", 0.25)
STABS = (brass, "x . . x . . x .", 0.2)


def sign_in():
    dawn = Section(
        "Dm Bb F C Dm Bb C Dm",
        """D5 - - - A4 - D5 E5 | F5 - - - D5 - - - | C5 - - - A4 - C5 F5 | E5 - - - - - . . |
           D5 - - - A4 - D5 E5 | F5 - - G5 F5 - D5 - | E5 - - - C5 - E5 - | D5 - - - - - . .""",
    )
    horizon = Section(
        "Bb F Gm Dm Bb F Gm A",
        """F5 - - - Bb5 - A5 G5 | A5 - - - F5 - - - | G5 - - - D5 - G5 A5 | F5 - - - D5 - - - |
           D5 - F5 - Bb5 - - - | A5 - - G5 F5 - C5 - | D5 - - - G5 - F5 - | E5 - - - C#5 - - -""",
    )
    song, bass_line = Song(step=0.32), "1 - - - 5 - 1 -"
    song.play(dawn, flute, bass_line, "D . . t . . t .", [PAD, RIPPLE])
    song.play(horizon, flute, bass_line, "D . t t D . t h", [PAD, RIPPLE])
    song.play(dawn, brass, bass_line, "K . s s S . s . | K . s s S s s s", [PAD, RIPPLE], crash=True)
    song.save("musicSignIn", -1)


def menu():
    parade = Section(
        "F Bb F C F Bb C F",
        """C5 - A4 C5 F5 - - . | D5 - Bb4 D5 F5 - D5 . | C5 - A4 - F4 G4 A4 C5 | G4 - - - . . A4 Bb4 |
           C5 - A4 C5 F5 - A5 - | G5 - F5 D5 Bb4 - D5 - | C5 - E5 - G5 F5 E5 - | F5 - - - . . . .""",
    )
    stroll = Section(
        "Dm Am Bb F Gm Dm Bb C",
        """A4 - D5 - F5 - E5 D5 | E5 - - - C5 - A4 - | Bb4 - D5 - F5 - G5 F5 | A5 - - - F5 - . . |
           G5 - - F5 D5 - Bb4 - | A4 - D5 E5 F5 - - . | F5 - D5 - Bb4 - D5 F5 | E5 - D5 - C5 - . .""",
    )
    rest = Section(
        "Bb C Am Dm Gm C F C",
        """D5 - - - - - F5 - | E5 - - - G5 - - - | E5 - - - C5 - E5 - | F5 - - - D5 - - - |
           Bb4 - - - D5 - G5 - | E5 - - - C5 - Bb4 - | A4 - - - C5 - F5 - | G5 - E5 - C5 - . .""",
    )
    song, bass_line = Song(step=0.27, swing=0.14), "1 - . . 5 - . 5"
    march = "K h s h K h S h | K h s h K s S s"
    song.play(parade, pluck, bass_line, march, [OFFBEAT])
    song.play(stroll, flute, bass_line, march, [OFFBEAT, PAD])
    song.play(parade, brass, "1 . 5 . 8 . 5 .", march, [OFFBEAT, RIPPLE], crash=True)
    song.play(rest, bell, "1 - - - 5 - - -", "K . h . w . h h", [PAD, RIPPLE])
    song.play(stroll, marimba, bass_line, march, [PAD])
    song.save("musicMenu")


def garage():
    spanner = Section(
        "Am Am D D Am Am Em Am",
        """A4 . C5 D5 E5 - . G5 | E5 D5 C5 A4 - . . . | A4 . D5 E5 F#5 - . A5 | F#5 E5 D5 - . . . . |
           A4 . C5 D5 E5 - . G5 | A5 - G5 E5 - . D5 C5 | B4 - . G4 B4 - D5 B4 | A4 - - . . . . .""",
    )
    polish = Section(
        "F G Am Am F G E E",
        """A5 - - F5 - - C5 - | D5 - G5 - B4 - D5 - | E5 - - C5 - - A4 - | . . C5 D5 E5 G5 E5 - |
           F5 - - A5 - - F5 - | G5 - - D5 - - B4 - | G#4 - B4 - E5 - D5 - | B4 - - - . . . .""",
    )
    song, walk = Song(step=0.29, swing=0.3), "1 - 3 - 5 - 8 5"
    shuffle, comp = "Kh h Sh h Kh Kh Sh h | Kh h Sh w Kh . Sh w", (pluck, ". . x . . x . .", 0.2)
    song.play(spanner, marimba, walk, shuffle, [comp])
    song.play(polish, flute, walk, shuffle, [comp, PAD])
    song.play(spanner, pluck, walk, shuffle, [OFFBEAT])
    song.play(polish, marimba, "1 - - 1 5 - - 5", "K h w h K h w h", [PAD])
    song.save("musicGarage", -1)


def shop():
    """A bazaar tune in six-eight."""
    stall = Section(
        "Gm Gm Cm Gm Eb Cm D Gm",
        """G4 Bb4 C5 D5 - D5 | Eb5 D5 C5 D5 - . | C5 Eb5 F5 G5 - Eb5 | D5 - Bb4 D5 - . |
           Eb5 G5 F5 Eb5 - D5 | C5 Eb5 D5 C5 - Bb4 | A4 Bb4 C5 D5 - F#4 | G4 - - . . .""",
    )
    haggle = Section(
        "Bb F Gm D Eb Bb Cm D",
        """F5 - D5 Bb5 - F5 | A5 - G5 F5 - C5 | D5 G5 A5 Bb5 - G5 | A5 - F#5 D5 - . |
           G5 - Eb5 Bb4 Eb5 G5 | F5 - D5 Bb4 - D5 | Eb5 D5 C5 G5 - Eb5 | D5 - C5 A4 - .""",
    )
    song, bass_line = Song(step=0.2, steps_in_bar=6), "1 - . 5 - 5"
    hands, strum, pad = "D . t D t . | D t t D t h", (marimba, ". . x . x .", 0.14), (strings, "x - - - - -", 0.3)
    for first, second in ((pluck, pluck), (flute, flute), (marimba, bell)):
        song.play(stall, first, bass_line, hands, [strum])
        song.play(haggle, second, bass_line, hands, [strum, pad])
    song.save("musicShop", -1)


def battle(name, step, charge, stand, bass_line, drums):
    """Both themes twice, with a lull between to take aim in."""
    song = Song(step)
    song.play(charge, pluck, bass_line, drums, [STABS], crash=True)
    song.play(charge, brass, bass_line, drums, [RIPPLE])
    song.play(stand, brass, bass_line, drums, [PAD, RIPPLE], crash=True)
    song.play(charge, None, "1 - - 1 - - 5 -", "D . t D . t D t | D . t D t t s s", [PAD, RIPPLE, OFFBEAT])
    song.play(stand, flute, "1 - - 1 - - 5 -", "K h s h K h s h", [PAD, OFFBEAT])
    song.play(charge, brass, bass_line, drums, [PAD, STABS], crash=True)
    song.save(name, -1)


def victory():
    salute = Section(
        "C F G C Am F G C",
        """G4 G4 C5 E5 G5 - - - | A5 - F5 A5 C6 - A5 - | G5 - D5 G5 B5 - A5 B5 | C6 - - - - - . . |
           E5 - A5 - E5 D5 C5 - | F5 - A5 - F5 E5 D5 C5 | D5 - G5 - F5 - D5 - | C5 - - - - - . .""",
    )
    song = Song(step=0.23)
    song.play(salute, brass, "1 . 5 . 8 . 5 .", "K s S s K s S . | K s S s K S S S", [PAD, STABS], crash=True)
    song.play(salute, marimba, "1 - . . 5 - . .", "K h s h K h s h", [PAD, RIPPLE])
    song.save("musicVictory")


def defeat():
    retreat = Section(
        "Am Dm E Am F Dm E Am",
        """E5 - - - C5 - A4 - | F5 - - - D5 - - - | B4 - - - G#4 - B4 - | A4 - - - - - . . |
           A4 - C5 - F5 - E5 - | D5 - - - A4 - D5 - | E5 - - D5 C5 - B4 - | A4 - - - - - . .""",
    )
    song = Song(step=0.36)
    song.play(retreat, flute, "1 - - - 5 - - -", "D . . . s . . s", [PAD, (pluck, "1 . 5 . 8 . 5 .", 0.25)])
    song.save("musicDefeat", -2)


sign_in()
menu()
garage()
shop()
battle(
    "musicBattle1",
    0.225,
    charge=Section(
        "Em Em C D Em Em Am B",
        """E4 - . E4 G4 - B4 - | E5 - - D5 B4 - . . | C5 - . C5 E5 - C5 - | D5 - A4 - F#4 - . . |
           E4 - . E4 G4 - B4 - | E5 - F#5 G5 E5 - . . | E5 - C5 - A4 - C5 E5 | D#5 - - - B4 - . .""",
    ),
    stand=Section(
        "C G D Em C G Am B",
        """G5 - - - E5 - C5 - | D5 - - - B4 - D5 G5 | F#5 - - - D5 - A4 - | B4 - - - E5 - - - |
           E5 - - - G5 - E5 C5 | D5 - - - G5 - - - | A5 - G5 - E5 - C5 - | B4 - D#5 - F#5 - - -""",
    ),
    bass_line="1 . 1 1 8 . 1 5",
    drums="K h S h K K S h | K h S h K s S s",
)
battle(
    "musicBattle2",
    0.24,
    charge=Section(
        "D D Eb D Gm Cm Eb D",
        """D5 - . A4 D5 Eb5 F#5 - | G5 F#5 Eb5 D5 - - . . | Eb5 - . Bb4 Eb5 - G5 - | F#5 - Eb5 D5 - - . . |
           G5 - . D5 G5 A5 Bb5 - | G5 - Eb5 - C5 - Eb5 - | G5 - Eb5 - Bb4 C5 Eb5 - | D5 - - - - - . .""",
    ),
    stand=Section(
        "Gm F Eb D Gm Cm Eb D",
        """Bb4 - - D5 - - G5 - | A5 - - F5 - - C5 - | G5 - - Eb5 - - Bb4 - | A4 - D5 - F#5 - - - |
           G5 - - Bb5 - - G5 - | Eb5 - - G5 - - C5 - | Bb4 - Eb5 - G5 - Eb5 - | D5 - - - A4 - . .""",
    ),
    bass_line="1 - . 1 - . 5 1",
    drums="K t h K t h S t | K t h K t t S s",
)
victory()
defeat()
