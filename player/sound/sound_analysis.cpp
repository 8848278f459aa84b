#include "player/sound/sound_analysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace tivolane {
namespace {

// A weight times a sample, rounded to the nearest whole number with halves
// to even, as the default rounding mode does: adding 1.5 x 2^52 leaves no
// bits for a fraction, and taking it away again gives the rounded value.
// The window never exceeds 1, so the result stays within 16 bits.
int16_t Weighted(double weight, int16_t sample) {
    constexpr double kRounder = 6755399441055744.0;
    return static_cast<int16_t>((weight * sample + kRounder) - kRounder);
}

// 20 x log10(|re x 0.001| + 1). With v = 2^e x m, m between sqrt(1/2) and
// sqrt(2), ln m is 2 atanh t for t = (m - 1) / (m + 1), |t| < 0.172, whose
// series to t^9 leaves an error below 1e-9; and 20 log10 v is
// e x 20 log10 2 + ln m x 20 / ln 10.
inline float Level(float realPart) {
    constexpr int32_t kSqrtHalfBits = 0x3F3504F3;  // the float nearest sqrt(1/2)
    constexpr float kDecibelsPerOctave = 6.02059991327962390f;
    constexpr float kDecibelsPerNeper = 8.68588963806503655f;
    const float v = std::fabs(realPart * 0.001f) + 1.0f;
    const int32_t bits = std::bit_cast<int32_t>(v);
    const int32_t e = (bits - kSqrtHalfBits) >> 23;
    const float m = std::bit_cast<float>(bits - e * (1 << 23));
    const float t = (m - 1.0f) / (m + 1.0f);
    const float t2 = t * t;
    // 2t first, exactly, and then the small rest: its rounding counts less.
    const float lnM =
        2.0f * t + 2.0f * t * t2 * (1.0f / 3 + t2 * (1.0f / 5 + t2 * (1.0f / 7 + t2 * (1.0f / 9))));
    return static_cast<float>(e) * kDecibelsPerOctave + lnM * kDecibelsPerNeper;
}

// Each of 1024 stereo frames weighted by the window, into one input per
// channel. (The pointers' restrictions let the compiler vectorise the loop,
// as do those of the next function.)
void WeighFrames(const double* __restrict window, const int16_t* __restrict frames,
                 int16_t* __restrict left, int16_t* __restrict right) {
    for (int i = 0; i < kFftSize; ++i) {
        left[i] = Weighted(window[i], frames[2 * i]);
        right[i] = Weighted(window[i], frames[2 * i + 1]);
    }
}

// The first 512 levels: a multiple of four values lets the compiler
// vectorise the loop without a remainder.
void First512Levels(const float* __restrict realParts, float* __restrict levels) {
    for (int b = 0; b < kFftSize / 2; ++b) levels[b] = Level(realParts[b]);
}

}  // namespace

FftWindow BuildWindow() {
    FftWindow window{};
    for (int i = 0; i <= kFftSize; ++i) {
        const double f = i * 6.28318530717959 / kFftSize;
        window[i] =
            0.35875 - 0.48829 * std::cos(f) + 0.14128 * std::cos(2 * f) - 0.01168 * std::cos(3 * f);
    }
    return window;
}

void SpectrumLevels(const float (&realParts)[kSpectrumBins], Spectrum& levels) {
    First512Levels(realParts, levels.data());
    levels[kFftSize / 2] = Level(realParts[kFftSize / 2]);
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
    // A whole buffer is read where it is; a short one is first copied and
    // padded, so that the loop below always runs over 1024 frames.
    const int16_t* frame = samples;
    if (frames < kFftSize) {
        std::copy(samples, samples + 2 * frames, padded_);
        std::fill(padded_ + 2 * frames, padded_ + 2 * kFftSize, int16_t{0});
        frame = padded_;
    }
    WeighFrames(window_.data(), frame, fftInLeft_, fftInRight_);
    Transform(fftInLeft_, SpectrumLeft);
    Transform(fftInRight_, SpectrumRight);
}

void SoundAnalysis::Transform(const int16_t (&windowed)[kFftSize], Spectrum& spectrum) {
    fft_.RunFft(windowed, realParts_);
    SpectrumLevels(realParts_, spectrum);
}

}  // namespace tivolane
