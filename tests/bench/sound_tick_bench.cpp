// One sound tick's work without its waiting (two transforms, 2 x 513
// logarithms, the peaks, the curves' frame and the meter's), and the
// 1024-point transform alone beside FFTW's single-precision complex
// 1024-point transform in the same run.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <random>
#include <vector>

#include "player/sound/audio_fft.h"
#include "player/sound/sound_analysis.h"
#include "player/sound/sound_curves.h"

namespace tivolane {
namespace {

// A 60 ms stereo buffer of music-like sound: two tones and noise.
std::vector<int16_t> Buffer() {
    // The fixed seed gives every run, and all three benchmarks, the same samples.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 2000);
    // There are 1323 frames at 22050 Hz, which is 60 ms, interleaved left then right: 2646 values.
    std::vector<int16_t> samples(2 * 1323);
    for (int i = 0; i < 1323; ++i) {
        const double t = i / 22050.0;
        // The left channel is a 440 Hz tone and the right a 2500 Hz tone, each with Gaussian noise
        // of standard deviation 2000.
        samples[2 * i] =
            static_cast<int16_t>(12000 * std::sin(6.2831853 * 440 * t) + noise(random));
        samples[2 * i + 1] =
            static_cast<int16_t>(9000 * std::sin(6.2831853 * 2500 * t) + noise(random));
    }
    return samples;
}

void SoundTickWork(benchmark::State& state) {
    const std::vector<int16_t> samples = Buffer();
    SoundAnalysis analysis;
    const PixelBlock background = PixelBlock::Filled(290, 23, 0x00302010);
    const PixelBlock meterBackground = PixelBlock::Filled(45, 22, 0x00302010);
    PixelBlock frame, meter;
    for (auto _ : state) {
        // Both passes get the whole interleaved count, 2646 values, not the frame count.
        analysis.ComputeSpectrum(samples.data(), static_cast<int>(samples.size()));
        analysis.MeasurePeaks(samples.data(), static_cast<int>(samples.size()));
        // The meter is reset from its background on each iteration, so every drawing starts from
        // the same pixels.
        meter = meterBackground;
        DrawMeter(meter, analysis.PeakLeft, analysis.PeakRight, 60);
        ComposeCurveFrame(background, analysis.SpectrumLeft, analysis.SpectrumRight, frame);
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::DoNotOptimize(meter.pixels.data());
    }
}
BENCHMARK(SoundTickWork);

void AudioFft1024(benchmark::State& state) {
    const std::vector<int16_t> samples = Buffer();
    // The first kFftSize left-channel samples are used, so the 1323 frames of the buffer must
    // cover the transform size.
    int16_t input[kFftSize];
    for (int i = 0; i < kFftSize; ++i) input[i] = samples[2 * i];
    AudioFft fft;
    float re[kSpectrumBins];
    for (auto _ : state) {
        fft.RunFft(input, re);
        benchmark::DoNotOptimize(re);
    }
}
BENCHMARK(AudioFft1024);

void FftwComplex1024(benchmark::State& state) {
    const std::vector<int16_t> samples = Buffer();
    fftwf_complex* in = fftwf_alloc_complex(kFftSize);
    fftwf_complex* out = fftwf_alloc_complex(kFftSize);
    // Planning with FFTW_MEASURE tries out algorithms and may overwrite both arrays, so the input
    // is filled only after the plan is made.
    fftwf_plan plan = fftwf_plan_dft_1d(kFftSize, in, out, FFTW_FORWARD, FFTW_MEASURE);
    for (int i = 0; i < kFftSize; ++i) {
        // The real parts are the same left-channel samples the own transform gets and the
        // imaginary parts are zero, so both benchmarks see identical input.
        in[i][0] = samples[2 * i];
        in[i][1] = 0;
    }
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    // The plan is destroyed before the arrays it was made for are freed.
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
}
BENCHMARK(FftwComplex1024);

}  // namespace
}  // namespace tivolane
