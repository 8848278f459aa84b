/*
 * Checks how options are loaded from and saved to a store of text values, using an in-memory
 * store, a fake folder shell and a 12-hour time format. LoadOptions reads every key into
 * PlayerState and falls back to a default for a missing or unusable text. It makes the capture
 * folder under the personal folder when that folder does not exist, returns the texts for the
 * options view and writes nothing. SaveOptions writes seven control keys and seven general keys in
 * a fixed order. Flag, number and time parsing are checked case by case.
 */
#include "player/startup/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace tivolane {
namespace {

// Flattens app, section and key into one map key. Writes are logged as section/key, so the
// expected order leaves out the app.
class MemoryStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& app, const std::string& section,
                                    const std::string& key) override {
        auto it = values.find(app + "/" + section + "/" + key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool Write(const std::string& app, const std::string& section, const std::string& key,
               const std::string& value) override {
        values[app + "/" + section + "/" + key] = value;
        writes.push_back(section + "/" + key);
        return true;
    }
    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
};

class FakeShell : public FolderShell {
  public:
    std::string PersonalFolder() override { return personal; }
    bool FolderExists(const std::string& path) override { return folders.count(path) > 0; }
    // A created folder joins the set, so later existence checks see it.
    bool CreateFolder(const std::string& path) override {
        created.push_back(path);
        folders.insert(path);
        return true;
    }
    std::string personal = "C:\\Users\\ann\\Documents";
    std::set<std::string> folders;
    std::vector<std::string> created;
};

// A 12-hour system format, so that saving and loading go through AM/PM.
class TwelveHourFormat : public TimeTextFormat {
  public:
    std::string Format(TimeOfDay time) override {
        // Hour 0 and hour 12 both show as 12, and 19:05:07 becomes 7:05:07 PM.
        const int hours12 = time.Hours() % 12 == 0 ? 12 : time.Hours() % 12;
        char text[32];
        std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hours12, time.Minutes(), time.Seconds(),
                      time.Hours() < 12 ? "AM" : "PM");
        return text;
    }
    std::optional<TimeOfDay> Parse(const std::string& text) override {
        return ParseTimeOfDay(text, "AM", "PM");
    }
};

struct SettingsTest : ::testing::Test {
    MemoryStore store;
    FakeShell shell;
    TwelveHourFormat timeFormat;
    PlayerState state;

    // Seeds a value straight into the map, so it does not count as a write.
    void Store(const std::string& section, const std::string& key, const std::string& value) {
        store.values["Tivolane/" + section + "/" + key] = value;
    }
};

TEST_F(SettingsTest, FirstRunGivesEveryDefaultAndCreatesTheCaptureFolder) {
    // Set away from their defaults first, to show that loading replaces them: the level comes back
    // as 100 and the language as 0.
    state.volume.AutoVolumeLevel = 7;
    state.options.Language = 1;
    const OptionsView view = LoadOptions(state, store, shell, timeFormat);
    for (int32_t key : {state.options.KeySearch, state.options.KeyPlayPause, state.options.KeyZoom,
                        state.options.KeyNext, state.options.KeyPrevious, state.options.KeyStop,
                        state.options.KeyScreenshot}) {
        EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(state.alarm.AlarmTime, TimeOfDay{});
    EXPECT_EQ(state.options.InputDevice, 0);
    EXPECT_EQ(state.options.Language, 0);
    EXPECT_EQ(state.video.StartFullScreen, StateBool(false));
    EXPECT_EQ(state.video.FullScreen, StateBool(false));
    EXPECT_EQ(state.volume.AutoVolume, StateBool(false));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 100);
    EXPECT_EQ(state.options.CaptureJpeg, StateBool(false));
    EXPECT_EQ(state.options.ResumeOn, StateBool(true)) << "long files resume unless turned off";
    EXPECT_EQ(state.options.CaptureFolder, "C:\\Users\\ann\\Documents\\Tivolane Capture");
    // Nothing is stored and no folder exists in the fake shell, so the default folder is built
    // under the personal folder and created once.
    EXPECT_EQ(shell.created, std::vector<std::string>{state.options.CaptureFolder});
    EXPECT_EQ(view.alarmFields, (std::array<std::string, 3>{"00", "00", "00"}));
    EXPECT_EQ(view.fullScreenBox, "");
    EXPECT_EQ(view.autoVolumeBox, "CASE0");
    EXPECT_EQ(view.autoVolumeIndicator, "CASEPTE0");
    EXPECT_TRUE(store.writes.empty()) << "loading must not write";
    // A flag that is on is described as -1 and one that is off as 0, the same numbers Number()
    // gives.
    EXPECT_EQ(DescribeOptions(state),
              "lecture=0 pause=0 zoom=0 suivant=0 precedent=0 stop=0 screenshot=0 "
              "reveil=00:00:00 peripherique=0 langue=0 fullscreen=0 autovol=0 level=100 jpg=0 "
              "reprise=-1 folder=C:\\Users\\ann\\Documents\\Tivolane Capture");
}

TEST_F(SettingsTest, SaveWritesEveryTextInOrderAndLoadGivesThemBack) {
    state.options.KeySearch = 65;
    state.options.KeyPlayPause = 32;
    state.options.KeyZoom = 90;
    state.options.KeyNext = 78;
    state.options.KeyPrevious = 80;
    state.options.KeyStop = 83;
    state.options.KeyScreenshot = 44;
    state.alarm.AlarmTime = TimeOfDay::FromParts(19, 5, 7);
    state.options.InputDevice = 2;
    state.options.Language = 1;
    state.video.StartFullScreen = true;
    state.volume.AutoVolume = true;
    state.options.CaptureJpeg = true;
    state.options.ResumeOn = false;
    SaveOptions(state, store, timeFormat);

    EXPECT_EQ(store.writes,
              (std::vector<std::string>{
                  "control/lecture", "control/pause", "control/zoom", "control/suivant",
                  "control/precedent", "control/stop", "control/screenshot", "general/reveil",
                  "general/peripherique", "general/langue", "general/fullscreen", "general/autovol",
                  "general/jpg", "general/reprise"}));
    EXPECT_EQ(store.values["Tivolane/control/lecture"], "65");
    // The alarm is written through the 12-hour format and read back through it. Flags are written
    // as 1.
    EXPECT_EQ(store.values["Tivolane/general/reveil"], "7:05:07 PM");
    EXPECT_EQ(store.values["Tivolane/general/fullscreen"], "1");

    PlayerState loaded;
    shell.folders.insert("C:\\Users\\ann\\Documents\\Tivolane Capture");
    const OptionsView view = LoadOptions(loaded, store, shell, timeFormat);
    EXPECT_EQ(loaded.options.KeySearch, 65);
    EXPECT_EQ(loaded.options.KeyPlayPause, 32);
    EXPECT_EQ(loaded.options.KeyZoom, 90);
    EXPECT_EQ(loaded.options.KeyNext, 78);
    EXPECT_EQ(loaded.options.KeyPrevious, 80);
    EXPECT_EQ(loaded.options.KeyStop, 83);
    EXPECT_EQ(loaded.options.KeyScreenshot, 44);
    EXPECT_EQ(loaded.alarm.AlarmTime, TimeOfDay::FromParts(19, 5, 7));
    EXPECT_EQ(loaded.options.InputDevice, 2);
    EXPECT_EQ(loaded.options.Language, 1);
    EXPECT_EQ(loaded.video.StartFullScreen, StateBool(true));
    EXPECT_EQ(loaded.video.FullScreen, StateBool(true));
    EXPECT_EQ(loaded.volume.AutoVolume, StateBool(true));
    // With the automatic volume on, the loaded level is 60 rather than the 100 of the first run.
    // The full-screen state matches the start-in-full-screen flag.
    EXPECT_EQ(loaded.volume.AutoVolumeLevel, 60);
    EXPECT_EQ(loaded.options.CaptureJpeg, StateBool(true));
    // ResumeOn off was saved as 0, the one text that reads as off.
    EXPECT_EQ(store.values["Tivolane/general/reprise"], "0");
    EXPECT_EQ(loaded.options.ResumeOn, StateBool(false));
    EXPECT_TRUE(shell.created.empty()) << "an existing folder is not created again";
    EXPECT_EQ(view.alarmFields, (std::array<std::string, 3>{"19", "05", "07"}));
    EXPECT_EQ(view.fullScreenBox, "CASE1");
    EXPECT_EQ(view.autoVolumeBox, "CASE1");
    EXPECT_EQ(view.autoVolumeIndicator, "CASEPTE1");
}

TEST_F(SettingsTest, FlagsAreOnForAnyTextButZero) {
    const struct {
        std::string text;
        bool on;
    } cases[] = {{"0", false}, {"1", true}, {"yes", true}, {"-1", true}, {"", true}, {" 0", true}};
    // Only the exact text 0 reads as off: an empty text, -1 and 0 after a blank are all on.
    // ResumeOn starts opposite to the expected value, so a load that left it alone would fail.
    for (const auto& c : cases) {
        Store("general", "fullscreen", c.text);
        Store("general", "autovol", c.text);
        Store("general", "jpg", c.text);
        Store("general", "reprise", c.text);
        PlayerState loaded;
        loaded.options.ResumeOn = !c.on;
        LoadOptions(loaded, store, shell, timeFormat);
        EXPECT_EQ(loaded.options.ResumeOn, StateBool(c.on)) << '"' << c.text << '"';
        EXPECT_EQ(loaded.video.StartFullScreen, StateBool(c.on)) << '"' << c.text << '"';
        EXPECT_EQ(loaded.volume.AutoVolume, StateBool(c.on)) << '"' << c.text << '"';
        EXPECT_EQ(loaded.options.CaptureJpeg, StateBool(c.on)) << '"' << c.text << '"';
        EXPECT_EQ(loaded.video.StartFullScreen.Number(), c.on ? -1 : 0);
    }
}

TEST_F(SettingsTest, NumbersThatAreNotNumbersOrOutOfRangeReadAsDefaults) {
    const struct {
        std::string key, language, device, alarm;
        int32_t wantKey, wantLanguage, wantDevice;
        TimeOfDay wantAlarm;
    } cases[] = {
        {"abc", "x", "?", "noon", 0, 0, 0, {}},
        {" 12 ", "1", "3", "07:30", 12, 1, 3, TimeOfDay::FromParts(7, 30, 0)},
        {"12.5", "0.6", "2.5", "25:00:00", 12, 1, 2, {}},
        {"13.5", "2", "-1", "12:00:00 AM", 14, 0, 0, TimeOfDay{}},
        {"300", "-1", "99999999999", "12:30:15 PM", 0, 0, 0, TimeOfDay::FromParts(12, 30, 15)},
        {"1e3", "", "0x10", "1:2:3:4", 0, 0, 0, {}},
    };
    // All four keys are stored again on each pass, so no case sees another's values through the
    // shared store. Key codes are rounded with halves to the even number (12.5 to 12, 13.5 to 14),
    // and blanks around digits are allowed. A key of 300, a language of 2 or -1, a device of -1 or
    // 99999999999, and hexadecimal or exponent forms all fall back to 0.
    for (const auto& c : cases) {
        Store("control", "zoom", c.key);
        Store("general", "langue", c.language);
        Store("general", "peripherique", c.device);
        Store("general", "reveil", c.alarm);
        PlayerState loaded;
        LoadOptions(loaded, store, shell, timeFormat);
        EXPECT_EQ(loaded.options.KeyZoom, c.wantKey) << c.key;
        EXPECT_EQ(loaded.options.Language, c.wantLanguage) << c.language;
        EXPECT_EQ(loaded.options.InputDevice, c.wantDevice) << c.device;
        EXPECT_EQ(loaded.alarm.AlarmTime, c.wantAlarm) << c.alarm;
    }
}

TEST(TimeOfDayText, ReadsTwentyFourAndTwelveHourForms) {
    const struct {
        std::string text;
        std::optional<TimeOfDay> want;
    } cases[] = {
        {"00:00:00", TimeOfDay{}},
        {"23:59:59", TimeOfDay::FromParts(23, 59, 59)},
        {"7.05.09", TimeOfDay::FromParts(7, 5, 9)},
        {"9:41", TimeOfDay::FromParts(9, 41, 0)},
        {"12:00:01 am", TimeOfDay::FromParts(0, 0, 1)},
        {"PM 1:00:00", TimeOfDay::FromParts(13, 0, 0)},
        {"13:00:00 PM", std::nullopt},
        {"24:00:00", std::nullopt},
        {"12:60", std::nullopt},
        {"12", std::nullopt},
        {"12:", std::nullopt},
        {"", std::nullopt},
        {"123:00", std::nullopt},
    };
    // Hours and minutes are required and seconds are optional, separated by colons or dots. The AM
    // or PM marker may stand before or after, in either case, with 12 AM as hour 0 and 1 PM as 13.
    // An hour of 13 with PM, an hour of 24, minute 60 and three-digit hours are refused.
    for (const auto& c : cases) {
        EXPECT_EQ(ParseTimeOfDay(c.text, "AM", "PM"), c.want) << '"' << c.text << '"';
    }
}

TEST_F(SettingsTest, CaptureFolderIsEmptyWithoutDocumentsAndCutAtNul) {
    // Without a personal folder the capture folder stays empty and nothing is created.
    shell.personal = "";
    PlayerState loaded;
    LoadOptions(loaded, store, shell, timeFormat);
    EXPECT_EQ(loaded.options.CaptureFolder, "");
    EXPECT_TRUE(shell.created.empty());

    // Seven characters, a NUL, then seven more, 15 in all; only the part before the NUL is used.
    shell.personal = std::string("D:\\Docs\0garbage", 15);
    EXPECT_EQ(DocumentCaptureFolder(shell), "D:\\Docs\\Tivolane Capture");
}

}  // namespace
}  // namespace tivolane
