#include "player/sound/audio_fft.h"

#include <cmath>

namespace tivolane {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kPoints = kFftSize / 2;

// The 4-point transform of points a, b, c and d (exponent -2 pi i nk / 4):
// outputs 0 to 3.
struct Four {
    float re[4];
    float im[4];
};
inline Four Dft4(float ar, float ai, float br, float bi, float cr, float ci, float dr, float di) {
    const float sumAcR = ar + cr, sumAcI = ai + ci;
    const float difAcR = ar - cr, difAcI = ai - ci;
    const float sumBdR = br + dr, sumBdI = bi + di;
    const float rotBdR = di - bi, rotBdI = br - dr;  // i (b - d)
    return {{sumAcR + sumBdR, difAcR - rotBdR, sumAcR - sumBdR, difAcR + rotBdR},
            {sumAcI + sumBdI, difAcI - rotBdI, sumAcI - sumBdI, difAcI + rotBdI}};
}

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
            const Four o = Dft4(ar, ai, br, bi, cr, ci, dr, di);
            const int out = q + Stride * 4 * p;
            yr[out] = o.re[0];
            yi[out] = o.im[0];
            yr[out + Stride] = w1r[p] * o.re[1] - w1i[p] * o.im[1];
            yi[out + Stride] = w1r[p] * o.im[1] + w1i[p] * o.re[1];
            yr[out + 2 * Stride] = w2r[p] * o.re[2] - w2i[p] * o.im[2];
            yi[out + 2 * Stride] = w2r[p] * o.im[2] + w2i[p] * o.re[2];
            yr[out + 3 * Stride] = w3r[p] * o.re[3] - w3i[p] * o.im[3];
            yi[out + 3 * Stride] = w3r[p] * o.im[3] + w3i[p] * o.re[3];
        }
    }
}

// The last pass: 64 interleaved 8-point transforms, whose twiddles are
// constants. Each is two 4-point ones: of the sums x(n) + x(n + 4), which
// give the even outputs, and of the differences x(n) - x(n + 4) turned by
// exp(-2 pi i n / 8), which give the odd ones. It repeats point 0 after
// point 511.
void Radix8LastPass(const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
                    float* __restrict yi) {
    constexpr int s = kPoints / 8;
    constexpr float h = 0.707106781186547524f;  // sqrt(1/2)
    for (int q = 0; q < s; ++q) {
        // The sums and differences of x(n) and x(n + 4), n = 0 .. 3.
        const float* __restrict ar = xr + q;
        const float* __restrict ai = xi + q;
        const float sr[4] = {ar[0] + ar[4 * s], ar[s] + ar[5 * s], ar[2 * s] + ar[6 * s],
                             ar[3 * s] + ar[7 * s]};
        const float si[4] = {ai[0] + ai[4 * s], ai[s] + ai[5 * s], ai[2 * s] + ai[6 * s],
                             ai[3 * s] + ai[7 * s]};
        const float dr[4] = {ar[0] - ar[4 * s], ar[s] - ar[5 * s], ar[2 * s] - ar[6 * s],
                             ar[3 * s] - ar[7 * s]};
        const float di[4] = {ai[0] - ai[4 * s], ai[s] - ai[5 * s], ai[2 * s] - ai[6 * s],
                             ai[3 * s] - ai[7 * s]};
        // Turned by (1 - i) / sqrt 2, by -i and by -(1 + i) / sqrt 2.
        const float d1r = h * (dr[1] + di[1]), d1i = h * (di[1] - dr[1]);
        const float d2r = di[2], d2i = -dr[2];
        const float d3r = h * (di[3] - dr[3]), d3i = -h * (dr[3] + di[3]);
        const Four even = Dft4(sr[0], si[0], sr[1], si[1], sr[2], si[2], sr[3], si[3]);
        const Four odd = Dft4(dr[0], di[0], d1r, d1i, d2r, d2i, d3r, d3i);
        // Even outputs from the first, odd ones from the second. (The loop
        // is unrolled so that the one over q stays innermost, to vectorise.)
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            yr[q + 2 * k * s] = even.re[k];
            yi[q + 2 * k * s] = even.im[k];
            yr[q + (2 * k + 1) * s] = odd.re[k];
            yi[q + (2 * k + 1) * s] = odd.im[k];
        }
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
    for (int span = kPoints; span >= 32; span /= 4) {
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
    Radix8LastPass(re_[1], im_[1], re_[0], im_[0]);
    Split(re_[0], im_[0], halfCos_, halfSin_, realParts);
}

}  // namespace tivolane
