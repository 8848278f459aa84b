// Times, with the real GDI, the subtitles' window drawing a new cue (its
// letters, their outline and the window's shape) over a picture 1080 and
// 2160 pixels high: the median of several cue changes, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "player/video/subtitle_overlay_win.h"

namespace tivolane {
namespace {

SubtitleCue Cue(std::string first, std::string second) {
    return {0,
            1000,
            {{SubtitleSpan{.text = std::move(first)}},
             {SubtitleSpan{.text = std::move(second), .italic = true}}}};
}

double MedianCueChangeMs(SubtitleOverlay& overlay, const VideoRect& picture) {
    const SubtitleCue cues[] = {
        Cue("D\xC3\xA9j\xC3\xA0 l\xC3\xA0, \xC3\xA7"
            "a va ? On y retourne demain matin.",
            "Une deuxi\xC3\xA8me ligne, un peu plus longue que la premi\xC3\xA8re."),
        Cue("Il faut que tu viennes voir \xC3\xA7"
            "a, vite !",
            "Non, pas maintenant : je suis occup\xC3\xA9 avec le reste."),
    };
    overlay.FollowPicture(picture, nullptr);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        const SubtitleCue* cue = &cues[i % 2];
        QueryPerformanceCounter(&start);
        overlay.ShowCues({cue});
        QueryPerformanceCounter(&end);
        times.push_back(1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

int Run() {
    SubtitleOverlay overlay([] {});
    for (const int height : {1080, 2160}) {
        const VideoRect picture{0, 0, height * 16 / 9, height};
        std::printf("cue change at %d pixels: median %.3f ms\n", height,
                    MedianCueChangeMs(overlay, picture));
    }
    overlay.Unload();
    return 0;
}

}  // namespace
}  // namespace tivolane

int main() { return tivolane::Run(); }
