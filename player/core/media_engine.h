// The media engine as the transport sees it: one graph per opened file,
// driven in seconds. The Win32 side implements it with a DirectShow filter
// graph; unit tests use a fake.
#pragma once

#include <string>

namespace tivolane {

class MediaEngine {
  public:
    virtual ~MediaEngine() = default;
    // Builds a graph for the file, replacing (and releasing) the previous one.
    // false when the file cannot be rendered; there is then no graph.
    virtual bool Create(const std::string& path, bool audioOnly) = 0;
    virtual bool Loaded() const = 0;
    virtual void Release() = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual double CurrentPosition() = 0;
    virtual void SetCurrentPosition(double seconds) = 0;
    virtual double Duration() = 0;  // 0 when the engine cannot tell
    // true once when the graph has played to its end (or given up) since it
    // was made or last moved to a position.
    virtual bool TakeEndReached() = 0;
    virtual void SetRate(double rate) = 0;
    // Attenuation in hundredths of a decibel, 0 (full) to -5000.
    virtual void SetVolume(long attenuation) = 0;
};

// The player's volume (0..128) as the engine's attenuation.
long EngineVolume(int volume);

}  // namespace tivolane
