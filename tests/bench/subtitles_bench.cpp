// The subtitles' cost: reading a feature film's file once when it opens
// (1500 cues over two hours, styled lines among them), and finding the
// cues showing at a position, which the main tick asks on every tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "player/video/subtitles.h"

namespace tivolane {
namespace {

std::string Time(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld,%03lld",
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

std::string FilmSubtitles() {
    std::string text;
    for (int cue = 0; cue < 1500; ++cue) {
        const int64_t start = cue * 4800;
        text += std::to_string(cue + 1) + "\r\n" + Time(start) + " --> " + Time(start + 3000) +
                "\r\n<i>D\xC3\xA9j\xC3\xA0 l\xC3\xA0,</i> \xC3\xA7"
                "a va ?\r\n"
                "<font color=\"#FFFF00\">Une deuxi\xC3\xA8me ligne</font>\r\n\r\n";
    }
    return text;
}

void BM_ReadSubRip(benchmark::State& run) {
    const std::string text = FilmSubtitles();
    for (auto _ : run) benchmark::DoNotOptimize(ReadSubRip(text));
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * text.size()));
}
BENCHMARK(BM_ReadSubRip)->Unit(benchmark::kMillisecond);

void BM_CuesShowingAt(benchmark::State& run) {
    const std::vector<SubtitleCue> cues = ReadSubRip(FilmSubtitles()).value();
    int64_t position = 0;
    for (auto _ : run) {
        position = (position + 97'531) % 7'200'000;  // spread over the film
        benchmark::DoNotOptimize(CuesShowingAt(cues, position));
    }
}
BENCHMARK(BM_CuesShowingAt);

}  // namespace
}  // namespace tivolane
