"""Made-up speech: syllables of no language, with the rhythm and the tune of a written line."""

import re
from collections import namedtuple

from .waves import *

# `throat` scales the vowels' resonances (below 1 is a big chest), `lilt` is the range of the tune in semitones.
Speaker = namedtuple("Speaker", "pitch throat lilt syllable_seconds rasp quaver", defaults=(0, 0.008))

VOWELS = ((750, 1200, 2600), (660, 1700, 2500), (480, 1900, 2550), (310, 2250, 3000), (500, 880, 2500), (350, 800, 2300))
HUM = (260, 1100, 2400)
WORD_GAP = 0.1  # long enough for the mouth to be seen closing
PAUSES = {",": 0.12, ".": 0.26, "!": 0.26, "?": 0.3}
# The tune of a phrase by its last mark, in shares of the speaker's lilt.
TUNES = {",": (0, 0.3, 0.1, 0.4), ".": (0.2, 0.4, 0, -0.6), "!": (0.5, 1, 0.6, -0.1), "?": (0, 0.2, -0.1, 1.2)}


def vowel(speaker, pitches, seconds, formants):
    overtones = np.arange(1, 40) * np.mean(pitches)
    peaks = zip(formants, (90, 120, 170), (1, 0.55, 0.2))
    harmonics = sum(level / (1 + ((overtones - centre * speaker.throat) / width) ** 2) for centre, width, level in peaks)
    harmonics[0] += 0.35
    return tone(pitches, seconds, tuple(harmonics), (7, speaker.quaver))


def syllable(speaker, pitches, seconds):
    """Opens from a hum or another vowel into its own, sometimes behind a consonant."""
    start = HUM if dice.rand() < 0.6 else VOWELS[dice.randint(len(VOWELS))]
    opening = curve((0, 0.9, 1, 1, 0.8), round(seconds * RATE))
    wave = (1 - opening) * 0.6 * vowel(speaker, pitches, seconds, start)
    wave += opening * vowel(speaker, pitches, seconds, VOWELS[dice.randint(len(VOWELS))])
    wave = faded(pulsed(wave, np.mean(pitches) / 3, speaker.rasp), 0.018, 0.045)
    consonant = dice.choice((0, 0, 900, 2200, 4500))
    return mix(wave, 0.25 * struck(noise(consonant, 0.04), 3)) if consonant else wave


def phrase(speaker, count, mark, pace):
    tune = (curve(TUNES[mark], count + 1) + dice.uniform(-0.25, 0.25, count + 1)) * speaker.lilt
    pitches = speaker.pitch * 2 ** (tune / 12)
    pieces, joined = [], False
    for index in range(count):
        last = index == count - 1
        seconds = speaker.syllable_seconds * pace * (1.6 if last else dice.uniform(0.8, 1.2))
        pieces.append(syllable(speaker, tuple(pitches[index : index + 2]), seconds) * dice.uniform(0.75, 1))
        joined = not last and not joined and dice.rand() < 0.6
        if not joined:
            pieces.append(np.zeros(round((WORD_GAP + last * PAUSES[mark]) * RATE)))
    return np.concatenate(pieces)


def babble(speaker, line, seconds=None):
    """The line in the speaker's voice: as long as `seconds`, or as long as it would take to say."""
    phrases = re.findall(r"([^,.!?]+)([,.!?])", re.sub("[;:]", ",", line) + ".")
    seconds = seconds or 0.3 + len(line) / 15
    talking = seconds - sum(PAUSES[mark] for _, mark in phrases)
    syllables = talking / (speaker.syllable_seconds + 0.75 * WORD_GAP)
    counts = [max(1, round(syllables * len(words) / len(line))) for words, _ in phrases]
    pace = 1 if sum(counts) > 3 else 1.25  # a short cry is drawn out
    wave = np.concatenate([phrase(speaker, count, mark, pace) for count, (_, mark) in zip(counts, phrases)])
    return mix(wave, np.zeros(round(seconds * RATE)))
