/*
 * Picks the command line that starts the system's sound mixer, trying two mixer paths in turn
 * through the caller's `exists` check before falling back to the control panel. For example, with
 * systemDir "C:\Windows\System32" the second path tried is "C:\Windows\Sndvol32.exe".
 */
#include "player/options/mixer.h"

#include <algorithm>
#include <string_view>

#include "common/text_case.h"

namespace tivolane {

std::string MixerCommand(const std::string& systemDir,
                         const std::function<bool(const std::string& path)>& exists) {
    if (exists(systemDir + "\\sndvol32.exe")) return systemDir + "\\sndvol32.exe + /r";
    // The Windows folder: the system folder with every "\system32" taken
    // out, found whatever its case.
    constexpr std::string_view kSystem32 = "\\system32";
    std::string windows = systemDir;
    // erase returns the position where the match was, so the search goes on from there and every
    // occurrence is removed, not just the first.
    for (auto at = windows.begin();;) {
        at = std::search(at, windows.end(), kSystem32.begin(), kSystem32.end(),
                         SameLetterIgnoringCase);
        if (at == windows.end()) break;
        at = windows.erase(at, at + static_cast<std::ptrdiff_t>(kSystem32.size()));
    }
    if (exists(windows + "\\Sndvol32.exe")) return windows + "\\Sndvol32.exe \\-r";
    // Reached when neither mixer file exists; this command is returned without checking any file.
    return "rundll32.exe shell32.dll,Control_RunDLL mmsys.cpl,,1";
}

}  // namespace tivolane
