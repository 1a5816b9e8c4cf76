/*
 * Windows a real signal, transforms it with kiss_fftr and scales the magnitudes into the bins. The
 * signal must be twice as long as the bins, which also gives the even length that kiss_fftr needs.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/core/lists.h"

namespace {

constexpr float kWindowMean = 0.35875f;

float BlackmanHarris(int index, int count) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return kWindowMean - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) - 0.01168f * std::cos(3 * angle);
}

}  // namespace

void MeasureSpectrum(std::span<const float> signal, std::span<float> bins) {
    if (bins.empty()) return;
    const int count = Count(signal);
    std::vector<float> windowed(count);
    for (int i = 0; i < count; ++i) windowed[i] = signal[i] * BlackmanHarris(i, count);

    const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(kiss_fftr_alloc(count, 0, nullptr, nullptr),
                                                                 std::free);
    // The transform yields one value more than there are bins; the last, at half the sample rate,
    // is not copied.
    std::vector<kiss_fft_cpx> transformed(count / 2 + 1);
    kiss_fftr(plan.get(), windowed.data(), transformed.data());

    // For 1024 samples, a sine of amplitude 1 peaks at 512 * 0.35875 = 183.68, which this brings
    // back to 1.
    const float scale = 2 / (kWindowMean * static_cast<float>(count));
    for (int i = 0; i < Count(bins); ++i) bins[i] = scale * std::hypot(transformed[i].r, transformed[i].i);
}
