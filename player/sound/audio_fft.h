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
    static constexpr int kHalf = kFftSize / 2;     // 512
    static constexpr int kQuarter = kFftSize / 4;  // 256
    BitReverseTable bitReverse_;
    // sin(pi j / 512) and cos(pi j / 512) for the folding of the input.
    std::array<float, kQuarter> foldSin_;
    std::array<float, kQuarter> foldCos_;
    // Twiddles of every stage of the 256-point transform, stage after stage
    // (1 + 2 + ... + 128 entries), and those of its final split.
    std::array<float, kQuarter> stageCos_;
    std::array<float, kQuarter> stageSin_;
    std::array<float, kQuarter + 1> splitCos_;
    std::array<float, kQuarter + 1> splitSin_;
    alignas(32) float folded_[kHalf];
    alignas(32) float re_[kQuarter];
    alignas(32) float im_[kQuarter];
};

}  // namespace tivolane
