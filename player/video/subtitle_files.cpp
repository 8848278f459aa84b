#include "player/video/subtitle_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "common/paths.h"
#include "common/text_case.h"

namespace tivolane {

namespace {

constexpr std::string_view kSubtitleExtension = ".srt";

bool IsLetterOrDigit(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9'); }

// A language tag or word: two letters or more ("fr", "fre", "french"),
// with a region after a hyphen or underscore ("pt-BR", "zh_Hans").
bool IsLanguage(std::string_view language) {
    const size_t region = language.find_first_of("-_");
    const std::string_view tag = language.substr(0, region);
    if (tag.size() < 2 || !std::ranges::all_of(tag, IsAsciiLetter)) return false;
    if (region == std::string_view::npos) return true;
    const std::string_view rest = language.substr(region + 1);
    return rest.size() >= 2 && rest.size() <= 4 && std::ranges::all_of(rest, IsLetterOrDigit);
}

// The name without its last extension ("clip" of "clip.avi"; the whole
// name when it has none).
std::string_view Stem(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// Files that sit beside subtitles without being a video of their own.
bool IsSubtitleCompanion(std::string_view fileName) {
    static constexpr std::array<std::string_view, 9> kExtensions = {
        ".srt", ".sub", ".idx", ".ass", ".ssa", ".vtt", ".smi", ".txt", ".nfo"};
    return std::ranges::any_of(kExtensions, [&](std::string_view extension) {
        return EndsWithIgnoringCase(fileName, extension);
    });
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    const bool less = std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    if (less || std::ranges::lexicographical_compare(b, a, {}, lower, lower)) return less;
    return a < b;
}

// The subtitle files of the video "<name>.<ext>" in one folder's listing:
// the plain one first, then the language ones in name order. A language
// file named after another video of the video's folder ("Film.Extended.srt"
// beside "Film.Extended.avi", "clip.mkv.srt" beside "clip.mkv") is that
// video's, not this one's.
std::vector<std::string> SubtitlesIn(std::vector<std::string> fileNames, std::string_view name,
                                     const std::vector<std::string>& otherVideos) {
    std::ranges::sort(fileNames, LessIgnoringCase);
    std::vector<std::string> plain, languages;
    for (std::string& fileName : fileNames) {
        if (!EndsWithIgnoringCase(fileName, kSubtitleExtension)) continue;
        const std::string_view stem =
            std::string_view(fileName).substr(0, fileName.size() - kSubtitleExtension.size());
        if (EqualsIgnoringCase(stem, name)) {
            plain.push_back(std::move(fileName));
            continue;
        }
        if (stem.size() <= name.size() || !StartsWithIgnoringCase(stem, name) ||
            stem[name.size()] != '.' || !IsLanguage(stem.substr(name.size() + 1))) {
            continue;
        }
        const bool othersVideo = std::ranges::any_of(otherVideos, [&](const std::string& other) {
            return EqualsIgnoringCase(other, stem) || EqualsIgnoringCase(Stem(other), stem);
        });
        if (!othersVideo) languages.push_back(std::move(fileName));
    }
    plain.insert(plain.end(), std::make_move_iterator(languages.begin()),
                 std::make_move_iterator(languages.end()));
    return plain;
}

}  // namespace

bool IsSubtitleName(std::string_view path) {
    return path.size() > kSubtitleExtension.size() &&
           EndsWithIgnoringCase(path, kSubtitleExtension);
}

std::vector<std::string> FindSubtitleFiles(const std::string& videoPath, FolderListing& folders) {
    const std::string folder(FolderOf(videoPath));
    const std::string_view videoName = TitleOf(videoPath);
    // A stream's address or a bare name has no folder to look in.
    if (folder.empty() || videoName.empty() || videoPath.find("://") != std::string::npos) {
        return {};
    }
    const std::string_view name = Stem(videoName);

    const std::vector<std::string> ownFiles = folders.FileNames(folder);
    std::vector<std::string> otherVideos;
    for (const std::string& fileName : ownFiles) {
        if (!IsSubtitleCompanion(fileName) && !EqualsIgnoringCase(fileName, videoName)) {
            otherVideos.push_back(fileName);
        }
    }

    std::vector<std::string> paths;
    const auto addFrom = [&](const std::string& from, std::vector<std::string> fileNames) {
        for (const std::string& fileName : SubtitlesIn(std::move(fileNames), name, otherVideos)) {
            paths.push_back(from + fileName);
        }
    };
    addFrom(folder, ownFiles);
    std::vector<std::string> subfolders = folders.FolderNames(folder);
    std::ranges::sort(subfolders, LessIgnoringCase);
    for (const std::string_view wanted : {"Subs", "Subtitles"}) {
        for (const std::string& subfolder : subfolders) {
            if (!EqualsIgnoringCase(subfolder, wanted)) continue;
            const std::string path = folder + subfolder + "\\";
            addFrom(path, folders.FileNames(path));
        }
    }
    return paths;
}

std::string SubtitleFileLabel(const std::string& subtitlePath) {
    return std::string(TitleOf(subtitlePath));
}

}  // namespace tivolane
