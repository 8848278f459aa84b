// Which subtitle files go with a video: for "<name>.<ext>", the files
// "<name>.srt" and "<name>.<language>.srt" (a tag of 2 or 3 letters, or one
// word such as "french", with a region such as "pt-BR") in the video's
// folder and in its "Subs" and "Subtitles" subfolders, names compared in
// any (ASCII) case. "<name>.<ext>.srt" counts as a language file of its
// own video, while a language file named after another video of the folder
// ("Film.Extended.srt" beside "Film.Extended.avi") is left to that video.
// A path without a folder (a stream's address) has none. Asks the folders'
// listings (and the files' sizes) through FolderListing; reads no file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tivolane {

// What a folder holds. A folder is a Windows path ending in a backslash
// ("C:\Videos\"), UTF-8; names come back UTF-8, in no particular order.
class FolderListing {
  public:
    virtual ~FolderListing() = default;
    // The names of the files (not folders) in a folder; empty when it is missing.
    virtual std::vector<std::string> FileNames(const std::string& folder) = 0;
    // The names of the subfolders of a folder; empty when it is missing.
    virtual std::vector<std::string> FolderNames(const std::string& folder) = 0;
    // A file's size in bytes; nothing when it is missing.
    virtual std::optional<uint64_t> FileSize(const std::string& path) = 0;
};

// True for a subtitle file's name: it ends in ".srt", in any case.
bool IsSubtitleName(std::string_view path);

// The full paths of the subtitle files of a video (a Windows path, UTF-8),
// the video's own folder first, then "Subs", then "Subtitles"; in each, the
// plain "<name>.srt" first, then the others in name order. The first of the
// list is the one shown at the start.
std::vector<std::string> FindSubtitleFiles(const std::string& videoPath, FolderListing& folders);

// The part of a subtitle file's name that tells it from the others, as the
// menu shows it: "clip.fr.srt" gives "clip.fr.srt" (the file name alone).
std::string SubtitleFileLabel(const std::string& subtitlePath);

}  // namespace tivolane
