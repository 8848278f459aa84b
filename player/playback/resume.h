// Starting long files again where they were left. An entry at least five
// minutes long (sound or video) that is left by any means (the next entry,
// a stop, a new file, the end of the list, the player's end: whatever stops
// the transport) has its place kept when that lies past its first 30
// seconds and more than 30 seconds, and more than 5 %, from its end;
// otherwise what was kept for it is forgotten. Such a file starts 3 seconds
// before its kept place, the title saying so ("Reprise à 0h01m57s 000") for
// 3 seconds, and the context menu offers to start it from the beginning.
// With the choice off nothing is kept or used, and turning it off forgets
// every place. The entry the alarm starts plays from its beginning and
// leaves its file's place as it was.
// The places are read when an entry starts and written when it is left, at
// most once per entry: the main tick has no part in it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/core/controls.h"
#include "player/core/player_state.h"
#include "player/core/views.h"
#include "player/language/texts.h"
#include "player/playback/resume_store.h"

namespace tivolane {

inline constexpr double kResumeShortestEntry = 300;  // seconds
inline constexpr double kResumeMargin = 30;          // seconds at either end
inline constexpr double kResumeEndShare = 0.05;      // of the duration, at the end
inline constexpr double kResumeStepBack = 3;         // seconds before the kept place
inline constexpr unsigned kResumedTitleMs = 3000;

// Whether a file of that duration left at that position has its place kept.
bool PlaceWorthKeeping(double duration, double position);

// The title while a resumed entry starts: "Reprise à " / "Resumed at " and
// the start in the long time format.
std::string ResumedTitle(const TextTables& texts, double start);

// Files as they are on disk.
class FileStamps {
  public:
    virtual ~FileStamps() = default;
    // The file's size and last-write time; nullopt when it cannot be read.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& path) = 0;
};

// A call back once, after a delay; starting it again starts the delay again.
class Countdown {
  public:
    virtual ~Countdown() = default;
    virtual void Start(unsigned ms) = 0;
};

struct ResumePorts {
    ResumeStore& store;
    FileStamps& files;
    TransportControl& transport;
    PlayerView& view;
    const TextTables& texts;
    Countdown& countdown;  // ends with TitleTimeUp
};

class ResumePlaces final : public ResumeStart, public ResumeMenu {
  public:
    ResumePlaces(PlayerState& state, ResumePorts ports) : state_(state), ports_(ports) {}

    // ResumeStart
    double StartOf(const std::string& path, double duration) override;
    // ResumeMenu
    void StartFromBeginning() override;
    void SetResumeOn(bool on) override;

    // The transport: the entry plays from a position; the entry is stopped
    // at `position` (it is left).
    void EntryPlays();
    void EntryLeft(double position);
    // Runs `starts` with the entries it starts outside the resume (the alarm's).
    void WithoutResume(const std::function<void()>& starts);
    // The countdown of the resumed title is over: the usual title comes back.
    void TitleTimeUp();

  private:
    PlayerState& state_;
    ResumePorts ports_;
    std::optional<FileIdentity> entry_;  // the entry that may keep its place
    double duration_ = 0;
    bool inPlay_ = false;  // played since it started or was last left
    bool outside_ = false;
    int starts_ = 0;
    int titleOf_ = 0;  // the start whose resumed title shows
};

}  // namespace tivolane
