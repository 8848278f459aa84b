#include "player/startup/command_line.h"

namespace tivolane {

std::string ArgumentsOfCommandLine(const std::string& fullCommandLine) {
    size_t i = 0;
    const size_t n = fullCommandLine.size();
    // The program name ends at its closing quote when it starts with one,
    // else at the first blank.
    if (i < n && fullCommandLine[i] == '"') {
        ++i;
        while (i < n && fullCommandLine[i] != '"') ++i;
        if (i < n) ++i;
    }
    while (i < n && fullCommandLine[i] != ' ' && fullCommandLine[i] != '\t') ++i;
    while (i < n && (fullCommandLine[i] == ' ' || fullCommandLine[i] == '\t')) ++i;
    return fullCommandLine.substr(i);
}

}  // namespace tivolane
