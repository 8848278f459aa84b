#include "player/sound/sound_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tivolane {

FftWindow BuildWindow() {
    FftWindow window{};
    for (int i = 0; i <= kFftSize; ++i) {
        const double f = i * 6.28318530717959 / kFftSize;
        window[i] =
            0.35875 - 0.48829 * std::cos(f) + 0.14128 * std::cos(2 * f) - 0.01168 * std::cos(3 * f);
    }
    return window;
}

SoundAnalysis::SoundAnalysis() : window_(BuildWindow()) {}

void SoundAnalysis::MeasurePeaks(const int16_t* samples, int count) {
    int left = 0;
    int right = 0;
    for (int k = 0; k + 1 < count; k += 2) {
        left = std::max(left, std::abs(int{samples[k]}));
        right = std::max(right, std::abs(int{samples[k + 1]}));
    }
    PeakLeft = left;
    PeakRight = right;
}

void SoundAnalysis::ComputeSpectrum(const int16_t* samples, int count) {
    const int frames = std::clamp(count / 2, 0, kFftSize);
    // The window never exceeds 1, so a weighted sample stays within 16 bits;
    // nearbyint rounds halves to even.
    for (int i = 0; i < frames; ++i) {
        fftInLeft_[i] = static_cast<int16_t>(std::nearbyint(window_[i] * samples[2 * i]));
        fftInRight_[i] = static_cast<int16_t>(std::nearbyint(samples[2 * i + 1] * window_[i]));
    }
    std::fill(fftInLeft_ + frames, fftInLeft_ + kFftSize, int16_t{0});
    std::fill(fftInRight_ + frames, fftInRight_ + kFftSize, int16_t{0});
    Transform(fftInLeft_, SpectrumLeft);
    Transform(fftInRight_, SpectrumRight);
}

void SoundAnalysis::Transform(const int16_t (&windowed)[kFftSize], Spectrum& spectrum) {
    fft_.RunFft(windowed, realParts_);
    for (int b = 0; b < kSpectrumBins; ++b) {
        spectrum[b] = 20.0f * std::log10(std::fabs(realParts_[b] * 0.001f) + 1.0f);
    }
}

}  // namespace tivolane
