"""Instruments, each a function of pitch and length, and the noises that many recipes share."""

from .waves import *


def partials(pitch, seconds, ratios):
    """A struck body: the higher a partial, the softer it is and the sooner it dies."""
    audible = [ratio for ratio in ratios if pitch * ratio < 0.45 * RATE]
    return mix(*(struck(tone(pitch * r, seconds / (1 + 0.5 * n))) / (1 + n) for n, r in enumerate(audible)))


def bell(pitch, seconds=0.5):
    return partials(pitch, seconds + 0.3, (1, 2, 3, 4.2))


def marimba(pitch, seconds=0.2):
    return mix(struck(tone(pitch, seconds + 0.3)), 0.3 * struck(tone(pitch * 4, 0.09)))


def clang(pitch, seconds=0.5):
    return mix(partials(pitch, seconds, (1, 1.59, 2.31, 2.92, 4.07, 5.43)), 0.7 * tick(3000))


def pluck(pitch, seconds=0.2):
    """Two strings a little out of tune, like a dulcimer's."""
    strings = mix(tone(pitch, seconds + 0.35, SOFT), 0.5 * tone(pitch * 1.003, seconds + 0.35, SOFT))
    return 0.6 * mix(struck(strings, 4), 0.6 * struck(tone(pitch, 0.18, SAW[:10])))


def flute(pitch, seconds=0.3):
    return 0.55 * faded(shaped(tone(pitch, seconds + 0.04, (1, 0.25, 0.1), (5, 0.005)), (1, 0.9, 0.7)), 0.035, 0.08)


def brass(pitch, seconds=0.3):
    body = shaped(tone(pitch, seconds + 0.03, (1, 0.6, 0.35, 0.15), (5.5, 0.003)), (1, 0.8, 0.75))
    edge = shaped(tone(pitch, seconds + 0.03, SAW[:9], (5.5, 0.003)), (0.8, 0.5, 0.3, 0.2))
    return 0.45 * faded(body + edge, 0.02, 0.06)


def strings(pitch, seconds=1.0):
    players = (tone(pitch * detune, seconds + 0.2, SAW[:6]) for detune in (0.997, 1.003))
    return 0.3 * faded(mix(*players), 0.2, 0.3)


def bass(pitch, seconds=0.3):
    return faded(struck(tone(pitch, seconds + 0.05, (1, 0.7, 0.35, 0.15, 0.06)), 1.5), 0.005, 0.04)


def run(instrument, notes, gap, hold=0.3):
    """One note after another, the last one held."""
    pitches = [hz(note) for note in notes.split()]
    return series(gap, [*(instrument(pitch, gap) for pitch in pitches[:-1]), instrument(pitches[-1], hold)])


def chord(instrument, notes, seconds):
    return mix(*(instrument(hz(note), seconds) for note in notes.split())) / len(notes.split()) ** 0.5


def tick(pitch=2500, seconds=0.03):
    return struck(noise(pitch, seconds), 5, 0.0005)


def blip(pitch, seconds=0.08, harmonics=SOFT):
    return struck(tone(pitch, seconds, harmonics), 3)


def thump(pitch=110, seconds=0.25):
    return driven(struck(tone((pitch * 2, pitch, pitch * 0.7, pitch * 0.5), seconds)), 2)


def swish(pitch=(500, 2500), seconds=0.3, peak=0.45):
    return swelled(noise(pitch, seconds, 0.9), peak)


def cymbal(seconds=1.2):
    return struck(noise((6000, 4500), seconds, 1.1))


def sparkle(seconds=0.6, pitch=2800):
    return 0.25 * scatter(round(seconds * 22), seconds, lambda k: blip(pitch * k, 0.14, SINE))


def coins(count, seconds, pitch=2100):
    return 0.5 * scatter(count, seconds, lambda k: partials(pitch * k**0.5, 0.22, (1, 1.5, 2.4)), 0.5)


def debris(count, seconds, pitch=1500):
    return 0.45 * scatter(count, seconds, lambda k: tick(pitch * k, 0.04))


def boom(seconds, pitch=90, crack=2200):
    """A blast: a crack, a roar that darkens, and a thump under them."""
    roar = struck(noise((crack * 0.6, pitch * 4, pitch * 2, pitch * 1.3), seconds, 1.7), 4.5)
    return driven(mix(tick(crack, 0.08), 1.3 * roar, 0.8 * thump(pitch, seconds * 0.45)), 1.7)
