/*
 * Writes a source place as text, and ends the program when two registrations claim one name.
 */
#include "platform/engine/UniqueNames.h"

#include <cstdlib>

#include "platform/services/DebugLog.h"

namespace sb::UniqueNames {

std::string Where(const char* file, unsigned line) { return std::string(file) + ":" + std::to_string(line); }

void Clash(std::string_view kind, std::string_view name, std::string_view first, std::string_view second) {
    // Logged before the exit, which never returns to the registering code.
    Debug::Error(std::string(kind) + " \"" + std::string(name) + "\" is registered twice, at " + std::string(first) +
                 " and at " + std::string(second) + "; the program stops: give one of them another name");
    std::exit(EXIT_FAILURE);
}

}  // namespace sb::UniqueNames
