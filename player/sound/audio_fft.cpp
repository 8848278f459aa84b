#include "player/sound/audio_fft.h"

#include <cmath>

namespace tivolane {
namespace {

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

BitReverseTable BuildBitReverse() {
    BitReverseTable table{};
    for (int n = 0; n < kFftSize; ++n) {
        int rest = n;
        int result = 0;
        for (int bit = 0; bit < 10; ++bit) {
            result = result * 2 + rest % 2;
            rest /= 2;
        }
        table[n] = result;
    }
    return table;
}

AudioFft::AudioFft() : bitReverse_(BuildBitReverse()) {
    for (int half = 1; half < kHalf; half *= 2) {
        for (int n = 0; n < half; ++n) {
            const double angle = kTwoPi * n / (2 * half);
            stageCos_[half - 1 + n] = static_cast<float>(std::cos(angle));
            stageSin_[half - 1 + n] = static_cast<float>(-std::sin(angle));
        }
    }
    for (int k = 0; k < kSpectrumBins; ++k) {
        const double angle = kTwoPi * k / kFftSize;
        splitCos_[k] = static_cast<float>(std::cos(angle));
        splitSin_[k] = static_cast<float>(std::sin(angle));
    }
}

// A real input of 1024 points is transformed as 512 complex points (even
// samples as real parts, odd ones as imaginary parts), and the two halves
// are separated at the end: half the work of a complex 1024-point
// transform, with twiddles from tables rather than a recurrence.
void AudioFft::RunFft(const int16_t (&input)[kFftSize], float (&realParts)[kSpectrumBins]) {
    // Reversing the 10 bits of 2m reverses the 9 bits of m: the same table
    // orders the half-size transform's input.
    float* __restrict re = re_;
    float* __restrict im = im_;
    for (int m = 0; m < kHalf; ++m) {
        const int from = bitReverse_[2 * m];
        re[m] = input[2 * from];
        im[m] = input[2 * from + 1];
    }
    // The first two stages at once: butterflies of four with twiddles 1 and -i.
    for (int s = 0; s < kHalf; s += 4) {
        const float r0 = re[s] + re[s + 1], i0 = im[s] + im[s + 1];
        const float r1 = re[s] - re[s + 1], i1 = im[s] - im[s + 1];
        const float r2 = re[s + 2] + re[s + 3], i2 = im[s + 2] + im[s + 3];
        const float r3 = re[s + 2] - re[s + 3], i3 = im[s + 2] - im[s + 3];
        re[s] = r0 + r2;
        im[s] = i0 + i2;
        re[s + 2] = r0 - r2;
        im[s + 2] = i0 - i2;
        re[s + 1] = r1 + i3;
        im[s + 1] = i1 - r3;
        re[s + 3] = r1 - i3;
        im[s + 3] = i1 + r3;
    }
    for (int half = 4; half < kHalf; half *= 2) {
        const float* __restrict wr = stageCos_.data() + half - 1;
        const float* __restrict wi = stageSin_.data() + half - 1;
        for (int s = 0; s < kHalf; s += 2 * half) {
            float* __restrict rj = re + s;
            float* __restrict ij = im + s;
            float* __restrict rk = rj + half;
            float* __restrict ik = ij + half;
            for (int n = 0; n < half; ++n) {
                const float tr = wr[n] * rk[n] - wi[n] * ik[n];
                const float ti = wr[n] * ik[n] + wi[n] * rk[n];
                rk[n] = rj[n] - tr;
                ik[n] = ij[n] - ti;
                rj[n] += tr;
                ij[n] += ti;
            }
        }
    }
    // Bin k of the real transform from bins k and 512 - k of the complex one.
    realParts[0] = re[0] + im[0];
    realParts[kHalf] = re[0] - im[0];
    for (int k = 1; k < kHalf; ++k) {
        const int b = kHalf - k;
        realParts[k] = 0.5f * ((re[k] + re[b]) + splitCos_[k] * (im[k] + im[b]) +
                               splitSin_[k] * (re[b] - re[k]));
    }
}

}  // namespace tivolane
