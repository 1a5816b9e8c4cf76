#pragma once

#include <span>

// Fills `bins` with the magnitudes of a signal twice as long, under a Blackman-Harris window.
// A sine of amplitude 1 reads as 1 in its bin.
void MeasureSpectrum(std::span<const float> signal, std::span<float> bins);
