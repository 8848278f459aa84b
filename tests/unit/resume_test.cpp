// Resuming long files: which places are kept or forgotten by length and
// position, where a file starts again, the one write per entry left, the
// choice, the menu's start from the beginning and the alarm's entry. The
// transport runs on a fake engine; the registry is a map.
#include "player/playback/resume.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "player/core/trace.h"
#include "tests/unit/playback_fakes.h"
#include "tests/unit/resume_values.h"

namespace tivolane {
namespace {

constexpr const char* kFilm = "C:\\films\\long.wav";

class FakeStamps : public FileStamps {
  public:
    std::optional<FileIdentity> IdentityOf(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, FileIdentity> files{{kFilm, {kFilm, 2880044, 77}}};
};

class FakeCountdown : public Countdown {
  public:
    void Start(unsigned ms) override { started.push_back(ms); }
    std::vector<unsigned> started;
};

struct ResumeRig {
    PlayerState state;
    testing::FakeEngine engine;
    testing::FakeView view;
    Transport transport{state, engine, view};
    testing::MemoryResumeValues values;
    ResumeStore store{values};
    FakeStamps stamps;
    FakeCountdown countdown;
    TextTables texts;
    ResumePlaces resume{state, ResumePorts{store, stamps, transport, view, texts, countdown}};
    std::vector<std::string> trace;

    ResumeRig() {
        FillTexts(texts, kEnglish);
        transport.onPlaying = [this] { resume.EntryPlays(); };
        transport.onLeaving = [this](double position) { resume.EntryLeft(position); };
        SetTraceSink([this](const std::string& line) { trace.push_back(line); });
    }
    ~ResumeRig() { SetTraceSink(nullptr); }

    // The opening's part: where the entry starts, and it plays from there.
    double Start(double duration, const std::string& path = kFilm) {
        state.media.Duration = duration;
        const double start = resume.StartOf(path, duration);
        transport.PlayFrom(start);
        return start;
    }
    // Played up to `position`, then left (a stop, the next entry, the end...).
    void LeaveAt(double position) {
        engine.position = position;
        transport.StopMedia();
    }
    std::optional<double> Kept(const std::string& path = kFilm) {
        const std::optional<FileIdentity> file = stamps.IdentityOf(path);
        return file ? store.Find(*file) : std::nullopt;
    }
};

TEST(Resume, APlaceIsKeptOnlyForALongEntryLeftInItsMiddle) {
    constexpr std::optional<double> kForgotten;
    const struct {
        double duration, leftAt;
        std::optional<double> after;  // what is kept once it is left (100 was kept before)
    } cases[] = {
        {360, 120, 120},          {300, 120, 120},      // five minutes at least...
        {299.9, 120, 100},                              // ...a shorter one is left alone
        {360, 30, kForgotten},    {360, 30.5, 30.5},    // past the first 30 s
        {360, 330, kForgotten},   {360, 329.5, 329.5},  // more than 30 s from the end
        {1200, 1140, kForgotten}, {1200, 1139, 1139},   // and more than 5 % of it
        {7200, 6840, kForgotten}, {7200, 6839, 6839},     {360, 0, kForgotten},
        {360, 360, kForgotten},   {360, 500, kForgotten},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceWorthKeeping(c.duration, c.leftAt), c.after == c.leftAt)
            << c.duration << " " << c.leftAt;
        ResumeRig rig;
        rig.store.Keep(*rig.stamps.IdentityOf(kFilm), 100);
        const int writesBefore = rig.values.writes + rig.values.removals;
        rig.Start(c.duration);
        rig.LeaveAt(c.leftAt);
        EXPECT_EQ(rig.Kept(), c.after) << c.duration << " " << c.leftAt;
        EXPECT_LE(rig.values.writes + rig.values.removals - writesBefore, 1)
            << c.duration << " " << c.leftAt;
    }
}

TEST(Resume, ALeftFileStartsThreeSecondsBeforeItsPlaceAndSaysSo) {
    ResumeRig rig;
    EXPECT_EQ(rig.Start(360), 0) << "nothing kept yet";
    EXPECT_FALSE(static_cast<bool>(rig.state.media.Resumed));
    rig.LeaveAt(120);
    EXPECT_EQ(rig.values.writes, 1);

    EXPECT_EQ(rig.Start(360), 117);
    EXPECT_EQ(rig.engine.position, 117) << "the engine moved there";
    EXPECT_TRUE(static_cast<bool>(rig.state.media.Resumed));
    EXPECT_EQ(rig.countdown.started, std::vector<unsigned>{3000});
    EXPECT_EQ(rig.trace.back(), "entry resumed 117.000");
    EXPECT_EQ(ResumedTitle(rig.texts, 117), "Resumed at 0h01m57s 000");
    EXPECT_EQ(rig.values.writes, 1) << "starting writes nothing";

    // Its title for 3 seconds, then the usual one.
    rig.state.playlist.CurrentEntryName = "long.wav";
    rig.state.ui.InfoText = ResumedTitle(rig.texts, 117);
    rig.resume.TitleTimeUp();
    EXPECT_EQ(rig.state.ui.InfoText, "long.wav -  Duration: 0h06m00s 000");

    // A place the rule would not keep is not used either.
    rig.store.Keep(*rig.stamps.IdentityOf(kFilm), 340);
    EXPECT_EQ(rig.Start(360), 0) << "a place 20 s from the end";
}

TEST(Resume, TheUsualTitleComesBackOnlyForTheEntryThatResumed) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);
    rig.Start(360);
    rig.Start(200, "C:\\other.wav");  // another entry started within the 3 seconds
    rig.state.ui.InfoText = "Chargement";
    rig.resume.TitleTimeUp();
    EXPECT_EQ(rig.state.ui.InfoText, "Chargement");
}

TEST(Resume, EachEntryLeftWritesOnceAtMost) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);  // the stop button
    rig.LeaveAt(0);    // then the next entry, the stopped file at 0
    EXPECT_EQ(rig.values.writes + rig.values.removals, 1);
    EXPECT_EQ(rig.Kept(), 120) << "the second leaving did not forget it";

    rig.transport.PlayFrom(0);  // played again after the stop
    rig.LeaveAt(10);
    EXPECT_EQ(rig.values.removals, 1) << "left near its start: forgotten";
    EXPECT_EQ(rig.Kept(), std::nullopt);
    rig.transport.PlayFrom(0);
    rig.LeaveAt(10);
    EXPECT_EQ(rig.values.writes + rig.values.removals, 2) << "nothing kept: nothing to forget";
}

TEST(Resume, AChangedOrUnreadableFileStartsAtZero) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);
    rig.stamps.files[kFilm].lastWrite = 78;  // written since
    EXPECT_EQ(rig.Start(360), 0);
    rig.LeaveAt(200);
    EXPECT_EQ(rig.values.values.size(), 1u) << "its new place replaces the old";
    EXPECT_EQ(rig.Kept(), 200);

    rig.stamps.files.clear();
    EXPECT_EQ(rig.Start(360), 0);
    rig.LeaveAt(250);
    EXPECT_EQ(rig.values.writes, 2) << "nothing known of it: nothing written";
}

TEST(Resume, TheChoiceOffKeepsAndUsesNothingAndForgetsEveryPlace) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);
    rig.Start(360);
    rig.resume.SetResumeOn(false);
    EXPECT_FALSE(static_cast<bool>(rig.state.options.ResumeOn));
    EXPECT_TRUE(rig.values.values.empty());
    rig.LeaveAt(150);
    EXPECT_TRUE(rig.values.values.empty()) << "left while off";
    EXPECT_EQ(rig.Start(360), 0);
    rig.LeaveAt(150);
    EXPECT_TRUE(rig.values.values.empty());

    rig.resume.SetResumeOn(true);
    EXPECT_EQ(rig.Start(360), 0) << "what was kept is gone";
    rig.LeaveAt(150);
    EXPECT_EQ(rig.Kept(), 150);
}

TEST(Resume, StartFromTheBeginningMovesToZeroAndForgets) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);
    rig.Start(360);
    rig.state.transport.Paused = true;
    rig.resume.StartFromBeginning();
    EXPECT_EQ(rig.trace.back(), "entry restarted");
    EXPECT_EQ(rig.engine.position, 0);
    EXPECT_FALSE(static_cast<bool>(rig.state.transport.Paused));
    EXPECT_FALSE(static_cast<bool>(rig.state.media.Resumed)) << "the menu offers it no more";
    EXPECT_EQ(rig.Kept(), std::nullopt);
    rig.LeaveAt(200);
    EXPECT_EQ(rig.Kept(), 200) << "left again, kept again";
}

TEST(Resume, TheAlarmsEntryPlaysFromItsBeginningAndKeepsNothing) {
    ResumeRig rig;
    rig.Start(360);
    rig.LeaveAt(120);
    double start = -1;
    rig.resume.WithoutResume([&] { start = rig.Start(360); });
    EXPECT_EQ(start, 0);
    rig.LeaveAt(10);
    EXPECT_EQ(rig.Kept(), 120) << "its place stays as it was";
    EXPECT_EQ(rig.Start(360), 117) << "the next start resumes again";
}

}  // namespace
}  // namespace tivolane
