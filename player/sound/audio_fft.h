// The 1024-point transform of the sound analysis. Its input is 1024 real
// 16-bit samples; its output the real parts of bins 0 to 512 (the others
// mirror them for a real input, and the imaginary parts are never used).
// The sign of the exponent does not matter for real parts: either
// convention gives the same values. Single precision throughout.
#pragma once

#include <array>
#include <cstdint>

namespace tivolane {

inline constexpr int kFftSize = 1024;
inline constexpr int kSpectrumBins = kFftSize / 2 + 1;  // 513

// n with its lowest 10 bits in reverse order, for n = 0 .. 1023.
using BitReverseTable = std::array<int32_t, kFftSize>;
BitReverseTable BuildBitReverse();

class AudioFft {
  public:
    AudioFft();

    // The real parts of bins 0 .. 512 of the transform of `input`.
    void RunFft(const int16_t (&input)[kFftSize], float (&realParts)[kSpectrumBins]);

  private:
    static constexpr int kHalf = kFftSize / 2;
    BitReverseTable bitReverse_;
    // Twiddles of every stage of the half-size transform, stage after
    // stage (1 + 2 + 4 + ... + 256 entries), and those of the final split.
    std::array<float, kHalf> stageCos_;
    std::array<float, kHalf> stageSin_;
    std::array<float, kSpectrumBins> splitCos_;
    std::array<float, kSpectrumBins> splitSin_;
    // Working arrays of the half-size complex transform.
    alignas(32) float re_[kHalf];
    alignas(32) float im_[kHalf];
};

}  // namespace tivolane
