#include "common/paths.h"

#include "common/text_case.h"

namespace tivolane {

std::string_view TitleOf(std::string_view path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

bool EndsWithM3u(std::string_view path) {
    constexpr std::string_view kExtension = ".m3u";
    return path.size() >= kExtension.size() &&
           EqualsIgnoringCase(path.substr(path.size() - kExtension.size()), kExtension);
}

std::string WithM3uExtension(std::string path) {
    if (!EndsWithM3u(path)) path += ".m3u";
    return path;
}

}  // namespace tivolane
