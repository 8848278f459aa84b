#include "player/playback/media_engine_win.h"

#include <functional>
#include <memory>

#include "player/core/trace.h"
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

// How long a graph may take to stop before the player goes on without it.
constexpr DWORD kStopLimitMs = 4000;

// Runs call on a thread of its own while this thread answers the messages
// sent to its windows: a picture renderer whose window lives on this thread
// waits for them while its graph stops. false when the call has not ended
// within the limit; it is then left to run on its own (the thread owns the
// call), and the objects it uses must never be released.
bool CallAnswering(std::function<void()> call) {
    auto* owned = new std::function<void()>(std::move(call));
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* work) -> DWORD {
            const std::unique_ptr<std::function<void()>> call(
                static_cast<std::function<void()>*>(work));
            (*call)();
            return 0;
        },
        owned, 0, nullptr);
    if (!thread) {
        const std::unique_ptr<std::function<void()>> here(owned);
        (*here)();
        return true;
    }
    const DWORD start = GetTickCount();
    bool ended = false;
    for (DWORD spent = 0; !ended && spent < kStopLimitMs; spent = GetTickCount() - start) {
        const DWORD woke =
            MsgWaitForMultipleObjects(1, &thread, FALSE, kStopLimitMs - spent, QS_SENDMESSAGE);
        ended = woke == WAIT_OBJECT_0;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(thread);
    return ended;
}

}  // namespace

bool DirectShowEngine::Create(const std::string& path, bool audioOnly) {
    if (path.empty()) return false;
    Release();
    file_ = path;  // from here on a decoder of the file may run
    ui::ComPtr<IGraphBuilder> graph;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(graph.Put()))))
        return false;
    auto control = graph.As<IMediaControl>(IID_IMediaControl);
    if (!control) return false;
    const Bstr file(ui::Widen(path));
    const ui::ComPtr<IBaseFilter> renderer =
        audioOnly ? ui::ComPtr<IBaseFilter>() : AddPictureRenderer(graph.Get());
    if (FAILED(control->RenderFile(file.Get()))) return false;
    if (renderer) RemoveIfUnused(graph.Get(), renderer.Get());
    mediaControl_ = std::move(control);
    basicAudio_ = graph.As<IBasicAudio>(IID_IBasicAudio);
    basicVideo_ = graph.As<IBasicVideo>(IID_IBasicVideo);
    mediaEvent_ = graph.As<IMediaEvent>(IID_IMediaEvent);
    mediaPosition_ = graph.As<IMediaPosition>(IID_IMediaPosition);
    videoWindow_ = graph.As<IVideoWindow>(IID_IVideoWindow);
    if (!audioOnly && videoWindow_) {
        // The picture becomes a child of the owner window given when attaching.
        videoWindow_->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    }
    return true;
}

void DirectShowEngine::Release() {
    const bool stopped = CallAnswering([control = mediaControl_.Get(), window = videoWindow_.Get()] {
        if (control) control->Stop();
        if (window) {
            // A picture window must let go of its owner before the graph goes.
            window->put_Visible(OAFALSE);
            window->put_Owner(0);
        }
    });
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
    const bool stopped = CallAnswering([control = mediaControl_.Get()] {
        if (control) control->Stop();
    });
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
