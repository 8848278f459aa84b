/*
 * Gets the main window's skin from two sources: a skin file read from disk and handed to
 * ParseSkinFile, or bitmap resources compiled into the program. ReadSkinFile opens the file,
 * refuses it when it is too large, reads it with a single ReadFile call and only then parses it;
 * every failure becomes a reason text. LoadBuiltInSkin walks a table of element numbers and
 * resource names, and LoadBuiltInElement loads each entry's three images. LoadDisplayPictures
 * fills the small display pictures the same way, one resource per field.
 */
#include "player/mainwindow/skin_win.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/error_text_win.h"
#include "common/handles_win.h"
#include "common/program_folder_win.h"

namespace tivolane {
namespace {

// A skin file is a few hundred kilobytes; anything past this is not one,
// and is refused before any of it is read.
constexpr uint64_t kLargestSkinFile = uint64_t{64} << 20;

SkinFileResult Damaged(const std::string& problem) { return {std::nullopt, problem}; }

}  // namespace

std::wstring SkinFilePath() { return ui::ProgramFolder() + L"Skins\\Save.skn"; }

SkinFileResult ReadSkinFile(const std::wstring& path) {
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        // GetLastError is read at once, before any other call can replace the error code.
        const DWORD error = GetLastError();
        // No skin file is the usual case: the built-in skin is used silently.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
        // Any other failure, such as a denied access, is reported with the system's text for the
        // error.
        return Damaged("the file cannot be opened: " + Win32ErrorText(error));
    }
    const ui::UniqueKernelHandle file(opened);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return Damaged("the file's size cannot be read");
    // Because of the cast, a negative QuadPart becomes a huge unsigned value and fails this bound
    // too.
    if (static_cast<uint64_t>(size.QuadPart) > kLargestSkinFile) {
        return Damaged("the file has " + std::to_string(size.QuadPart) +
                       " bytes, more than a skin file can have");
    }
    // Within the bound above, one read takes the whole file.
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    // The bound of 64 MiB fits in a DWORD, so the cast cannot cut the size; a short count is
    // refused as well.
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
        read != bytes.size()) {
        return Damaged("the file cannot be read whole");
    }
    // An empty file still reaches the parser, which reports it as "text part shorter than 97
    // lines".
    return ParseSkinFile(bytes);
}

// An element index outside 0 to kSkinElementCount - 1 is ignored and changes nothing.
void LoadBuiltInElement(SkinRecord& skin, int element, const std::wstring& name) {
    if (element < 0 || element >= kSkinElementCount) return;
    SkinElement& target = skin[element];
    target.Image0 = LoadBitmapResource((name + L"0").c_str());
    target.Image1 = LoadBitmapResource((name + L"1").c_str());
    target.Image2 = LoadBitmapResource((name + L"2").c_str());
    // Left and Top are not set here, so the place given by SetBuiltInSkinLayout is kept.
    target.Width = target.Image0.width;
    target.Height = target.Image0.height;
}

void LoadBuiltInSkin(SkinRecord& skin) {
    // Elements 10 and 13 to 17 have no entry, so their images are left as they are.
    static constexpr std::pair<int, const wchar_t*> kImages[] = {
        {kSkinOpen, L"OPEN"},       {kSkinPrevious, L"GAUCHE"},   {kSkinNext, L"DROIT"},
        {kSkinPlay, L"LECTURE"},    {kSkinPause, L"PAUSE"},       {kSkinStop, L"STOP"},
        {kSkinPlaylist, L"PLIST"},  {kSkinMinimise, L"REDUC"},    {kSkinFullScreen, L"PE"},
        {kSkinClose, L"FERMETURE"}, {kSkinProgress, L"PROGRESS"}, {kSkinVolume, L"VOLUME"},
    };
    for (const auto& [element, name] : kImages) LoadBuiltInElement(skin, element, name);
}

DisplayPictures LoadDisplayPictures() {
    DisplayPictures pictures;
    // Each pair holds the address of a field of pictures and the resource to load into it.
    for (auto [picture, name] : {std::pair{&pictures.playing, L"PICTLEC0"},
                                 {&pictures.stopped, L"PICTLEC1"},
                                 {&pictures.audioSeparator, L"MINIAT0"},
                                 {&pictures.videoSeparator, L"MINIAT1"},
                                 {&pictures.alarm, L"MINIAT2"},
                                 {&pictures.shutdown, L"MINIAT3"},
                                 {&pictures.neither, L"MINIAT4"}}) {
        *picture = LoadBitmapResource(name);
    }
    return pictures;
}

}  // namespace tivolane
