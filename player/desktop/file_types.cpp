#include "player/desktop/file_types.h"

#include <algorithm>
#include <optional>

#include "common/text_case.h"

namespace tivolane {
namespace {

constexpr const char* kProgram = "Tivolane.exe";
constexpr const char* kCommandKey = "Tivolane.Files\\shell\\play\\command";

void RemoveLetter(std::string& list, char letter) {
    std::erase_if(list, [letter](char c) { return SameLetterIgnoringCase(c, letter); });
}

bool HoldsLetter(const std::string& list, char letter) {
    return std::any_of(list.begin(), list.end(),
                       [letter](char c) { return SameLetterIgnoringCase(c, letter); });
}

class Registration {
  public:
    Registration(Registry& registry, std::string command)
        : registry_(registry), command_(std::move(command)) {}

    void Claim(const std::string& ext);
    int Written() const { return written_; }

  private:
    std::string Read(RegistryRoot root, const std::string& key, const std::string& name) {
        return registry_.ReadString(root, key, name);
    }
    void Write(RegistryRoot root, const std::string& key, const std::string& name,
               const std::string& text) {
        if (registry_.WriteString(root, key, name, text)) ++written_;
    }
    void WriteIfDifferent(RegistryRoot root, const std::string& key, const std::string& name,
                          const std::string& text) {
        if (Read(root, key, name) != text) Write(root, key, name, text);
    }
    void PutFirstInOpenWithList(const std::string& listKey);
    void KeepReplacedClass(const std::string& ext, const std::string& replaced);

    Registry& registry_;
    std::string command_;
    int written_ = 0;
    // The value name under Tivolane.Files\ext; it grows only for extensions
    // whose open-with list already named the player.
    int extensionCounter_ = 0;
};

void Registration::Claim(const std::string& ext) {
    constexpr RegistryRoot kClasses = RegistryRoot::ClassesRoot;
    const std::string current = Read(kClasses, ext, "");
    if (current != kFileClass) {
        KeepReplacedClass(ext, current);
        Write(kClasses, ext, "", kFileClass);
    }
    // A moved program folder shows in the command: the class and its verb
    // are written again.
    if (Read(kClasses, kCommandKey, "") != command_) {
        WriteIfDifferent(kClasses, kFileClass, "", "Tivolane");
        WriteIfDifferent(kClasses, "Tivolane.Files\\shell", "", "play");
        WriteIfDifferent(kClasses, "Tivolane.Files\\shell\\play", "", "&Ouvrir avec Tivolane");
        Write(kClasses, kCommandKey, "", command_);
    }
    // Programs that open a file with the shell's "open" verb by name (and
    // not the default verb) find the same command there.
    WriteIfDifferent(kClasses, "Tivolane.Files\\shell\\open\\command", "", command_);
    // A selection of many files in the shell goes to one program, in order.
    WriteIfDifferent(kClasses, "Tivolane.Files\\shell\\play", "MultiSelectModel", "Player");
    WriteIfDifferent(kClasses, "Tivolane.Files\\ext", std::to_string(extensionCounter_), ext);
    const std::string fileExts =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\" + ext;
    WriteIfDifferent(RegistryRoot::CurrentUser, fileExts, "Application", kProgram);
    PutFirstInOpenWithList(fileExts + "\\OpenWithList");
}

// Only the first class replaced is kept: after that the extension names the
// player, and a later start must not lose what the user had before it.
void Registration::KeepReplacedClass(const std::string& ext, const std::string& replaced) {
    if (replaced.empty()) return;
    if (!Read(RegistryRoot::CurrentUser, kReplacedFileTypesKey, ext).empty()) return;
    Write(RegistryRoot::CurrentUser, kReplacedFileTypesKey, ext, replaced);
}

void Registration::PutFirstInOpenWithList(const std::string& listKey) {
    constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
    const std::string mru = Read(kUser, listKey, "MRUList");
    std::string list = mru;
    std::optional<char> own;
    for (char c : mru) {
        const std::string value = Read(kUser, listKey, std::string(1, c));
        if (value.empty()) {
            RemoveLetter(list, c);  // a letter whose program is gone
        } else if (value == kProgram) {
            own = c;
        }
    }
    if (own) {
        if (list.empty() || list.front() != *own) {
            RemoveLetter(list, *own);
            list.insert(list.begin(), *own);
            Write(kUser, listKey, "MRUList", list);
        }
        ++extensionCounter_;
        return;
    }
    // The next letter after the list's length, unless another program
    // holds it (the list may skip letters): then the first free letter, so
    // no other program's entry is overwritten. A list of all 26 letters is
    // left as it is.
    char letter = static_cast<char>(mru.size() + 98);
    if (letter < 'a' || letter > 'z' || HoldsLetter(list, letter)) {
        letter = 0;
        for (char c = 'a'; c <= 'z' && letter == 0; ++c) {
            if (!HoldsLetter(list, c)) letter = c;
        }
        if (letter == 0) return;
    }
    Write(kUser, listKey, std::string(1, letter), kProgram);
    Write(kUser, listKey, "MRUList", letter + list);
}

}  // namespace

const std::vector<std::string>& PlayerFileTypes() {
    static const std::vector<std::string> kTypes = {".avi",  ".mp3", ".wav", ".mpg",
                                                    ".mpeg", ".m3u", ".mpc", ".m3u8"};
    return kTypes;
}

std::string PlayCommand(const std::string& programFolder) {
    std::string folder = programFolder;
    // A program at a drive's root has a folder that already ends in "\".
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return "\"" + folder + "\\Tivolane.exe\" \"%1\"";
}

int RegisterFileTypes(Registry& registry, const std::string& programFolder) {
    Registration registration(registry, PlayCommand(programFolder));
    for (const std::string& ext : PlayerFileTypes()) registration.Claim(ext);
    return registration.Written();
}

}  // namespace tivolane
