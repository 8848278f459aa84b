#include "player/playback/media_engine_win.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "player/core/trace.h"
#include "player/ui/call_answering_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// A BSTR for one call.
class Bstr {
  public:
    explicit Bstr(const std::wstring& text) : text_(SysAllocString(text.c_str())) {}
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR Get() const { return text_; }

  private:
    BSTR text_;
};

// The picture goes to the plain GDI video renderer, put in the graph before
// the file is rendered so that rendering picks it: the renderer chosen by
// merit draws through DirectDraw, which shows nothing on displays without
// hardware drawing (a virtual X display under Wine among them).
ui::ComPtr<IBaseFilter> AddPictureRenderer(IGraphBuilder* graph) {
    ui::ComPtr<IBaseFilter> renderer;
    if (FAILED(CoCreateInstance(CLSID_VideoRenderer, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                reinterpret_cast<void**>(renderer.Put()))) ||
        FAILED(graph->AddFilter(renderer.Get(), L"Video Renderer")))
        return {};
    return renderer;
}

// A renderer that nothing reached (a file without a picture after all) leaves the graph.
void RemoveIfUnused(IGraphBuilder* graph, IBaseFilter* renderer) {
    ui::ComPtr<IEnumPins> pins;
    if (FAILED(renderer->EnumPins(pins.Put()))) return;
    ui::ComPtr<IPin> pin;
    if (pins->Next(1, pin.Put(), nullptr) != S_OK) return;
    ui::ComPtr<IPin> peer;
    if (FAILED(pin->ConnectedTo(peer.Put())) || !peer) graph->RemoveFilter(renderer);
}

// How long a graph may take to stop, and to be built, before the player
// goes on without it: a broken file can hold the platform's parser forever.
constexpr DWORD kStopLimitMs = 4000;
constexpr DWORD kBuildLimitMs = 7000;
// How long a build may still take once its file has been refused elsewhere:
// a failing build often ends soon after, and is then not left behind.
constexpr DWORD kBuildAfterRefusalMs = 1000;

}  // namespace

bool DirectShowEngine::Create(const std::string& path, bool audioOnly) {
    if (path.empty()) return false;
    Release();
    if (giveUpBuilding_ && giveUpBuilding_(path)) return false;
    file_ = path;  // from here on a decoder of the file may run
    ui::ComPtr<IGraphBuilder> graph;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(graph.Put()))))
        return false;
    auto control = graph.As<IMediaControl>(IID_IMediaControl);
    if (!control) return false;
    const ui::ComPtr<IBaseFilter> renderer =
        audioOnly ? ui::ComPtr<IBaseFilter>() : AddPictureRenderer(graph.Get());
    // The build runs beside this thread, which answers the renderer's window
    // meanwhile and goes on without the graph when the build hangs or the
    // file has been refused elsewhere; the thread then owns what it uses. Its
    // apartment is of this thread's kind: the graph then picks the same
    // filters (from a free-threaded apartment it picks others for some files).
    auto rendered = std::make_shared<std::atomic<bool>>(false);
    std::optional<DWORD> refusedAt;
    const auto givenUp = [this, &path, &refusedAt] {
        if (!refusedAt && giveUpBuilding_ && giveUpBuilding_(path)) refusedAt = GetTickCount();
        return refusedAt && GetTickCount() - *refusedAt >= kBuildAfterRefusalMs;
    };
    const bool built = ui::CallAnswering(
        [rendered, building = control.Copy().Detach(), name = ui::Widen(path)] {
            const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
            const Bstr file(name);
            *rendered = SUCCEEDED(building->RenderFile(file.Get()));
            building->Release();
            if (com) CoUninitialize();
        },
        kBuildLimitMs, givenUp);
    if (!built) {
        TraceEvent(refusedAt ? "build given up" : "engine stuck", path);
        graph.Detach();
        control.Detach();
        return false;
    }
    if (!*rendered) return false;
    if (renderer) RemoveIfUnused(graph.Get(), renderer.Get());
    mediaControl_ = std::move(control);
    basicAudio_ = graph.As<IBasicAudio>(IID_IBasicAudio);
    basicVideo_ = graph.As<IBasicVideo>(IID_IBasicVideo);
    mediaEvent_ = graph.As<IMediaEvent>(IID_IMediaEvent);
    mediaPosition_ = graph.As<IMediaPosition>(IID_IMediaPosition);
    videoWindow_ = graph.As<IVideoWindow>(IID_IVideoWindow);
    long width = 0;
    long height = 0;
    if (VideoSize(&width, &height)) UsePictureClock(graph);
    if (!audioOnly && videoWindow_) {
        // The picture becomes a child of the owner window given when attaching.
        videoWindow_->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    }
    return true;
}

void DirectShowEngine::UsePictureClock(const ui::ComPtr<IGraphBuilder>& graph) {
    // A graph that shows a picture never lets go of the clock it picks for
    // itself under Wine 8, and each such clock keeps a thread for good: one
    // more thread for every video file played. Given this engine's clock
    // instead, the graphs share one.
    if (!pictureClock_)
        CoCreateInstance(CLSID_SystemClock, nullptr, CLSCTX_INPROC_SERVER, IID_IReferenceClock,
                         reinterpret_cast<void**>(pictureClock_.Put()));
    const auto filter = graph.As<IMediaFilter>(IID_IMediaFilter);
    if (filter && pictureClock_) filter->SetSyncSource(pictureClock_.Get());
}

void DirectShowEngine::Release() {
    const bool stopped = ui::CallAnswering(
        [control = mediaControl_.Get(), window = videoWindow_.Get()] {
            if (control) control->Stop();
            if (window) {
                // A picture window must let go of its owner before the graph goes.
                window->put_Visible(OAFALSE);
                window->put_Owner(0);
            }
        },
        kStopLimitMs);
    if (!stopped) Abandon();
    mediaEvent_.Reset();
    videoWindow_.Reset();
    basicVideo_.Reset();
    basicAudio_.Reset();
    mediaPosition_.Reset();
    mediaControl_.Reset();
    file_.clear();
}

void DirectShowEngine::Run() {
    if (mediaControl_) mediaControl_->Run();
}

void DirectShowEngine::Pause() {
    if (mediaControl_) mediaControl_->Pause();
}

void DirectShowEngine::Stop() {
    const bool stopped = ui::CallAnswering(
        [control = mediaControl_.Get()] {
            if (control) control->Stop();
        },
        kStopLimitMs);
    if (!stopped) Abandon();
}

bool DirectShowEngine::Paused() {
    OAFilterState state = State_Stopped;
    return mediaControl_ && mediaControl_->GetState(0, &state) == S_OK && state == State_Paused;
}

void DirectShowEngine::Abandon() {
    TraceEvent("engine stuck", file_);
    // The thread still in the graph keeps using these: they are never released.
    mediaEvent_.Detach();
    videoWindow_.Detach();
    basicVideo_.Detach();
    basicAudio_.Detach();
    mediaPosition_.Detach();
    mediaControl_.Detach();
}

double DirectShowEngine::CurrentPosition() {
    REFTIME position = 0;
    if (!mediaPosition_ || FAILED(mediaPosition_->get_CurrentPosition(&position))) return 0;
    return position;
}

void DirectShowEngine::SetCurrentPosition(double seconds) {
    // A paused graph is moved while stopped, then paused again: the
    // platform's file splitter, moved while paused, could never stop again.
    const bool paused = Paused();
    if (paused) Stop();
    if (mediaPosition_) mediaPosition_->put_CurrentPosition(seconds);
    if (paused && mediaControl_) mediaControl_->Pause();
    // An end reached before the move is over: the graph plays on from here.
    DrainEvents();
}

double DirectShowEngine::Duration() {
    REFTIME duration = 0;
    if (!mediaPosition_ || FAILED(mediaPosition_->get_Duration(&duration))) return 0;
    return duration;
}

bool DirectShowEngine::TakeEndReached() { return DrainEvents(); }

bool DirectShowEngine::DrainEvents() {
    if (!mediaEvent_) return false;
    bool ended = false;
    long code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    while (mediaEvent_->GetEvent(&code, &first, &second, 0) == S_OK) {
        ended = ended || code == EC_COMPLETE || code == EC_ERRORABORT || code == EC_USERABORT;
        mediaEvent_->FreeEventParams(code, first, second);
    }
    return ended;
}

void DirectShowEngine::SetRate(double rate) {
    if (mediaPosition_) mediaPosition_->put_Rate(rate);
}

void DirectShowEngine::SetVolume(long attenuation) {
    if (basicAudio_) basicAudio_->put_Volume(attenuation);
}

bool DirectShowEngine::VideoSize(long* width, long* height) {
    return basicVideo_ && SUCCEEDED(basicVideo_->GetVideoSize(width, height));
}

void DirectShowEngine::KeepPictureHidden() {
    if (videoWindow_) videoWindow_->put_AutoShow(OAFALSE);
}

bool DirectShowEngine::Cued(long waitMs) {
    OAFilterState state = State_Stopped;
    if (!mediaControl_) return false;
    const HRESULT result = mediaControl_->GetState(waitMs, &state);
    // A source that cannot cue (a live one) is paused as far as it goes.
    return (result == S_OK || result == VFW_S_CANT_CUE) && state == State_Paused;
}

void DirectShowEngine::PlaceVideo(long left, long top, long width, long height) {
    if (videoWindow_) videoWindow_->SetWindowPosition(left, top, width, height);
}

void DirectShowEngine::AttachVideo(HWND owner) {
    if (!videoWindow_) return;
    long width = 0;
    long height = 0;
    VideoSize(&width, &height);
    videoWindow_->put_Owner(reinterpret_cast<OAHWND>(owner));
    videoWindow_->SetWindowPosition(0, 0, width, height);
    videoWindow_->put_MessageDrain(reinterpret_cast<OAHWND>(owner));
}

}  // namespace tivolane
