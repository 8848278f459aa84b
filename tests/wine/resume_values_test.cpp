// The resume's adapters against the real registry and file system: the
// values under HKCU\Software\Tivolane\Resume, the store's bound kept there,
// and a file's size and last-write time.
#include "player/playback/resume_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "tests/wine/playlist_temp_folder.h"

namespace tivolane {
namespace {

// The key both adapters work under in HKEY_CURRENT_USER; the tests open it directly to check what
// the adapters left there.
constexpr const wchar_t* kResumeKey = L"Software\\Tivolane\\Resume";

// Returns 0 when the key cannot be opened, as after RemoveAll deletes it. The query's own result
// is not checked, so a failed query also leaves the count at 0.
DWORD ValueCount() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kResumeKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    DWORD count = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return count;
}

TEST(RegistryResumeValues, TextsRoundTripAndOthersAreNamedWithoutText) {
    RegistryResumeValues values;
    // Starting from RemoveAll means values from an earlier run cannot reach the read, and ReadAll
    // must then be empty because the key itself is gone.
    values.RemoveAll();
    EXPECT_TRUE(values.ReadAll().empty()) << "no key yet";
    // Accented letters in the path check that the text keeps non-ASCII characters on its way
    // through the wide-character registry calls.
    const std::string text = "117000|5|7|1|C:\\Films\\Été à Zürich.avi";
    ASSERT_TRUE(values.Write("3", text));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kResumeKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const DWORD number = 7;
    // A REG_DWORD value: ReadAll still lists its name but gives no text for it.
    RegSetValueExW(key, L"7", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    // 200 * 1024 wide characters plus the NUL, about 400 KB, which ReadAll also lists by name
    // only, as the expected map shows.
    const std::wstring huge(200 * 1024, L'9');
    RegSetValueExW(key, L"8", 0, REG_SZ, reinterpret_cast<const BYTE*>(huge.c_str()),
                   static_cast<DWORD>((huge.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);

    // Gathered into a map so the order in which ReadAll returns the values does not matter.
    std::map<std::string, std::optional<std::string>> read;
    for (const ResumeValues::Value& value : values.ReadAll()) read[value.name] = value.text;
    EXPECT_EQ(read, (std::map<std::string, std::optional<std::string>>{
                        {"3", text}, {"7", std::nullopt}, {"8", std::nullopt}}));

    values.Remove("7");
    // With "7" gone, only "3" and "8" remain.
    EXPECT_EQ(ValueCount(), 2u);
    values.RemoveAll();
    // RemoveAll deletes the key, not only its values, so opening it fails with
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kResumeKey, 0, KEY_QUERY_VALUE, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST(RegistryResumeValues, TheStoreNeverHoldsMoreThanFiveHundredValues) {
    RegistryResumeValues values;
    values.RemoveAll();
    values.Write("Position", "120");  // not the store's: removed at its first use
    {
        // The inner scope destroys the store before the values are counted.
        ResumeStore store(values);
        // 520 keeps with positions 100 to 619, all to different files; the test expects only the
        // newest 500 to survive.
        for (int n = 0; n < kResumeCapacity + 20; ++n)
            store.Keep({"C:\\f\\" + std::to_string(n) + ".avi", 1, 2}, 100 + n);
    }
    EXPECT_EQ(ValueCount(), 500u);
    ResumeStore again(values);
    // The last file kept, 519, has position 100 + 519 = 619.
    EXPECT_EQ(again.Find({"C:\\f\\519.avi", 1, 2}), 619.0);
    // Files 0 to 19 are the 20 oldest, so they were dropped.
    EXPECT_EQ(again.Find({"C:\\f\\19.avi", 1, 2}), std::nullopt);
    // File 20 is the oldest survivor, with position 100 + 20 = 120.
    EXPECT_EQ(again.Find({"C:\\f\\20.avi", 1, 2}), 120.0);
    values.RemoveAll();
}

TEST(SystemFileStamps, SizeAndLastWriteChangeWithTheFile) {
    PlaylistTempFolder folder;
    const std::string path = folder.Utf8(L"film été.wav");
    SystemFileStamps stamps;
    // A path with no file and a path naming a folder both give no identity.
    EXPECT_EQ(stamps.IdentityOf(path), std::nullopt) << "missing";
    EXPECT_EQ(stamps.IdentityOf(ui::Narrow(folder.Folder().wstring())), std::nullopt) << "a folder";
    folder.Write(L"film été.wav", "12345");
    const std::optional<FileIdentity> first = stamps.IdentityOf(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path, path);
    // The five bytes of "12345".
    EXPECT_EQ(first->size, 5u);
    EXPECT_NE(first->lastWrite, 0u);

    // Written again, same size, a day later.
    const HANDLE file = CreateFileW(folder.Path(L"film été.wav").c_str(), GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ULARGE_INTEGER later;
    // FILETIME counts 100-nanosecond ticks, so 864,000,000,000 ticks are 86,400 seconds, one day.
    later.QuadPart = first->lastWrite + 864000000000ULL;
    const FILETIME when{later.LowPart, later.HighPart};
    // Only the last-write time is set; the null creation and access times are left unchanged.
    SetFileTime(file, nullptr, nullptr, &when);
    CloseHandle(file);
    const std::optional<FileIdentity> second = stamps.IdentityOf(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size, 5u);
    // The size is unchanged, so only the new stamp tells this file apart from the first version.
    EXPECT_EQ(second->lastWrite, first->lastWrite + 864000000000ULL);
}

}  // namespace
}  // namespace tivolane
