// Types, templates and scenes are registered once each under their name.  A
// second registration of a name would silently replace the first, so it stops
// the program at start-up instead, naming where both come from.
#pragma once

#include <string>
#include <string_view>

namespace sb::UniqueNames {

// "file:line" of a registration.  Registering functions take the place as two
// default arguments, `file = __builtin_FILE(), line = __builtin_LINE()`, which name
// their caller with both our compilers (clang 14 has no std::source_location with
// this standard library).
std::string Where(const char* file, unsigned line);

// Reports `kind` `name` registered both at `first` and at `second`, and exits.
[[noreturn]] void Clash(std::string_view kind, std::string_view name, std::string_view first,
                        std::string_view second);

}  // namespace sb::UniqueNames
