// The yardstick for playback cost: a program that only renders one file with
// DirectShow, runs it to its end and exits.
#include <windows.h>
#include <dshow.h>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 1;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IGraphBuilder* graph = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                reinterpret_cast<void**>(&graph)))) {
        return 2;
    }
    IMediaControl* control = nullptr;
    IMediaEvent* events = nullptr;
    graph->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
    graph->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(&events));
    int result = 3;
    if (SUCCEEDED(graph->RenderFile(argv[1], nullptr))) {
        control->Run();
        long code = 0;
        events->WaitForCompletion(INFINITE, &code);
        result = 0;
    }
    events->Release();
    control->Release();
    graph->Release();
    CoUninitialize();
    return result;
}
