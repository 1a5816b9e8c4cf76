"""Looping music from a short score.

A line of the score is one word a step: a note, "-" to hold it, "." to rest; "|" between bars is only for the eye.
In an accompaniment the words are the notes of the bar's chord: 1, 3, 5, 8 (the octave) or "x" (all of it).
"""

from collections import namedtuple
from functools import cache

from .instruments import *
from .output import loop

Section = namedtuple("Section", "chords melody")

DRUMS = {
    "K": lambda: 0.9 * thump(75, 0.2),
    "S": lambda: 0.7 * mix(struck(noise(2600, 0.17, 1.6)), 0.5 * blip((240, 170), 0.09)),
    "s": lambda: 0.3 * struck(noise(2800, 0.09, 1.5)),
    "h": lambda: 0.2 * tick(7000, 0.05),
    "D": lambda: 0.7 * mix(blip((150, 105, 98), 0.3, SINE), 0.3 * tick(700)),  # a goblet drum's middle
    "t": lambda: 0.35 * mix(tick(2600, 0.04), 0.6 * blip(620, 0.05)),  # and its rim
    "w": lambda: 0.25 * partials(950, 0.07, (1, 2.6)),
}


def events(line):
    """The (step, word, length in steps) of each note, and the length of the line."""
    words = line.replace("|", " ").split()
    found = []
    for step, word in enumerate(words):
        if word == "-":
            found[-1][2] += 1
        elif word != ".":
            found.append([step, word, 1])
    return found, len(words)


def chord_pitches(name, word, lowest):
    root = hz(name.rstrip("m") + "0")
    while root < lowest:
        root *= 2
    semitones = {"1": 0, "3": 3 if name.endswith("m") else 4, "5": 7, "8": 12}
    pitches = [root * 2 ** (semitones[degree] / 12) for degree in ("135" if word == "x" else word)]
    # A whole chord is folded into one octave, so that its notes move little from bar to bar.
    return [pitch / 2 if word == "x" and pitch >= 2 * lowest else pitch for pitch in pitches]


class Song:
    """A piece, written section after section. `step` is in seconds; `swing` delays every second step."""

    def __init__(self, step, steps_in_bar=8, swing=0.0):
        self.step, self.steps_in_bar, self.swing = step, steps_in_bar, swing
        self.length = 0  # in steps
        self.strokes = []
        self.voiced = cache(lambda instrument, pitch, steps: instrument(pitch, steps * step * 0.92))

    def put(self, step, wave, level):
        moment = (self.length + step + self.swing * (step % 2)) * self.step
        self.strokes.append((round(moment * RATE), wave, level * dice.uniform(0.88, 1)))

    def play(self, section, lead, bass_line, drums, backing=(), crash=False):
        """`backing` lists (instrument, one bar's line, level); `drums` may span several bars."""
        chords = section.chords.split()
        notes, steps = events(section.melody)
        assert steps == len(chords) * self.steps_in_bar, f"the melody does not fit the chords {section.chords}"
        for step, note, held in notes if lead else ():
            self.put(step, self.voiced(lead, hz(note), held), 1)
        self.accompany(chords, bass, bass_line, 0.45, hz("B1"))
        for instrument, line, level in backing:
            self.accompany(chords, instrument, line, level, hz("G3"))
        hits, span = events(drums)
        for start in range(0, steps, span):
            for step, word, _ in hits:
                self.put(start + step, mix(*(DRUMS[letter]() for letter in word)), 0.7)
        if crash:
            self.put(0, cymbal(), 0.3)
        self.length += steps

    def accompany(self, chords, instrument, line, level, lowest):
        for bar, name in enumerate(chords):
            for step, word, held in events(line)[0]:
                for pitch in chord_pitches(name, word, lowest):
                    self.put(bar * self.steps_in_bar + step, self.voiced(instrument, pitch, held), level)

    def save(self, name, decibels=0):
        count = round(self.length * self.step * RATE)
        wave = np.zeros(max(count, *(start + len(stroke) for start, stroke, _ in self.strokes)))
        for start, stroke, level in self.strokes:
            wave[start : start + len(stroke)] += level * stroke
        wave = echoing(wave, 1.1, 0.2)
        # What rings on past the end belongs at the start: that is all a seamless loop needs.
        loop(name, mix(wave[:count], wave[count:]), decibels - 2, overlap=0)
