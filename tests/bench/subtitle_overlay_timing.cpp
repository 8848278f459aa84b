// Times, with the real GDI, the subtitles' window drawing a new cue (its
// letters, their outline and the window's shape) over a picture 1080 and
// 2160 pixels high: the median of 21 cue changes in milliseconds, and the
// mean processor time of the drawing thread, which a busy machine does not
// stretch. Beside it, the yardstick: the same letters drawn with their
// outline as the text at every offset of the outline's square (what the
// window did before), on a picture of the same size.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "player/ui/text_win.h"
#include "player/video/subtitle_layout.h"
#include "player/video/subtitle_overlay_win.h"

namespace tivolane {
namespace {

SubtitleCue Cue(std::string first, std::string second) {
    return {0,
            1000,
            {{SubtitleSpan{.text = std::move(first)}},
             {SubtitleSpan{.text = std::move(second), .italic = true}}}};
}

const SubtitleCue kCues[] = {
    Cue("D\xC3\xA9j\xC3\xA0 l\xC3\xA0, \xC3\xA7"
        "a va ? On y retourne demain matin.",
        "Une deuxi\xC3\xA8me ligne, un peu plus longue que la premi\xC3\xA8re."),
    Cue("Il faut que tu viennes voir \xC3\xA7"
        "a, vite !",
        "Non, pas maintenant : je suis occup\xC3\xA9 avec le reste."),
};

double ThreadCpuMs() {
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<double>(ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart);
    };
    return (ticks(kernel) + ticks(user)) / 10'000.0;
}

struct Timing {
    double medianMs = 0;
    double meanCpuMs = 0;
};

template <typename Change>
Timing TimeChanges(Change change) {
    constexpr int kRuns = 21;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    double cpu = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double cpuBefore = ThreadCpuMs();
        QueryPerformanceCounter(&start);
        change(i);
        QueryPerformanceCounter(&end);
        cpu += ThreadCpuMs() - cpuBefore;
        times.push_back(1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return {times[kRuns / 2], cpu / kRuns};
}

// The outline as it was drawn: each row's text at every offset of the
// square of 2 x outline + 1 pixels, then once on top, into a bitmap as
// large as the window's.
Timing StampedOutline(int pictureWidth, int pictureHeight) {
    const int textHeight = SubtitleTextHeight(pictureHeight);
    const int outline = std::max(1, textHeight / 14);
    const int rowHeight = textHeight * 6 / 5 + 2 * outline;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), pictureWidth, -(2 * rowHeight + 1), 1, 32};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HFONT font = CreateFontW(-textHeight, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const Timing timing = TimeChanges([&](int i) {
        const SubtitleCue& cue = kCues[i % 2];
        for (size_t r = 0; r < cue.lines.size(); ++r) {
            const std::wstring text = ui::Widen(cue.lines[r][0].text);
            const int length = static_cast<int>(text.size());
            const int top = 1 + static_cast<int>(r) * rowHeight + outline;
            SetTextColor(dc, RGB(0x10, 0x10, 0x10));
            for (int dy = -outline; dy <= outline; ++dy)
                for (int dx = -outline; dx <= outline; ++dx)
                    if (dx != 0 || dy != 0) TextOutW(dc, 100 + dx, top + dy, text.c_str(), length);
            SetTextColor(dc, RGB(255, 255, 255));
            TextOutW(dc, 100, top, text.c_str(), length);
        }
        GdiFlush();
    });
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return timing;
}

int Run() {
    SubtitleOverlay overlay([] {});
    for (const int height : {1080, 2160}) {
        const VideoRect picture{0, 0, height * 16 / 9, height};
        overlay.FollowPicture(picture, nullptr);
        const Timing drawn = TimeChanges([&](int i) { overlay.ShowCues({&kCues[i % 2]}); });
        const Timing stamped = StampedOutline(picture.width, picture.height);
        std::printf("cue change at %d pixels: median %.3f ms, processor %.3f ms\n", height,
                    drawn.medianMs, drawn.meanCpuMs);
        std::printf(
            "stamped outline at %d pixels, letters only: median %.3f ms, processor %.3f ms\n",
            height, stamped.medianMs, stamped.meanCpuMs);
    }
    overlay.Unload();
    return 0;
}

}  // namespace
}  // namespace tivolane

int main() { return tivolane::Run(); }
