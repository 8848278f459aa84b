#include "player/sound/audio_fft.h"

#include <cmath>

namespace tivolane {
namespace {

constexpr double kPi = 3.141592653589793;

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
    for (int j = 0; j < kQuarter; ++j) {
        foldSin_[j] = static_cast<float>(std::sin(kPi * j / kHalf));
        foldCos_[j] = static_cast<float>(std::cos(kPi * j / kHalf));
    }
    for (int half = 1; half < kQuarter; half *= 2) {
        for (int n = 0; n < half; ++n) {
            const double angle = kPi * n / half;
            stageCos_[half - 1 + n] = static_cast<float>(std::cos(angle));
            stageSin_[half - 1 + n] = static_cast<float>(-std::sin(angle));
        }
    }
    for (int m = 0; m <= kQuarter; ++m) {
        splitCos_[m] = static_cast<float>(std::cos(kPi * m / kQuarter));
        splitSin_[m] = static_cast<float>(std::sin(kPi * m / kQuarter));
    }
}

// Only real parts are wanted, and those of a real input are the transform of
// its even part: a cosine transform of 513 points, which a real transform of
// 512 points gives once the input is folded (even outputs directly, odd ones
// as running sums). That real transform is a complex one of 256 points with
// its halves separated at the end: a quarter of the work of a complex
// 1024-point transform, with twiddles from tables rather than a recurrence.
void AudioFft::RunFft(const int16_t (&input)[kFftSize], float (&realParts)[kSpectrumBins]) {
    // The even part, with its two lone ends counted twice (the cosine
    // transform weighs them by one half).
    float* __restrict y = folded_;
    const float first = 2.0f * input[0];
    const float middle = 2.0f * input[kHalf];
    float oddStart = 0.5f * (first - middle);  // becomes output 1
    y[0] = 0.5f * (first + middle);
    y[kHalf / 2] = static_cast<float>(input[kHalf / 2]) + input[kFftSize - kHalf / 2];
    for (int j = 1; j < kHalf / 2; ++j) {
        const float a = static_cast<float>(input[j]) + input[kFftSize - j];
        const float b = static_cast<float>(input[kHalf - j]) + input[kHalf + j];
        const float sum = 0.5f * (a + b);
        const float difference = a - b;
        y[j] = sum - foldSin_[j] * difference;
        y[kHalf - j] = sum + foldSin_[j] * difference;
        oddStart += foldCos_[j] * difference;
    }
    // 256 complex points from the 512 real ones, in bit-reversed order:
    // reversing the 10 bits of 4m reverses the 8 bits of m.
    float* __restrict re = re_;
    float* __restrict im = im_;
    for (int m = 0; m < kQuarter; ++m) {
        const int from = bitReverse_[4 * m];
        re[m] = y[2 * from];
        im[m] = y[2 * from + 1];
    }
    // The first two stages at once: butterflies of four with twiddles 1 and -i.
    for (int s = 0; s < kQuarter; s += 4) {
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
    for (int half = 4; half < kQuarter; half *= 2) {
        const float* __restrict wr = stageCos_.data() + half - 1;
        const float* __restrict wi = stageSin_.data() + half - 1;
        for (int s = 0; s < kQuarter; s += 2 * half) {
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
    // Bin m of the 512-point real transform from bins m and 256 - m of the
    // complex one: its real part is output 2m, its imaginary part the step
    // from output 2m - 1 to output 2m + 1.
    realParts[0] = re[0] + im[0];
    realParts[kHalf] = re[0] - im[0];
    realParts[1] = oddStart;
    float odd = oddStart;
    for (int m = 1; m < kQuarter; ++m) {
        const int b = kQuarter - m;
        const float c = splitCos_[m];
        const float s = splitSin_[m];
        realParts[2 * m] = 0.5f * ((re[m] + re[b]) + c * (im[m] + im[b]) + s * (re[b] - re[m]));
        odd -= 0.5f * ((im[m] - im[b]) + c * (re[b] - re[m]) - s * (im[m] + im[b]));
        realParts[2 * m + 1] = odd;
    }
}

}  // namespace tivolane
