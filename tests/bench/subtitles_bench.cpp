// The subtitles' cost: reading a feature film's file once when it opens
// (1500 cues over two hours, styled lines among them), and finding the
// cues showing at a position, which the main tick asks on every tick; and
// what outsized files cost: a 16 MiB file handed to a video's start (blank
// lines, and tiny cues whose showing ones the tick then looks up), and one
// 40 KB line wrapped for the picture at each drawing. The peak memory of
// the process is reported with each (run one benchmark alone to read it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>

#include "player/video/subtitle_layout.h"
#include "player/video/subtitle_track.h"
#include "player/video/subtitles.h"
#include "tests/unit/latin1_code_page.h"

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

constexpr size_t kMiB = 1u << 20;

// Cues of 10 ms each, as short as a block can be, up to that many MiB.
std::string TinyCues(size_t mebibytes = 16) {
    std::string text;
    for (int64_t start = 0; text.size() < mebibytes * kMiB; start += 10)
        text += Time(start) + "-->" + Time(start + 10) + "\nx\n\n";
    return text;
}

// A file of that many MiB: 0 blank lines, 1 tiny cues.
std::string OutsizedFile(int64_t mebibytes, int64_t kind) {
    const auto size = static_cast<size_t>(mebibytes);
    return kind == 0 ? std::string(size * kMiB, '\n') : TinyCues(size);
}

void ReportPeakMemory(benchmark::State& run) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    run.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadSubRip(benchmark::State& run) {
    const std::string text = FilmSubtitles();
    for (auto _ : run) benchmark::DoNotOptimize(ReadSubRip(text));
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * text.size()));
}
BENCHMARK(BM_ReadSubRip)->Unit(benchmark::kMillisecond);

void BM_CuesShowingAt(benchmark::State& run) {
    const CueTimeline timeline(ReadSubRip(FilmSubtitles()).value());
    int64_t position = 0;
    for (auto _ : run) {
        position = (position + 97'531) % 7'200'000;  // spread over the film
        benchmark::DoNotOptimize(timeline.ShowingAt(position));
    }
}
BENCHMARK(BM_CuesShowingAt);

// One file beside the video; the view draws nothing.
class OneFileDisk final : public FileSystem, public FolderListing, public SubtitleView {
  public:
    explicit OneFileDisk(std::string bytes) : bytes_(std::move(bytes)) {}
    bool PathExists(const std::string&) override { return true; }
    std::optional<std::string> ReadFileBytes(const std::string&) override { return bytes_; }
    bool WriteFileReplacing(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> FileNames(const std::string&) override {
        return {"clip.avi", "clip.srt"};
    }
    std::vector<std::string> FolderNames(const std::string&) override { return {}; }
    std::optional<uint64_t> FileSize(const std::string&) override { return bytes_.size(); }
    void ShowCues(const std::vector<const SubtitleCue*>&) override {}
    void HideCues() override {}

  private:
    std::string bytes_;
};

// Reading a file of (MiB, kind) as SubRip.
void BM_ReadOutsizedSubRip(benchmark::State& run) {
    const std::string text = OutsizedFile(run.range(0), run.range(1));
    for (auto _ : run) benchmark::DoNotOptimize(ReadSubRip(text));
    ReportPeakMemory(run);
}
BENCHMARK(BM_ReadOutsizedSubRip)->Args({16, 0})->Args({16, 1})->Unit(benchmark::kMillisecond);

// A video starts with a subtitle file of (MiB, kind) beside it.
void BM_VideoStartWithFile(benchmark::State& run) {
    OneFileDisk disk(OutsizedFile(run.range(0), run.range(1)));
    Latin1CodePage ansi;
    SubtitleTrack track({disk, disk, ansi, disk});
    for (auto _ : run) track.VideoStarted("C:\\films\\clip.avi");
    ReportPeakMemory(run);
}
BENCHMARK(BM_VideoStartWithFile)
    ->Args({16, 0})
    ->Args({16, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

// The main tick's look-up in 16 MiB of tiny cues (1.6 million of them).
void BM_CuesShowingAtIn16MiB(benchmark::State& run) {
    const std::vector<SubtitleCue> cues = ReadSubRip(TinyCues()).value();
    const CueTimeline timeline(cues);
    const int64_t end = cues.back().endMs;
    int64_t position = 0;
    for (auto _ : run) {
        position = (position + 97'531) % end;
        benchmark::DoNotOptimize(timeline.ShowingAt(position));
    }
    run.counters["cues"] = static_cast<double>(cues.size());
}
BENCHMARK(BM_CuesShowingAtIn16MiB)->Unit(benchmark::kMillisecond);

// One cue of a single 40 KB line of short words wrapped to a 1080-pixel
// picture's rows, each character 10 pixels wide.
void BM_WrapA40KBLine(benchmark::State& run) {
    std::string line;
    while (line.size() < 40'000) line += "word ";
    const SubtitleCue cue{0, 1000, {{SubtitleSpan{.text = line}}}};
    const SubtitleMeasure measure = [](const SubtitleSpan&, std::string_view text) {
        return static_cast<int>(text.size()) * 10;
    };
    for (auto _ : run) benchmark::DoNotOptimize(WrapSubtitleCues({&cue}, 1728, measure));
    ReportPeakMemory(run);
}
BENCHMARK(BM_WrapA40KBLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tivolane
