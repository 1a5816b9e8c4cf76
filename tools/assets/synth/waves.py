"""Waves and the ways to shape and combine them. A wave is a numpy array; times are seconds, pitches Hz.

Wherever a pitch or a level is asked for, a tuple glides through its values from the start to the end.
"""

import numpy as np

RATE = 22050
dice = np.random.RandomState()  # seeded anew for each file of recipes

SINE = (1,)
SOFT = (1, 0.3, 0.12, 0.05)
SQUARE = tuple(n % 2 / n for n in range(1, 24))
SAW = tuple(1 / n for n in range(1, 40))


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def pitch_curve(pitch, count):
    return np.exp(curve(np.log(pitch), count))


def hz(note):
    """ "A4" is 440; "F#3" and "Bb5" work too."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + {"#": 1, "b": -1}.get(note[1], 0)
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def tone(pitch, seconds, harmonics=SINE, vibrato=(0, 0)):
    """`vibrato` is (rate, depth as a share of the pitch). Harmonics too high for the sample rate are left out."""
    t = times(seconds)
    pitches = pitch_curve(pitch, len(t)) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t))
    kept = harmonics[: max(1, int(0.45 * RATE / pitches.max()))]
    cycle = np.fft.irfft(np.array([0, *kept]) * -1j, 2048)
    return cycle[(np.cumsum(pitches) / RATE * 2048).astype(int) % 2048] / np.abs(cycle).max()


def noise(pitch, seconds, octaves=1.0):
    """Noise in a band around a pitch."""
    size, hop = 1024, 128
    count = round(seconds * RATE)
    centres = pitch_curve(pitch, count // hop + 1 + size // hop)[:, None]
    bands = np.exp(-0.5 * (np.log2((np.fft.rfftfreq(size, 1 / RATE) + 1) / centres) / (octaves * 0.6)) ** 2)
    grains = np.fft.irfft(bands * np.exp(2j * np.pi * dice.rand(*bands.shape)))
    grains *= np.hanning(size) / grains.std(axis=1, keepdims=True)
    wave = np.zeros(len(grains) * hop + size)
    for index, grain in enumerate(grains):
        wave[index * hop : index * hop + size] += grain
    return wave[size : size + count] * 0.25


def shaped(wave, levels):
    return wave * curve(levels, len(wave))


def faded(wave, attack=0.002, release=0.01):
    t = np.arange(len(wave)) / RATE
    return wave * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def struck(wave, steepness=5, attack=0.002):
    """Starts at once and dies away."""
    return faded(wave * np.exp(-steepness * np.linspace(0, 1, len(wave))), attack, len(wave) / RATE / 5)


def swelled(wave, peak=0.5):
    """Grows until that share of its length, then dies away."""
    return wave * np.interp(np.linspace(0, 1, len(wave)), (0, peak, 1), (0, 1, 0)) ** 2


def pulsed(wave, rate, depth=1.0, sharpness=1):
    phase = np.cumsum(pitch_curve(rate, len(wave))) / RATE
    return wave * (1 - depth + depth * np.sin(np.pi * phase) ** (2 * sharpness))


def driven(wave, amount=3):
    """Overdriven: rougher, and audible on small loudspeakers."""
    return np.tanh(amount * wave)


def at(seconds, wave):
    return np.concatenate([np.zeros(round(seconds * RATE)), wave])


def mix(*waves):
    total = np.zeros(max(map(len, waves)))
    for wave in waves:
        total[: len(wave)] += wave
    return total


def series(gap, waves):
    return mix(*(at(index * gap, wave) for index, wave in enumerate(waves)))


def scatter(count, seconds, make, last=0.2):
    """Many small sounds at random moments, falling to the level `last`. `make` gets a random factor near 1."""
    moments = dice.rand(count)
    return mix(*(at(m * seconds, make(2 ** dice.uniform(-0.5, 0.5)) * (1 + (last - 1) * m)) for m in moments))


def echoing(wave, seconds=0.6, wet=0.25):
    room = at(0.015, struck(noise((2200, 700), seconds, 2.5), 6))
    count = len(wave) + len(room)
    size = 1 << count.bit_length()
    response = np.fft.rfft(room, size)
    echo = np.fft.irfft(np.fft.rfft(wave, size) * response / np.abs(response).max() * 4)[:count]
    both = mix(wave, wet * echo)
    return both[: np.flatnonzero(np.abs(both) > np.abs(both).max() / 2000)[-1]]
