"""Collects the finished sounds of a file of recipes, all brought to one loudness."""

import numpy as np

from .waves import RATE, dice, faded

LOUDNESS = -16  # of the loudest stretch, in dB below full scale
KNEE, CEILING = 0.6, 0.95

made = []


def begin():
    made.clear()
    dice.seed(1)


def levelled(wave, decibels, stretch):
    wave = wave - wave.mean()
    window = min(len(wave), round(stretch * RATE))
    # Deep bass counts for little: the ear is dull to it, and small loudspeakers leave it out.
    heard = wave - 0.6 * np.convolve(wave, np.full(64, 1 / 64), "same")
    energy = np.concatenate([[0], np.cumsum(heard**2)])
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    wave = wave * 10 ** ((LOUDNESS + decibels) / 20) / loudest
    # Peaks above the knee are rounded off, never cut.
    excess = np.maximum(np.abs(wave) - KNEE, 0)
    return wave - np.sign(wave) * (excess - (CEILING - KNEE) * np.tanh(excess / (CEILING - KNEE)))


def sound(name, wave, decibels=0):
    """A sound that plays once, so many decibels louder than the common level."""
    made.append((name, faded(levelled(wave, decibels, 0.1), 0.0005, 0.01)))


def loop(name, wave, decibels=0, overlap=0.25):
    """A sound that repeats: its last `overlap` seconds are blended into its start."""
    count = round(overlap * RATE)
    body, tail = wave[: len(wave) - count].copy(), wave[len(wave) - count :]
    angle = np.linspace(0, np.pi / 2, count)
    body[:count] = body[:count] * np.sin(angle) + tail * np.cos(angle)
    made.append((name, levelled(body, decibels, 2)))
