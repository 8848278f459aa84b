// What the sound analysis computes from one captured buffer of interleaved
// stereo 16-bit samples (left, right, left, ...): the peak of each channel
// and the spectrum of each channel, 513 values 20 x log10(|re x 0.001| + 1)
// from the real parts of a 1024-point transform of the buffer's first 1024
// frames weighted by the analysis window (each weighted sample rounded to
// a whole number, halves to even). Portable; owns its tables.
#pragma once

#include <array>
#include <cstdint>

#include "player/sound/audio_fft.h"

namespace tivolane {

// The analysis window, 1025 points (Blackman-Harris).
using FftWindow = std::array<double, kFftSize + 1>;
FftWindow BuildWindow();

using Spectrum = std::array<float, kSpectrumBins>;

// The spectrum values 20 x log10(|re x 0.001| + 1) of the real parts `re`,
// from a logarithm of its own that keeps to single precision (within a few
// units in the last place) and that the compiler can vectorise.
void SpectrumLevels(const float (&realParts)[kSpectrumBins], Spectrum& levels);

class SoundAnalysis {
  public:
    SoundAnalysis();

    // PeakLeft and PeakRight become the largest absolute left and right
    // sample of the buffer (0 to 32768); `count` samples, frames of two.
    void MeasurePeaks(const int16_t* samples, int count);
    // SpectrumLeft and SpectrumRight from the buffer; frames past its end
    // count as silence.
    void ComputeSpectrum(const int16_t* samples, int count);

    double PeakLeft = 0;
    double PeakRight = 0;
    Spectrum SpectrumLeft{};
    Spectrum SpectrumRight{};

  private:
    void Transform(const int16_t (&windowed)[kFftSize], Spectrum& spectrum);

    FftWindow window_;
    AudioFft fft_;
    int16_t fftInLeft_[kFftSize];
    int16_t fftInRight_[kFftSize];
    float realParts_[kSpectrumBins];
    int16_t padded_[2 * kFftSize];  // a short buffer, padded with silence
};

}  // namespace tivolane
