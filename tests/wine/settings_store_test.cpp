// The settings adapters against the real registry, shell and locale.
#include "player/startup/settings_win.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace tivolane {
namespace {

// Results are ignored because the key may not exist, as on a first run.
void DeleteApplicationKey(const wchar_t* app) {
    RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + app).c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + app).c_str());
}

TEST(RegistrySettingsStore, TextValuesRoundTripAndOthersReadAsAbsent) {
    DeleteApplicationKey(L"TivolaneStoreTest");
    RegistrySettingsStore store;
    // Before any write the value is absent.
    EXPECT_EQ(store.Read("TivolaneStoreTest", "general", "langue"), std::nullopt);
    ASSERT_TRUE(store.Write("TivolaneStoreTest", "general", "langue", "1"));
    ASSERT_TRUE(store.Write("TivolaneStoreTest", "general", "reveil", "été 7:05:07"));
    EXPECT_EQ(store.Read("TivolaneStoreTest", "general", "langue"), "1");
    EXPECT_EQ(store.Read("TivolaneStoreTest", "general", "reveil"), "été 7:05:07");
    // The same name in another section is absent, so sections are kept apart.
    EXPECT_EQ(store.Read("TivolaneStoreTest", "control", "langue"), std::nullopt);

    // A value of another type, as someone editing the registry might leave.
    HKEY key = nullptr;
    // The store keeps each section as a subkey under Software\<application>, which is why this
    // path is opened directly.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\TivolaneStoreTest\\general", 0,
                            KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    const DWORD number = 7;
    RegSetValueExW(key, L"jpg", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof(number));
    // A text without its terminating NUL.
    RegSetValueExW(key, L"zoom", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"42"), 4);
    RegCloseKey(key);
    // A value that is not text reads as absent rather than as some converted number.
    EXPECT_EQ(store.Read("TivolaneStoreTest", "general", "jpg"), std::nullopt);
    // The 4 bytes are just the two wide characters of "42" without a terminator, and Read still
    // returns exactly "42".
    EXPECT_EQ(store.Read("TivolaneStoreTest", "general", "zoom"), "42");
    DeleteApplicationKey(L"TivolaneStoreTest");
}

TEST(SystemTimeFormat, KeepsEveryTimeOfDayToTheSecond) {
    SystemTimeFormat format;
    // Midnight, the first second, noon, 12:59:59 and the last second of the day all come back
    // unchanged from Format through Parse in the current locale's format.
    for (TimeOfDay time : {TimeOfDay{}, TimeOfDay::FromParts(0, 0, 1), TimeOfDay::FromParts(7, 5, 9),
                           TimeOfDay::FromParts(12, 0, 0), TimeOfDay::FromParts(12, 59, 59),
                           TimeOfDay::FromParts(23, 59, 59)}) {
        const std::string text = format.Format(time);
        EXPECT_EQ(format.Parse(text), time) << text;
    }
    // A plain 24-hour text also parses, here to the default TimeOfDay of midnight.
    EXPECT_EQ(format.Parse("00:00:00"), TimeOfDay{});
}

TEST(LoadOptions, FirstRunOnAnEmptyRegistryGivesDefaultsAndMakesTheCaptureFolder) {
    // Deleting the real application key gives the first-run state that the defaults below depend
    // on.
    DeleteApplicationKey(L"Tivolane");
    PlayerState state;
    RegistrySettingsStore store;
    ShellFolders folders;
    SystemTimeFormat timeFormat;
    const OptionsView view = LoadOptions(state, store, folders, timeFormat);
    EXPECT_EQ(state.options.KeyPlayPause, 0);
    EXPECT_EQ(state.alarm.AlarmTime, TimeOfDay{});
    EXPECT_EQ(state.options.Language, 0);
    EXPECT_EQ(state.video.StartFullScreen, StateBool(false));
    EXPECT_EQ(state.volume.AutoVolumeLevel, 100);
    EXPECT_EQ(state.options.CaptureJpeg, StateBool(false));
    // The view names the built-in picture CASEPTE0 for the automatic volume indicator at the
    // default level of 100.
    EXPECT_EQ(view.autoVolumeIndicator, "CASEPTE0");
    ASSERT_FALSE(state.options.CaptureFolder.empty());
    EXPECT_NE(state.options.CaptureFolder.find("\\Tivolane Capture"), std::string::npos);
    // LoadOptions both chooses the capture folder and creates it on disk.
    EXPECT_TRUE(folders.FolderExists(state.options.CaptureFolder));

    state.options.KeyStop = 83;
    state.alarm.AlarmTime = TimeOfDay::FromParts(6, 30, 45);
    state.video.StartFullScreen = true;
    SaveOptions(state, store, timeFormat);
    PlayerState loaded;
    LoadOptions(loaded, store, folders, timeFormat);
    EXPECT_EQ(loaded.options.KeyStop, 83);
    EXPECT_EQ(loaded.alarm.AlarmTime, TimeOfDay::FromParts(6, 30, 45));
    // StartFullScreen is saved as true and the reload sets video.FullScreen from it, so the saved
    // choice becomes the starting state.
    EXPECT_EQ(loaded.video.FullScreen, StateBool(true));
    DeleteApplicationKey(L"Tivolane");
}

}  // namespace
}  // namespace tivolane
