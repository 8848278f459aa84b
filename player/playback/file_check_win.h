// FileCheck on TivolaneCheck.exe, the helper program built next to the
// player: one helper process at a time, started ahead so that it is warm
// when the first file comes, fed one path per line through a pipe, and
// killed with its job when it dies or answers late (a decoder that crashed
// or hangs); a new one is started in its place. The helper and anything it
// started end with this object, or with the player's process.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "player/core/ports.h"
#include "player/playback/file_check.h"

namespace tivolane {

class HelperFileCheck final : public FileCheck {
  public:
    // helper: the program's full path; giveUp: true when waiting is no
    // longer wanted (the player quits), the file then counts as refused.
    HelperFileCheck(std::wstring helper, PendingEvents& events, std::function<bool()> giveUp);
    ~HelperFileCheck() override;
    HelperFileCheck(const HelperFileCheck&) = delete;
    HelperFileCheck& operator=(const HelperFileCheck&) = delete;

    // Starts the helper now, so that it is warm when the first file comes.
    void StartHelper();
    void Begin(const std::string& path) override;
    // Begins a longer trial, which also plays the file for a while: for a
    // file that will be opened later (a list's next entry), whose wait is free.
    void TryAhead(const std::string& path);
    bool Plays(const std::string& path) override;
    // Whether the file is known not to play (its trial failed, or it brought
    // the player down before); looks at the helper's answers without waiting.
    bool Refused(const std::string& path);
    // A file that brought the player down before: refused without a trial.
    void RefuseWithoutTrial(std::string path) { faulted_ = std::move(path); }

  private:
    struct Helper;
    using Clock = std::chrono::steady_clock;

    // Unless a trial is under way or the verdict is known.
    void BeginTrial(const std::string& path, bool longer);
    void Send(const std::string& path, bool longer);
    // Reads the helper's answers and ends a trial that failed or is late.
    void Follow();
    void Settle(bool plays, const char* why);

    std::wstring program_;
    PendingEvents& events_;
    std::function<bool()> giveUp_;
    std::unique_ptr<Helper> helper_;
    std::string trying_;  // the path under trial; empty when idle
    Clock::time_point began_;
    Clock::time_point deadline_;
    std::map<std::string, bool> verdicts_;  // trials ended, until asked for
    std::string faulted_;
};

}  // namespace tivolane
