// The sound capture a player runs, alone, for the bare yardstick programs
// ("--capture"): the first input device opened at 22050 Hz, stereo, 16 bits,
// without a callback, two 60 ms buffers that Poll (every 20 ms) queues
// again once they are filled. It shows what the platform's capture costs by
// itself. Nothing is analysed; without an input device it does nothing.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <vector>

class BareCapture {
  public:
    static constexpr UINT kPollMs = 20;

    BareCapture() {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 2;
        format.nSamplesPerSec = 22050;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 4;
        format.nAvgBytesPerSec = 22050 * 4;
        if (waveInOpen(&device_, 0, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device_ = nullptr;
            return;
        }
        for (int i = 0; i < 2; ++i) {
            headers_[i].lpData = reinterpret_cast<LPSTR>(samples_.data() + 16384 * i);
            headers_[i].dwBufferLength = 4 * 1323;
            waveInPrepareHeader(device_, &headers_[i], sizeof(WAVEHDR));
            waveInAddBuffer(device_, &headers_[i], sizeof(WAVEHDR));
        }
        waveInStart(device_);
    }
    ~BareCapture() {
        if (!device_) return;
        waveInReset(device_);
        waveInStop(device_);
        for (WAVEHDR& header : headers_) waveInUnprepareHeader(device_, &header, sizeof(WAVEHDR));
        waveInClose(device_);
    }
    BareCapture(const BareCapture&) = delete;
    BareCapture& operator=(const BareCapture&) = delete;

    void Poll() {
        if (!device_) return;
        for (WAVEHDR& header : headers_)
            if (header.dwFlags & WHDR_DONE) waveInAddBuffer(device_, &header, sizeof(WAVEHDR));
    }

  private:
    HWAVEIN device_ = nullptr;
    std::vector<short> samples_ = std::vector<short>(32768);
    WAVEHDR headers_[2] = {};
};
