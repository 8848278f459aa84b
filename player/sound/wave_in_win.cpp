/*
 * Lists the system's wave-input devices and runs 16-bit PCM capture on the device chosen in the
 * options, with no callback. OpenCapture splits the sample memory into two halves, one per header,
 * then prepares and queues both and starts the device. PollCapture passes each buffer the device
 * has marked done to the analysis and queues it again. CloseCapture resets the device, unprepares
 * the headers and closes it. Every failure goes through Report to the error callback.
 */
#include "player/sound/wave_in_win.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <string>

#include "player/core/trace.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

// The name bytes of the device in the ANSI code page, up to the first NUL.
std::string DeviceName(const char (&bytes)[MAXPNAMELEN]) {
    // The length is bounded by MAXPNAMELEN because a name that fills the array has no NUL.
    const int length = static_cast<int>(strnlen(bytes, MAXPNAMELEN));
    if (length == 0) return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    // The string keeps only the characters actually converted; a failed conversion returns 0 and
    // leaves it empty.
    wide.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, bytes, length, wide.data(), length)));
    return ui::Narrow(wide);
}

}  // namespace

std::vector<InputDeviceCaps> ReadInputDevices() {
    std::vector<InputDeviceCaps> devices;
    const UINT count = waveInGetNumDevs();
    for (UINT d = 0; d < count; ++d) {
        WAVEINCAPSA caps = {};
        InputDeviceCaps device;
        // A device whose capabilities cannot be read is still added, marked unreadable, so that
        // each index stays its device number.
        if (waveInGetDevCapsA(d, &caps, sizeof caps) == MMSYSERR_NOERROR) {
            device.name = DeviceName(caps.szPname);
            device.formats = caps.dwFormats;
        } else {
            device.readable = false;
        }
        devices.push_back(std::move(device));
    }
    return devices;
}

WaveIn::WaveIn(SoundAnalysis& analysis, const OptionsState& options, ErrorReport report)
    : analysis_(analysis), options_(options), report_(std::move(report)), samples_(kSampleMemory) {
    // An empty callback is replaced by a message box with OK only.
    if (!report_) {
        report_ = [](const std::wstring& text) {
            MessageBoxW(nullptr, text.c_str(), L"Tivolane", MB_OK);
        };
    }
}

// The system's text for a wave-input error (up to 200 characters).
void WaveIn::Report(MMRESULT code) {
    wchar_t text[200] = {};
    // When the system has no text for the code, the message falls back to the code's number.
    std::wstring message = waveInGetErrorTextW(code, text, 200) == MMSYSERR_NOERROR
                               ? std::wstring(text)
                               : L"MMRESULT " + std::to_wstring(code);
    TraceEvent("capture failed", ui::Narrow(message));
    report_(message);
}

WaveIn::~WaveIn() { CloseCapture(); }

bool WaveIn::OpenCapture(bool stereo, int rate) {
    // A running capture is kept as it is; the new format and rate are ignored.
    if (running_) return true;
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = stereo ? 2 : 1;
    format.nSamplesPerSec = static_cast<DWORD>(rate);
    format.wBitsPerSample = 16;
    // Stereo gives 2 × 16 / 8 = 4 bytes per sample frame, and mono gives 2.
    format.nBlockAlign = static_cast<WORD>(format.nChannels * 16 / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
    format.cbSize = 0;
    // A buffer never outgrows its half of the sample memory.
    const DWORD length =
        std::min<DWORD>(format.nBlockAlign * (static_cast<DWORD>(rate) * kBufferMs / 1000),
                        kSampleMemory / 2 * sizeof(int16_t));
    std::fill(samples_.begin(), samples_.end(), int16_t{0});
    for (int i = 0; i < 2; ++i) {
        headers_[i] = WAVEHDR{};
        // Buffer i starts at 16384 × i samples. At 44100 Hz stereo, its length is 4 × 2646 = 10584
        // bytes, below the 32768-byte cap.
        headers_[i].lpData = reinterpret_cast<LPSTR>(samples_.data() + kSampleMemory / 2 * i);
        headers_[i].dwBufferLength = length;
    }
    HWAVEIN handle = nullptr;
    const MMRESULT opened =
        waveInOpen(&handle, static_cast<UINT>(options_.InputDevice), &format, 0, 0, CALLBACK_NULL);
    if (opened != MMSYSERR_NOERROR) {
        Report(opened);
        return false;
    }
    // The handle is kept only on success, so CloseCapture does nothing after a failed open.
    handle_ = handle;
    // A buffer that cannot be prepared or queued is reported; capture runs
    // on with the other.
    for (int i = 0; i < 2; ++i) {
        const MMRESULT result = waveInPrepareHeader(handle_, &headers_[i], sizeof(WAVEHDR));
        prepared_[i] = result == MMSYSERR_NOERROR;
        if (!prepared_[i]) Report(result);
    }
    for (int i = 0; i < 2; ++i) {
        if (!prepared_[i]) continue;
        const MMRESULT result = waveInAddBuffer(handle_, &headers_[i], sizeof(WAVEHDR));
        if (result != MMSYSERR_NOERROR) Report(result);
    }
    // Capture counts as running even when neither buffer could be queued.
    running_ = true;
    waveInStart(handle_);
    return true;
}

void WaveIn::CloseCapture() {
    running_ = false;
    if (!handle_) return;
    // The reset returns the queued buffers before they are unprepared.
    waveInReset(handle_);
    waveInStop(handle_);
    for (int i = 0; i < 2; ++i) {
        if (prepared_[i]) waveInUnprepareHeader(handle_, &headers_[i], sizeof(WAVEHDR));
        prepared_[i] = false;
    }
    waveInClose(handle_);
    handle_ = nullptr;
}

bool WaveIn::PollCapture() {
    if (!running_) return false;
    bool handled = false;
    for (int i = 0; i < 2; ++i) {
        if ((headers_[i].dwFlags & WHDR_DONE) == 0) continue;
        const int16_t* first = samples_.data() + kSampleMemory / 2 * i;
        // The count covers all channels' samples together: 10584 bytes give 5292.
        const int count = static_cast<int>(headers_[i].dwBufferLength / sizeof(int16_t));
        if (options_.SpectrumOn) analysis_.ComputeSpectrum(first, count);
        analysis_.MeasurePeaks(first, count);
        // A buffer the device no longer takes (a removed device) is not
        // handled again: the buffers simply stop finishing.
        if (waveInAddBuffer(handle_, &headers_[i], sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
            headers_[i].dwFlags &= ~WHDR_DONE;
        }
        handled = true;
    }
    return handled;
}

}  // namespace tivolane
