// The transform, the window, the peaks and the spectrum of the sound
// analysis, against a plain double-precision transform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "player/sound/audio_fft.h"
#include "player/sound/sound_analysis.h"

namespace tivolane {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Real part of bin k of the plain transform of 1024 points.
double DftReal(const int16_t (&x)[kFftSize], int k) {
    double sum = 0;
    for (int n = 0; n < kFftSize; ++n) sum += x[n] * std::cos(2 * kPi * k * n / kFftSize);
    return sum;
}

// Single precision keeps about 7 digits of the largest possible value.
void ExpectMatchesDft(const int16_t (&x)[kFftSize], const char* what) {
    double total = 0;
    for (int16_t v : x) total += std::abs(v);
    const double tolerance = 2e-6 * total + 1e-3;
    AudioFft fft;
    float re[kSpectrumBins];
    fft.RunFft(x, re);
    for (int k = 0; k < kSpectrumBins; ++k) {
        ASSERT_NEAR(re[k], DftReal(x, k), tolerance) << what << ", bin " << k;
    }
}

TEST(AudioFft, BitReverseReversesTheLowestTenBits) {
    const BitReverseTable table = BuildBitReverse();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 512);
    EXPECT_EQ(table[2], 256);
    EXPECT_EQ(table[3], 768);
    EXPECT_EQ(table[1023], 1023);
    for (int n = 0; n < kFftSize; ++n) ASSERT_EQ(table[table[n]], n) << n;
}

TEST(AudioFft, RealPartsMatchAPlainTransform) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> sample(-32768, 32767);
    int16_t x[kFftSize];
    for (int round = 0; round < 4; ++round) {
        for (int16_t& v : x) v = static_cast<int16_t>(sample(random));
        ExpectMatchesDft(x, "random");
    }
    // Tones on a bin, between bins, at the top bin; an impulse; full-scale DC.
    const struct {
        double cycles;
        double phase;
    } tones[] = {{20, 0}, {20.4, 1.0}, {100.5, 0.3}, {511, 2.0}, {512, 0}, {1, kPi / 2}};
    for (const auto& tone : tones) {
        for (int n = 0; n < kFftSize; ++n) {
            x[n] = static_cast<int16_t>(
                std::lround(32000 * std::cos(2 * kPi * tone.cycles * n / kFftSize + tone.phase)));
        }
        ExpectMatchesDft(x, "tone");
    }
    std::fill(std::begin(x), std::end(x), int16_t{0});
    x[7] = 30000;
    ExpectMatchesDft(x, "impulse");
    std::fill(std::begin(x), std::end(x), int16_t{-32768});
    ExpectMatchesDft(x, "full-scale DC");
}

TEST(SoundAnalysis, WindowIsBlackmanHarris) {
    const FftWindow window = BuildWindow();
    EXPECT_NEAR(window[0], 0.00006, 1e-12);
    EXPECT_NEAR(window[512], 1.0, 1e-12);
    EXPECT_NEAR(window[256], 0.35875 - 0.14128, 1e-12);
    for (int i = 0; i <= kFftSize; ++i) ASSERT_NEAR(window[i], window[kFftSize - i], 1e-12) << i;
}

TEST(SoundAnalysis, PeaksOfEachChannelInTheLastBuffer) {
    const struct {
        std::vector<int16_t> samples;
        double left, right;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0},
        {{-32768, 5, 100, -7}, 32768, 7},
        {{3, -32767, -2, 32767}, 3, 32767},
        {{10, 20, 30}, 10, 20},  // a lone last sample has no partner and is left out
    };
    SoundAnalysis analysis;
    for (const auto& c : cases) {
        analysis.MeasurePeaks(c.samples.data(), static_cast<int>(c.samples.size()));
        EXPECT_EQ(analysis.PeakLeft, c.left);
        EXPECT_EQ(analysis.PeakRight, c.right);
    }
}

// A buffer of 1323 frames as the capture delivers it.
std::vector<int16_t> StereoTone(double leftHz, double rightHz, double amplitude) {
    std::vector<int16_t> samples(2 * 1323);
    for (int i = 0; i < 1323; ++i) {
        samples[2 * i] =
            static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * leftHz * i / 22050)));
        samples[2 * i + 1] =
            static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * rightHz * i / 22050)));
    }
    return samples;
}

int LoudestBin(const Spectrum& spectrum) {
    return static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

TEST(SoundAnalysis, SpectrumOfSilenceIsZeroAndOfAToneAtItsBin) {
    SoundAnalysis analysis;
    std::vector<int16_t> silence(2 * 1323, 0);
    analysis.ComputeSpectrum(silence.data(), static_cast<int>(silence.size()));
    for (int b = 0; b < kSpectrumBins; ++b) {
        ASSERT_EQ(analysis.SpectrumLeft[b], 0.0f);
        ASSERT_EQ(analysis.SpectrumRight[b], 0.0f);
    }
    // A bin is 22050 / 1024 Hz wide: 440 Hz falls at 20.4, 2000 Hz at 92.9.
    // Only real parts count, so the loudest bin is the nearest or its neighbour.
    const std::vector<int16_t> tone = StereoTone(440, 2000, 16000);
    analysis.ComputeSpectrum(tone.data(), static_cast<int>(tone.size()));
    EXPECT_NEAR(LoudestBin(analysis.SpectrumLeft), 20, 1);
    EXPECT_NEAR(LoudestBin(analysis.SpectrumRight), 93, 1);
    EXPECT_GT(analysis.SpectrumLeft[LoudestBin(analysis.SpectrumLeft)], 60.0f);
    EXPECT_LT(analysis.SpectrumLeft[300], 1.0f);
}

TEST(SoundAnalysis, SpectrumValueIsTheLogarithmOfTheWindowedRealPart) {
    const std::vector<int16_t> tone = StereoTone(1000, 440, 20000);
    SoundAnalysis analysis;
    analysis.ComputeSpectrum(tone.data(), static_cast<int>(tone.size()));
    const FftWindow window = BuildWindow();
    int16_t windowed[kFftSize];
    for (int i = 0; i < kFftSize; ++i) {
        windowed[i] = static_cast<int16_t>(std::nearbyint(window[i] * tone[2 * i]));
    }
    for (int b : {0, 46, 47, 48, 200, 512}) {
        const double expected = 20 * std::log10(std::abs(DftReal(windowed, b) * 0.001) + 1);
        EXPECT_NEAR(analysis.SpectrumLeft[b], expected, 1e-3) << "bin " << b;
    }
}

// The levels' own logarithm against the library's in double precision, over
// the whole range of real parts (up to 1024 x 32768) in steps of a few
// percent, around the powers of two where its reduction changes, and at
// the values near zero, where the level is nearly proportional.
TEST(SoundAnalysis, LevelsMatchTheLibraryLogarithm) {
    std::vector<float> values = {0.0f, 1e-6f, 1e-3f, 0.5f, 1.0f, 33554432.0f};
    for (double v = 1e-3; v < 3.4e7; v *= 1.013) values.push_back(static_cast<float>(v));
    for (int e = 0; e <= 15; ++e) {
        // |re| x 0.001 + 1 a few units in the last place either side of 2^e
        // and of 2^e x sqrt(2).
        for (double v : {std::ldexp(1.0, e), std::ldexp(std::sqrt(2.0), e)}) {
            for (int step = -4; step <= 4; ++step) {
                values.push_back(static_cast<float>((v * (1 + step * 2e-7) - 1) * 1000));
            }
        }
    }
    const size_t positives = values.size();
    for (size_t i = 0; i < positives; ++i) values.push_back(-values[i]);
    for (size_t first = 0; first < values.size(); first += kSpectrumBins) {
        float re[kSpectrumBins] = {};
        std::copy(values.begin() + first,
                  values.begin() + std::min(values.size(), first + kSpectrumBins), re);
        Spectrum levels;
        SpectrumLevels(re, levels);
        for (int b = 0; b < kSpectrumBins; ++b) {
            // The level of the same single-precision |re x 0.001| + 1.
            const double expected = 20 * std::log10(double{std::abs(re[b] * 0.001f) + 1.0f});
            const double error = std::abs(levels[b] - expected);
            // 3e-7 of the value (2.5 to 5 units in the last place; the
            // worst seen is 2.3e-7); near 0, as much of 1e-6.
            ASSERT_LE(error, 3e-7 * std::max(expected, 1e-6))
                << "re " << re[b] << " level " << levels[b] << " expected " << expected;
        }
    }
}

// Each weighted sample is rounded as the library's nearbyint rounds it, so
// the spectra equal those of inputs weighted and rounded the plain way.
TEST(SoundAnalysis, WeightedSamplesAreRoundedToNearestHalvesToEven) {
    std::mt19937 random(1323);
    std::uniform_int_distribution<int> sample(-32768, 32767);
    std::vector<int16_t> buffer(2 * kFftSize);
    for (int16_t& v : buffer) v = static_cast<int16_t>(sample(random));
    SoundAnalysis analysis;
    analysis.ComputeSpectrum(buffer.data(), static_cast<int>(buffer.size()));
    const FftWindow window = BuildWindow();
    int16_t left[kFftSize], right[kFftSize];
    for (int i = 0; i < kFftSize; ++i) {
        left[i] = static_cast<int16_t>(std::nearbyint(window[i] * buffer[2 * i]));
        right[i] = static_cast<int16_t>(std::nearbyint(window[i] * buffer[2 * i + 1]));
    }
    AudioFft fft;
    float re[kSpectrumBins];
    Spectrum expected;
    fft.RunFft(left, re);
    SpectrumLevels(re, expected);
    EXPECT_EQ(analysis.SpectrumLeft, expected);
    fft.RunFft(right, re);
    SpectrumLevels(re, expected);
    EXPECT_EQ(analysis.SpectrumRight, expected);
}

TEST(SoundAnalysis, ShortBufferCountsMissingFramesAsSilence) {
    SoundAnalysis analysis;
    std::vector<int16_t> shortBuffer(200, 1000);  // 100 frames of DC
    analysis.ComputeSpectrum(shortBuffer.data(), static_cast<int>(shortBuffer.size()));
    std::vector<int16_t> padded(2 * kFftSize, 0);
    std::copy(shortBuffer.begin(), shortBuffer.end(), padded.begin());
    SoundAnalysis reference;
    reference.ComputeSpectrum(padded.data(), static_cast<int>(padded.size()));
    EXPECT_EQ(analysis.SpectrumLeft, reference.SpectrumLeft);
}

}  // namespace
}  // namespace tivolane
