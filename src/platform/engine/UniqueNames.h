// Types, templates and scenes are registered once each under their name.  A
// second registration of a name would silently replace the first, so it stops
// the program at start-up instead, naming where both come from.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace sb::UniqueNames {

// "file:line" of a registration.
std::string Where(const std::source_location& at);

// Reports `kind` `name` registered both at `first` and at `second`, and exits.
[[noreturn]] void Clash(std::string_view kind, std::string_view name, std::string_view first,
                        std::string_view second);

}  // namespace sb::UniqueNames
