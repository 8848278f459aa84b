// The claim on the media file types: what a first start writes, that a
// second writes nothing, a moved program, and the open-with lists other
// programs share with the player.
#include "player/desktop/file_types.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/unit/memory_registry.h"

namespace tivolane {
namespace {

TEST(FileTypes, AFirstStartClaimsEveryTypeAndASecondWritesOnlyTheCounter) {
    MemoryRegistry registry;
    const int written = RegisterFileTypes(registry, "C:\\Program Files\\Tivolane");
    // Per type: its class, its counter, "Application", a letter and the
    // list; once: the class's name, verb, menu text, both commands and the
    // selection model.
    EXPECT_EQ(written, 8 * 5 + 6);
    for (const std::string ext :
         {".avi", ".mp3", ".wav", ".mpg", ".mpeg", ".m3u", ".mpc", ".m3u8"}) {
        EXPECT_EQ(registry.Classes(ext), "Tivolane.Files") << ext;
        EXPECT_EQ(registry.User(ext, "Application", false), "Tivolane.exe") << ext;
        EXPECT_EQ(registry.User(ext, "b"), "Tivolane.exe") << ext;
        EXPECT_EQ(registry.User(ext, "MRUList"), "b") << ext;
    }
    EXPECT_EQ(registry.Classes("Tivolane.Files"), "Tivolane");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\shell"), "play");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\shell\\play"), "&Ouvrir avec Tivolane");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\shell\\play\\command"),
              "\"C:\\Program Files\\Tivolane\\Tivolane.exe\" \"%1\"");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\shell\\play", "MultiSelectModel"), "Player");
    // No open-with list named the player yet: every type went under "0".
    EXPECT_EQ(registry.Classes("Tivolane.Files\\ext", "0"), ".m3u8");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\ext", "1"), "");

    // Now every list names the player first: the counter counts the types.
    EXPECT_EQ(RegisterFileTypes(registry, "C:\\Program Files\\Tivolane"), 8);
    EXPECT_EQ(registry.Classes("Tivolane.Files\\ext", "0"), ".avi");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\ext", "6"), ".mpc");
    EXPECT_EQ(registry.Classes("Tivolane.Files\\ext", "7"), ".m3u8");
    EXPECT_EQ(RegisterFileTypes(registry, "C:\\Program Files\\Tivolane"), 0);
}

TEST(FileTypes, AMovedProgramRewritesOnlyItsCommand) {
    MemoryRegistry registry;
    RegisterFileTypes(registry, "C:\\Old");
    RegisterFileTypes(registry, "C:\\Old");
    EXPECT_EQ(RegisterFileTypes(registry, "D:\\"), 2);  // a program at a drive's root
    for (const char* verb : {"play", "open"}) {
        EXPECT_EQ(registry.Classes("Tivolane.Files\\shell\\" + std::string(verb) + "\\command"),
                  "\"D:\\Tivolane.exe\" \"%1\"");
    }
}

TEST(FileTypes, TheOpenWithListPutsThePlayerFirstWithoutTakingOthersLetters) {
    const struct {
        const char* name;
        std::map<std::string, std::string> before;
        std::string mru, newLetter;
    } cases[] = {
        {"two other programs", {{"MRUList", "ab"}, {"a", "x.exe"}, {"b", "y.exe"}}, "dab", "d"},
        {"the player behind another",
         {{"MRUList", "ac"}, {"a", "x.exe"}, {"c", "Tivolane.exe"}},
         "ca",
         ""},
        {"the player named twice: the last one counts",
         {{"MRUList", "cab"}, {"a", "x.exe"}, {"b", "Tivolane.exe"}, {"c", "Tivolane.exe"}},
         "bca",
         ""},
        {"letters of deleted entries dropped", {{"MRUList", "aAb"}, {"b", "y.exe"}}, "eb", "e"},
        // The next letter in turn ("d") belongs to another program: the first
        // free letter is taken instead of overwriting it.
        {"the next letter taken", {{"MRUList", "ad"}, {"a", "x.exe"}, {"d", "z.exe"}}, "bad", "b"},
    };
    for (const auto& c : cases) {
        MemoryRegistry registry;
        registry.SetList(".avi", c.before);
        RegisterFileTypes(registry, "C:\\T");
        EXPECT_EQ(registry.User(".avi", "MRUList"), c.mru) << c.name;
        if (!c.newLetter.empty()) {
            EXPECT_EQ(registry.User(".avi", c.newLetter), "Tivolane.exe") << c.name;
        }
        for (const auto& [name, text] : c.before) {
            if (name != "MRUList") {
                EXPECT_EQ(registry.User(".avi", name), text) << c.name << " " << name;
            }
        }
    }
}

TEST(FileTypes, TheClassAnExtensionNamedBeforeIsKeptOnceForTheUninstaller) {
    const struct {
        const char* name;
        std::string before, keptBefore, kept;
    } cases[] = {
        {"another program's class", "OtherPlayer.mp3", "", "OtherPlayer.mp3"},
        {"no class", "", "", ""},
        {"the player's own class", "Tivolane.Files", "", ""},
        // The user's first class stays what is given back, whatever came later.
        {"a class kept at an earlier start", "Second.mp3", "First.mp3", "First.mp3"},
    };
    for (const auto& c : cases) {
        MemoryRegistry registry;
        if (!c.before.empty())
            registry.WriteString(RegistryRoot::ClassesRoot, ".mp3", "", c.before);
        if (!c.keptBefore.empty()) {
            registry.WriteString(RegistryRoot::CurrentUser, kReplacedFileTypesKey, ".mp3",
                                 c.keptBefore);
        }
        // A second start finds its own class: what was kept stays.
        for (int start = 0; start < 2; ++start) RegisterFileTypes(registry, "C:\\T");
        EXPECT_EQ(registry.Classes(".mp3"), "Tivolane.Files") << c.name;
        EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, kReplacedFileTypesKey, ".mp3"),
                  c.kept)
            << c.name;
        EXPECT_EQ(registry.ReadString(RegistryRoot::CurrentUser, kReplacedFileTypesKey, ".avi"), "")
            << c.name;
    }
}

}  // namespace
}  // namespace tivolane
