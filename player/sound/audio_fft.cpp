#include "player/sound/audio_fft.h"

#include <cmath>

namespace tivolane {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kPoints = kFftSize / 2;

// One radix-4 pass of the self-sorting transform: `Span`-point transforms,
// `Stride` of them interleaved, become `Span / 4`-point ones, 4 x `Stride`
// of them interleaved. Butterfly p of transform q takes points p, p + m,
// p + 2m and p + 3m (m = Span / 4) and writes outputs 4p .. 4p + 3, the
// last three turned by their twiddles `w` (rows: real and imaginary parts
// for outputs 1, 2 and 3, entry p). Point n is read at xr[Step x n] and
// xi[Step x n]: the first pass reads the samples themselves, even ones as
// real parts and odd ones as imaginary parts. With a stride of 1 the loop
// over p is the one the compiler vectorises, otherwise the one over q.
template <int Span, int Stride, int Step, typename Value, int Rows>
void Radix4Pass(const Value* __restrict xr, const Value* __restrict xi, float* __restrict yr,
                float* __restrict yi, const float (&w)[6][Rows], int firstTwiddle) {
    constexpr int m = Span / 4;
    constexpr int far = Stride * m;
    const float* __restrict w1r = w[0] + firstTwiddle;
    const float* __restrict w1i = w[1] + firstTwiddle;
    const float* __restrict w2r = w[2] + firstTwiddle;
    const float* __restrict w2i = w[3] + firstTwiddle;
    const float* __restrict w3r = w[4] + firstTwiddle;
    const float* __restrict w3i = w[5] + firstTwiddle;
    for (int p = 0; p < m; ++p) {
        for (int q = 0; q < Stride; ++q) {
            const int in = Step * (q + Stride * p);
            const float ar = xr[in], ai = xi[in];
            const float br = xr[in + Step * far], bi = xi[in + Step * far];
            const float cr = xr[in + 2 * Step * far], ci = xi[in + 2 * Step * far];
            const float dr = xr[in + 3 * Step * far], di = xi[in + 3 * Step * far];
            const float sumAcR = ar + cr, sumAcI = ai + ci;
            const float difAcR = ar - cr, difAcI = ai - ci;
            const float sumBdR = br + dr, sumBdI = bi + di;
            const float rotBdR = di - bi, rotBdI = br - dr;  // i (b - d)
            const float o1r = difAcR - rotBdR, o1i = difAcI - rotBdI;
            const float o2r = sumAcR - sumBdR, o2i = sumAcI - sumBdI;
            const float o3r = difAcR + rotBdR, o3i = difAcI + rotBdI;
            const int out = q + Stride * 4 * p;
            yr[out] = sumAcR + sumBdR;
            yi[out] = sumAcI + sumBdI;
            yr[out + Stride] = w1r[p] * o1r - w1i[p] * o1i;
            yi[out + Stride] = w1r[p] * o1i + w1i[p] * o1r;
            yr[out + 2 * Stride] = w2r[p] * o2r - w2i[p] * o2i;
            yi[out + 2 * Stride] = w2r[p] * o2i + w2i[p] * o2r;
            yr[out + 3 * Stride] = w3r[p] * o3r - w3i[p] * o3i;
            yi[out + 3 * Stride] = w3r[p] * o3i + w3i[p] * o3r;
        }
    }
}

// The last pass: 256 interleaved 2-point transforms, without twiddles. It
// repeats point 0 after point 511.
void Radix2Pass(const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
                float* __restrict yi) {
    constexpr int half = kPoints / 2;
    for (int q = 0; q < half; ++q) {
        yr[q] = xr[q] + xr[q + half];
        yi[q] = xi[q] + xi[q + half];
        yr[q + half] = xr[q] - xr[q + half];
        yi[q + half] = xi[q] - xi[q + half];
    }
    yr[kPoints] = yr[0];
    yi[kPoints] = yi[0];
}

// For bins k and 512 - k of the complex transform, A and B: the transform
// of the even samples is (A + conj B) / 2, that of the odd ones
// (A - conj B) / 2i, and bin k of the whole is the first plus the second
// turned by exp(-2 pi i k / 1024), whose real part is
// (Re A + Re B) / 2 + cos (Im A + Im B) / 2 + sin (Re B - Re A) / 2.
// Bin 512 - k has the same terms, the last two with their signs changed:
// one pass over k < 256 gives both (bin 512 from k = 0), and bin 256 is
// Re A for k = 256.
void Split(const float* __restrict zr, const float* __restrict zi, const float* __restrict halfCos,
           const float* __restrict halfSin, float* __restrict realParts) {
    constexpr int half = kPoints / 2;
    for (int k = 0; k < half; ++k) {
        const float ar = zr[k], ai = zi[k];
        const float br = zr[kPoints - k], bi = zi[kPoints - k];
        const float even = 0.5f * (ar + br);
        const float odd = halfCos[k] * (ai + bi) + halfSin[k] * (br - ar);
        realParts[k] = even + odd;
        realParts[kPoints - k] = even - odd;
    }
    realParts[half] = zr[half];
}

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

AudioFft::AudioFft() : twiddles_{}, halfCos_{}, halfSin_{}, re_{}, im_{} {
    int first = 0;
    for (int span = kPoints; span >= 8; span /= 4) {
        for (int p = 0; p < span / 4; ++p) {
            for (int k = 1; k <= 3; ++k) {
                const double angle = -2 * kPi * k * p / span;
                twiddles_[2 * k - 2][first + p] = static_cast<float>(std::cos(angle));
                twiddles_[2 * k - 1][first + p] = static_cast<float>(std::sin(angle));
            }
        }
        first += span / 4;
    }
    for (int k = 0; k < kPoints / 2; ++k) {
        halfCos_[k] = static_cast<float>(0.5 * std::cos(2 * kPi * k / kFftSize));
        halfSin_[k] = static_cast<float>(0.5 * std::sin(2 * kPi * k / kFftSize));
    }
}

void AudioFft::RunFft(const int16_t (&input)[kFftSize], float (&realParts)[kSpectrumBins]) {
    Radix4Pass<512, 1, 2>(input, input + 1, re_[1], im_[1], twiddles_, 0);
    Radix4Pass<128, 4, 1>(re_[1], im_[1], re_[0], im_[0], twiddles_, 128);
    Radix4Pass<32, 16, 1>(re_[0], im_[0], re_[1], im_[1], twiddles_, 128 + 32);
    Radix4Pass<8, 64, 1>(re_[1], im_[1], re_[0], im_[0], twiddles_, 128 + 32 + 8);
    Radix2Pass(re_[0], im_[0], re_[1], im_[1]);
    Split(re_[1], im_[1], halfCos_, halfSin_, realParts);
}

}  // namespace tivolane
