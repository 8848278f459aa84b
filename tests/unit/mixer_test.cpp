/*
 * Checks that MixerCommand picks the volume-control command from the program files that exist,
 * tried in a fixed order. It falls back to the control-panel command when none is found, and file
 * existence comes from a lambda over each case's set.
 */
#include "player/options/mixer.h"

#include <gtest/gtest.h>

#include <set>

namespace tivolane {
namespace {

TEST(Mixer, TheFirstProgramFoundOfTheThreeInTheirOrder) {
    struct Case {
        std::set<std::string> files;
        const char* systemDir;
        const char* command;
    };
    const Case cases[] = {
        {{"C:\\WINDOWS\\system32\\sndvol32.exe", "C:\\WINDOWS\\Sndvol32.exe"},
         "C:\\WINDOWS\\system32",
         "C:\\WINDOWS\\system32\\sndvol32.exe + /r"},
        {{"C:\\WINDOWS\\Sndvol32.exe"}, "C:\\WINDOWS\\System32", "C:\\WINDOWS\\Sndvol32.exe \\-r"},
        {{"C:\\WIN\\Sndvol32.exe"}, "C:\\WIN\\SYSTEM32", "C:\\WIN\\Sndvol32.exe \\-r"},
        {{}, "C:\\windows\\system32", "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl,,1"},
        {{"C:\\WINNT\\Sndvol32.exe"},
         "C:\\WINNT\\system",
         "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl,,1"},
    };
    for (const Case& c : cases) {
        // The last case shows that a Sndvol32.exe beside a system folder not named system32 is not
        // found. The system32 folder's case, though, does not matter.
        const std::string command = MixerCommand(
            c.systemDir, [&](const std::string& path) { return c.files.count(path) > 0; });
        EXPECT_EQ(command, c.command) << c.systemDir;
    }
}

}  // namespace
}  // namespace tivolane
