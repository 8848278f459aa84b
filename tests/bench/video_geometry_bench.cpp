// The video window's arithmetic per call: placing the picture by the aspect
// rule, and one zoom step with the cursor panning a picture larger than
// the window.
#include <benchmark/benchmark.h>

#include "player/video/video_geometry.h"

namespace tivolane {
namespace {

MediaState Picture() {
    MediaState media;
    media.AudioOnly = false;
    media.VideoWidth = 640;
    media.VideoHeight = 480;
    return media;
}

void BM_PlaceVideo(benchmark::State& run) {
    const MediaState media = Picture();
    VideoState video;
    video.KeepAspect = run.range(0) == 0;
    video.Force169 = run.range(0) == 1;
    VideoLayout layout;
    int width = 665;
    for (auto _ : run) {
        width = width == 665 ? 1280 : 665;  // alternate, so nothing is cached
        benchmark::DoNotOptimize(PlaceVideo(layout, media, video, width, 505));
    }
}
BENCHMARK(BM_PlaceVideo)->Arg(0)->Arg(1)->Arg(2);

void BM_ZoomStep(benchmark::State& run) {
    const MediaState media = Picture();
    VideoState video;
    video.FullScreen = true;
    VideoLayout layout;
    PlaceVideo(layout, media, video, 1280, 1024);
    video.ZoomLevel = 800;
    int x = 0;
    for (auto _ : run) {
        x = (x + 97) % 1280;
        benchmark::DoNotOptimize(ZoomStep(layout, media, video, 1280, 1024, {x, 1023 - x % 1024}));
    }
}
BENCHMARK(BM_ZoomStep);

}  // namespace
}  // namespace tivolane
