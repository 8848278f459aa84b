// The 1024-point transform of the sound analysis. Its input is 1024 real
// 16-bit samples; its output the real parts of bins 0 to 512 (the others
// mirror them for a real input, and the imaginary parts are never used).
// The sign of the exponent does not matter for real parts: either
// convention gives the same values. Single precision throughout.
//
// How: the even and odd samples are the real and imaginary parts of 512
// complex points, whose 512-point transform gives the transforms of both
// halves at once; a last pass splits them and combines them into the bins.
// The 512-point transform is self-sorting (each pass writes its results in
// order into a second buffer, so no bit-reversal pass): three radix-4
// passes with twiddles from tables built once, and one radix-8 pass.
#pragma once

#include <array>
#include <cstdint>

namespace tivolane {

inline constexpr int kFftSize = 1024;
inline constexpr int kSpectrumBins = kFftSize / 2 + 1;  // 513

// n with its lowest 10 bits in reverse order, for n = 0 .. 1023: the order
// in which an in-place radix-2 transform of 1024 points leaves its bins.
using BitReverseTable = std::array<int32_t, kFftSize>;
BitReverseTable BuildBitReverse();

class AudioFft {
  public:
    AudioFft();

    // The real parts of bins 0 .. 512 of the transform of `input`.
    void RunFft(const int16_t (&input)[kFftSize], float (&realParts)[kSpectrumBins]);

  private:
    static constexpr int kPoints = kFftSize / 2;  // 512 complex points
    // The radix-4 passes' twiddles, pass after pass (spans 512, 128 and 32:
    // a quarter span of entries each); rows: the real and imaginary parts
    // for the second, third and fourth output of a butterfly.
    static constexpr int kTwiddles = 128 + 32 + 8;
    alignas(16) float twiddles_[6][kTwiddles];
    // Half the cosine and sine of 2 pi k / 1024, k < 256, for the split.
    alignas(16) float halfCos_[kPoints / 2];
    alignas(16) float halfSin_[kPoints / 2];
    // Two buffers of 512 points, real and imaginary parts, between which
    // the passes after the first go back and forth; one more point in
    // each, for the last pass to repeat point 0 after point 511 so that
    // the split can read point 512 - k for every k < 256.
    alignas(16) float re_[2][kPoints + 1];
    alignas(16) float im_[2][kPoints + 1];
};

}  // namespace tivolane
